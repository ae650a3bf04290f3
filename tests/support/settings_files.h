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
#include <QStringList>

namespace wendimore::testing {

class SettingsFilesFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(exeDir()));
        setExecutablePathOverride(exePath().toStdString());
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        setExecutablePathOverride({});
    }

    // Where the locations fall for this run, spelled out rather than taken from the code, with the
    // system's separators as the program joins them.
    QString exeDir() const { return QDir::toNativeSeparators(home.path() + "/bin"); }
    QString exePath() const { return QDir::toNativeSeparators(exeDir() + "/wendimore_widget_tests"); }
    QString makerFolder() const { return QDir::toNativeSeparators(home.path() + "/Parsenholt"); }
    QString perUserFolder() const { return QDir::toNativeSeparators(makerFolder() + "/wendimore_widget_tests"); }
    QString settingsFile() const { return QDir::toNativeSeparators(perUserFolder() + "/wendimore_widget_tests.ini"); }
    QString defaultNamedFile() const
    {
        return QDir::toNativeSeparators(perUserFolder() + "/wendimore_widget_tests.set");
    }
    QString fallbackFile() const { return exePath() + ".ini"; }
    QString resetSource() const { return exePath() + ".reset"; }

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

    // The key lines of one section of a written file, in their order.
    static QStringList sectionLines(const QByteArray &file, const QString &section)
    {
        QStringList lines;
        bool inside = false;
        for (const QString &line : QString::fromUtf8(file).split(QStringLiteral("\r\n"))) {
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
};

} // namespace wendimore::testing
