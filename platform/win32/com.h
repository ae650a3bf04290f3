// SPDX-License-Identifier: MIT
#pragma once
// COM for the calling thread for the length of one shell operation. Qt's Windows platform plugin
// initialises COM on the GUI thread, but no other platform plugin does (offscreen, minimal), and
// the shell-link object and the shell's own calls need it.
// windows.h first, in a block of its own: the other Windows headers build on it.
#include <windows.h>

#include <objbase.h>

namespace wendimore {

class ComForThisThread {
public:
    // S_FALSE: already there, counted once more; RPC_E_CHANGED_MODE: the thread is in the
    // multithreaded apartment, where the shell's objects work as well, and nothing is to undo.
    ComForThisThread() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) { }
    ~ComForThisThread()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComForThisThread(const ComForThisThread &) = delete;
    ComForThisThread &operator=(const ComForThisThread &) = delete;

private:
    HRESULT m_result;
};

} // namespace wendimore
