#include "windowicon.h"

#include <QPixmap>

// The source art: an XPM image is C source. Read from the array, it needs no image plugin.
#include "plivarn.xpm"

QIcon windowIcon()
{
    const QPixmap art(plivarn_xpm);
    QIcon icon;
    for (const int size : { 32, 64, 128 })
        icon.addPixmap(art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}
