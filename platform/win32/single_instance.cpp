// SPDX-License-Identifier: MIT
#include "platform/single_instance.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCryptographicHash>

#include <windows.h>

#include <string>

namespace wendimore {

namespace {

// What a running program's window answers the request with; any other window answers 0.
constexpr LRESULT kAnswer = 0x57E1;
constexpr UINT kAnswerTimeoutMs = 5000;

// One message per settings file: programs that run for other settings stay apart.
UINT raiseMessage(const QByteArray &settingsFile)
{
    const QByteArray digest = QCryptographicHash::hash(settingsFile, QCryptographicHash::Sha1).toHex().left(16);
    const std::wstring name = L"Wendimore.Raise." + QString::fromLatin1(digest).toStdWString();
    return RegisterWindowMessageW(name.c_str());
}

class RaiseRequests : public QAbstractNativeEventFilter {
public:
    RaiseRequests(UINT message, SingleInstance *instance) : m_message(message), m_instance(instance) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
    {
        if (eventType != "windows_generic_MSG" || static_cast<const MSG *>(message)->message != m_message)
            return false;
        m_instance->Raise();
        *result = kAnswer;
        return true;
    }

private:
    UINT m_message;
    SingleInstance *m_instance;
};

struct Search {
    UINT message = 0;
    bool answered = false;
};

BOOL CALLBACK askWindow(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId())
        return TRUE;
    // Windows lets only the process the user just started take the foreground; this one passes
    // that on to the program it asks to come forward.
    AllowSetForegroundWindow(process);
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, search->message, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerTimeoutMs, &answer)
        && LRESULT(answer) == kAnswer) {
        search->answered = true;
        return FALSE;
    }
    return TRUE;
}

} // namespace

bool SingleInstance::claim(const QByteArray &settingsFile)
{
    Search search;
    search.message = raiseMessage(settingsFile);
    if (!search.message)
        return true;
    EnumWindows(askWindow, reinterpret_cast<LPARAM>(&search));
    if (search.answered)
        return false;
    // The filter lives as long as the program: the windows that answer are made later.
    QCoreApplication::instance()->installNativeEventFilter(new RaiseRequests(search.message, this));
    return true;
}


} // namespace wendimore
