// SPDX-License-Identifier: MIT
#include "clock/clock_window.h"

#include "clock/hit_zone.h"
#include "platform/time_source.h"
#include "platform/window_pixels.h"
#include "platform/window_shape.h"
#include "settings/clock_settings.h"
#include "settings_window/settings_window.h"
#include "ui/image_canvas.h"
#include "ui/screen_bounds.h"
#include "ui/system_colours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QExposeEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace wendimore {

TForm2::TForm2(TWendimoreForm &settings)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_settings(settings)
{
    setObjectName(QStringLiteral("Form2"));
    // Closing the clock only hides it; the program ends with the settings window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    limitToDesktop(this);
    resize(200, 200);
    m_surface = blankSurface();
    buildMenu();
    Timer1 = new Timer(100, true, this);
    Timer1->onTimer = [this] { Timer1Timer(); };
}

TForm2::~TForm2() { forgetWindowPixels(windowHandle()); }

void TForm2::FormCreate()
{
    TWendimoreForm &s = m_settings;
    const ProcessValues &start = processValues();
    // The position is the user's, (0, 0) included: a window created as moved tells the window
    // manager so (USPosition), where it would otherwise place a window left at the origin itself.
    setAttribute(Qt::WA_Moved);
    // The native window exists from here on.
    winId();
    setLeft(start.clockStartBounds.left());
    setWidth(start.clockStartBounds.width());
    setTop(start.clockStartBounds.top());
    setHeight(start.clockStartBounds.height());
    setColor(s.Panel7->colour());
    setTransparentColorValue(Color());
    setTransparentColor(s.RadioButton72->isChecked());
    setAlphaBlend(s.CheckBox62->isChecked());
    setAlphaBlendValue(s.SpinEdit62->value() * 255 / 100);

    if (start.showBothAtStart)
        P1ShowBoth->setTicked(true);
    if (P1ShowBoth->ticked())
        s.show();
    if (start.maximizeAtStart)
        P1Maximize->setTicked(true);
    if (P1Maximize->ticked()) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        setGeometry(screen);
    }
    setStayOnTop(s.CheckBox91->isChecked());
}

// ---- bounds ----------------------------------------------------------------------------------

// Qt delivers the resize event, and so FormResize, inside resize() while the window shows.
// Bounded here too, not only by the maximum size, so the size asked for and the size got agree
// before any surface is made.
void TForm2::setWidth(int v) { resize(boundedWidth(v), height()); }

void TForm2::setHeight(int v) { resize(width(), boundedHeight(v)); }

void TForm2::setSize(int w, int h) { resize(boundedWidth(w), boundedHeight(h)); }

// ---- window state ----------------------------------------------------------------------------

void TForm2::setColor(TColor c) { m_colour = c; }

void TForm2::setTransparentColor(bool on)
{
    if (on == m_transparent)
        return;
    m_transparent = on;
    applyLayeredState();
}

void TForm2::setTransparentColorValue(TColor c)
{
    if (c == m_keyColour)
        return;
    m_keyColour = c;
    if (m_transparent)
        applyLayeredState();
}

void TForm2::setAlphaBlend(bool on)
{
    m_alphaBlend = on;
    setWindowOpacity(m_alphaBlend ? m_alphaValue / 255.0 : 1.0);
}

void TForm2::setAlphaBlendValue(int value)
{
    m_alphaValue = std::clamp(value, 0, 255);
    if (m_alphaBlend)
        setWindowOpacity(m_alphaValue / 255.0);
}

void TForm2::setStayOnTop(bool on)
{
    m_stayOnTop = on;
    setKeepAbove(this, on);
}

void TForm2::applyLayeredState()
{
    m_shape.reset();
    if (m_transparent) {
        updateShape();
        // What a new shape uncovers must be sent after it; see eventFilter.
        update();
    } else {
        clearMask();
        m_shapeInParts = false;
    }
}

void TForm2::updateShape(const QRegion &changed)
{
    fitSurface();
    const QRect box = m_shape.update(m_surface, resolveColour(m_keyColour).rgb(), changed);
    if (box.isEmpty())
        return;
    m_reshapedNow |= box;
    // Setting the whole shape makes the X server redo its region arithmetic for every rectangle
    // of it and expose all it covers; a tick changes a few pixels.
    if (box != m_shape.bounds() && reshapeWindowPart(windowHandle(), m_shape.added(), m_shape.removed())) {
        m_shapeInParts = true;
        return;
    }
    setWholeShape();
}

void TForm2::setWholeShape()
{
    // Qt keeps its own copy of the mask and skips a mask equal to it, which it no longer is once
    // parts were replaced behind its back.
    if (m_shapeInParts)
        clearMask();
    m_shapeInParts = false;
    // An empty mask would mean no mask at all; keep one pixel so a fully keyed face stays invisible.
    const QRegion region = m_shape.region();
    setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
}

// ---- resize and paint ------------------------------------------------------------------------

void TForm2::FormResize()
{
    if (!isVisible())
        return;
    const int w = width();
    m_measures = computeHandMeasures(w, height(), m_face.hands);
    m_settings.showClockSize(w);
    if (m_face.square && height() != width()) {
        setWidth(height());
        m_settings.showClockSize(width(), height());
    }
}

QImage TForm2::blankSurface() const
{
    // At the screen's resolution, so that a HiDPI screen gets crisp lines rather than doubled
    // pixels; the face's geometry stays in the window's pixels.
    const qreal ratio = devicePixelRatioF();
    QImage surface(size() * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(resolveColour(m_colour));
    return surface;
}

void TForm2::clearSurface()
{
    m_surface = blankSurface();
    m_plainBackground = resolveColour(m_colour).rgb();
    m_lastTick.reset();
}

void TForm2::Timer1Timer()
{
    // Nothing painted while hidden would be seen; the face is drawn afresh when it shows.
    if (!isVisible())
        return;
    fitSurface();
    if (m_surface.devicePixelRatio() != devicePixelRatioF()) {
        // Moved to a screen of another resolution: start again from the plain background.
        clearSurface();
        m_shape.reset();
    }
    const TimeOfDay now = timeOfDay(currentLocalTime());
    FaceSettings face = m_face;
    face.backgroundColour = m_colour;
    const int w = width();
    const int h = height();
    const HandEnds ends = handEnds(w, h, face, m_measures, now);
    m_reshapedBefore = std::exchange(m_reshapedNow, QRegion());
    // With the same settings, size and measures as the last tick only the hands that moved can
    // change pixels, so only their areas are repainted, sent and looked at for the shape.
    QRegion changed = rect();
    bool whole = true;
    if (m_lastTick && m_lastTick->face == face && m_lastTick->measures == m_measures && m_lastTick->size == size()) {
        changed = changedArea(w, h, m_measures, m_lastTick->ends, ends);
        if (changed.isEmpty())
            return;
        whole = false;
    }
    {
        ImageCanvas canvas(m_surface, whole ? QRegion() : changed);
        paintFace(canvas, w, h, face, m_measures, now);
    }
    m_plainBackground.reset();
    m_lastTick = LastTick{face, m_measures, size(), ends};
    if (m_transparent)
        updateShape(changed);
    sendToScreen(changed);
}

void TForm2::sendToScreen(const QRegion &area)
{
    // A tick's pixels go straight to the window. Qt's backing store misses them; every repaint Qt
    // makes comes from the surface, and an exposure it would answer from its store is repainted
    // (eventFilter).
    if (testAttribute(Qt::WA_Mapped) && putWindowPixels(windowHandle(), m_surface, area))
        return;
    update(area);
}

void TForm2::showPlainBackground(const QRegion &area)
{
    fitSurface();
    {
        QPainter painter(&m_surface);
        painter.setClipRegion(area);
        painter.fillRect(rect(), resolveColour(m_colour));
    }
    m_lastTick.reset();
    if ((QRegion(rect()) - area).isEmpty())
        m_plainBackground = resolveColour(m_colour).rgb();
    if (m_transparent)
        updateShape(area);
    update(area);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // A repaint that the system asks for (the window was uncovered) shows the plain background
    // until the next tick draws the whole face again; what was drawn before is gone.
    if (event->type() == QEvent::Expose && watched == windowHandle() && isVisible()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion exposed = static_cast<QExposeEvent *>(event)->region();
        QT_WARNING_POP
        // The pixels a new shape uncovers are sent by the tick that changed the shape, after the
        // change: an exposure of nothing else needs nothing, not even Qt's copy of them. Qt must
        // still see the first one, which tells it that the window can be painted at all.
        const QRegion repainted = (exposed & rect()) - m_reshapedNow - m_reshapedBefore;
        if (!exposed.isEmpty() && repainted.isEmpty() && testAttribute(Qt::WA_Mapped) && windowHandle()->isExposed())
            return true;
        // While the surface shows nothing but the background, the backing store holds it
        // already: a window just mapped is sent once, not once more for its first exposure.
        if (!repainted.isEmpty() && m_plainBackground != resolveColour(m_colour).rgb())
            showPlainBackground(repainted);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::paintEvent(QPaintEvent *event)
{
    fitSurface();
    QPainter painter(this);
    const qreal ratio = m_surface.devicePixelRatio();
    for (const QRect &r : event->region())
        painter.drawImage(QRectF(r), m_surface,
                          QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm2::fitSurface()
{
    // The surface follows the window: what was painted stays, new parts show the background.
    if (m_surface.deviceIndependentSize() != QSizeF(size())) {
        QImage resized = blankSurface();
        QPainter(&resized).drawImage(0, 0, m_surface);
        m_surface = std::move(resized);
        m_lastTick.reset();
        if (m_plainBackground != resolveColour(m_colour).rgb())
            m_plainBackground.reset();
        if (m_transparent)
            m_shape.reset();
    }
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    // Shown afresh, the window starts from its plain background colour.
    clearSurface();
    if (m_transparent)
        applyLayeredState();
    FormResize();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // Closing the clock window hides it; the program goes on.
    event->accept();
}

const QImage &TForm2::surface()
{
    fitSurface();
    return m_surface;
}

QImage TForm2::takePicture()
{
    fitSurface();
    // The picture has the window's pixels, whatever the screen's resolution.
    if (m_surface.devicePixelRatio() == 1)
        return m_surface.convertToFormat(QImage::Format_RGB888);
    QImage picture = m_surface.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .convertToFormat(QImage::Format_RGB888);
    picture.setDevicePixelRatio(1);
    return picture;
}

} // namespace wendimore
