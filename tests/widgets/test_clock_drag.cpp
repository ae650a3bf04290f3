// SPDX-License-Identifier: MIT
// The clock's drag and see-through decisions against a scripted window system: every way a drag
// is carried out (the program's own loop, a window manager's, the system's blocking one, a
// compositor's), the hand-offs between them, releases that never reach the program, a compositor
// that centres a window on every request, and the see-through route as the compositing manager
// comes and goes.
#include "tests/support/scripted_native_window.h"
#include "tests/widgets/widget_events.h"

#include "clock/clock_drag.h"
#include "clock/clock_window.h"
#include "settings_window/settings_window.h"

#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace wendimore;
using namespace wendimore::test;
using wendimore::testing::waitFor;
using Phase = ClockDrag::Phase;

namespace {

constexpr QRect kStart(100, 100, 200, 200);

// A drag over a scripted window system, the window's bounds kept here.
struct DragRig {
    ScriptedNativeWindow native;
    QRect bounds = kStart;
    QPoint pointer;
    int boundsSet = 0;
    ClockDrag drag{native, ClockDrag::Window{[this] { return bounds; },
                                             [this](const QRect &r) {
                                                 bounds = r;
                                                 ++boundsSet;
                                             },
                                             [this] { return pointer; }, [](int) {}}};

    // A press in the middle of the face (a move), at that point of the screen.
    void pressMiddle() { drag.press(QPoint(100, 100), QPoint(200, 200)); }
    // The pointer at (200 + dx, 200 + dy) on the screen, the window where it is now.
    void moveBy(int dx, int dy, bool held = true)
    {
        const QPoint global(200 + dx, 200 + dy);
        drag.move(global - bounds.topLeft(), global, held);
    }
};

QRect movedBy(int dx, int dy) { return kStart.translated(dx, dy); }

class ClockDragTest : public ::testing::Test, public DragRig {};

TEST_F(ClockDragTest, TheProgramsOwnLoopFollowsThePointerAndLetsItGoAtTheRelease)
{
    native.dragWayIs = DragWay::Program;
    pressMiddle();
    EXPECT_EQ(drag.phase(), Phase::Pressed);
    EXPECT_EQ(boundsSet, 0) << "a press alone moves nothing";
    moveBy(10, 5);
    EXPECT_EQ(drag.phase(), Phase::Own);
    EXPECT_EQ(bounds, movedBy(10, 5));
    moveBy(30, 25);
    EXPECT_EQ(bounds, movedBy(30, 25));
    drag.release(QPoint(230, 225));
    EXPECT_EQ(drag.phase(), Phase::Idle);
    EXPECT_EQ(native.calls, (std::vector<std::string>{"setPointerHeld 1", "setPointerHeld 0"}));
}

TEST_F(ClockDragTest, AnEdgeSizesTheWindowAndTheOppositeEdgeStays)
{
    native.dragWayIs = DragWay::Program;
    drag.press(QPoint(197, 197), QPoint(297, 297)); // the bottom-right corner
    drag.move(QPoint(217, 207), QPoint(317, 307), true);
    EXPECT_EQ(bounds, QRect(100, 100, 220, 210));
}

TEST_F(ClockDragTest, AReleaseTheProgramNeverSawEndsItsLoopAtTheNextMotion)
{
    native.dragWayIs = DragWay::Program;
    pressMiddle();
    moveBy(10, 0);
    moveBy(40, 0, false); // the button came up over another window
    EXPECT_EQ(drag.phase(), Phase::Idle);
    EXPECT_EQ(bounds, movedBy(10, 0)) << "a motion without the button moved the window";
    EXPECT_EQ(native.calls.back(), "setPointerHeld 0");
    // A drag that comes in with the button held is measured from where it comes in.
    moveBy(60, 0);
    EXPECT_EQ(bounds, movedBy(10, 0));
    moveBy(70, 0);
    EXPECT_EQ(bounds, movedBy(20, 0));
}

TEST_F(ClockDragTest, TheWindowManagersLoopGetsTheDragAfterTheFirstMotion)
{
    native.dragWayIs = DragWay::WindowManager;
    drag.press(QPoint(3, 100), QPoint(103, 200)); // the left edge
    drag.move(QPoint(-7, 100), QPoint(93, 200), true);
    EXPECT_EQ(bounds, QRect(90, 100, 210, 200)) << "the first motion is the program's to follow";
    EXPECT_EQ(drag.phase(), Phase::WindowManager);
    EXPECT_EQ(native.calls, (std::vector<std::string>{"runSystemMoveSize 1 -7,100", "startSystemDrag 93,200 edges=2"}));
    // It took the pointer: once its grace has passed the drag is still the window manager's.
    ASSERT_TRUE(waitFor([&] { return native.asked("takeBackSystemDrag"); }, 5000));
    EXPECT_EQ(drag.phase(), Phase::WindowManager);
    // Its loop ended with the release; the next motion the program sees is a hover.
    drag.move(QPoint(50, 50), QPoint(140, 150), false);
    EXPECT_EQ(drag.phase(), Phase::Idle);
    EXPECT_FALSE(native.asked("setPointerHeld"));
}

TEST_F(ClockDragTest, AWindowManagerThatIgnoresTheHandOffGivesTheDragBack)
{
    struct Case {
        const char *name;
        std::function<void(DragRig &)> after; // what happens after the hand-off
        QRect expected;
    } cases[] = {
        {"the grace passes", [](DragRig &t) {
             t.pointer = QPoint(260, 240);
             ASSERT_TRUE(waitFor([&] { return t.drag.phase() == Phase::Own; }, 5000));
         }, movedBy(60, 40)},
        {"a motion arrives", [](DragRig &t) { t.moveBy(30, 20); }, movedBy(30, 20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DragRig t;
        t.native.dragWayIs = DragWay::WindowManager;
        t.native.windowManagerTakesDrag = false;
        t.pressMiddle();
        t.moveBy(10, 10);
        ASSERT_EQ(t.drag.phase(), Phase::WindowManager);
        c.after(t);
        EXPECT_EQ(t.drag.phase(), Phase::Own);
        EXPECT_EQ(t.bounds, c.expected);
        t.drag.release(QPoint(0, 0));
        EXPECT_EQ(t.native.calls.back(), "setPointerHeld 0");
    }
}

TEST_F(ClockDragTest, AReleaseTheWindowManagerMissedEndsItsLoopWhereThePointerIs)
{
    native.dragWayIs = DragWay::WindowManager;
    pressMiddle();
    moveBy(10, 10);
    drag.release(QPoint(225, 215));
    EXPECT_EQ(drag.phase(), Phase::Idle);
    EXPECT_TRUE(native.asked("endMissedSystemDrag"));
    EXPECT_EQ(bounds, movedBy(25, 15));
}

TEST_F(ClockDragTest, WithoutAWindowManagersLoopTheProgramDrags)
{
    native.dragWayIs = DragWay::WindowManager;
    native.startsSystemDrag = false;
    pressMiddle();
    moveBy(10, 10);
    EXPECT_EQ(drag.phase(), Phase::Own);
    moveBy(20, 30);
    EXPECT_EQ(bounds, movedBy(20, 30));
}

TEST_F(ClockDragTest, TheSystemsBlockingLoopEndsTheDragAndItsQueuedMotionsMoveNothing)
{
    native.dragWayIs = DragWay::WindowManager;
    native.systemLoopRuns = true;
    pressMiddle();
    moveBy(10, 10);
    EXPECT_EQ(drag.phase(), Phase::SystemLoopEnded);
    EXPECT_FALSE(native.asked("startSystemDrag"));
    const int before = boundsSet;
    moveBy(80, 80); // queued while the loop ran, the button still held then
    EXPECT_EQ(boundsSet, before);
    moveBy(90, 90, false);
    EXPECT_EQ(drag.phase(), Phase::Idle);
    EXPECT_EQ(boundsSet, before);
}

TEST_F(ClockDragTest, ACompositorsLoopTakesTheDragAtThePressAndThePlaceIsLearntFromTheServer)
{
    native.dragWayIs = DragWay::Compositor;
    pressMiddle();
    EXPECT_EQ(drag.phase(), Phase::Compositor);
    EXPECT_EQ(native.calls, std::vector<std::string>{"startSystemDrag 200,200 edges=0"})
        << "handed over at the first motion, a compositor's loop loses that motion";
    // Xwayland's motions with the button held are not the program's to follow: a request would be
    // ignored, or answered by centring the window.
    moveBy(50, 50);
    moveBy(100, 100);
    EXPECT_EQ(boundsSet, 0);
    // The compositor moved the window without telling the program.
    native.screenPositionIs = QPoint(200, 200);
    ASSERT_TRUE(waitFor([&] { return native.asked("learnScreenPosition"); }, 5000));
    drag.release(QPoint(300, 300));
    EXPECT_EQ(drag.phase(), Phase::Idle);
    EXPECT_EQ(boundsSet, 0);
    EXPECT_FALSE(native.asked("setPointerHeld"));
}

TEST_F(ClockDragTest, ACompositorThatRefusesItsLoopLeavesTheDragToTheProgram)
{
    native.dragWayIs = DragWay::Compositor;
    native.startsSystemDrag = false;
    pressMiddle();
    EXPECT_EQ(drag.phase(), Phase::Pressed);
    moveBy(10, 20);
    EXPECT_EQ(drag.phase(), Phase::Own);
    EXPECT_EQ(bounds, movedBy(10, 20));
}

// ---- The clock window over a scripted window system ------------------------------------------

class ScriptedClock : public ::testing::Test {
protected:
    TWendimoreForm settings;
    ScriptedNativeWindow *native = new ScriptedNativeWindow;
    TForm2 clock{settings.commands(), settings.clockStart(), std::unique_ptr<NativeWindow>(native)};

    void wheelNotch()
    {
        QWheelEvent event(QPointF(100, 100), clock.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&clock, &event);
    }
};

TEST_F(ScriptedClock, UnderACompositorThatCentresWindowsTheBoundsChangeThroughItsCommands)
{
    struct Case {
        Placement placement;
        bool throughCompositor;
    } cases[] = {{Placement::CompositorCentring, true}, {Placement::Compositor, false}, {Placement::Asked, false}};
    clock.FormCreate();
    clock.show();
    ASSERT_TRUE(waitFor([&] { return clock.testAttribute(Qt::WA_Mapped); }));
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.placement));
        native->placementIs = c.placement;
        native->compositorCommandsWork = true;
        native->compositorBounds.clear();
        const QRect before(clock.Left(), clock.Top(), clock.Width(), clock.Height());
        wheelNotch();
        const QRect grown(before.topLeft(), QSize(before.width() * 101 / 100, before.height() * 101 / 100));
        if (c.throughCompositor) {
            // Asked of the compositor in one command, place and size together: a size alone
            // through X would put the window in the middle of the screen.
            ASSERT_FALSE(native->compositorBounds.empty());
            EXPECT_EQ(native->compositorBounds.front(), QRect(before.topLeft(), QSize(grown.width(), before.height())));
            EXPECT_EQ(native->compositorBounds.back().topLeft(), before.topLeft());
            // The scripted compositor changes nothing; the toolkit is not asked instead.
            EXPECT_EQ(clock.size(), before.size());
        } else {
            EXPECT_TRUE(native->compositorBounds.empty());
            EXPECT_EQ(QRect(clock.Left(), clock.Top(), clock.Width(), clock.Height()), grown);
        }
    }
}

TEST_F(ScriptedClock, TheSeeThroughRouteFollowsTheCompositingManager)
{
    native->alphaChannel = true;
    clock.FormCreate();
    clock.show();
    ASSERT_TRUE(waitFor([&] { return clock.testAttribute(Qt::WA_Mapped); }));
    native->calls.clear();
    clock.setTransparentColor(true);
    EXPECT_TRUE(native->asked("setShape bounding")) << "without a compositing manager the window is shaped";
    ASSERT_TRUE(native->compositingChanged);

    struct Step {
        bool composited;
        std::vector<std::string> expected;
    } steps[] = {
        {true, {"clearShape bounding", "setShape input"}}, // by alpha, the shape only for the mouse
        {false, {"clearShape input", "setShape bounding"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.composited);
        native->calls.clear();
        native->compositedIs = step.composited;
        native->compositingChanged();
        EXPECT_EQ(native->calls, step.expected);
    }
    native->calls.clear();
    clock.setTransparentColor(false);
    EXPECT_EQ(native->calls, std::vector<std::string>{"clearShape bounding"});
}

TEST_F(ScriptedClock, WhereTheSystemComposesTheWindowItsLayersSeeThroughWithoutAShape)
{
    native->systemLayers = true;
    clock.FormCreate();
    clock.show();
    ASSERT_TRUE(waitFor([&] { return clock.testAttribute(Qt::WA_Mapped); }));
    native->calls.clear();
    clock.setTransparentColor(true);
    EXPECT_EQ(native->calls, std::vector<std::string>{"setLayeredLook 1 255"});
    EXPECT_FALSE(native->compositingChanged) << "the system's layers need no compositing manager";
}

} // namespace
