// SPDX-License-Identifier: MIT
// Shortcuts, system pages, help, web pages, properties and the About box.
#include "settings_window/settings_window.h"

#include "desktop/desktop_integration.h"
#include "base/date_texts.h"
#include "platform/paths.h"
#include "base/text_case.h"
#include "base/time_source.h"
#include "ui/prompts.h"

#include <QApplication>
#include <QFile>

namespace wendimore {

namespace {
QString exePath() { return QString::fromStdString(executablePath()); }
} // namespace

namespace {
void manageShortcut(int folderId, const QString &folderLabel)
{
    // A desktop entry is UTF-8 text: a program path that is not (an old Latin-1 folder name)
    // cannot be written into one, and a mangled path would start nothing. Windows paths reach us
    // converted from UTF-16, so they always pass.
    if (!isValidUtf8(executablePath())) {
        prompts().notice(QStringLiteral("フォルダ ") + folderLabel + QStringLiteral(" に \r\n")
                         + GetSpecialFolderPath(folderId) + shortcutFileName()
                         + QStringLiteral("\r\n\r\n新規作成できませんでした。\r\n")
                         + QStringLiteral("プログラムのパスが UTF-8 ではないため、ショートカットに書けません。\r\n")
                         + QFile::decodeName(QByteArray::fromStdString(executablePath())));
        return;
    }
    ManageShortcut(folderId, folderLabel, exePath());
}
} // namespace

void TWendimoreForm::ButtonScDeskTopClick() { manageShortcut(kFolderDesktop, kLabelDesktop); }
void TWendimoreForm::ButtonScStartMenuClick() { manageShortcut(kFolderPrograms, kLabelPrograms); }
void TWendimoreForm::ButtonScStartUpClick() { manageShortcut(kFolderStartup, kLabelStartup); }
void TWendimoreForm::ButtonDateTimeClick() { openDateTimeSettings(); }
void TWendimoreForm::ButtonDateTimeCplClick() { openDateTimeTool(); }
void TWendimoreForm::ButtonHelpClick() { showHelp(exePath()); }
void TWendimoreForm::ButtonPropertiesClick() { ShowFileProperties(exePath()); }
void TWendimoreForm::ButtonDonationClick() { openDonationPage(); }
void TWendimoreForm::ButtonHomeSiteClick() { openHomePage(); }

void TWendimoreForm::ButtonAboutClick()
{
    showAboutBox(QApplication::applicationDisplayName(), exePath(),
                 QString::fromStdString(ukraineTimeText(currentLocalDateTime())), this);
}

} // namespace wendimore
