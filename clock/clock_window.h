// SPDX-License-Identifier: MIT
#pragma once
// The clock window: a borderless window without a taskbar entry that paints the analog face
// every 100 ms onto its own persistent surface.
#include "clock/clock_drag.h"
#include "clock/clock_renderer.h"
#include "clock/transparency_shape.h"
#include "native/native_window.h"
#include "ui/controls.h"
#include "ui/menu.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace wendimore {

class Commands;

// What the clock window starts from: the settings as loaded, handed over once when it is made.
struct ClockStart {
    QRect bounds;             // Left0, Top0, Width0, Height0
    TColor colour = 0;        // the background colour
    bool seeThrough = false;  // the background colour's pixels show the desktop
    bool translucent = false; // the window's opacity applies
    int opacity = 255;        // 0 .. 255
    bool showBoth = false;    // the display mode with both windows
    bool maximize = false;    // 最大化 ticked
};

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // The menu shows `commands`, which outlive the window; its own commands get their handlers.
    // `native` stands in for the window system's side of the window; none: the system's own.
    TForm2(Commands &commands, const ClockStart &start, std::unique_ptr<NativeWindow> native = nullptr);
    ~TForm2() override;

    // Creation: bounds, colour, colour key, translucency, display mode, maximised state from the
    // start values, and stay-on-top from its command's tick.
    void FormCreate();

    // ---- bounds: a size setter runs the resize handler inside the call. The window's own bounds,
    // without the frame a compositor may put a borderless window in for its shadow (Weston).
    int Left() const { return geometry().x(); }
    int Top() const { return geometry().y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void setLeft(int v) { setBounds(QRect(v, Top(), Width(), Height())); }
    void setTop(int v) { setBounds(QRect(Left(), v, Width(), Height())); }
    void setWidth(int v);
    void setHeight(int v);
    void setSize(int w, int h);

    // ---- window state the settings push in
    TColor Color() const { return m_colour; }
    void setColor(TColor c);
    bool transparentColor() const { return m_transparent; }
    void setTransparentColor(bool on);
    TColor transparentColorValue() const { return m_keyColour; }
    void setTransparentColorValue(TColor c);
    bool alphaBlend() const { return m_alphaBlend; }
    int alphaBlendValue() const { return m_alphaValue; }
    void setAlphaBlend(bool on);
    void setAlphaBlendValue(int value);
    bool stayOnTop() const { return m_stayOnTop; }
    void setStayOnTop(bool on);
    bool showing() const { return isVisible(); }

    // ---- handlers
    void FormResize();
    void Timer1Timer();
    void P1MaximizeClick();
    void P1CopyBMPClick();
    void P1SaveBMPClick();
    void FormMouseWheel();
    void FormMouseWheelDown();
    void FormMouseWheelUp();

    // The face as the settings window last handed it over; the clock reads no control itself.
    void setFaceSettings(const FaceSettings &face) { m_face = face; }
    const FaceSettings &faceSettings() const { return m_face; }
    // Where the clock tells its size after it changed it: the width alone after a resize, or both.
    // The settings window shows it in its size fields, whose change handlers run inside the call.
    std::function<void(int width, std::optional<int> height)> sizeReport;

    // The hand measures, 0 until the first resize while showing.
    HandMeasures measures() const { return m_measures; }
    // What the window shows, at the screen's resolution (its device pixel ratio is the window's).
    const QImage &surface();
    // The picture of the clock: its painted pixels at the window's current size, 24 bits.
    QImage takePicture();

    // The menu: the shared commands, and the submenus that group them.
    QMenu *PopupMenu1 = nullptr;
    MenuItem *P1Data = nullptr, *P1LoadData = nullptr, *P1SaveData = nullptr;
    MenuItem *P1ShortCut = nullptr, *P1DeskTop = nullptr, *P1StartMenu = nullptr, *P1StartUp = nullptr;
    MenuItem *P1System = nullptr, *P1SetDateTime = nullptr, *P1ControlPanel = nullptr;
    MenuItem *P1ClockOnly = nullptr, *P1ShowBoth = nullptr;
    MenuItem *P1Square = nullptr, *P1Maximize = nullptr, *P1StayOnTop = nullptr;
    MenuItem *P1CopyBMP = nullptr, *P1SaveBMP = nullptr;
    MenuItem *P1ResetAll = nullptr;
    MenuItem *P1Help = nullptr, *P1ShowHelp = nullptr, *P1About = nullptr, *P1Properties = nullptr;
    MenuItem *P1Donation = nullptr, *P1HomeSite = nullptr;
    MenuItem *P1Exit = nullptr;
    Timer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What assistive tools read of the clock: a window named after the time (clock_accessibility).
    void makeAccessible();
    void tellTime(const TimeOfDay &now)
    {
        if (now.hour * 60 + now.minute != m_toldMinute)
            retellTime(now);
    }
    void retellTime(const TimeOfDay &now);
    int m_toldMinute = -1;

    void buildMenu();
    void reportSize(int width, std::optional<int> height = std::nullopt);
    void applyLayeredState();
    void applyTranslucency();
    // Hands the colour key and the opacity to the system where it composes windows from them
    // (native/layered_window); false where the window must see through by itself.
    bool applySystemLayers();
    // Follows the compositing manager from the first time the native window is there.
    void watchCompositing();
    // The colour whose pixels the window shows fully transparent, while it sees through by alpha.
    std::optional<QRgb> seeThroughKey() const;
    void updateShape(const QRegion &changed = QRegion());
    void setWholeShape(ShapeKind kind);
    void deferInputChange();
    void settleInputShape();
    void clearShape(ShapeKind kind);
    QImage blankSurface() const;
    // Starts the surface again from the plain background.
    void clearSurface();
    // Shows what the surface holds in `area`.
    void sendToScreen(const QRegion &area);
    // What the system's repaint of `area` leaves on the surface: no hand of an earlier tick.
    void repaintExposed(const QRegion &area);
    // Brings the surface to the window's size, keeping what was painted. The surface follows the
    // window when it is next painted or read, not at every resize: a burst of wheel notches
    // resizes the window hundreds of times between two ticks.
    void fitSurface();

    Commands &m_commands;
    const ClockStart m_start;
    std::unique_ptr<NativeWindow> m_native;
    ClockDrag *m_mouseDrag; // the left button's moves and sizes
    FaceSettings m_face;
    HandMeasures m_measures{};
    struct LastTick {
        FaceSettings face;
        HandMeasures measures;
        QSize size;
        HandEnds ends;
        TimeOfDay time;
    };
    std::optional<LastTick> m_lastTick; // what the surface shows, unless it was cleared since
    QImage m_surface;
    bool m_shapeByQt = false; // the shape is Qt's mask: the platform cannot change it in parts
    TransparencyShape m_shape;
    // How the key colour's pixels let the desktop through: where the system composes the window
    // (Windows), by its own layers; under a compositing manager, by their alpha, with the shape
    // taking only the mouse (input shape); without one, by the window's bounding shape, which leaves
    // them out of the window. Chosen in one place, chooseSeeThrough, whenever one of its reasons
    // changes (applyLayeredState).
    enum class SeeThrough {
        Off,
        Layers,
        Shape,
        Alpha
    };
    static SeeThrough chooseSeeThrough(bool wanted, bool systemLayers, bool windowHasAlpha, bool composited);
    SeeThrough m_seeThrough = SeeThrough::Off;
    bool shaped() const { return m_seeThrough == SeeThrough::Shape || m_seeThrough == SeeThrough::Alpha; }
    bool m_watchingCompositing = false;
    bool m_windowHasAlpha = false;
    // Changes of the input shape not sent yet, oldest first (see deferInputChange).
    struct InputChange {
        std::vector<QRect> added;
        std::vector<QRect> removed;
    };
    std::vector<InputChange> m_inputPending;
    QElapsedTimer m_inputPendingSince; // since the oldest of them
    TColor m_colour = 0x0000FF00;      // lime until the settings are applied
    bool m_transparent = false;
    TColor m_keyColour = 0;
    bool m_alphaBlend = false;
    int m_alphaValue = 255;
    bool m_stayOnTop = true;
    QRect currentBounds() const;
    // Every change of the window's bounds goes here: where the compositor centres a window on each
    // place or size asked through X (Sway), the compositor's own commands change them in place.
    void setBounds(const QRect &r);
    // Where the window asked to be when it was shown, until it is mapped: a compositor that centres
    // every window it maps (Sway) is then asked to put it there.
    std::optional<QRect> m_placeOnceMapped;
    void takeAskedPlace(int attempt);
    int m_wheelAccumulator = 0;
    QString m_lastPictureName; // the save dialog offers the last name again within a run
};

} // namespace wendimore
