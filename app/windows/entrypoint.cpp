// Plivarn.exe starts here, ahead of the C runtime (the linker's --entry). Windows looks for a DLL
// in the program's own folder before its system folder, and a Downloads folder may hold a DLL of
// anyone's making under a system DLL's name. The program imports only Windows' known DLLs, which
// always come from the system; every other DLL it uses is loaded on first use (delay-loaded), and
// from here on only from the system folder.

#include <windows.h>

extern "C" int WinMainCRTStartup();

extern "C" int plivarnEntry()
{
    if (!SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
        ExitProcess(1); // never go on with the unsafe order
    return WinMainCRTStartup();
}
