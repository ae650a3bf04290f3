// SPDX-License-Identifier: MIT
// Windows' own reading and writing of settings files, for the checks to compare the program with:
//   profile_oracle get FILE SECTION KEY        prints the value as UTF-8 (and a line feed)
//   profile_oracle set FILE SECTION KEY VALUE  writes it
// The profile functions read a file without a mark in the ANSI code page, and write one so.
#include <windows.h>

static void printUtf8(const wchar_t *text)
{
    char bytes[16384];
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes - 1, NULL, NULL);
    if (size <= 0)
        return;
    bytes[size - 1] = '\n';
    DWORD written;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes, (DWORD)size, &written, NULL);
}

int wmain(int argc, wchar_t **argv)
{
    if (argc == 5 && lstrcmpW(argv[1], L"get") == 0) {
        wchar_t value[4096];
        GetPrivateProfileStringW(argv[3], argv[4], L"<missing>", value, sizeof value / sizeof *value, argv[2]);
        printUtf8(value);
        return 0;
    }
    if (argc == 6 && lstrcmpW(argv[1], L"set") == 0)
        return WritePrivateProfileStringW(argv[3], argv[4], argv[5], argv[2]) ? 0 : 1;
    printUtf8(L"usage: profile_oracle get FILE SECTION KEY | set FILE SECTION KEY VALUE");
    return 2;
}
