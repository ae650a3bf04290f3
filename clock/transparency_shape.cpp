// SPDX-License-Identifier: MIT
#include "clock/transparency_shape.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define WENDIMORE_SSE2
#endif

namespace wendimore {

namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

// The first of pixels x..right (excluded) whose side of the shape is not the one `inside` (0 or 1
// per pixel) records for it, or `right`.
int firstFlip(const QRgb *pixels, const std::uint8_t *inside, QRgb key, int x, int right)
{
#ifdef WENDIMORE_SSE2
    // Most of a tick's area has not flipped: it is passed sixteen pixels at a time.
    const __m128i rgbMask = _mm_set1_epi32(int(kRgbMask));
    const __m128i keyColour = _mm_set1_epi32(int(key));
    const auto keyed = [&](int at) { // all ones for each of four pixels in the key colour
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + at));
        return _mm_cmpeq_epi32(_mm_and_si128(four, rgbMask), keyColour);
    };
    for (; x + 16 <= right; x += 16) {
        // One byte per pixel, 0xFF where it lies outside the shape: now, and as recorded.
        const __m128i outsideNow
            = _mm_packs_epi16(_mm_packs_epi32(keyed(x), keyed(x + 4)), _mm_packs_epi32(keyed(x + 8), keyed(x + 12)));
        const __m128i outsideBefore
            = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(inside + x)), _mm_setzero_si128());
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(outsideNow, outsideBefore)) != 0xFFFF)
            break;
    }
#endif
    while (x < right && ((pixels[x] & kRgbMask) != key) == bool(inside[x]))
        ++x;
    return x;
}

} // namespace

void TransparencyShape::reset()
{
    m_valid = false;
    m_width = m_height = 0;
    m_inside.clear();
}

bool TransparencyShape::insideAt(const QImage &surface, int x, int y) const
{
    // The surface pixels under window pixel (x, y).
    const int left = int(std::floor(x * m_ratio));
    const int right = std::min(surface.width(), int(std::ceil((x + 1) * m_ratio)));
    const int top = int(std::floor(y * m_ratio));
    const int bottom = std::min(surface.height(), int(std::ceil((y + 1) * m_ratio)));
    for (int sy = top; sy < bottom; ++sy) {
        const auto *pixels = reinterpret_cast<const QRgb *>(surface.constScanLine(sy));
        for (int sx = left; sx < right; ++sx)
            if ((pixels[sx] & kRgbMask) != m_key)
                return true;
    }
    return false;
}

// Window pixels left..right (excluded) of row y; `changed` grows by those that changed, and the
// runs of pixels that flipped go to m_added and m_removed.
void TransparencyShape::scanRow(const QImage &surface, int y, int left, int right, QRect &changed)
{
    std::uint8_t *inside = m_inside.data() + std::size_t(y) * std::size_t(m_width);
    if (m_ratio == 1) {
        const auto *pixels = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        const QRgb key = m_key;
        scanRuns(
            y, inside, left, right, changed, [pixels, key](int x) { return (pixels[x] & kRgbMask) != key; },
            [pixels, inside, key](int x, int end) { return firstFlip(pixels, inside, key, x, end); });
    } else {
        const auto insideNow = [&](int x) { return insideAt(surface, x, y); };
        scanRuns(y, inside, left, right, changed, insideNow, [&](int x, int end) {
            while (x < end && insideNow(x) == bool(inside[x]))
                ++x;
            return x;
        });
    }
}

template <typename InsideAt, typename FirstFlip>
void TransparencyShape::scanRuns(int y, std::uint8_t *inside, int left, int right, QRect &changed, InsideAt insideNow,
                                 FirstFlip firstFlip)
{
    int first = -1;
    int x = left;
    while (x < right) {
        x = firstFlip(x, right);
        if (x == right)
            break;
        // A run of pixels flipping the same way.
        const int start = x;
        const bool now = !inside[x];
        do {
            inside[x] = now;
            ++x;
        } while (x < right && bool(inside[x]) != now && insideNow(x) == now);
        (now ? m_added : m_removed).emplace_back(start, y, x - start, 1);
        if (first < 0)
            first = start;
        changed |= QRect(first, y, x - first, 1);
    }
}

QRect TransparencyShape::update(const QImage &surface, QRgb key, const QRegion &area)
{
    const QImage *image = &surface;
    QImage converted;
    if (surface.format() != QImage::Format_RGB32 && surface.format() != QImage::Format_ARGB32) {
        converted = surface.convertToFormat(QImage::Format_RGB32);
        image = &converted;
    }
    const qreal ratio = surface.devicePixelRatio();
    const int w = int(std::lround(image->width() / ratio));
    const int h = int(std::lround(image->height() / ratio));
    const QRgb rgbKey = key & kRgbMask;
    const QRect whole(0, 0, w, h);
    const bool sameGround = m_valid && w == m_width && h == m_height && ratio == m_ratio && rgbKey == m_key;
    QRect changed;
    m_added.clear();
    m_removed.clear();
    if (!sameGround) {
        m_width = w;
        m_height = h;
        m_ratio = ratio;
        m_key = rgbKey;
        m_inside.assign(std::size_t(w) * std::size_t(h), 0);
        for (int y = 0; y < h; ++y)
            scanRow(*image, y, 0, w, changed);
        m_added.clear();
        m_valid = true;
        return whole;
    }
    const QRegion looked = area.isEmpty() ? QRegion(whole) : area & whole;
    for (const QRect &r : looked)
        for (int y = r.top(); y <= r.bottom(); ++y)
            scanRow(*image, y, r.left(), r.right() + 1, changed);
    band(m_added);
    band(m_removed);
    return changed;
}

void TransparencyShape::band(std::vector<QRect> &rows)
{
    // The area looked at comes as rectangles whose rows interleave; a row's runs from neighbouring
    // rectangles may touch.
    std::sort(rows.begin(), rows.end(),
              [](const QRect &a, const QRect &b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    std::vector<QRect> runs;
    runs.reserve(rows.size());
    for (const QRect &r : rows) {
        if (!runs.empty() && runs.back().y() == r.y() && runs.back().x() + runs.back().width() == r.x())
            runs.back().setWidth(runs.back().width() + r.width());
        else
            runs.push_back(r);
    }
    // A row whose runs are those of the row just above joins its band.
    rows.clear();
    std::size_t bandStart = 0; // in `rows`
    std::size_t row = 0;       // in runs
    while (row < runs.size()) {
        std::size_t rowEnd = row;
        while (rowEnd < runs.size() && runs[rowEnd].y() == runs[row].y())
            ++rowEnd;
        const std::size_t count = rowEnd - row;
        const bool extends = rows.size() - bandStart == count
            && rows[bandStart].y() + rows[bandStart].height() == runs[row].y()
            && std::equal(runs.begin() + std::ptrdiff_t(row), runs.begin() + std::ptrdiff_t(rowEnd),
                          rows.begin() + std::ptrdiff_t(bandStart),
                          [](const QRect &a, const QRect &b) { return a.x() == b.x() && a.width() == b.width(); });
        if (extends) {
            for (std::size_t i = bandStart; i < rows.size(); ++i)
                rows[i].setHeight(rows[i].height() + 1);
        } else {
            bandStart = rows.size();
            rows.insert(rows.end(), runs.begin() + std::ptrdiff_t(row), runs.begin() + std::ptrdiff_t(rowEnd));
        }
        row = rowEnd;
    }
}

QRegion TransparencyShape::region(const QRect &box) const
{
    const QRect within = box & QRect(0, 0, m_width, m_height);
    if (within.isEmpty())
        return QRegion();
    // The runs of every row, then banded: QRegion's own form.
    std::vector<QRect> rects;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const std::uint8_t *inside = m_inside.data() + std::size_t(y) * std::size_t(m_width);
        int x = within.left();
        const int right = within.right() + 1;
        while (x < right) {
            while (x < right && !inside[x])
                ++x;
            if (x == right)
                break;
            const int left = x;
            while (x < right && inside[x])
                ++x;
            rects.emplace_back(left, y, x - left, 1);
        }
    }
    band(rects);
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace wendimore
