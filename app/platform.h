#pragma once

#include <QApplication>
#include <QString>
#include <memory>

// What differs per platform at start (linux/, windows/).

// The application, opened where the platform's users expect it, or the program ended with a
// message where that cannot be.
std::unique_ptr<QApplication> openPlatformApplication(int& argc, char** argv);

// What the platform adds to an application once it is open: on Windows, the font the program
// carries.
void preparePlatformApplication();

// Where Qt's own translations are looked for.
QString qtTranslationsFolder();
