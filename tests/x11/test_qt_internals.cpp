// SPDX-License-Identifier: MIT
// What the program counts on Qt's X11 platform doing inside (native/qt_internals.h), checked on a
// real X server so that a Qt upgrade that changes it fails here: the window types and states the
// window manager reads of the program's windows, the compositing manager's coming and going, and
// what drags and placements go by on a plain X server.
#include "native/compositing.h"
#include "native/window_drag.h"
#include "native/x11/x11_connection.h"
#include "native/x11/x11_replies.h"
#include "shown_window.h"
#include "tests/support/app_fixture.h"

#include <QElapsedTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wendimore {
namespace {

// The atoms of the window's property `name`, by their names without `prefix`, in their order.
std::vector<std::string> atomNames(QWidget &widget, const std::string &name, const std::string &prefix)
{
    xcb_connection_t *c = x11Connection();
    // Of the native window there is now: Qt may have made it again since the widget's id was given.
    const auto window = xcb_window_t(widget.windowHandle()->winId());
    auto reply = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, internAtom(c, name.c_str()), XCB_ATOM_ATOM, 0, 1024), nullptr));
    std::vector<std::string> names;
    if (!reply || reply->format != 32)
        return names;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
        auto atomName = owned(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr));
        std::string text(xcb_get_atom_name_name(atomName.get()),
                         std::size_t(xcb_get_atom_name_name_length(atomName.get())));
        if (text.rfind(prefix, 0) == 0)
            text.erase(0, prefix.size());
        names.push_back(text);
    }
    return names;
}

std::vector<std::string> windowTypes(QWidget &widget)
{
    return atomNames(widget, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_");
}

std::vector<std::string> windowStates(QWidget &widget) { return atomNames(widget, "_NET_WM_STATE", "_NET_WM_STATE_"); }

bool holds(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

// ---- Window types and states ---------------------------------------------------------------------

// The program's two windows made as at start-up, left unmapped until a test shows them.
class WindowKinds : public testing::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        settings = std::make_unique<TWendimoreForm>();
        settings->FormCreate();
        clock = std::make_unique<TForm2>(settings->commands(), settings->clockStart());
        settings->setClockWindow(clock.get());
        clock->FormCreate();
    }

    static bool mapped(QWidget &window)
    {
        return waitFor([&window] { return window.windowHandle()->isExposed(); });
    }

    // The window manager takes the first type it knows: the ordinary one, never the utility type
    // that Qt gives a tool window (focus denied, shown as demanding attention, never placed).
    static void expectOrdinaryWithoutTaskbarEntry(QWidget &window, const char *when)
    {
        SCOPED_TRACE(when);
        const std::vector<std::string> types = windowTypes(window);
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types.front(), "NORMAL") << ::testing::PrintToString(types);
        const std::vector<std::string> states = windowStates(window);
        EXPECT_TRUE(holds(states, "SKIP_TASKBAR")) << ::testing::PrintToString(states);
        EXPECT_TRUE(holds(states, "SKIP_PAGER")) << ::testing::PrintToString(states);
    }
};

// With no window manager on the server, the properties stay as the program and Qt left them.
TEST_F(WindowKinds, ClockIsAnOrdinaryWindowWithoutTaskbarEntryBeforeAndAfterMapping)
{
    expectOrdinaryWithoutTaskbarEntry(*clock, "as written on the unmapped window");
    clock->show();
    ASSERT_TRUE(mapped(*clock));
    expectOrdinaryWithoutTaskbarEntry(*clock, "once mapped");
    // Qt writes the types again at every flag change.
    const bool above = clock->P1StayOnTop->ticked();
    clock->setStayOnTop(!above);
    expectOrdinaryWithoutTaskbarEntry(*clock, "after keep-above changed on the mapped window");
    clock->setStayOnTop(above);
}

// A keep-above change makes Qt create the native window again at the next show; the new one is
// just as ordinary.
TEST_F(WindowKinds, ClockStaysOrdinaryInANativeWindowMadeAgain)
{
    clock->show();
    ASSERT_TRUE(mapped(*clock));
    const WId first = clock->windowHandle()->winId();
    clock->hide();
    clock->setStayOnTop(!clock->P1StayOnTop->ticked());
    clock->show();
    ASSERT_TRUE(mapped(*clock));
    EXPECT_NE(clock->windowHandle()->winId(), first);
    const std::vector<std::string> types = windowTypes(*clock);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), "NORMAL") << ::testing::PrintToString(types);
}

// The settings window: ordinary first, for window managers that go by the first type they know,
// then a dialog, which tiling compositors float.
TEST_F(WindowKinds, SettingsWindowIsOrdinaryThenADialog)
{
    settings->show();
    ASSERT_TRUE(mapped(*settings));
    const std::vector<std::string> types = windowTypes(*settings);
    ASSERT_GE(types.size(), 2U) << ::testing::PrintToString(types);
    EXPECT_EQ(types[0], "NORMAL") << ::testing::PrintToString(types);
    EXPECT_EQ(types[1], "DIALOG") << ::testing::PrintToString(types);
}

// ---- The compositing manager -----------------------------------------------------------------------

// A compositing manager as far as the program can tell: the owner of _NET_WM_CM_S0, on a connection
// of its own.
class CompositingManager {
public:
    CompositingManager() : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_owner = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_owner, screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_selection = internAtom(m_connection, "_NET_WM_CM_S0");
    }
    ~CompositingManager() { xcb_disconnect(m_connection); }

    void start()
    {
        xcb_set_selection_owner(m_connection, m_owner, m_selection, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    void stop()
    {
        xcb_set_selection_owner(m_connection, XCB_WINDOW_NONE, m_selection, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_owner = XCB_WINDOW_NONE;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
};

TEST(CompositingOnX11, ManagerTakingAndReleasingItsSelectionIsNoticed)
{
    QWindow window;
    ASSERT_TRUE(showFrameless(window, QRect(10, 10, 50, 50)));
    Compositing compositing(&window);
    std::vector<bool> changes;
    QObject::connect(&compositing, &Compositing::changed, [&changes](bool active) { changes.push_back(active); });
    ASSERT_FALSE(compositing.active()) << "the test's server already has a compositing manager";
    CompositingManager manager;

    manager.start();
    ASSERT_TRUE(waitFor([&] { return changes.size() == 1; })) << "the manager's start went unnoticed";
    EXPECT_TRUE(compositing.active());
    EXPECT_TRUE(changes[0]);
    EXPECT_TRUE(compositingManagerRunning());

    manager.stop();
    ASSERT_TRUE(waitFor([&] { return changes.size() == 2; })) << "the manager's end went unnoticed";
    EXPECT_FALSE(compositing.active());
    EXPECT_FALSE(changes[1]);
    EXPECT_FALSE(compositingManagerRunning());
}

// ---- Drags and placement ---------------------------------------------------------------------------

// A plain X server (no Xwayland): window managers run their own loops, and take the places asked.
TEST(DragsOnX11, PlainServerLeavesDragsToTheWindowManagerAndPlacesAsAsked)
{
    QWindow window;
    ASSERT_TRUE(showFrameless(window, QRect(10, 10, 50, 50)));
    EXPECT_EQ(dragWay(&window), DragWay::WindowManager);
    EXPECT_EQ(windowPlacement(&window), Placement::Asked);
}

} // namespace
} // namespace wendimore
