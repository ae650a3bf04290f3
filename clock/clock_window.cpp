#include "clock/clock_window.h"

#include "clock/hit_zone.h"
#include "platform/time_source.h"
#include "settings/clock_settings.h"
#include "settings_window/settings_window.h"
#include "ui/image_canvas.h"
#include "ui/system_colours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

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
    resize(200, 200);
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(resolveColour(m_colour));
    buildMenu();
    Timer1 = new Timer(100, true, this);
    Timer1->onTimer = [this] { Timer1Timer(); };
}

TForm2::~TForm2() = default;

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
void TForm2::setWidth(int v)
{
    resize(std::max(1, v), height());
}

void TForm2::setHeight(int v)
{
    resize(width(), std::max(1, v));
}

void TForm2::setSize(int w, int h)
{
    resize(std::max(1, w), std::max(1, h));
}

// ---- window state ----------------------------------------------------------------------------

void TForm2::setColor(TColor c)
{
    m_colour = c;
}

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
    if (m_transparent)
        updateShape();
    else
        clearMask();
}

void TForm2::updateShape(const QRect &changed)
{
    if (m_shape.update(m_surface, resolveColour(m_keyColour).rgb(), changed)) {
        // An empty mask would mean no mask at all; keep one pixel so a fully keyed face stays invisible.
        const QRegion &region = m_shape.region();
        setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
    }
}

// ---- resize and paint ------------------------------------------------------------------------

void TForm2::FormResize()
{
    if (!isVisible())
        return;
    const int w = width();
    const int h = height();
    TWendimoreForm &s = m_settings;
    m_measures = computeHandMeasures(w, h,
                                     HandPercents{s.SpinEdit11->value(), s.SpinEdit12->value(), s.SpinEdit21->value(),
                                                  s.SpinEdit22->value(), s.SpinEdit31->value(), s.SpinEdit32->value()});
    s.SpinEdit91->setValue(w);
    if (s.CheckBox92->isChecked() && height() != width()) {
        setWidth(height());
        s.SpinEdit91->setValue(width());
        s.SpinEdit92->setValue(height());
    }
}

FaceSettings TForm2::readFaceSettings() const
{
    const TWendimoreForm &s = m_settings;
    FaceSettings f;
    f.secondColour = s.Panel1->colour();
    f.secondReverse = s.CheckBox1->isChecked();
    f.minuteColour = s.Panel2->colour();
    f.minuteReverse = s.CheckBox2->isChecked();
    f.hourColour = s.Panel3->colour();
    f.hourReverse = s.CheckBox3->isChecked();
    f.dialShow = s.CheckBox4->isChecked();
    f.dialExpand = s.CheckBox41->isChecked();
    f.dialLength = s.SpinEdit41->value();
    f.dialWidth = s.SpinEdit42->value();
    f.dialColour = s.Panel4->colour();
    f.frameShow = s.CheckBox5->isChecked();
    f.frameRectangle = s.RadioButton51->isChecked();
    f.frameEllipse = s.RadioButton53->isChecked();
    f.frameWidth = s.SpinEdit52->value();
    f.frameColour = s.Panel5->colour();
    f.backgroundColour = m_colour;
    f.pattern = processValues().brushPattern;
    return f;
}

void TForm2::Timer1Timer()
{
    // Nothing painted while hidden would be seen; the face is drawn afresh when it shows.
    if (!isVisible())
        return;
    const TimeOfDay now = timeOfDay(currentLocalDateTime().time());
    const FaceSettings face = readFaceSettings();
    // With the same settings, size and measures as the last tick only the hands' areas change,
    // so only they are repainted and looked at for the see-through shape.
    QRect changed = rect();
    if (m_lastTick && m_lastTick->face == face && m_lastTick->measures == m_measures)
        changed = handsArea(width(), height(), face, m_measures, m_lastTick->time)
                  | handsArea(width(), height(), face, m_measures, now);
    {
        ImageCanvas canvas(m_surface);
        paintFace(canvas, width(), height(), face, m_measures, now);
    }
    m_lastTick = LastTick{face, m_measures, now};
    if (m_transparent)
        updateShape(changed);
    update(changed);
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QPainter(this).drawImage(event->rect(), m_surface, event->rect());
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The surface follows the window: what was painted stays, new parts show the background.
    if (m_surface.size() != size()) {
        QImage resized(size(), QImage::Format_RGB32);
        resized.fill(resolveColour(m_colour));
        QPainter(&resized).drawImage(0, 0, m_surface);
        m_surface = std::move(resized);
        m_lastTick.reset();
        if (m_transparent)
            m_shape.reset();
    }
    FormResize();
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown afresh, the window starts from its plain background colour.
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(resolveColour(m_colour));
    m_lastTick.reset();
    if (m_transparent)
        applyLayeredState();
    FormResize();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // Closing the clock window hides it; the program goes on.
    event->accept();
}

QImage TForm2::takePicture() const
{
    return m_surface.convertToFormat(QImage::Format_RGB888);
}

} // namespace wendimore
