// A program that does nothing, with the known DLLs that any Windows GUI program imports: what it
// loads is what Wine loads for every program as it starts.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    return GetSystemMetrics(SM_CXSCREEN) > 0 ? 0 : 1;
}
