// SPDX-License-Identifier: MIT
// Settings files that Windows will not let a save replace.
#include "../support/settings_files.h"

#include <QDir>
#include <QFile>
#include <memory>

#include <windows.h>

using namespace wendimore;
using namespace wendimore::testing;

using SettingsStore = SettingsFilesFixture;

namespace {

std::wstring wide(const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); }

bool writeWith(const QString &path, DWORD attributes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("[OPTION]\r\nLength1=60\r\n\r\n") < 0)
        return false;
    file.close();
    return SetFileAttributesW(wide(path).c_str(), attributes) != FALSE;
}

} // namespace

// The user's file stays as it was and the message names it; the program stays open to try again.
TEST_F(SettingsStore, SettingsFileWindowsWillNotReplaceKeepsTheProgramOpen)
{
    std::shared_ptr<QFile> holder; // another program's handle, which shares no delete access
    start();
    expectCloseRefusedFor({
        {"read-only file", [](const QString &path) { return writeWith(path, FILE_ATTRIBUTE_READONLY); },
         "Cannot create file \"" + settingsFile() + "\". ",
         [](const QString &path) { SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_NORMAL); }},
        {"held open by another program",
         [&holder](const QString &path) {
             holder = std::make_shared<QFile>(path);
             return writeWith(path, FILE_ATTRIBUTE_NORMAL) && holder->open(QIODevice::ReadOnly);
         },
         "Cannot create file \"" + settingsFile() + "\". ", [&holder](const QString &) { holder.reset(); }},
    });
}

// A settings file that another program holds without sharing it at the start is reported, then
// the default face shows as for a missing file; while it is held, the close does not replace it.
TEST_F(SettingsStore, SettingsFileHeldByAnotherProgramAtTheStartGivesTheDefaults)
{
    ASSERT_TRUE(QDir().mkpath(perUserFolder()));
    ASSERT_TRUE(writeWith(settingsFile(), FILE_ATTRIBUTE_NORMAL));
    HANDLE held = CreateFileW(wide(settingsFile()).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    start();
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_TRUE(prompts.errors[0].startsWith("Cannot open file \"" + settingsFile() + "\". "))
        << prompts.errors[0].toStdString();
    EXPECT_EQ(settings->SpinEdit11->value(), 85);
    EXPECT_EQ(clock->Width(), 200);

    prompts.errors.clear();
    EXPECT_FALSE(settings->FormCloseQuery());
    EXPECT_EQ(prompts.errors.size(), 1u);
    CloseHandle(held);
    EXPECT_EQ(readFile(settingsFile()), "[OPTION]\r\nLength1=60\r\n\r\n");
}
