// SPDX-License-Identifier: MIT
// The real shell's look-up of programs on the PATH, as Windows names them: with or without the
// extension that PATHEXT supplies.
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <QDir>

#include <windows.h>

using namespace wendimore;

TEST(RealShell, FindsProgramsOnThePath)
{
    wchar_t system[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    const std::string cmd = (QString::fromWCharArray(system) + QStringLiteral("\\cmd.exe")).toStdString();
    EXPECT_TRUE(shell().programExists("cmd"));
    EXPECT_TRUE(shell().programExists("cmd.exe"));
    EXPECT_TRUE(shell().programExists(cmd)) << "a full path names the program itself: " << cmd;
    EXPECT_FALSE(shell().programExists("wendimore-no-such-program"));
}
