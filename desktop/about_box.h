// SPDX-License-Identifier: MIT
#pragma once
// The About box: which build runs where, the maker's lines and the time in Ukraine, over a
// gradient from white to a colour drawn anew at every repaint.
#include "desktop/file_version.h"
#include "base/colour.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace wendimore {

// The nine lines of the box, each followed by CR LF. ukraineText already holds its own line break.
QString aboutText(const QString &exePath, int screenWidth, int screenHeight, const QString &ukraineText);

// The background of one repaint: white to endColour, top to bottom when vertical, else left to right.
struct AboutGradient {
    TColor endColour;
    bool vertical;
};
// Drawn from the program's random source: a colour below FFFFFF, vertical when it is even.
AboutGradient drawAboutGradient();

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QString &title, const QString &text, QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_text; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_text;
    QPushButton *m_ok;
    std::optional<AboutGradient> m_gradient; // the gradient of the last whole repaint
};

// Builds the box for the running executable and the primary screen and shows it modally.
void showAboutBox(const QString &title, const QString &exePath, const QString &ukraineText, QWidget *parent = nullptr);

} // namespace wendimore
