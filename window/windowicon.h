#pragma once

#include <QIcon>

// The program's icon at 32, 64 and 128 pixels, made from its 32-pixel art compiled into the
// program and enlarged by pixel repetition, so that it stays sharp on high-density screens.
QIcon windowIcon();
