// SPDX-License-Identifier: MIT
// Settings files that are no regular file: folders, pipes and links as POSIX systems make them.
#include "../support/settings_files.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace wendimore;
using namespace wendimore::testing;

using SettingsStore = SettingsFilesFixture;

// A settings file that cannot be read is reported, then the default face shows as for a missing
// file; the file is never replaced, and nothing blocks on a pipe.
TEST_F(SettingsStore, UnreadableSettingsFileGivesTheDefaultsAndStaysAsItWas)
{
    const struct {
        const char *what;
        std::function<bool(const std::string &)> stage;
        QString reason;
    } cases[] = {
        {"folder", [](const std::string &p) { return ::mkdir(p.c_str(), 0777) == 0; }, "Is a directory"},
        {"named pipe", [](const std::string &p) { return ::mkfifo(p.c_str(), 0600) == 0; }, "Not a regular file"},
        {"loop of links", [](const std::string &p) { return ::symlink(p.c_str(), p.c_str()) == 0; },
         "Too many levels of symbolic links"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        endRun();
        prompts.errors.clear();
        QDir(perUserFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(perUserFolder()));
        const std::string path = settingsFile().toStdString();
        ASSERT_TRUE(c.stage(path));
        struct stat before;
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);

        start();
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_EQ(prompts.errors[0], "Cannot open file \"" + settingsFile() + "\". " + c.reason);
        EXPECT_EQ(settings->SpinEdit11->value(), 85);
        EXPECT_FALSE(settings->CheckBox92->isChecked());
        EXPECT_EQ(settings->Panel13->caption(), "FF:00:00");
        EXPECT_EQ(clock->Width(), 200);

        EXPECT_FALSE(settings->FormCloseQuery()) << "the file would be replaced";
        struct stat after;
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

// Readable but never writable, even for the superuser: a link into the process file system.
TEST_F(SettingsStore, SettingsFileLinkedIntoProcKeepsTheProgramOpen)
{
    start();
    expectCloseRefusedFor({
        {"link into /proc",
         [](const QString &path) { return QFile::exists("/proc/version") && QFile::link("/proc/version", path); },
         "Cannot create file \"" + settingsFile() + "\". "},
    });
}
