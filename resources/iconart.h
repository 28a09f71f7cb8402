#pragma once

#include <QImage>
#include <QList>

// The program's icon at size pixels, made from its 32-pixel art: at whole multiples of 32 by
// repeating each pixel, so that it stays sharp; at other sizes (16, 24, 48) by repeating each
// pixel up to a multiple of the size, then averaging every block of pixels down to one.
QImage iconImage(const QImage& art, int size);

// The sizes of the Windows icon file, which Explorer, the taskbar and the title bar pick from.
inline const QList<int> windowsIconSizes { 16, 24, 32, 48, 256 };

// The sizes of the window's icon (windowiconimages.h): what title bars, task bars and window
// switchers pick from, at high-density screens too. Not 256 pixels: an X window's icon goes to
// the X server whole at every start, and none shows it that large.
inline const QList<int> windowIconSizes { 16, 24, 32, 48, 64, 128 };
