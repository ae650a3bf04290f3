// SPDX-License-Identifier: MIT
#pragma once
// A Canvas drawing into an image with the semantics listed in ui/canvas.h. The clock window's
// surface is such an image: each tick draws into it and the window only shows it.
#include "ui/canvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRegion>

namespace wendimore {

class ImageCanvas final : public Canvas {
public:
    // Paints on `surface` (Format_RGB32 expected) from construction until destruction; the image
    // must outlive the canvas and must not be copied or resized meanwhile, so the clock window
    // makes one per tick (opening the painter costs a few microseconds). A null image is left
    // alone. The initial state is GDI's: black one-pixel pen, solid white brush, position (0, 0).
    // Coordinates are the image's own at a device pixel ratio of 1; on a finer image (ratio 2 for
    // a HiDPI screen) they stay in the window's pixels and every stroke is drawn at the image's
    // resolution. With `clip` given, only the pixels inside it are painted.
    explicit ImageCanvas(QImage &surface, const QRegion &clip = QRegion());
    ~ImageCanvas() override;
    ImageCanvas(const ImageCanvas &) = delete;
    ImageCanvas &operator=(const ImageCanvas &) = delete;

    void setBrushStyle(BrushStyle style) override;
    void setBrushColor(TColor colour) override;
    void setPenColor(TColor colour) override;
    void setPenWidth(int width) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;

    int penWidth() const { return m_penWidth; }
    QPoint penPosition() const { return m_position; }

private:
    QBrush brush() const;
    // The image's pixels under one pixel of the coordinates (one pixel at ratio 1).
    QRect devicePixels(QPoint p) const;
    // Whether a stroke within `bounds` (pen included) can touch the clip. Stroking wide pens
    // costs far more than the few pixels a tick repaints; strokes elsewhere are skipped.
    bool reachesClip(const QRect &bounds) const;
    bool clipInsideEllipse(int x1, int y1, int x2, int y2) const;
    void usePen();
    void useBrush();

    QImage &m_surface;
    QPainter m_painter;
    bool m_active = false;
    qreal m_ratio = 1; // image pixels per pixel of the coordinates
    QRegion m_clip;    // empty: everything
    QColor m_penColour{Qt::black};
    int m_penWidth = 1;
    BrushStyle m_brushStyle = BrushStyle::Solid;
    QColor m_brushColour{Qt::white};
    QPoint m_position;
};

} // namespace wendimore
