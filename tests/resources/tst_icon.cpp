#include <QImage>
#include <QSet>
#include <QTest>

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

} // namespace

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void sourceArt();
    void iconFiles_data();
    void iconFiles();

private:
    const QImage m_source { QStringLiteral(PLIVARN_ICON_SOURCE) };
};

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
    QTest::newRow("ico") << folder + "/plivarn.ico" << 32;
    for (const int size : { 32, 64, 128 })
        QTest::newRow(qPrintable(QString::number(size)))
            << folder + QStringLiteral("/plivarn-%1.png").arg(size) << size;
}

// Every file the build makes is the source art, each pixel repeated into a square of pixels.
void TestIcon::iconFiles()
{
    QFETCH(QString, file);
    QFETCH(int, size);

    const QImage image(file);
    QVERIFY2(!image.isNull(), qPrintable(file));
    QCOMPARE(image.size(), QSize(size, size));
    const int factor = size / 32;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (image.pixel(x, y) != m_source.pixel(x / factor, y / factor))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
}

QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
