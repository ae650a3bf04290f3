// SPDX-License-Identifier: MIT
#include "ui/system_colours.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace wendimore;

TEST(SystemColours, FollowTheApplicationPalette)
{
    // The palette belongs to the whole application, so a copy is kept and put back at the end;
    // otherwise later tests in the same process would run with these made-up colours.
    const QPalette original = QApplication::palette();
    QPalette palette = original;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(4, 5, 6));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(7, 8, 9));
    QApplication::setPalette(palette);

    EXPECT_EQ(resolveColour(clBtnFace), QColor(1, 2, 3));
    EXPECT_EQ(resolveColour(clWindowText), QColor(4, 5, 6));
    // Read from the Disabled group, which is why that group got a WindowText of its own.
    EXPECT_EQ(systemColour(17), QColor(7, 8, 9)); // grey text
    // No palette role for the desktop or the caption: the classic values.
    EXPECT_EQ(systemColour(1), QColor(0, 0, 0));
    EXPECT_EQ(systemColour(2), QColor(0x99, 0xB4, 0xD1));
    // An index below the range gives black.
    EXPECT_EQ(systemColour(-1), QColor(0, 0, 0));

    QApplication::setPalette(original);
}
