// SPDX-License-Identifier: MIT
#include "clock/clock_window.h"

#include "clock/hit_zone.h"
#include "base/time_source.h"
#include "commands/commands.h"
#include "native/native_window.h"
#include "native/qt_internals.h"
#include "native/window_alpha.h"
#include "settings/clock_settings.h"
#include "ui/image_canvas.h"
#include "ui/screen_bounds.h"
#include "ui/system_colours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QExposeEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace wendimore {

TForm2::TForm2(Commands &commands, const ClockStart &start, std::unique_ptr<NativeWindow> native)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_commands(commands),
      m_start(start),
      m_native(native ? std::move(native) : systemNativeWindow([this] { return windowHandle(); })),
      m_mouseDrag(new ClockDrag(*m_native,
                                ClockDrag::Window{[this] { return currentBounds(); },
                                                  [this](const QRect &r) { setBounds(r); },
                                                  [] { return QCursor::pos(); },
                                                  [this](int zone) { setCursor(cursorForZone(zone)); }},
                                this))
{
    setObjectName(QStringLiteral("Form2"));
    // Closing the clock only hides it; the program ends with the settings window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // A window with an alpha channel where the system sees through by alpha (native/window_alpha):
    // an opaque clock without a compositing manager keeps the plain visual, which the X server need
    // not compose for it. Decided before the native window is made.
    if (clockWindowWantsAlphaChannel(start.seeThrough))
        setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    limitToDesktop(this);
    resize(200, 200);
    m_surface = blankSurface();
    buildMenu();
    Timer1 = new Timer(100, true, this);
    Timer1->onTimer = [this] { Timer1Timer(); };
    makeAccessible();
}

TForm2::~TForm2()
{
    // The commands outlive the window: what they would run of it goes with it.
    for (MenuItem *own : {m_commands.maximize, m_commands.copyPicture, m_commands.savePicture})
        own->onClick = nullptr;
    m_native->forgetPixels();
}

void TForm2::FormCreate()
{
    const ClockStart &start = m_start;
    // The position is the user's, (0, 0) included: a window created as moved tells the window
    // manager so (USPosition), where it would otherwise place a window left at the origin itself.
    setAttribute(Qt::WA_Moved);
    // Kept above or not from the start: a change of that flag after the native window exists makes
    // Qt create the window again when it shows.
    setStayOnTop(P1StayOnTop->ticked());
    // The native window exists from here on.
    winId();
    m_native->presentAsOrdinaryWindow();
    setLeft(start.bounds.left());
    setWidth(start.bounds.width());
    setTop(start.bounds.top());
    setHeight(start.bounds.height());
    setColor(start.colour);
    setTransparentColorValue(Color());
    setTransparentColor(start.seeThrough);
    setAlphaBlend(start.translucent);
    setAlphaBlendValue(start.opacity);

    // The settings window shows in this mode once the clock is made (Application::createWindows).
    if (start.showBoth)
        P1ShowBoth->setTicked(true);
    if (start.maximize)
        P1Maximize->setTicked(true);
    if (P1Maximize->ticked()) {
        setBounds(QGuiApplication::primaryScreen()->geometry());
    }
}

// ---- bounds ----------------------------------------------------------------------------------

// Qt delivers the resize event, and so FormResize, inside resize() while the window shows.
// Bounded here too, not only by the maximum size, so the size asked for and the size got agree
// before any surface is made.
void TForm2::setWidth(int v) { setBounds(QRect(Left(), Top(), boundedWidth(v), Height())); }

void TForm2::setHeight(int v) { setBounds(QRect(Left(), Top(), Width(), boundedHeight(v))); }

void TForm2::setSize(int w, int h) { setBounds(QRect(Left(), Top(), boundedWidth(w), boundedHeight(h))); }

void TForm2::setBounds(const QRect &r)
{
    if (r == currentBounds())
        return;
    // Such a compositor would answer a request through X, even one for the size alone, by putting
    // the window in the middle of the screen.
    if (testAttribute(Qt::WA_Mapped) && m_native->placement() == Placement::CompositorCentring
        && m_native->setBoundsThroughCompositor(r))
        return;
    if (r.topLeft() == geometry().topLeft())
        resize(r.size());
    else
        setGeometry(r);
}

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
    applyTranslucency();
}

void TForm2::setAlphaBlendValue(int value)
{
    m_alphaValue = std::clamp(value, 0, 255);
    if (m_alphaBlend)
        applyTranslucency();
}

void TForm2::applyTranslucency()
{
    // Where the system composes the window, the opacity goes with the colour key: Qt's opacity
    // would be a request of its own that drops the key.
    if (applySystemLayers())
        return;
    setWindowOpacity(m_alphaBlend ? m_alphaValue / 255.0 : 1.0);
}

bool TForm2::applySystemLayers()
{
    LayeredLook look;
    if (m_transparent)
        look.key = resolveColour(m_keyColour).rgb();
    look.alpha = m_alphaBlend ? m_alphaValue : 255;
    return m_native->setLayeredLook(look);
}

void TForm2::setStayOnTop(bool on)
{
    m_stayOnTop = on;
    setKeepAbove(this, on);
}

void TForm2::watchCompositing()
{
    if (m_watchingCompositing || !windowHandle() || !windowHandle()->handle())
        return;
    m_watchingCompositing = true;
    m_windowHasAlpha = m_native->hasAlphaChannel();
    // The compositing manager came or went: the other way of seeing through takes over at once.
    m_native->watchCompositing([this] {
        if (m_transparent)
            applyLayeredState();
    });
}

TForm2::SeeThrough TForm2::chooseSeeThrough(bool wanted, bool systemLayers, bool windowHasAlpha, bool composited)
{
    if (!wanted)
        return SeeThrough::Off;
    if (systemLayers)
        return SeeThrough::Layers;
    return windowHasAlpha && composited ? SeeThrough::Alpha : SeeThrough::Shape;
}

void TForm2::applyLayeredState()
{
    // The system leaves the key colour's pixels out itself, for drawing and for the mouse: no shape.
    const bool systemLayers = applySystemLayers();
    if (!systemLayers)
        watchCompositing();
    const SeeThrough before = m_seeThrough;
    m_seeThrough = chooseSeeThrough(m_transparent, systemLayers, m_windowHasAlpha, m_native->composited());
    m_shape.reset();
    m_inputPending.clear();
    if (before == SeeThrough::Shape && m_seeThrough != SeeThrough::Shape)
        clearShape(ShapeKind::Bounding);
    if (before == SeeThrough::Alpha && m_seeThrough != SeeThrough::Alpha)
        clearShape(ShapeKind::Input);
    if (shaped())
        updateShape();
    // What a new shape uncovers, and every pixel's alpha, must be sent again.
    if (isVisible())
        update();
}

std::optional<QRgb> TForm2::seeThroughKey() const
{
    if (m_seeThrough != SeeThrough::Alpha)
        return std::nullopt;
    return resolveColour(m_keyColour).rgb();
}

void TForm2::updateShape(const QRegion &changed)
{
    fitSurface();
    const QRect box = m_shape.update(m_surface, resolveColour(m_keyColour).rgb(), changed);
    if (box.isEmpty())
        return;
    // Setting the whole shape makes the X server redo its region arithmetic for every rectangle
    // of it and expose all it covers; a tick changes a few pixels.
    const ShapeKind kind = m_seeThrough == SeeThrough::Alpha ? ShapeKind::Input : ShapeKind::Bounding;
    if (box != m_shape.bounds() && !m_shapeByQt) {
        if (kind == ShapeKind::Input)
            return deferInputChange();
        if (m_native->reshapePart(kind, m_shape.added(), m_shape.removed()))
            return;
    }
    m_inputPending.clear();
    setWholeShape(kind);
}

void TForm2::deferInputChange()
{
    // Some compositing managers (picom) repaint the whole window for every change of its input
    // shape, which only decides where clicks go. The changes wait, in order, until the pointer
    // comes near one of them or a second has passed; sent together they cost one repaint.
    if (m_inputPending.empty())
        m_inputPendingSince.start();
    m_inputPending.push_back({m_shape.added(), m_shape.removed()});
    settleInputShape();
}

void TForm2::settleInputShape()
{
    constexpr int kNear = 24;
    constexpr qint64 kLongestWaitMs = 1000;
    if (m_inputPending.empty())
        return;
    bool send = m_inputPendingSince.elapsed() >= kLongestWaitMs;
    // Where the pointer was a tick ago: a pointer that has just arrived may meet a change not sent.
    if (const std::optional<QPoint> pointer = m_native->pointerInWindow(); pointer && !send) {
        const QRect around(*pointer - QPoint(kNear, kNear), QSize(2 * kNear + 1, 2 * kNear + 1));
        const auto nearPointer = [&](const QRect &r) { return r.intersects(around); };
        for (const InputChange &change : m_inputPending)
            send = send || std::any_of(change.added.begin(), change.added.end(), nearPointer)
                || std::any_of(change.removed.begin(), change.removed.end(), nearPointer);
    }
    if (!send)
        return;
    for (const InputChange &change : m_inputPending)
        if (!m_native->reshapePart(ShapeKind::Input, change.added, change.removed)) {
            m_inputPending.clear();
            setWholeShape(ShapeKind::Input);
            return;
        }
    m_inputPending.clear();
}

void TForm2::setWholeShape(ShapeKind kind)
{
    // Set on the window itself where the platform lets it, so that Qt, which would clip its own
    // painting to a mask it knows, paints every pixel that a later change adds to the shape.
    if (m_native->setShape(kind, m_shape.region()))
        return;
    // Elsewhere only Qt's mask, set whole each time; the mouse follows it.
    if (kind == ShapeKind::Input)
        return;
    m_shapeByQt = true;
    // An empty mask would mean no mask at all; keep one pixel so a fully keyed face stays invisible.
    const QRegion region = m_shape.region();
    setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
}

void TForm2::clearShape(ShapeKind kind)
{
    if (m_shapeByQt && kind == ShapeKind::Bounding) {
        clearMask();
        m_shapeByQt = false;
        return;
    }
    m_native->clearShape(kind);
}

// ---- resize and paint ------------------------------------------------------------------------

void TForm2::FormResize()
{
    if (!isVisible())
        return;
    const int w = width();
    m_measures = computeHandMeasures(w, height(), m_face.hands);
    reportSize(w);
    if (m_face.square && height() != width()) {
        setWidth(height());
        reportSize(width(), height());
    }
}

void TForm2::reportSize(int width, std::optional<int> height)
{
    if (sizeReport)
        sizeReport(width, height);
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
    // Changes of the input shape still waiting go once the pointer comes near, even in a tick that
    // changes nothing.
    settleInputShape();
    const TimeOfDay now = timeOfDay(currentLocalTime());
    tellTime(now);
    FaceSettings face = m_face;
    face.backgroundColour = m_colour;
    const int w = width();
    const int h = height();
    const HandEnds ends = handEnds(w, h, face, m_measures, now);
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
    m_lastTick = LastTick{face, m_measures, size(), ends, now};
    if (shaped())
        updateShape(changed);
    sendToScreen(changed);
}

void TForm2::sendToScreen(const QRegion &area)
{
    // A tick's pixels go straight to the window. Qt's backing store misses them; every repaint Qt
    // makes comes from the surface, and an exposure it would answer from its store is repainted
    // (eventFilter).
    if (testAttribute(Qt::WA_Mapped) && m_native->putPixels(m_surface, area, seeThroughKey()))
        return;
    update(area);
}

void TForm2::repaintExposed(const QRegion &area)
{
    fitSurface();
    // A fill of the whole background leaves nothing of earlier ticks: the surface already holds
    // just the last tick's face, and every exposure a see-through clock gets is answered from it.
    const FaceSettings &face = m_lastTick ? m_lastTick->face : m_face;
    if (brushStyleForPattern(face.pattern) == BrushStyle::Solid)
        return;
    // The clear and hatch patterns keep the hands of earlier ticks until the system repaints: the
    // plain background, then the last tick's face, which the next tick goes on from.
    ImageCanvas canvas(m_surface, area);
    canvas.setBrushColor(m_lastTick ? face.backgroundColour : m_colour);
    canvas.fillRect(0, 0, width(), height());
    if (m_lastTick)
        paintFace(canvas, width(), height(), face, m_lastTick->measures, m_lastTick->time);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // Whatever the system exposes (the window was uncovered, a menu over it closed) is repainted
    // as the system repaints: Qt would answer from its backing store, which the ticks pass by, so
    // the area is painted afresh on the surface and shown from there. The exposures that a tick's
    // own shape change causes never come here (reshapeWindowPart): that tick sends those pixels
    // itself.
    if (event->type() == QEvent::Expose && watched == windowHandle() && isVisible()) {
        const QRegion exposed = exposedRegion(*static_cast<QExposeEvent *>(event)) & rect();
        if (!exposed.isEmpty()) {
            repaintExposed(exposed);
            update(exposed);
            if (m_placeOnceMapped)
                QTimer::singleShot(0, this, [this] { takeAskedPlace(0); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::paintEvent(QPaintEvent *event)
{
    fitSurface();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = m_surface.devicePixelRatio();
    const std::optional<QRgb> key = seeThroughKey();
    for (const QRect &r : event->region()) {
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        if (!key) {
            painter.drawImage(QRectF(r), m_surface, source);
            continue;
        }
        // Seen through by alpha: the key colour's pixels are fully transparent, all others opaque.
        QImage part = m_surface.copy(source.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb rgbKey = *key & 0x00FFFFFF;
        for (int y = 0; y < part.height(); ++y) {
            auto *pixels = reinterpret_cast<QRgb *>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                if ((pixels[x] & 0x00FFFFFF) == rgbKey)
                    pixels[x] = 0;
        }
        painter.drawImage(QRectF(r), part);
    }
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
        if (shaped())
            m_shape.reset();
    }
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
    m_placeOnceMapped = currentBounds();
    // Once the window is mapped: a window Qt made again on the way lost what it was told before.
    QTimer::singleShot(0, this, [this] { m_native->presentAsOrdinaryWindow(); });
    // Shown afresh, the window starts from its plain background colour.
    clearSurface();
    // A native window made again on the way has neither the colour key nor the opacity, nor a shape;
    // the see-through state gives it the key with the opacity, or the shape.
    if (m_transparent)
        applyLayeredState();
    else
        applySystemLayers();
    FormResize();
}

void TForm2::takeAskedPlace(int attempt)
{
    constexpr int kAttempts = 20;
    constexpr int kAttemptInterval = 100; // ms
    const std::optional<QRect> asked = std::exchange(m_placeOnceMapped, std::nullopt);
    if (!asked || m_native->placement() != Placement::CompositorCentring)
        return;
    // Sway centres a window as it takes it in, once its first picture has arrived; its command then
    // puts the window back where the settings place it. Until Sway has taken the window in, the
    // command finds no window and is given again.
    if (!m_native->setBoundsThroughCompositor(*asked) && attempt < kAttempts) {
        m_placeOnceMapped = asked;
        QTimer::singleShot(kAttemptInterval, this, [this, attempt] { takeAskedPlace(attempt + 1); });
    }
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
