#include "clock/transparency_shape.h"

#include <algorithm>
#include <cstring>

namespace wendimore {

namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

} // namespace

void TransparencyShape::reset()
{
    m_valid = false;
    m_width = m_height = 0;
    m_seen.clear();
    m_rows.clear();
    m_rects.clear();
    m_region = QRegion();
}

void TransparencyShape::scanRow(const QRgb *pixels, Runs &runs) const
{
    runs.clear();
    int x = 0;
    while (x < m_width) {
        while (x < m_width && (pixels[x] & kRgbMask) == m_key)
            ++x;
        if (x == m_width)
            break;
        const int left = x;
        while (x < m_width && (pixels[x] & kRgbMask) != m_key)
            ++x;
        runs.push_back(Run{left, x});
    }
}

bool TransparencyShape::update(const QImage &surface, QRgb key, const QRect &changedArea)
{
    const QImage *image = &surface;
    QImage converted;
    if (surface.format() != QImage::Format_RGB32 && surface.format() != QImage::Format_ARGB32) {
        converted = surface.convertToFormat(QImage::Format_RGB32);
        image = &converted;
    }
    const int w = image->width();
    const int h = image->height();
    const QRgb rgbKey = key & kRgbMask;
    const bool sameGround = m_valid && w == m_width && h == m_height && rgbKey == m_key;
    if (!sameGround) {
        m_width = w;
        m_height = h;
        m_key = rgbKey;
        m_seen.assign(std::size_t(w) * std::size_t(h), 0);
        m_rows.assign(std::size_t(h), Runs());
    }

    bool changed = !sameGround;
    const std::size_t rowBytes = std::size_t(w) * sizeof(QRgb);
    int first = 0;
    int last = h - 1;
    if (sameGround && changedArea.isValid()) {
        first = std::max(0, changedArea.top());
        last = std::min(h - 1, changedArea.bottom());
    }
    for (int y = first; y <= last; ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image->constScanLine(y));
        QRgb *seen = m_seen.data() + std::size_t(y) * std::size_t(w);
        // Most rows are painted over with the same pixels every tick; memcmp is far cheaper than
        // scanning them for runs.
        if (sameGround && std::memcmp(pixels, seen, rowBytes) == 0)
            continue;
        std::memcpy(seen, pixels, rowBytes);
        scanRow(pixels, m_scratch);
        if (m_scratch != m_rows[std::size_t(y)]) {
            m_rows[std::size_t(y)].swap(m_scratch);
            changed = true;
        }
    }
    m_valid = true;

    if (changed) {
        const QRegion before = m_region;
        rebuildRegion();
        // A new size or key can still give the very same shape.
        if (!sameGround && m_region == before)
            changed = false;
    }
    return changed;
}

void TransparencyShape::rebuildRegion()
{
    // Rows with equal runs merge into one band, which keeps the region in QRegion's own banded
    // form: sorted by top then left, one height per band, no touching neighbours.
    m_rects.clear();
    int y = 0;
    while (y < m_height) {
        const Runs &runs = m_rows[std::size_t(y)];
        int end = y + 1;
        while (end < m_height && m_rows[std::size_t(end)] == runs)
            ++end;
        for (const Run &run : runs)
            m_rects.emplace_back(run.left, y, run.right - run.left, end - y);
        y = end;
    }
    m_region = QRegion();
    if (!m_rects.empty())
        m_region.setRects(m_rects.data(), int(m_rects.size()));
}

} // namespace wendimore
