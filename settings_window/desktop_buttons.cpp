// Shortcuts, system pages, help, web pages, properties and the About box.
#include "settings_window/settings_window.h"

#include "clock/clock_window.h"
#include "desktop/desktop_integration.h"
#include "platform/date_texts.h"
#include "platform/paths.h"
#include "platform/time_source.h"

#include <QApplication>

namespace wendimore {

namespace {
QString exePath()
{
    return QString::fromStdString(executablePath());
}
} // namespace

void TWendimoreForm::ButtonScDeskTopClick() { ManageShortcut(kFolderDesktop, kLabelDesktop, exePath()); }
void TWendimoreForm::ButtonScStartMenuClick() { ManageShortcut(kFolderPrograms, kLabelPrograms, exePath()); }
void TWendimoreForm::ButtonScStartUpClick() { ManageShortcut(kFolderStartup, kLabelStartup, exePath()); }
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

void TWendimoreForm::ButtonCopyBmpClick()
{
    if (Form2)
        Form2->P1CopyBMPClick();
}

void TWendimoreForm::ButtonSaveBmpClick()
{
    if (Form2)
        Form2->P1SaveBMPClick();
}

} // namespace wendimore
