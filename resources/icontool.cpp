// Makes every icon file of the program from its one source image: PNGs at the sizes it is given
// (CMake's) for Linux's icon theme, enlarged by exact pixel repetition; the Windows .ico with the
// sizes Windows picks from, its 32-pixel image the art itself in 256 colours; and the window's icon
// at its sizes as C++ source (windowiconimages.cpp), which the program compiles in, so that it
// spends nothing on making it when it starts.
//
//     icontool <source image> <output folder>

#include "iconart.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTextStream>
#include <QtEndian>

namespace {

void append16(QByteArray& bytes, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void append32(QByteArray& bytes, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// A device-independent bitmap as an .ico holds it: the header, with twice the height for the
// transparency mask that follows the pixels; the colour table, if any; rows from the bottom up,
// each padded to four bytes. Every icon is opaque: the mask is all zeros.
QByteArray iconBitmap(const QImage& image, const QList<QRgb>& colours)
{
    const int width = image.width();
    const int height = image.height();
    const int bitCount = colours.isEmpty() ? 32 : 8;
    const int rowBytes = (width * bitCount / 8 + 3) / 4 * 4;
    const int maskRowBytes = (width + 31) / 32 * 4;

    QByteArray bytes;
    append32(bytes, 40); // the size of BITMAPINFOHEADER
    append32(bytes, quint32(width));
    append32(bytes, quint32(2 * height));
    append16(bytes, 1); // planes
    append16(bytes, quint16(bitCount));
    append32(bytes, 0); // BI_RGB, uncompressed
    append32(bytes, quint32((rowBytes + maskRowBytes) * height));
    append32(bytes, 0);
    append32(bytes, 0);
    append32(bytes, quint32(colours.size()));
    append32(bytes, 0);
    for (const QRgb colour : colours)
        append32(bytes, colour & 0xffffff); // blue, green, red, then a reserved zero

    QHash<QRgb, int> indexOf;
    for (int i = 0; i < colours.size(); ++i)
        indexOf.insert(colours[i], i);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000;
            if (bitCount == 8)
                row.append(char(indexOf.value(pixel)));
            else
                append32(row, pixel); // blue, green, red, alpha
        }
        bytes.append(row.leftJustified(rowBytes, '\0'));
    }
    bytes.append(QByteArray(maskRowBytes * height, '\0'));
    return bytes;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// The art's own colours, at most 256 of them, in the order they first appear.
QList<QRgb> palette(const QImage& art)
{
    QList<QRgb> colours;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if (const QRgb pixel = art.pixel(x, y) | 0xff000000; !colours.contains(pixel))
                colours.append(pixel);
    return colours.size() <= 256 ? colours : QList<QRgb>();
}

// The .ico: a directory of images, then the images. The art's own size is the art itself in
// its colours; 256 pixels is a PNG, as Windows expects it; the rest are 32-bit bitmaps.
QByteArray iconFile(const QImage& art)
{
    QList<QByteArray> images;
    for (const int size : windowsIconSizes) {
        const QImage image = iconImage(art, size);
        if (size == 256)
            images << png(image);
        else
            images << iconBitmap(image, size == art.width() ? palette(art) : QList<QRgb>());
    }

    QByteArray file;
    append16(file, 0);
    append16(file, 1); // an icon, not a cursor
    append16(file, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = windowsIconSizes[i];
        const bool paletted = size == art.width() && !palette(art).isEmpty();
        file.append(char(size % 256)); // 0 stands for 256
        file.append(char(size % 256));
        file.append('\0'); // the colour count: 0 for 256 colours or more
        file.append('\0');
        append16(file, 1); // planes
        append16(file, paletted ? 8 : 32);
        append32(file, quint32(images[i].size()));
        append32(file, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        file.append(image);
    return file;
}

// The window's icon images as C++ source: windowIconImages of windowiconimages.h.
QByteArray windowIconSource(const QImage& art)
{
    QByteArray source = "// Made by resources/icontool from the program's art.\n"
                        "#include \"windowiconimages.h\"\n\nnamespace {\n";
    QByteArray table;
    for (const int size : windowIconSizes) {
        const QImage image = iconImage(art, size).convertToFormat(QImage::Format_RGB32);
        source += "\nconst std::uint32_t pixels" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                source += (x % 8 == 0 ? "\n    " : " ")
                    + QByteArray::number(image.pixel(x, y) | 0xff000000, 16).prepend("0x") + ',';
        }
        source += "\n};\n";
        table += "    { " + QByteArray::number(size) + ", pixels" + QByteArray::number(size)
            + " },\n";
    }
    return source + "\n} // namespace\n\nconst std::array<WindowIconImage, "
        + QByteArray::number(windowIconSizes.size()) + "> windowIconImages { {\n" + table
        + "} };\n";
}

bool write(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    QTextStream(stderr) << "icontool: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: icontool <source image> <output folder> <PNG sizes...>\n";
        return 2;
    }
    const QImage art(arguments[1]);
    if (art.isNull()) {
        QTextStream(stderr) << "icontool: cannot read " << arguments[1] << '\n';
        return 1;
    }
    const QDir output(arguments[2]);
    if (!output.mkpath(QStringLiteral(".")))
        return 1;

    bool written = write(iconFile(art), output.filePath(QStringLiteral("plivarn.ico")));
    written = write(windowIconSource(art), output.filePath(QStringLiteral("windowiconimages.cpp")))
        && written;
    for (const QString& size : arguments.mid(3)) {
        const QString name = QStringLiteral("plivarn-%1.png").arg(size);
        written = write(png(iconImage(art, size.toInt())), output.filePath(name)) && written;
    }
    return written ? 0 : 1;
}
