#include "windowiconimages.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

const QRgb ground = qRgb(170, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb pinkMagenta = qRgb(255, 0, 204);
const QRgb veryDarkRed = qRgb(34, 0, 0);
const QRgb pureRed = qRgb(255, 0, 0);

// A red darker than the ground, with no green or blue.
bool isDarkerRed(QRgb colour)
{
    return qRed(colour) < qRed(ground) && qGreen(colour) == 0 && qBlue(colour) == 0;
}

// How many separate runs of columns hold white pixels between the rows: one per digit.
int whiteColumnRuns(const QImage& image, int firstRow, int lastRow)
{
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        bool hasWhite = false;
        for (int y = firstRow; y <= lastRow; ++y)
            hasWhite = hasWhite || image.pixel(x, y) == white;
        runs += hasWhite && !inRun;
        inRun = hasWhite;
    }
    return runs;
}

// The window's icon at size, as the program compiles it in; null where it has no such size.
QImage windowIconImage(int size)
{
    for (const WindowIconImage& image : windowIconImages) {
        if (image.size == size)
            return QImage(
                reinterpret_cast<const uchar*>(image.pixels), size, size, QImage::Format_RGB32);
    }
    return {};
}

} // namespace

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void sourceArt();
    void iconFiles_data();
    void iconFiles();
    void windowsIconHoldsItsSizes();
    void smallerSizesAverageTheArt_data();
    void smallerSizesAverageTheArt();

private:
    const QImage m_source { QStringLiteral(PLIVARN_ICON_SOURCE) };
    const QString m_ico = QStringLiteral(PLIVARN_ICON_DIR "/plivarn.ico");
};

namespace {

// The images of an .ico file, by their size.
QHash<int, QImage> icoImages(const QString& path)
{
    QHash<int, QImage> images;
    QImageReader reader(path, "ico");
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (reader.jumpToImage(i)) {
            const QImage image = reader.read();
            images.insert(image.width(), image);
        }
    }
    return images;
}

// An image to check: of the .ico, of the window's icon ("window"), or a file.
QImage imageOf(const QString& file, int size)
{
    if (file == u"window")
        return windowIconImage(size);
    return file.endsWith(u".ico") ? icoImages(file).value(size) : QImage(file);
}

} // namespace

void TestIcon::sourceArt()
{
    const QImage& image = m_source;
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(32, 32));

    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
            colours.insert(image.pixel(x, y));
        }
    QVERIFY(colours.size() <= 256);

    QCOMPARE(image.pixel(0, 0), pureRed);
    for (int i = 1; i < 32; ++i) {
        QCOMPARE(image.pixel(i, 0), pinkMagenta); // top edge
        QCOMPARE(image.pixel(31, i - 1), pinkMagenta); // right edge
        QCOMPARE(image.pixel(0, i), veryDarkRed); // left edge
        QCOMPARE(image.pixel(i, 31), veryDarkRed); // bottom edge
    }

    // Inside the bevel: the ground, white digits, and each digit's shadow to its lower left.
    int groundPixels = 0;
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x) {
            const QRgb colour = image.pixel(x, y);
            QVERIFY(colour == ground || colour == white || isDarkerRed(colour));
            groundPixels += colour == ground;
            const QRgb lowerLeft = image.pixel(x - 1, y + 1);
            if (colour == white && lowerLeft != white)
                QVERIFY2(isDarkerRed(lowerLeft), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            if (isDarkerRed(colour))
                QVERIFY(image.pixel(x + 1, y - 1) == white || image.pixel(x + 1, y) == white
                    || image.pixel(x, y - 1) == white);
        }
    QVERIFY(groundPixels > 30 * 30 / 2);

    // Two digits in the upper half, two in the lower half, none across the middle.
    QCOMPARE(whiteColumnRuns(image, 1, 15), 2);
    QCOMPARE(whiteColumnRuns(image, 16, 30), 2);
    for (int x = 0; x < 32; ++x)
        QVERIFY(image.pixel(x, 15) != white && image.pixel(x, 16) != white);
}

void TestIcon::iconFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");

    const QString folder = QStringLiteral(PLIVARN_ICON_DIR);
    for (const int size : { 32, 256 })
        QTest::addRow("ico at %d", size) << m_ico << size;
    for (const int size : { 32, 64, 128 }) {
        QTest::addRow("png at %d", size)
            << folder + QStringLiteral("/plivarn-%1.png").arg(size) << size;
        QTest::addRow("window icon at %d", size) << QStringLiteral("window") << size;
    }
}

// Every image at a multiple of the art's size is the source art, each pixel repeated into a
// square of pixels.
void TestIcon::iconFiles()
{
    QFETCH(QString, file);
    QFETCH(int, size);

    const QImage image = imageOf(file, size);
    QVERIFY2(!image.isNull(), qPrintable(file));
    QCOMPARE(image.size(), QSize(size, size));
    const int factor = size / 32;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (image.pixel(x, y) != m_source.pixel(x / factor, y / factor))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
}

// What Windows reads from the directory at the start of the file: the sizes it picks from, and
// the 32-pixel art itself, in 256 colours.
void TestIcon::windowsIconHoldsItsSizes()
{
    QFile file(m_ico);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto word
        = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    QCOMPARE(word(2), 1); // an icon
    QMap<int, int> bitsBySize;
    for (int i = 0; i < word(4); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = quint8(bytes[entry]) == 0 ? 256 : quint8(bytes[entry]);
        bitsBySize.insert(size, word(entry + 6));
    }
    const QMap<int, int> expected { { 16, 32 }, { 24, 32 }, { 32, 8 }, { 48, 32 }, { 256, 32 } };
    QCOMPARE(bitsBySize, expected);
    QCOMPARE(icoImages(m_ico).keys().size(), 5);
}

void TestIcon::smallerSizesAverageTheArt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    for (const int size : { 16, 24, 48 }) {
        QTest::addRow("ico at %d", size) << m_ico << size;
        QTest::addRow("window icon at %d", size) << QStringLiteral("window") << size;
    }
}

// Sizes that no whole factor reaches show the art as its pixels cover theirs, averaged: the
// bevel, the ground and the digits in their places.
void TestIcon::smallerSizesAverageTheArt()
{
    QFETCH(QString, file);
    QFETCH(int, size);

    const QImage image = imageOf(file, size);
    QCOMPARE(image.size(), QSize(size, size));
    const qreal scale = 32.0 / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The art's pixels under this one, each weighted by the part of it covered.
            double sums[3] {};
            double area = 0;
            for (int v = 0; v < 32; ++v) {
                for (int u = 0; u < 32; ++u) {
                    const double width = std::max(
                        0.0, std::min(u + 1.0, (x + 1) * scale) - std::max(double(u), x * scale));
                    const double height = std::max(
                        0.0, std::min(v + 1.0, (y + 1) * scale) - std::max(double(v), y * scale));
                    const QRgb art = m_source.pixel(u, v);
                    const double weight = width * height;
                    sums[0] += weight * qRed(art);
                    sums[1] += weight * qGreen(art);
                    sums[2] += weight * qBlue(art);
                    area += weight;
                }
            }
            const QRgb pixel = image.pixel(x, y);
            QCOMPARE(qAlpha(pixel), 255);
            const int channels[3] { qRed(pixel), qGreen(pixel), qBlue(pixel) };
            for (int c = 0; c < 3; ++c) {
                if (std::abs(channels[c] - sums[c] / area) <= 8)
                    continue;
                const QColor art(
                    qRound(sums[0] / area), qRound(sums[1] / area), qRound(sums[2] / area));
                const QString fault = QStringLiteral("pixel %1,%2 is %3, the art there %4")
                                          .arg(x)
                                          .arg(y)
                                          .arg(QColor(pixel).name(), art.name());
                QFAIL(qPrintable(fault));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
