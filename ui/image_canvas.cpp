// SPDX-License-Identifier: MIT
#include "ui/image_canvas.h"

#include "ui/system_colours.h"

#include <cmath>
#include <utility>

namespace wendimore {

namespace {

Qt::BrushStyle qtStyle(BrushStyle style)
{
    switch (style) {
    case BrushStyle::Solid: return Qt::SolidPattern;
    case BrushStyle::Clear: return Qt::NoBrush;
    case BrushStyle::Horizontal: return Qt::HorPattern;
    case BrushStyle::Vertical: return Qt::VerPattern;
    case BrushStyle::FDiagonal: return Qt::FDiagPattern;
    case BrushStyle::BDiagonal: return Qt::BDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
    case BrushStyle::DiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// Widths 0 and 1 are the one-pixel pen; only wider pens are geometric.
bool isThin(int width) { return width <= 1; }

// Wide pens are placed on pixel centres, so their stroke is centred on the pixels the
// coordinates name; Qt's integer coordinates are pixel corners.
constexpr double kCentre = 0.5;

} // namespace

ImageCanvas::ImageCanvas(QImage &surface, const QRegion &clip)
    : m_surface(surface), m_ratio(surface.devicePixelRatio()), m_clip(clip)
{
    // A window not yet sized has no pixels; Qt would only warn about painting on it.
    if (m_surface.isNull())
        return;
    m_active = m_painter.begin(&m_surface);
    if (m_active && !clip.isEmpty())
        m_painter.setClipRegion(clip);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Hatches paint only their lines, on an 8-pixel grid fixed to the window's origin.
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setBrushOrigin(0, 0);
}

ImageCanvas::~ImageCanvas()
{
    if (m_active)
        m_painter.end();
}

void ImageCanvas::setBrushStyle(BrushStyle style) { m_brushStyle = style; }

void ImageCanvas::setBrushColor(TColor colour) { m_brushColour = resolveColour(colour); }

void ImageCanvas::setPenColor(TColor colour) { m_penColour = resolveColour(colour); }

void ImageCanvas::setPenWidth(int width)
{
    if (width >= 0)
        m_penWidth = width;
}

QBrush ImageCanvas::brush() const { return QBrush(m_brushColour, qtStyle(m_brushStyle)); }

QRect ImageCanvas::devicePixels(QPoint p) const
{
    if (m_ratio == 1)
        return QRect(p, QSize(1, 1));
    const QPoint topLeft(int(std::floor(p.x() * m_ratio)), int(std::floor(p.y() * m_ratio)));
    const QPoint end(int(std::ceil((p.x() + 1) * m_ratio)), int(std::ceil((p.y() + 1) * m_ratio)));
    return QRect(topLeft, end - QPoint(1, 1));
}

bool ImageCanvas::reachesClip(const QRect &bounds) const { return m_clip.isEmpty() || m_clip.intersects(bounds); }

// Whether every pixel of the clip lies well inside the inner side of an ellipse's outline, where
// the ellipse paints nothing but its brush.
bool ImageCanvas::clipInsideEllipse(int x1, int y1, int x2, int y2) const
{
    if (m_clip.isEmpty())
        return false;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    // Half the pen inwards, and two pixels more for the rasteriser's rounding.
    const double inset = std::max(m_penWidth, 1) / 2.0 + 2.0;
    const double a = (x2 - x1) / 2.0 - inset;
    const double b = (y2 - y1) / 2.0 - inset;
    if (a <= 0 || b <= 0)
        return false;
    const auto inside = [&](double x, double y) {
        const double dx = (x - cx) / a;
        const double dy = (y - cy) / b;
        return dx * dx + dy * dy <= 1.0;
    };
    // The ellipse is convex, so a rectangle whose corners lie inside lies inside.
    for (const QRect &r : m_clip) {
        const double left = r.left();
        const double top = r.top();
        const double right = r.right() + 1.0;
        const double bottom = r.bottom() + 1.0;
        if (!inside(left, top) || !inside(right, top) || !inside(left, bottom) || !inside(right, bottom))
            return false;
    }
    return true;
}

void ImageCanvas::usePen()
{
    if (isThin(m_penWidth)) {
        // Square caps make the one-pixel line cover both end points; lineTo then puts the last
        // pixel back. Flat caps would drop whichever end Qt happens to draw last. On a finer
        // image the line is one window pixel wide, as many image pixels as the ratio.
        QPen pen(m_penColour, m_ratio == 1 ? 0 : m_ratio, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        pen.setCosmetic(true);
        m_painter.setPen(pen);
    } else {
        m_painter.setPen(QPen(m_penColour, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

void ImageCanvas::useBrush() { m_painter.setBrush(brush()); }

void ImageCanvas::fillRect(int left, int top, int right, int bottom)
{
    if (!m_active || right <= left || bottom <= top || m_brushStyle == BrushStyle::Clear)
        return;
    m_painter.fillRect(QRect(left, top, right - left, bottom - top), brush());
}

void ImageCanvas::moveTo(int x, int y) { m_position = QPoint(x, y); }

void ImageCanvas::lineTo(int x, int y)
{
    const QPoint from = m_position;
    const QPoint to(x, y);
    m_position = to;
    if (!m_active)
        return;
    const int reach = std::max(m_penWidth, 1) / 2 + 2;
    if (!reachesClip(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                           QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
                         .adjusted(-reach, -reach, reach, reach)))
        return;
    usePen();
    if (isThin(m_penWidth)) {
        if (from == to)
            return;
        if (m_ratio == 1) {
            const bool endInside = m_surface.valid(to);
            const QRgb kept = endInside ? m_surface.pixel(to) : 0;
            m_painter.drawLine(from, to);
            if (endInside)
                m_surface.setPixel(to, kept);
            return;
        }
        // The wider line runs through the pixels' centres, so that it covers whole window pixels.
        const QRect end = devicePixels(to) & m_surface.rect();
        QRgb kept[16];
        const bool endKept = !end.isEmpty() && end.width() * end.height() <= int(std::size(kept));
        if (endKept)
            for (int y = 0; y < end.height(); ++y)
                for (int x = 0; x < end.width(); ++x)
                    kept[y * end.width() + x] = m_surface.pixel(end.left() + x, end.top() + y);
        m_painter.drawLine(QPointF(from.x() + kCentre, from.y() + kCentre),
                           QPointF(to.x() + kCentre, to.y() + kCentre));
        if (endKept)
            for (int y = 0; y < end.height(); ++y)
                for (int x = 0; x < end.width(); ++x)
                    m_surface.setPixel(end.left() + x, end.top() + y, kept[y * end.width() + x]);
    } else {
        m_painter.drawLine(QPointF(from.x() + kCentre, from.y() + kCentre),
                           QPointF(to.x() + kCentre, to.y() + kCentre));
    }
}

void ImageCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (!m_active || x2 == x1 || y2 == y1)
        return;
    const int reach = std::max(m_penWidth, 1) / 2 + 2;
    if (!reachesClip(QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(-reach, -reach, reach, reach)))
        return;
    if (m_brushStyle == BrushStyle::Solid && clipInsideEllipse(x1, y1, x2, y2)) {
        // The outline is nowhere near: inside the clip the ellipse is just its brush.
        for (const QRect &r : m_clip)
            m_painter.fillRect(r, m_brushColour);
        return;
    }
    usePen();
    useBrush();
    // The bounding box excludes the right column and the bottom row.
    if (isThin(m_penWidth) && m_ratio == 1)
        m_painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    else
        m_painter.drawEllipse(QRectF(x1 + kCentre, y1 + kCentre, x2 - x1 - 1, y2 - y1 - 1));
}

} // namespace wendimore
