#pragma once

#include <QIcon>

// The program's icon, made from its 32-pixel art compiled into the program, at the sizes of the
// Windows icon file and at 64 and 128 pixels for high-density screens.
QIcon windowIcon();
