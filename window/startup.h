#pragma once

#include <QApplication>
#include <memory>

// Opens the application on a display and sets it up for the window: its names and icon, Qt's
// own texts in Hebrew (the context menu of the text box), the program's accessible interfaces
// and, on Windows, the font it carries. Where an X display and, failing it, a Wayland one exist,
// the X display is taken (XWayland in a Wayland session), since only there can the window be
// centred; QT_QPA_PLATFORM chooses otherwise. Where no display can be opened, says so in one
// line on standard error and ends the program with status 1, where Qt would abort. On Linux the
// program stays on the accessibility bus even when no screen reader runs yet at start.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

// Qt's own texts (the text box's context menu) in Hebrew, as the program's texts are whatever
// the locale: Debian's translation where it is installed, else the one the Windows program
// carries; where neither is found they stay English. The translation's right-to-left direction
// becomes the application's, which the window, never mirrored, overrides for itself.
void loadQtHebrew(QCoreApplication& application);
