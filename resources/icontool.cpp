// Makes every icon file of the program from its one source image: PNGs at 32, 64 and 128
// pixels, enlarged by exact pixel repetition, and the Windows .ico.
//
//     icontool <source image> <output folder>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>

namespace {

bool writeImage(const QImage& image, const QString& path, const char* format)
{
    if (image.save(path, format))
        return true;
    QTextStream(stderr) << "icontool: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: icontool <source image> <output folder>\n";
        return 2;
    }
    const QImage source(arguments[1]);
    if (source.isNull()) {
        QTextStream(stderr) << "icontool: cannot read " << arguments[1] << '\n';
        return 1;
    }
    const QDir output(arguments[2]);
    if (!output.mkpath(QStringLiteral(".")))
        return 1;

    bool written = writeImage(source, output.filePath(QStringLiteral("plivarn.ico")), "ico");
    for (const int size : { 32, 64, 128 }) {
        // Nearest-neighbour scaling by a whole factor repeats each pixel exactly.
        const QImage scaled
            = source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString name = QStringLiteral("plivarn-%1.png").arg(size);
        written = writeImage(scaled, output.filePath(name), "png") && written;
    }
    return written ? 0 : 1;
}
