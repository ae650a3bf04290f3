// SPDX-License-Identifier: MIT
// Pictures of the clock: a 24-bit bitmap to the clipboard or to a file.
#include "clock/clock_window.h"

#include "ui/prompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>

namespace wendimore {

void TForm2::P1CopyBMPClick() { QGuiApplication::clipboard()->setImage(takePicture()); }

void TForm2::P1SaveBMPClick()
{
    FileDialogOptions options;
    options.filters = {QStringLiteral("Bitmap(*.Bmp) (*.Bmp *.bmp)"), QStringLiteral("All (*.*) (*)")};
    options.defaultSuffix = QStringLiteral("Bmp");
    options.fileName = m_lastPictureName;
    const std::optional<QString> chosen = prompts().saveFile(options);
    if (!chosen)
        return;
    m_lastPictureName = *chosen;
    // Taken only now, so the picture shows the clock as it is when the dialog closed.
    QImageWriter writer(*chosen, "bmp");
    if (!writer.write(takePicture()))
        prompts().error(QStringLiteral("Cannot create file \"%1\". %2").arg(*chosen, writer.errorString()));
}

} // namespace wendimore
