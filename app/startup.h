#pragma once

#include <QApplication>
#include <memory>

// Opens the application (see platform.h) and prepares it for the window.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

// Sets an open application up for the window, as the program does (its tests too): its names
// and icon, Qt's own texts in Hebrew (the text box's context menu), the window's accessible
// interfaces, and what the platform adds.
void prepareApplication(QApplication& application);

// Qt's own texts (the text box's context menu) in Hebrew, as the program's texts are whatever
// the locale; where no translation is found they stay English. The translation's right-to-left
// direction becomes the application's, which the window, never mirrored, overrides for itself.
// Returns whether it was loaded.
bool loadQtHebrew(QCoreApplication& application);
