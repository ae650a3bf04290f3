// SPDX-License-Identifier: MIT
// The clock window as Windows composes it: a layered window whose colour key and opacity are the
// settings', a topmost tool window without a taskbar button.
#include "tests/support/app_fixture.h"

#include <windows.h>

#include <QGuiApplication>
#include <QWindow>

#include <functional>
#include <utility>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

class LayeredClock : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            GTEST_SKIP() << "the clock has a Win32 window only on Qt's Windows platform";
        start();
        ASSERT_TRUE(clock->isVisible());
        hwnd = reinterpret_cast<HWND>(clock->windowHandle()->winId());
    }

    // What the system holds for the window: its layered style, and the key and alpha it composes.
    struct Layers {
        bool layered = false;
        DWORD flags = 0;
        COLORREF key = 0;
        BYTE alpha = 0;
    };
    Layers layers() const
    {
        Layers l;
        l.layered = GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED;
        if (l.layered)
            GetLayeredWindowAttributes(hwnd, &l.key, &l.alpha, &l.flags);
        return l;
    }

    HWND hwnd = nullptr;
};

} // namespace

// The key and the alpha are given together, and stay through what makes Qt touch the window's
// styles again: a repaint of the frameless window, a change of its keep-above flag.
TEST_F(LayeredClock, KeyAndOpacityReachTheSystemTogetherAndStay)
{
    TWendimoreForm &s = *settings;
    const struct {
        const char *what;
        bool seeThrough;
        bool translucent;
        int percent;
        DWORD flags;
        BYTE alpha;
    } rows[] = {
        {"opaque", false, false, 50, 0, 0},
        {"see-through", true, false, 50, LWA_COLORKEY, 0},
        {"translucent", false, true, 50, LWA_ALPHA, 127},
        {"both", true, true, 50, LWA_COLORKEY | LWA_ALPHA, 127},
        {"both, 1 %", true, true, 1, LWA_COLORKEY | LWA_ALPHA, 2},
        {"both, 99 %", true, true, 99, LWA_COLORKEY | LWA_ALPHA, 252},
        {"opaque again", false, false, 99, 0, 0},
    };
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"set", [] {}},
        {"repainted", [&] { clock->repaint(); }},
        {"kept above", [&] { s.CheckBox91->setChecked(true); }},
        {"no longer kept above", [&] { s.CheckBox91->setChecked(false); }},
    };
    // Red 0x56, green 0x34, blue 0x12: the key when it sees through.
    s.Panel7->setColour(0x00123456);
    clock->setColor(0x00123456);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        (r.seeThrough ? s.RadioButton72 : s.RadioButton73)->setChecked(true);
        s.SpinEdit62->setValue(r.percent);
        s.CheckBox62->setChecked(r.translucent);
        for (const auto &[after, step] : steps) {
            SCOPED_TRACE(after);
            step();
            const Layers l = layers();
            EXPECT_EQ(l.layered, r.flags != 0);
            if (!l.layered)
                continue;
            EXPECT_EQ(l.flags, r.flags);
            if (r.flags & LWA_COLORKEY) {
                EXPECT_EQ(l.key, RGB(0x56, 0x34, 0x12));
            }
            if (r.flags & LWA_ALPHA) {
                EXPECT_EQ(l.alpha, r.alpha);
            }
        }
    }
}

TEST_F(LayeredClock, IsAnUnownedToolWindowWhoseTopmostBandFollowsKeepAbove)
{
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW) << "no taskbar button";
    EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
    for (const bool above : {true, false, true, false}) {
        SCOPED_TRACE(above);
        settings->CheckBox91->setChecked(above);
        EXPECT_EQ(bool(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST), above);
        EXPECT_TRUE(clock->isVisible());
    }
}
