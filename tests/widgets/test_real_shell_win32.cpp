// SPDX-License-Identifier: MIT
// The real shell's look-up of programs on the PATH, as Windows names them: with or without the
// extension that PATHEXT supplies.
#include "platform/shell.h"

#include <gtest/gtest.h>

using namespace wendimore;

TEST(RealShell, FindsProgramsOnThePath)
{
    EXPECT_TRUE(shell().programExists("cmd"));
    EXPECT_TRUE(shell().programExists("cmd.exe"));
    EXPECT_FALSE(shell().programExists("wendimore-no-such-program"));
}
