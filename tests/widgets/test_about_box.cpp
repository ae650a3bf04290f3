// SPDX-License-Identifier: MIT
#include "desktop/about_box.h"
#include "base/random.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace wendimore;

namespace {

// Checks the about box's window dressing, its closing keys and its gradient background on real
// widgets, without running the dialog's own loop. Each test builds its own box around one sample
// text with Windows line ends. The first two tests read flags, geometry and the result a key
// leaves behind; the last two compare pixels of grabbed images. The random generator is state
// shared with the box, so seeding it twice tells beforehand which colour a repaint will draw.
const QString sampleText = QStringLiteral("wendimore V1.1 (1.1.0.0) Release Build\r\n/opt/wendimore/wendimore\r\n"
                                          "CurrentScreen 1920 x 1080\r\n\r\nCopyright\r\nmail\r\nhome\r\n\r\n"
                                          "Peace For Ukraine\r\nday, Ukraine Standard Time\r\n");

// Compares channel by channel and leaves alpha out; a difference of exactly the tolerance still
// passes.
bool near(QRgb pixel, QColor expected, int tolerance)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance
        && std::abs(qGreen(pixel) - expected.green()) <= tolerance
        && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// Delivers the press at once, so its effects can be checked on the next line. Qt passes a key the
// target ignores on to its parent, which is how a key sent to the button can reach the box.
void sendKey(QWidget &target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

} // namespace

TEST(AboutBox, IsDressedAsTheProgramsOwnBox)
{
    AboutBox box(QStringLiteral("Wendimore"), sampleText);
    EXPECT_EQ(box.windowTitle(), "Wendimore");
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // The mask test is false only when none of these four hints is set.
    EXPECT_FALSE(flags
                 & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                    | Qt::WindowContextHelpButtonHint));

    EXPECT_EQ(box.okButton()->text(), "&OK");
    EXPECT_TRUE(box.okButton()->isDefault());
    EXPECT_EQ(box.okButton()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(box.textLabel()->wordWrap());
    EXPECT_FALSE(box.textLabel()->autoFillBackground());
    // The sample holds ten CR LF pairs: every line break stays, the blank lines included, and only
    // the CRs go.
    EXPECT_EQ(box.textLabel()->text().count('\n'), 10);
    EXPECT_FALSE(box.textLabel()->text().contains('\r'));

    // The text sits right of the icon, the button below both, centred.
    EXPECT_GT(box.textLabel()->geometry().left(), 0);
    EXPECT_GE(box.okButton()->geometry().top(), box.textLabel()->geometry().bottom());
    EXPECT_LE(std::abs(box.okButton()->geometry().center().x() - box.rect().center().x()), 1);

    // The box has not been shown, so its size and place must already be settled by the
    // constructor. Halving odd sizes can shift a centre by a pixel on each axis, hence the 2.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((box.geometry().center() - screen.center()).manhattanLength(), 2);
}

TEST(AboutBox, EscapeAndEnterClose)
{
    // Escape must leave Rejected and Return Accepted, so the result tells the two ways out apart
    // where visibility alone would not.
    const struct {
        int key;
        int result;
    } cases[] = {
        {Qt::Key_Escape, QDialog::Rejected},
        {Qt::Key_Return, QDialog::Accepted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        AboutBox box(QStringLiteral("Wendimore"), sampleText);
        box.show();
        box.okButton()->setFocus();
        sendKey(*box.okButton(), c.key);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), c.result);
    }
}

TEST(AboutBox, EveryRepaintDrawsANewGradientFromWhite)
{
    AboutBox box(QStringLiteral("Wendimore"), sampleText);
    // A corner pixel may lie a little inside the gradient, so two pixels' worth of a full 0 to 255
    // run is allowed, plus 2 for rounding. With a shorter side of 200 that is 510 / 200 + 2 = 4.
    const int tolerance = 255 * 2 / std::min(box.width(), box.height()) + 2;
    bool seenVertical = false;
    bool seenHorizontal = false;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        seedRandom(seed);
        const std::uint32_t first = randomBelow(0xFFFFFF);
        const std::uint32_t second = randomBelow(0xFFFFFF);
        // Seeding again rewinds the generator, so the two grabs below draw first and then second.
        // This holds only while a repaint takes exactly one number below 0xFFFFFF and nothing else
        // draws in between.
        seedRandom(seed);
        for (const std::uint32_t drawn : {first, second}) {
            SCOPED_TRACE(drawn);
            const QImage image = box.grab().toImage();
            // The lowest byte is red: 0x123456 gives red 0x56, green 0x34 and blue 0x12. The same
            // number picks the direction, and being even it runs from top to bottom.
            const QColor end(int(drawn & 0xFF), int((drawn >> 8) & 0xFF), int((drawn >> 16) & 0xFF));
            const bool vertical = drawn % 2 == 0;
            (vertical ? seenVertical : seenHorizontal) = true;
            const int right = image.width() - 1;
            const int bottom = image.height() - 1;
            EXPECT_TRUE(near(image.pixel(0, 0), Qt::white, tolerance));
            // Along the gradient white turns into the drawn colour; across it nothing changes.
            EXPECT_TRUE(near(image.pixel(right, bottom), end, tolerance));
            // For a vertical gradient the top-right corner is still white and the bottom-left has
            // the end colour; for a horizontal one the two swap.
            EXPECT_TRUE(near(image.pixel(vertical ? right : 0, vertical ? 0 : bottom), Qt::white, tolerance));
            EXPECT_TRUE(near(image.pixel(vertical ? 0 : right, vertical ? bottom : 0), end, tolerance));
        }
    }
    // Guards the test itself: if the seeds gave only one direction, the other would go unchecked.
    EXPECT_TRUE(seenVertical);
    EXPECT_TRUE(seenHorizontal);
}

TEST(AboutBox, APartRepaintedOnItsOwnKeepsTheGradientUnderIt)
{
    AboutBox box(QStringLiteral("Wendimore"), sampleText);
    box.show();
    QImage image = box.grab().toImage();
    // QImage shares its pixels until one copy is written, so rendering into image below leaves
    // whole as it was.
    const QImage whole = image;
    // Only the text's rectangle, as when the label repaints: the box paints under it again.
    const QRect text = box.textLabel()->geometry();
    // The offset puts the region back at its own place in the image; without it the part would
    // land at the top left corner.
    box.render(&image, text.topLeft(), QRegion(text));
    EXPECT_EQ(image, whole) << "the repainted part matches the gradient around it";

    // A whole repaint still draws a new one.
    const QImage next = box.grab().toImage();
    // The bottom-right corner has the full drawn colour in both directions, so this one pixel
    // shows whether a new colour was drawn.
    EXPECT_NE(next.pixel(next.width() - 1, next.height() - 1), whole.pixel(whole.width() - 1, whole.height() - 1));
}
