/*
 * Builds the icon from the pixel data in windowIconImages, one square pixmap for each image.
 */
#include "windowicon.h"

#include "windowiconimages.h"

#include <QPixmap>

QIcon windowIcon()
{
    QIcon icon;
    for (const WindowIconImage& image : windowIconImages) {
        const auto* pixels = reinterpret_cast<const uchar*>(image.pixels);
        icon.addPixmap(
            QPixmap::fromImage(QImage(pixels, image.size, image.size, QImage::Format_RGB32)));
    }
    return icon;
}
