// SPDX-License-Identifier: MIT
// The real colour, file and question dialogs as the program opens them: where they start, what
// they read, what they give back.
#include "app/translations.h"
#include "tests/support/app_fixture.h"

#include "settings/ini_file.h"
#include "ui/system_colours.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace wendimore;
using namespace wendimore::testing;

namespace {

// Runs `answer` on the modal dialog once it shows; the dialog is closed by `answer`. When an
// assertion ends `answer` early, the dialog is closed here, so the test fails instead of waiting.
void whenModalShows(std::function<void(QWidget *)> answer)
{
    // The 20 seconds count from this call, not from the moment the dialog is asked for.
    auto deadline = std::make_shared<QDeadlineTimer>(20000);
    // The function holds a shared pointer to itself, so it outlives this call while timers keep
    // requeuing it; that is the cycle broken once a dialog has been answered.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [answer, deadline, poll] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            // Turns null if `answer` leads to the dialog being deleted, so the check below does
            // not touch a dead widget.
            QPointer<QWidget> shown(modal);
            answer(modal);
            // A failed ASSERT only returns from `answer`; the dialog's own event loop would go on
            // running and the test would hang.
            if (shown && shown->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                if (auto *dialog = qobject_cast<QDialog *>(shown.data()))
                    dialog->reject();
                else
                    shown->close();
            }
            *poll = nullptr; // breaks the cycle
        } else if (!deadline->hasExpired()) {
            QTimer::singleShot(10, *poll);
        } else {
            ADD_FAILURE() << "no dialog showed";
        }
    };
    // Nothing runs until an event loop turns. Call this before the code that opens the dialog:
    // that code blocks, and the dialog's own loop then runs the poll.
    QTimer::singleShot(0, *poll);
}

class RealDialogs : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        // Each dialog now blocks its caller until it is closed, so the tests below set up
        // whenModalShows before every call that opens one.
        setPrompts(nullptr); // the real dialogs from here on
    }
};

// Each row puts a colour on a swatch, opens the dialog by a click, accepts it, and then follows
// the result through the swatch, its caption and the saved settings file. Accepting without a
// change must leave clBtnFace symbolic, not turn it into the RGB value it happens to have now.
TEST_F(RealDialogs, ColourDialogOpensOnTheSwatchAndOkWithoutAChangeKeepsASystemColour)
{
    struct Row {
        const char *key;
        // Pointers to members, so that the table names the panels and the loop applies them to the
        // fixture's window.
        Panel *TWendimoreForm::*colour;
        Panel *TWendimoreForm::*rgb;
        TColor setting;
        const char *settingText;
        std::optional<QColor> pick; // a colour picked in the dialog, or OK straight away
        TColor result;
        const char *resultText;
    };
    constexpr TColor clHighlight = 0xFF00000D;
    // A TColor keeps red in its lowest byte and blue in the third: the pick 0x12, 0x34, 0x56
    // becomes 0x563412 and is saved as $00563412. The last row shows that a plain colour survives
    // an unchanged OK too.
    const Row rows[] = {
        {"Color1", &TWendimoreForm::Panel1, &TWendimoreForm::Panel13, clBtnFace, "clBtnFace", std::nullopt, clBtnFace,
         "clBtnFace"},
        {"Color7", &TWendimoreForm::Panel7, &TWendimoreForm::Panel73, clHighlight, "clHighlight", std::nullopt,
         clHighlight, "clHighlight"},
        {"Color3", &TWendimoreForm::Panel3, &TWendimoreForm::Panel33, clWindowText, "clWindowText",
         QColor(0x12, 0x34, 0x56), 0x563412, "$00563412"},
        {"Color4", &TWendimoreForm::Panel4, &TWendimoreForm::Panel43, 0x00405060, "$00405060", std::nullopt, 0x00405060,
         "$00405060"},
    };
    const QString ini = home.path() + "/colours.set";
    for (const Row &r : rows) {
        SCOPED_TRACE(r.key);
        Panel *colour = settings.get()->*r.colour;
        Panel *rgb = settings.get()->*r.rgb;
        colour->setColour(r.setting);
        rgb->setCaption(TWendimoreForm::ColorToRGBstr(r.setting));
        const QColor shown = resolveColour(r.setting);
        QColor openedOn;
        whenModalShows([&](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            openedOn = dialog->currentColor();
            if (r.pick)
                dialog->setCurrentColor(*r.pick);
            dialog->accept();
        });
        // Returns only after the callback above has accepted the dialog, so `openedOn` is set by
        // the next line.
        colour->onClick();
        // Comparing rgb() looks at the 8-bit channels only, not at how each QColor stores its
        // value.
        EXPECT_EQ(openedOn.rgb(), shown.rgb()) << "the dialog opens on the colour the swatch shows";
        EXPECT_EQ(colour->colour(), r.result);
        EXPECT_EQ(rgb->caption(), TWendimoreForm::ColorToRGBstr(r.result));

        ASSERT_EQ(settings->SaveSettings(ini), QString());
        const Expected<IniFile> file = IniFile::load(ini.toStdString());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->readString("OPTION", r.key), std::optional<std::string>(r.resultText));
    }
}

// The names the dialog lists under its current file type, once the listing has settled.
QStringList listed(QFileDialog *dialog, const QStringList &expected)
{
    // The name Qt gives the list inside its own file dialog; without such a child the result is
    // empty and the caller's comparison fails.
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    if (!view)
        return {};
    QStringList names;
    const QDeadlineTimer deadline(20000);
    // Qt fills the listing in the background, so events are run until the names match. After 20
    // seconds the last names seen are returned, and the caller's check shows the difference.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        names.clear();
        const QAbstractItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            names << model->index(row, 0, view->rootIndex()).data().toString();
        // `expected` must be in this same order, by character code, or the loop runs to its
        // deadline.
        names.sort();
    } while (names != expected && !deadline.hasExpired());
    return names;
}

TEST_F(RealDialogs, FileTypesReadAsTheirLabelsAndFilterByTheirPatterns)
{
    const QString folder = home.path() + "/files";
    ASSERT_TRUE(QDir().mkpath(folder));
    // "clock.Bmp" and "face.bmp" show that patterns ignore case; "plain" shows that *.* also lists
    // a name without a dot.
    for (const char *name : {"a.set", "clock.Bmp", "face.bmp", "notes.txt", "plain"}) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Row {
        const char *what;
        std::function<void()> open;
        QStringList types;
        QStringList firstTypeLists;
    };
    const QStringList everything{"a.set", "clock.Bmp", "face.bmp", "notes.txt", "plain"};
    const Row rows[] = {
        {"load", [&] { settings->ButtonLoadClick(); }, {"設定ファイル(*.set)", "全てのファイル(*.*)"}, {"a.set"}},
        {"save", [&] { settings->ButtonSaveClick(); }, {"設定ファイル(*.set)", "全てのファイル(*.*)"}, {"a.set"}},
        {"picture", [&] { clock->P1SaveBMPClick(); }, {"Bitmap(*.Bmp)", "All (*.*)"}, {"clock.Bmp", "face.bmp"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        QStringList types, first, all;
        whenModalShows([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->count(); ++i)
                types << combo->itemText(i);
            dialog->setDirectory(folder);
            first = listed(dialog, r.firstTypeLists);
            // The second file type; value() gives an empty string rather than failing if there is
            // none.
            dialog->selectNameFilter(dialog->nameFilters().value(1));
            all = listed(dialog, everything);
            // Cancelled, so nothing is loaded or written and the folder stays the same for the
            // next row.
            dialog->reject();
        });
        r.open();
        EXPECT_EQ(types, r.types);
        EXPECT_EQ(first, r.firstTypeLists);
        EXPECT_EQ(all, everything);
    }
}

// A name that does not exist yet is saved only after the program's own question, in Japanese
// whatever the user's language; No goes back to the dialog and writes nothing.
TEST_F(RealDialogs, SavingUnderANewNameAsksInJapaneseFirst)
{
    const QString folder = home.path() + "/named";
    ASSERT_TRUE(QDir().mkpath(folder));
    QString asked;
    bool dialogAgain = false;
    // Three dialogs follow one another: the file dialog, the question, and the file dialog again.
    // Each callback sets up the next one before the action that brings it up.
    whenModalShows([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(folder);
        dialog->selectFile(QStringLiteral("mine.set"));
        whenModalShows([&](QWidget *box) {
            auto *question = qobject_cast<QMessageBox *>(box);
            ASSERT_NE(question, nullptr);
            asked = question->text();
            whenModalShows([&](QWidget *again) {
                dialogAgain = qobject_cast<QFileDialog *>(again) != nullptr;
                // Closed whatever it is, so that ButtonSaveClick can return; the type is checked
                // after that through `dialogAgain`.
                static_cast<QDialog *>(again)->reject();
            });
            question->button(QMessageBox::No)->click();
        });
        // accept() is protected in QFileDialog, so it is called by name. The direct call does not
        // come back until the question has been answered.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    settings->ButtonSaveClick();
    EXPECT_EQ(asked, "mine.set は存在しません。\r\nファイルを作成しますか？");
    EXPECT_TRUE(dialogAgain) << "No goes back to the dialog";
    EXPECT_FALSE(QFileInfo::exists(folder + "/mine.set"));
}

TEST_F(RealDialogs, QtsOwnTextsSpeakTheUsersLanguage)
{
    const QtTranslations japanese(QLocale(QLocale::Japanese, QLocale::Japan));
    ASSERT_TRUE(japanese.loaded());

    QStringList buttons;
    whenModalShows([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        box->button(QMessageBox::Cancel)->click();
    });
    // Written with its namespace because the fixture has a member called prompts, which would hide
    // the function.
    EXPECT_EQ(wendimore::prompts().question(QStringLiteral("[はい] か [いいえ]"), true), Answer::Cancel);
    // Only the texts matter here, not the order of the buttons, so both lists are sorted.
    buttons.sort();
    QStringList expected{"いいえ(&N)", "はい(&Y)", "キャンセル"};
    expected.sort();
    EXPECT_EQ(buttons, expected);

    QString typesLabel, accept;
    whenModalShows([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // If the label or the button box is not found, its string stays empty and the check below
        // fails.
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileTypeLabel")))
            typesLabel = label->text();
        if (auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
            accept = box->button(QDialogButtonBox::Open)->text();
        dialog->reject();
    });
    settings->ButtonLoadClick();
    EXPECT_EQ(typesLabel, "ファイルの種類:");
    EXPECT_EQ(accept, "開く(&O)");
}

} // namespace
