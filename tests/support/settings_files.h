// SPDX-License-Identifier: MIT
#pragma once
// The application fixture with the executable "placed" in the scratch home, so the files that
// live beside it (samples, the reset source, the fallback settings file) stay out of the build
// tree, plus helpers for the settings files on disk.
#include "app_fixture.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <vector>

namespace wendimore::testing {

class SettingsFilesFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        placeUnder(home.path());
    }

    // Makes `folder` the per-user configuration folder and places the executable in its "bin".
    void placeUnder(const QString &folder)
    {
        root = folder;
        ASSERT_TRUE(QDir().mkpath(exeDir()));
        setConfigHomeOverride(native(root).toStdString());
        setExecutablePathOverride(exePath().toStdString());
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        setExecutablePathOverride({});
    }

    QString root; // the configuration folder, and the executable's in its "bin"

    // Where the locations fall for this run, spelled out rather than taken from the code, with the
    // system's separators as the program joins them. A Windows executable has the extension ".exe",
    // which its files beside it replace (the reset source has none); elsewhere they add to the name.
    static bool windows() { return nativePathStyle() == PathStyle::Windows; }
    static QString native(const QString &path) { return QDir::toNativeSeparators(path); }
    QString exeDir() const { return native(root + "/bin"); }
    static QString exeName() { return windows() ? "wendimore_widget_tests.exe" : "wendimore_widget_tests"; }
    QString exePath() const { return native(exeDir() + "/" + exeName()); }
    QString makerFolder() const { return native(root + "/Parsenholt"); }
    QString perUserFolder() const { return native(makerFolder() + "/wendimore_widget_tests"); }
    QString settingsFile() const { return native(perUserFolder() + "/wendimore_widget_tests.ini"); }
    QString defaultNamedFile() const { return native(perUserFolder() + "/wendimore_widget_tests.set"); }
    QString fallbackFile() const { return native(exeDir() + "/wendimore_widget_tests.ini"); }
    QString resetSource() const
    {
        return native(exeDir() + (windows() ? "/wendimore_widget_tests" : "/wendimore_widget_tests.reset"));
    }
    // Where an installed program keeps the files it ships: ../share/wendimore from its folder.
    QString dataFolder() const { return native(root + "/share/wendimore"); }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // Lines joined with CR LF, each line ended by one.
    static QByteArray crlf(const QStringList &lines)
    {
        QByteArray text;
        for (const QString &line : lines)
            text += line.toUtf8() + "\r\n";
        return text;
    }

    // The text of a written file: after a mark in its UTF encoding, else in the system's code page,
    // which is Qt's local 8-bit one (the ANSI code page on Windows, UTF-8 in the tests elsewhere).
    static QString fileText(const QByteArray &file)
    {
        if (file.startsWith("\xFF\xFE"))
            return QStringDecoder(QStringDecoder::Utf16LE).decode(file.mid(2));
        if (file.startsWith("\xEF\xBB\xBF"))
            return QString::fromUtf8(file.mid(3));
        return QString::fromLocal8Bit(file);
    }

    // The key lines of one section of a written file, in their order.
    static QStringList sectionLines(const QByteArray &file, const QString &section)
    {
        QStringList lines;
        bool inside = false;
        for (const QString &line : fileText(file).split(QStringLiteral("\r\n"))) {
            if (line.startsWith('[')) {
                inside = line == '[' + section + ']';
                continue;
            }
            if (inside && !line.isEmpty())
                lines << line;
        }
        return lines;
    }

    // The settings window's own bounds, as POSITION stores them: its outer bounds. Qt's offscreen
    // platform gives windows a frame, so inside and outside differ here as under a window manager.
    QRect settingsBounds() const { return settings->frameGeometry(); }

    // A settings file that the save at close cannot replace, made so at the file's path.
    struct UnwritableSettingsFile {
        const char *name;
        std::function<bool(const QString &)> block;        // false when the system cannot stage it
        QString error;                                     // how the error begins
        std::function<void(const QString &)> unblock = {}; // what the clean-up needs first
    };

    // Each case in turn after start(): the close is refused with one error, the given words and
    // then the system's reason; both windows stay, nothing goes to the fallback file and what lies
    // at the path keeps its bytes. Once the obstacle is gone, the next close succeeds.
    void expectCloseRefusedFor(const std::vector<UnwritableSettingsFile> &cases)
    {
        ASSERT_TRUE(QDir().mkpath(perUserFolder()));
        const auto clear = [this] {
            QFile::remove(settingsFile());
            QDir(settingsFile()).removeRecursively();
        };
        for (const UnwritableSettingsFile &c : cases) {
            SCOPED_TRACE(c.name);
            clear();
            if (!c.block(settingsFile())) {
                ADD_FAILURE() << "cannot stage the case";
                continue;
            }
            const QByteArray before = readFile(settingsFile());
            prompts.errors.clear();
            EXPECT_FALSE(settings->FormCloseQuery());
            EXPECT_EQ(prompts.errors.size(), 1u);
            if (!prompts.errors.empty()) {
                EXPECT_TRUE(prompts.errors[0].startsWith(c.error)) << prompts.errors[0].toStdString();
                EXPECT_GT(prompts.errors[0].size(), c.error.size()) << "the system's reason follows";
            }
            EXPECT_TRUE(clock->isVisible());
            EXPECT_TRUE(settings->isVisible());
            EXPECT_FALSE(QFileInfo::exists(fallbackFile()));
            EXPECT_EQ(readFile(settingsFile()), before);
            if (c.unblock)
                c.unblock(settingsFile());
        }
        clear();
        EXPECT_TRUE(settings->FormCloseQuery()) << "the next try succeeds";
    }
};

} // namespace wendimore::testing
