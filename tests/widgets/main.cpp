// SPDX-License-Identifier: MIT
#include "offscreen_platform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The tests are written for Qt's offscreen platform. Wine hands no QT_* variable to a Windows
    // program (only WINEQT_*, renamed), so without a choice of the caller the platform is named here.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareOffscreenFonts();
    QApplication app(argc, argv);
    // As in the program: it ends when the settings window closes, not when the last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
