// SPDX-License-Identifier: MIT
// The clock window's painting: what its surface and shape hold after its own ticks, the face it
// gets from the settings window, and what a system repaint shows.
#include "tests/support/app_fixture.h"

#include "clock/transparency_shape.h"
#include "platform/data_locations.h"
#include "ui/image_canvas.h"
#include "ui/system_colours.h"

#include <QCoreApplication>
#include <QDir>
#include <QExposeEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

class ClockPainting : public AppFixture {
protected:
    void startWith(const QStringList &optionLines)
    {
        const QString path = QString::fromStdString(GetAppIniFileName1());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[OPTION]\r\n" + optionLines.join("\r\n") + "\r\n").toUtf8());
        file.close();
        start();
        ASSERT_TRUE(clock->isVisible());
    }

    FaceSettings paintedFace() const
    {
        FaceSettings face = clock->faceSettings();
        face.backgroundColour = clock->Color();
        return face;
    }

    // The whole face painted over `surface` at the clock's current time.
    void paintWhole(QImage &surface) const
    {
        ImageCanvas canvas(surface);
        paintFace(canvas, clock->width(), clock->height(), paintedFace(), clock->measures(), timeOfDay(now.time()));
    }

    QImage plainBackground() const
    {
        QImage plain(clock->size(), QImage::Format_RGB32);
        plain.fill(resolveColour(clock->Color()));
        return plain;
    }
};

struct TickRunCase {
    const char *name;
    QStringList options;
};

} // namespace

// Ticks across a minute boundary through the window's own path end on the pixels of a full
// repaint every time, and its shape on a full rescan of them.
TEST_F(ClockPainting, TicksEndOnTheFullRepaintsPixelsAndShape)
{
    const TickRunCase cases[] = {
        {"factory face", {"Width0=180", "Height0=150"}},
        {"trails on the clear pattern, reversed hands", {"Brush8=1", "Reverse2=1", "Reverse3=1", "Width0=160"}},
        {"see-through, circle frame", {"TransParent7=1", "SetColor7=0", "Show51=0", "Show52=1", "Width0=170"}},
    };
    // On Qt's Windows platform the clock is a layered window whose colour key the system leaves
    // out by itself: the clock keeps no shape there.
    const bool systemLeavesKeyOut = QGuiApplication::platformName() == QLatin1String("windows");
    for (const TickRunCase &c : cases) {
        SCOPED_TRACE(c.name);
        endRun();
        startWith(c.options);
        now = QDateTime(QDate(2024, 5, 1), QTime(9, 59, 52));
        QImage reference = clock->surface();
        const QRgb key = resolveColour(clock->transparentColorValue()).rgb();
        for (int n = 0; n < 150; ++n) {
            now = now.addMSecs(100);
            clock->Timer1->fire();
            paintWhole(reference);
            ASSERT_EQ(clock->surface(), reference) << "tick " << n;
            if (clock->transparentColor() && systemLeavesKeyOut) {
                ASSERT_TRUE(clock->mask().isEmpty()) << "tick " << n;
            } else if (clock->transparentColor()) {
                TransparencyShape rescan;
                rescan.update(reference, key);
                ASSERT_EQ(clock->mask(), rescan.region()) << "tick " << n;
            }
        }
    }
}

// Every control of the face reaches the clock, whether or not it has a handler of its own, and
// the next tick paints the whole face with it.
TEST_F(ClockPainting, EveryFaceControlReachesTheNextTick)
{
    start();
    const struct {
        const char *name;
        std::function<void(TWendimoreForm &)> change;
    } changes[] = {
        {"second hand colour", [](TWendimoreForm &s) { s.Panel1->setColour(rgbColour(10, 20, 30)); }},
        {"minute hand reversed", [](TWendimoreForm &s) { s.CheckBox2->setChecked(true); }},
        {"hour hand length", [](TWendimoreForm &s) { s.SpinEdit31->setValue(70); }},
        {"dial marks expanded", [](TWendimoreForm &s) { s.CheckBox41->setChecked(true); }},
        {"dial mark colour", [](TWendimoreForm &s) { s.Panel4->setColour(rgbColour(0, 0, 0)); }},
        {"ellipse frame", [](TWendimoreForm &s) { s.RadioButton53->setChecked(true); }},
        {"no frame shape chosen", [](TWendimoreForm &s) { s.RadioButton53->setChecked(false); }},
        {"frame width", [](TWendimoreForm &s) { s.SpinEdit52->setValue(3); }},
        {"mesh pattern", [](TWendimoreForm &s) { s.RadioGroup8->setItemIndex(6); }},
        {"no frame", [](TWendimoreForm &s) { s.CheckBox5->setChecked(false); }},
    };
    clock->Timer1->fire();
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        c.change(*settings);
        EXPECT_EQ(clock->faceSettings(), settings->faceSettings());
        // The hands have not moved: a tick that skipped the face would leave the old one.
        QImage whole = clock->surface();
        paintWhole(whole);
        clock->Timer1->fire();
        EXPECT_EQ(clock->surface(), whole);
    }
}

// A repaint the system asks for (the window was uncovered) shows the plain background and the
// last tick's face where it exposes, so no hand of an earlier tick survives there, and costs the
// face nothing: the next tick, in which no hand moved, changes nothing.
TEST_F(ClockPainting, ASystemRepaintLeavesNoEarlierHands)
{
    const TickRunCase cases[] = {
        {"clear pattern", {"Brush8=1", "Color7=clYellow"}},
        {"mesh pattern", {"Brush8=6", "Color7=clYellow"}},
    };
    for (const TickRunCase &c : cases) {
        SCOPED_TRACE(c.name);
        endRun();
        startWith(c.options);
        now = QDateTime(QDate(2024, 5, 1), QTime(9, 5, 7));
        clock->Timer1->fire();
        now = now.addSecs(20);
        clock->Timer1->fire();
        QImage single = plainBackground();
        paintWhole(single);
        const QImage painted = clock->surface();
        ASSERT_NE(painted, single) << "the second hand left a trail";

        const QRegion exposed = QRegion(0, 0, 120, 200) | QRegion(120, 0, clock->width() - 120, 40);
        QImage expected = painted;
        {
            QPainter painter(&expected);
            painter.setClipRegion(exposed);
            painter.drawImage(0, 0, single);
        }
        ASSERT_NE(expected, painted) << "the exposed area holds a trail";
        QExposeEvent expose(exposed);
        QCoreApplication::sendEvent(clock->windowHandle(), &expose);
        EXPECT_EQ(clock->surface(), expected);
        clock->Timer1->fire();
        EXPECT_EQ(clock->surface(), expected);
    }
}
