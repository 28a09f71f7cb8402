#include "windowicon.h"

#include "iconart.h"

#include <QPixmap>

// The source art: an XPM image is C source. Read from the array, it needs no image plugin.
#include "plivarn.xpm"

QIcon windowIcon()
{
    const QImage art(plivarn_xpm);
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addPixmap(QPixmap::fromImage(iconImage(art, size)));
    return icon;
}
