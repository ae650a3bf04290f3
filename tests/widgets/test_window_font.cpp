// SPDX-License-Identifier: MIT
#include "settings_window/settings_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

#include <algorithm>

using namespace wendimore;

namespace {

// Every caption the settings window shows in its own font.
QStringList captions(TWendimoreForm &form)
{
    QStringList texts;
    for (auto *button : form.findChildren<QAbstractButton *>())
        texts << button->text();
    for (auto *label : form.findChildren<QLabel *>())
        texts << label->text();
    for (auto *box : form.findChildren<QGroupBox *>())
        texts << box->title();
    for (auto *tabs : form.findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    return texts;
}

} // namespace

// Meiryo UI where it is installed, else the first installed Japanese gothic of the list: never the
// platform's default font (a Latin one on most systems), which would set the captions in glyphs
// borrowed from other fonts, of other widths than the layout is made for.
TEST(SettingsWindowFont, CaptionsAreSetIn11PixelsOfAnInstalledJapaneseGothic)
{
    TWendimoreForm form;
    const QFont font = form.font();
    const QFontInfo used(font);
    // A system may name the font in the user's language (Windows: "IPA Pゴシック" for IPAPGothic).
    const QStringList families = font.families();
    const bool listed = std::any_of(families.begin(), families.end(), [&](const QString &family) {
        return QFontDatabase::hasFamily(family) && QFontInfo(QFont(family)).family() == used.family();
    });
    EXPECT_TRUE(listed) << "the window's font resolves to " << used.family().toStdString() << ", none of "
                        << families.join(u", ").toStdString();
    EXPECT_EQ(used.pixelSize(), 11);
    const QFontMetrics metrics(font);
    int japanese = 0;
    for (const QString &text : captions(form))
        for (const char32_t c : text.toUcs4())
            if (c >= 0x3000) {
                ++japanese;
                EXPECT_TRUE(metrics.inFontUcs4(c))
                    << used.family().toStdString() << " lacks U+" << std::hex << unsigned(c);
            }
    EXPECT_GT(japanese, 100);
}
