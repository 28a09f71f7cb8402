#include "commandline.h"

#include <windows.h>

namespace {

// Windows' line ends, for consoles, files and pipes alike.
std::wstring windowsText(const QString& text)
{
    return QString(text).replace(u'\n', QStringLiteral("\r\n")).toStdWString();
}

bool writeTo(HANDLE handle, const QString& text)
{
    const std::wstring wide = windowsText(text);
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode))
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr)
            && written == wide.size();
    const QByteArray bytes = QString::fromStdWString(wide).toUtf8();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
        && written == DWORD(bytes.size());
}

// Standard output as the program was given it, where it was given one: redirected to a file or
// a pipe, or a console.
bool writeToStandardOutput(const QString& text)
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    return out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN
        && writeTo(out, text);
}

// The console of the program that started this one, such as the Command Prompt: a program for
// the Windows subsystem has none of its own.
bool writeToParentConsole(const QString& text)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    const bool written = console != INVALID_HANDLE_VALUE && writeTo(console, u'\n' + text);
    if (console != INVALID_HANDLE_VALUE)
        CloseHandle(console);
    FreeConsole();
    return written;
}

void show(const QString& text)
{
    if (writeToStandardOutput(text) || writeToParentConsole(text))
        return;
    // Started from Explorer or a shortcut: nowhere to print to.
    const std::wstring wide = windowsText(textForMessageBox(text));
    MessageBoxW(nullptr, wide.c_str(), L"Plivarn", MB_OK | MB_ICONINFORMATION);
}

} // namespace

OptionConventions platformConventions()
{
    return OptionConventions::Windows;
}

// A Windows program reads no command line: files dropped on it and "Open with" open the window
// as a plain start does. Only help (/? too) and --version are answered, where the user can see
// them.
std::optional<int> answerCommandLine(const CommandLine& commandLine)
{
    switch (commandLine.request) {
    case CommandLine::Request::OpenWindow:
    case CommandLine::Request::Refused:
        return std::nullopt;
    case CommandLine::Request::Help:
        show(helpText(QStringLiteral("Plivarn.exe")));
        return 0;
    case CommandLine::Request::Version:
        show(versionText());
        return 0;
    }
    Q_UNREACHABLE();
}
