// SPDX-License-Identifier: MIT
#pragma once
// The colour-key shape of the clock window: every pixel of its surface that is not the key colour.
// Setting it as the window's shape lets drawing and mouse input fall through everywhere else.
// Kept up to date after every tick by looking only at the pixels the tick may have changed, and
// it says where the shape changed, so that only that part of the window's shape is replaced.
#include <QImage>
#include <QRegion>

#include <cstdint>
#include <vector>

namespace wendimore {

class TransparencyShape {
public:
    // Brings the shape up to date with `surface` (Format_RGB32 or ARGB32; the alpha byte is
    // ignored). The shape is in the window's pixels: on a finer surface (device pixel ratio above
    // 1) a window pixel belongs to it when any of its surface pixels is not the key. With `area`
    // given (window pixels), only it is looked at; the caller knows the rest is as before.
    // Returns the box of window pixels within which the shape changed, empty when it did not;
    // after a new size, ratio or key, the whole window.
    QRect update(const QImage &surface, QRgb key, const QRegion &area = QRegion());
    // What the last update added to the shape and took from it. Each in the X11 shape's YX-banded
    // order: bands from top to bottom, the rectangles of one band of equal height, left to right
    // and not touching. Empty after a new size, ratio or key, which changes the whole.
    const std::vector<QRect> &added() const { return m_added; }
    const std::vector<QRect> &removed() const { return m_removed; }
    // The shape, or its part inside `box`, as a region in QRegion's banded form.
    QRegion region() const { return region(QRect(0, 0, m_width, m_height)); }
    QRegion region(const QRect &box) const;
    QRect bounds() const { return QRect(0, 0, m_width, m_height); }
    // Forgets everything; the next update looks at the whole surface.
    void reset();

private:
    bool insideAt(const QImage &surface, int x, int y) const;
    void scanRow(const QImage &surface, int y, int left, int right, QRect &changed);
    // `inside`: what is recorded for row y; insideNow(x): whether pixel x of it is in the shape
    // now; firstFlip(x, end): the first pixel from x on, before end, for which the two differ, or end.
    template <typename InsideAt, typename FirstFlip>
    void scanRuns(int y, std::uint8_t *inside, int left, int right, QRect &changed, InsideAt insideNow,
                  FirstFlip firstFlip);
    // Puts runs of single rows in banded order, joining touching runs and equal rows.
    static void band(std::vector<QRect> &rows);

    int m_width = 0;
    int m_height = 0;
    qreal m_ratio = 1;
    QRgb m_key = 0; // without its alpha byte, as the pixels are compared
    bool m_valid = false;
    std::vector<std::uint8_t> m_inside; // one per window pixel, row after row
    std::vector<QRect> m_added;
    std::vector<QRect> m_removed;
};

} // namespace wendimore
