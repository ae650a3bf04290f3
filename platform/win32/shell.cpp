// SPDX-License-Identifier: MIT
// The real shell on Windows: ShellExecuteW with the verb "open" for addresses, files, folders and
// programs, ShellExecuteExW with the verb "properties" for a property sheet.
#include "platform/win32/shell_execute.h"
#include "platform/win32/com.h"
#include "platform/shell.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <utility>

// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <shellapi.h>

namespace wendimore {

namespace {

const wchar_t *wide(const QString &text) { return reinterpret_cast<const wchar_t *>(text.utf16()); }

// A Windows path cannot hold a double quote, so quoting it is all that keeps its spaces and commas
// from splitting it.
QString quoted(const QString &path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

bool systemShellExecute(const ShellExecuteRequest &request)
{
    // The shell may hand the request to an extension of its own, which needs COM.
    const ComForThisThread com;
    if (request.verb == QLatin1String("properties")) {
        // The sheet is a window of the shell's own; the shell shows no error box of its own.
        SHELLEXECUTEINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
        info.lpVerb = wide(request.verb);
        info.lpFile = wide(request.file);
        const bool shown = ShellExecuteExW(&info) != FALSE;
        if (info.hProcess)
            CloseHandle(info.hProcess);
        return shown;
    }
    // Owned by the window the user asked from; the result is an error code up to 32.
    const HINSTANCE result
        = ShellExecuteW(GetActiveWindow(), wide(request.verb), wide(request.file),
                        request.parameters.isEmpty() ? nullptr : wide(request.parameters), nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

ShellExecuteFunction &shellExecuteFunction()
{
    static ShellExecuteFunction installed;
    return installed;
}

bool shellExecute(const QString &verb, const QString &file, const QString &parameters = {})
{
    const ShellExecuteRequest request{verb, file, parameters};
    if (const ShellExecuteFunction &replacement = shellExecuteFunction())
        return replacement(request);
    return systemShellExecute(request);
}

const QString kOpen = QStringLiteral("open");

class WindowsShell final : public Shell {
public:
    bool openUrl(const std::string &url) override
    {
        const QUrl address(QString::fromStdString(url));
        if (address.isLocalFile())
            return shellExecute(kOpen, quoted(QDir::toNativeSeparators(address.toLocalFile())));
        return shellExecute(kOpen, QString::fromStdString(url));
    }

    bool startDetached(const std::string &program, const std::vector<std::string> &arguments) override
    {
        return shellExecute(kOpen, QString::fromStdString(program), windowsCommandLine(arguments));
    }

    bool programExists(const std::string &program) override
    {
        return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
    }

    bool showItems(const std::string &path) override
    {
        // Explorer reads "/select," and then the path, whole between its quotes.
        return shellExecute(kOpen, QStringLiteral("explorer.exe"),
                            QStringLiteral("/select,")
                                + quoted(QDir::toNativeSeparators(QString::fromStdString(path))));
    }

    bool showItemProperties(const std::string &path) override
    {
        return shellExecute(QStringLiteral("properties"), QDir::toNativeSeparators(QString::fromStdString(path)));
    }
};

} // namespace

void setShellExecute(ShellExecuteFunction replacement) { shellExecuteFunction() = std::move(replacement); }

QString windowsCommandLine(const std::vector<std::string> &arguments)
{
    // The C runtime's rules: inside quotes, backslashes are literal except before a quote, where
    // each pair gives one backslash and an odd one escapes the quote.
    QString line;
    for (const std::string &argument : arguments) {
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        const QString text = QString::fromStdString(argument);
        const bool plain = !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
            return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\v')
                || c == QLatin1Char('"');
        });
        if (plain) {
            line += text;
            continue;
        }
        line += QLatin1Char('"');
        qsizetype backslashes = 0;
        for (const QChar c : text) {
            if (c == QLatin1Char('\\')) {
                ++backslashes;
                continue;
            }
            if (c == QLatin1Char('"'))
                backslashes = backslashes * 2 + 1;
            line += QString(backslashes, QLatin1Char('\\'));
            backslashes = 0;
            line += c;
        }
        line += QString(backslashes * 2, QLatin1Char('\\'));
        line += QLatin1Char('"');
    }
    return line;
}

Shell &systemShell()
{
    static WindowsShell real;
    return real;
}

} // namespace wendimore
