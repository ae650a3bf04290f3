// SPDX-License-Identifier: MIT
#pragma once
// A private home with its own XDG folders, so tests never touch the user's.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace wendimore::testing {

// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME inside a temporary folder for the life of the object.
class PrivateHome {
public:
    PrivateHome()
    {
        save("HOME");
        save("XDG_CONFIG_HOME");
        save("XDG_DATA_HOME");
        qputenv("HOME", home().toUtf8());
        qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
        qputenv("XDG_DATA_HOME", dataHome().toUtf8());
    }
    ~PrivateHome()
    {
        for (const auto &[name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    PrivateHome(const PrivateHome &) = delete;
    PrivateHome &operator=(const PrivateHome &) = delete;

    QString home() const { return m_dir.path(); }
    QString configHome() const { return home() + QStringLiteral("/config"); }
    QString dataHome() const { return home() + QStringLiteral("/data"); }

private:
    void save(const char *name)
    {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }

    QTemporaryDir m_dir;
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

} // namespace wendimore::testing
