// A DLL planted beside Plivarn.exe under the name of a system DLL, as anyone can leave one in a
// Downloads folder. Loaded, it leaves a file <its own path>.loaded; every function it exports is
// forwarded to the system's DLL of that name (its .def file, made by test_planted_dlls), so that
// a program that loads it still works and shows nothing amiss.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[MAX_PATH + 8];
        DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
        lstrcpyW(path + length, L".loaded");
        HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
    return TRUE;
}
