// SPDX-License-Identifier: MIT
#include "app/command_line.h"
#include "tests/support/stand_ins.h"

#include <gtest/gtest.h>

using namespace wendimore;

// Tests three decisions taken from the command line and the environment: which action to run,
// which platform to request and whether a display is missing. The environment's values are passed
// in as strings, so the results do not depend on the session in which the tests run. The platform
// list that the second function returns has the form that the third takes as its requested
// argument.
TEST(CommandLine, HelpVersionQtOptionsAndMistakes)
{
    const struct {
        QStringList arguments;
        CommandLine::Action action;
    } cases[] = {
        {{"wendimore"}, CommandLine::Run},
        {{"wendimore", "--help"}, CommandLine::Help},
        {{"wendimore", "-h"}, CommandLine::Help},
        {{"wendimore", "--help-all"}, CommandLine::HelpAll},
        {{"wendimore", "--version"}, CommandLine::Version},
        {{"wendimore", "-v"}, CommandLine::Version},
        // Qt's own options, with their values, are left to Qt.
        {{"wendimore", "-platform", "xcb", "-display", ":3", "-style", "fusion"}, CommandLine::Run},
        {{"wendimore", "--platform", "offscreen", "-reverse", "-session", "1234_5"}, CommandLine::Run},
        {{"wendimore", "-style=fusion"}, CommandLine::Run},
        {{"wendimore", "--bogus"}, CommandLine::Usage},
        {{"wendimore", "-x"}, CommandLine::Usage},
        // A word of single letters is one unknown option, not -h plus others.
        {{"wendimore", "-hv"}, CommandLine::Usage},
        {{"wendimore", "-platform"}, CommandLine::Usage}, // its value is missing
        {{"wendimore", "clock.set"}, CommandLine::Usage}, // the program takes no arguments
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        // An error text must be present exactly when the action is Usage; the other actions leave
        // it empty.
        EXPECT_EQ(parsed.error.isEmpty(), c.action != CommandLine::Usage) << parsed.error.toStdString();
    }
}

TEST(CommandLine, XWaylandUnderAWaylandSessionUnlessAPlatformWasChosen)
{
    const QStringList plain = {"wendimore"};
    const struct {
        const char *what;
        QStringList arguments;
        QString qpa, waylandDisplay, sessionType;
        // Empty means that nothing is requested. In the list xcb;wayland, Qt tries the platforms
        // from left to right, so X comes first and Wayland is the fallback.
        QString requested;
    } cases[] = {
        {"X11 session", plain, "", "", "x11", ""},
        {"no session type, no Wayland display", plain, "", "", "", ""},
        {"Wayland display", plain, "", "wayland-0", "", "xcb;wayland"},
        {"Wayland session type", plain, "", "", "wayland", "xcb;wayland"},
        {"chosen by the environment", plain, "wayland", "wayland-0", "wayland", ""},
        {"chosen on the command line", {"wendimore", "-platform", "wayland"}, "", "wayland-0", "wayland", ""},
        {"chosen with two dashes", {"wendimore", "--platform", "offscreen"}, "", "wayland-0", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Either sign of Wayland, the display or the session type, is enough for a request. A
        // platform named in the environment or on the command line outranks both.
        EXPECT_EQ(platformToRequest(c.arguments, c.qpa, c.waylandDisplay, c.sessionType), c.requested);
    }
}

TEST(CommandLine, ADisplayIsMissingOnlyWhenEveryPlatformNeedsOneAndNoneIsNamed)
{
    const QStringList plain = {"wendimore"};
    const struct {
        const char *what;
        QStringList arguments;
        // The platform is looked for on the command line first, so -platform offscreen wins over
        // xcb in qpa. The last two strings are the displays the environment offers.
        QString requested, qpa, display, waylandDisplay;
        bool missing;
    } cases[] = {
        {"nothing at all: Qt's default needs X", plain, "", "", "", "", true},
        {"an X display", plain, "", "", ":0", "", false},
        {"a Wayland display", plain, "xcb;wayland", "", "", "wayland-0", false},
        {"X asked for by the environment", plain, "", "xcb", "", "", true},
        {"Wayland with options", plain, "", "wayland:nodecorations", "", "", true},
        {"XWayland or Wayland for a Wayland session", plain, "xcb;wayland", "", "", "", true},
        {"offscreen from the environment", plain, "", "offscreen", "", "", false},
        {"a list with a platform that needs no display", plain, "", "xcb;offscreen", "", "", false},
        {"offscreen on the command line", {"wendimore", "-platform", "offscreen"}, "", "xcb", "", "", false},
        {"the command line before the environment", {"wendimore", "--platform", "xcb"}, "", "offscreen", "", "", true},
        {"vnc with its options", {"wendimore", "-platform", "vnc:size=800x600"}, "", "", "", "", false},
        {"an X display on the command line", {"wendimore", "-display", ":5"}, "", "", "", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // One platform in a list that needs no display is enough: xcb;offscreen is not missing
        // one. Text after a colon is options, so vnc:size=800x600 counts as vnc. A display given
        // with -display counts like one from the environment.
        EXPECT_EQ(displayMissing(c.arguments, c.requested, c.qpa, c.display, c.waylandDisplay), c.missing);
    }
}
