// SPDX-License-Identifier: MIT
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Widgets too: the program's own windows are checked on the server.
    QApplication app(argc, argv);
    // As in the program: it ends when the settings window closes, not when the last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
