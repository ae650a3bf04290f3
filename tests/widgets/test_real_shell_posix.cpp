// SPDX-License-Identifier: MIT
// The real shell's look-up of programs on the PATH, as a POSIX system names them.
#include "platform/shell.h"

#include <gtest/gtest.h>

using namespace wendimore;

TEST(RealShell, FindsProgramsOnThePath)
{
    EXPECT_TRUE(shell().programExists("sh"));
    EXPECT_TRUE(shell().programExists("/bin/sh")) << "a full path names the program itself";
    EXPECT_FALSE(shell().programExists("wendimore-no-such-program"));
}
