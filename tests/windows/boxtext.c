// Prints, in UTF-8, the text that the message box of the title given shows, as its text control
// holds it, with Windows' line breaks: what a screen reader of Windows reads there. Ends with
// status 1 where no such box is open.
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

static BOOL CALLBACK findText(HWND control, LPARAM found)
{
    wchar_t kind[16];
    if (GetClassNameW(control, kind, 16) && lstrcmpiW(kind, L"Static") == 0
        && (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) != SS_ICON
        && GetWindowTextLengthW(control) > 0) {
        *(HWND*)found = control;
        return FALSE;
    }
    return TRUE;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        fputs("usage: boxtext <title>\n", stderr);
        return 2;
    }
    HWND box = FindWindowW(L"#32770", argv[1]);
    HWND text = NULL;
    if (box)
        EnumChildWindows(box, findText, (LPARAM)&text);
    if (!text)
        return 1;
    int length = GetWindowTextLengthW(text);
    wchar_t* wide = calloc(length + 1, sizeof(wchar_t));
    GetWindowTextW(text, wide, length + 1);
    int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, NULL, 0, NULL, NULL);
    char* bytes = malloc(size);
    WideCharToMultiByte(CP_UTF8, 0, wide, length, bytes, size, NULL, NULL);
    _setmode(_fileno(stdout), _O_BINARY); // the line breaks as they are
    fwrite(bytes, 1, size, stdout);
    return 0;
}
