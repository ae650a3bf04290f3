// SPDX-License-Identifier: MIT
#include "offscreen_platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <windows.h>

#include <shlobj.h>

// The offscreen platform reads the font files of one folder (QT_QPA_FONTDIR, else a "fonts" folder
// beside Qt's libraries, which a deployed program does not have); without any, no text has a
// size. The system's font folder gives it the fonts the windows platform would use.
void prepareOffscreenFonts()
{
    if (qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        return;
    wchar_t fonts[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_FONTS, nullptr, SHGFP_TYPE_CURRENT, fonts)))
        qputenv("QT_QPA_FONTDIR", QString::fromWCharArray(fonts).toUtf8());
}
