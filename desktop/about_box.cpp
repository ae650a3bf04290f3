// SPDX-License-Identifier: MIT
#include "desktop/about_box.h"

#include "build_config.h"
#include "desktop/launchers.h"
#include "base/random.h"
#include "ui/system_colours.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace wendimore {

namespace {
// Composes the text of the About box, lays it out in a fixed-size dialog and paints a random
// gradient behind it. showAboutBox measures the primary screen, has aboutText join the lines with
// CR LF, and hands the result to the dialog, which turns the breaks into plain LF for its label.
// paintEvent keeps the gradient it last drew in the dialog, so that partial repaints match what is
// already on screen.
const QString crlf = QStringLiteral("\r\n");
const QString buildKind = QStringLiteral("Release Build");
} // namespace

// An executable without a readable file version still gets its first line, with nothing between
// the parentheses. The empty strings in the list become blank lines that set the groups apart.
QString aboutText(const QString &exePath, int screenWidth, int screenHeight, const QString &ukraineText)
{
    const QStringList lines = {
        exeBaseName(exePath) + QLatin1Char(' ') + QLatin1String(WENDIMORE_VERSION_TEXT) + QStringLiteral(" (")
            + GetFileVersionText(exePath) + QStringLiteral(") ") + buildKind,
        exePath,
        QStringLiteral("CurrentScreen ") + QString::number(screenWidth) + QStringLiteral(" x ")
            + QString::number(screenHeight),
        QString(),
        QStringLiteral(WENDIMORE_COPYRIGHT),
        QStringLiteral(WENDIMORE_EMAIL),
        QStringLiteral(WENDIMORE_HOME_PAGE),
        QString(),
        ukraineText,
    };
    QString text;
    for (const QString &line : lines)
        text += line + crlf;
    return text;
}

// One random number decides both colour and direction, so the two are tied: 256 is even and runs
// top to bottom, 255 is odd and runs left to right.
AboutGradient drawAboutGradient()
{
    const TColor colour = randomBelow(0xFFFFFF);
    return {colour, colour % 2 == 0};
}

// CustomizeWindowHint switches off the default title bar buttons, and only the title is asked for
// again.
AboutBox::AboutBox(const QString &title, const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(title);

    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    QIcon appIcon = QApplication::windowIcon();
    if (appIcon.isNull()) // without an icon of its own the layout keeps the usual one there
        appIcon = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    icon->setPixmap(appIcon.pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    QString shown = text;
    // The label and the width measurement below both work on LF; a CR left in would stay at the
    // end of each measured line.
    shown.replace(crlf, QStringLiteral("\n"));
    m_text = new QLabel(shown, this);
    // Without this QLabel guesses the format, and a path or title containing markup characters
    // could be shown as rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAutoFillBackground(false); // the gradient shows through
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() / 2 : 640;
    int longest = 0;
    for (const QString &line : shown.split(QLatin1Char('\n')))
        longest = std::max(longest, m_text->fontMetrics().horizontalAdvance(line));
    // A word-wrapping label may settle on a narrow shape, so the minimum keeps the longest line
    // whole up to half the screen. On a screen 1920 wide, a longest line of 500 gives 504, while
    // one of 1200 is held to 960 and wraps.
    m_text->setMinimumWidth(std::min(longest + 4, widest));

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setAutoDefault(true);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(m_text, 0, 1);
    layout->addWidget(m_ok, 1, 0, 1, 2, Qt::AlignHCenter);
    // The dialog follows the layout's size hint, so it cannot be resized by hand and adapts when
    // the label's text changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(layout->horizontalSpacing() * 2);

    // The size must be final before the move, which takes half of it off the screen's centre: a
    // 400 x 200 box on a 1920 x 1080 screen goes to 959 - 199 = 760 and 539 - 99 = 440.
    adjustSize();
    if (screen)
        move(screen->geometry().center() - rect().center());
    m_ok->setFocus();
}

void AboutBox::paintEvent(QPaintEvent *event)
{
    // A repaint of the whole box draws a new gradient. A part repainted on its own (under the
    // text when it changes, a part uncovered) keeps the one drawn last, so no seam shows.
    if (!m_gradient || QRegion(rect()).subtracted(event->region()).isEmpty())
        m_gradient = drawAboutGradient();
    const QRect area = rect();
    // QRect's right and bottom are the last pixel inside, so one is added to end the gradient on
    // the true edge: a box 200 high has bottom 199 and its gradient ends at 200.
    QLinearGradient fill(area.topLeft(),
                         m_gradient->vertical ? QPointF(area.left(), area.bottom() + 1)
                                              : QPointF(area.right() + 1, area.top()));
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, resolveColour(m_gradient->endColour));
    QPainter painter(this);
    painter.fillRect(area, fill);
}

// exec returns only when the box is closed, so the box can live on the stack.
void showAboutBox(const QString &title, const QString &exePath, const QString &ukraineText, QWidget *parent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    AboutBox box(title, aboutText(exePath, size.width(), size.height(), ukraineText), parent);
    box.exec();
}

} // namespace wendimore
