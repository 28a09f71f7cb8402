/*
 * Checks that fittingFont shrinks a number font just enough for the ink of every given text to fit
 * a result box. Each test fits a font, measures the ink again with inkRect, then enlarges the font
 * by one step and expects the ink to be too wide. The device's resolution is set before the other
 * tests run, because point sizes turn into pixels through it.
 */
#include "fittingfont.h"
#include "inkcache.h"
#include "inkmeasure.h"
#include "resultbox.h"

#include <QFontDatabase>
#include <QImage>
#include <QTest>

class TestFittingFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsTheSpace_data();
    void fitsTheSpace();
    void pixelFontsFitInPixels();
    void fractionalScalesKeepAPixelSpareEachSide();

private:
    QImage m_device { 60, 67, QImage::Format_RGB32 }; // a paint device at 96 dpi
    // Handed to every fittingFont call, so one cache serves all the tests and rows.
    InkCache m_inks;
};

namespace {

// A result box's ink space: its inside less 3 pixels each side.
const QSizeF space(52, 59);
// The width that a fitted font's ink may take at a scale of 1: all of it.
const qreal inkWidth = space.width();

QFont david()
{
    return ResultBox::numberFont();
}

} // namespace

void TestFittingFont::initTestCase()
{
    // 3780 dots per metre is 96 dpi, at which 48 points are 64 pixels.
    m_device.setDotsPerMeterX(3780);
    m_device.setDotsPerMeterY(3780);
    if (!QFontDatabase::families().contains(QStringLiteral("David CLM")))
        QSKIP("The sizes below hold for David CLM, from the culmus fonts");
}

void TestFittingFont::fitsTheSpace_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("keepsSize");

    QTest::newRow("one digit") << QStringList { "7" } << true;
    QTest::newRow("minus and one digit") << QStringList { "-4" } << true;
    QTest::newRow("two narrow digits") << QStringList { "11" } << true;
    QTest::newRow("two wide digits") << QStringList { "60" } << false;
    // All ninety numbers share one fitted size, so the widest of them decides it.
    QTest::newRow("every two-digit number") << [] {
        QStringList all;
        for (int n = 10; n <= 99; ++n)
            all << QString::number(n);
        return all;
    }() << false;
    QTest::newRow("three digits") << QStringList { "999" } << false;
    QTest::newRow("minus and two digits") << QStringList { "-98" } << false;
    QTest::newRow("a row with one wide number") << QStringList { "1", "2", "808" } << false;
    QTest::newRow("six characters") << QStringList { "-32767" } << false;
}

void TestFittingFont::fitsTheSpace()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, keepsSize);

    const QFont fitted = fittingFont(david(), texts, space, &m_device, 1, m_inks);
    // QFont::family gives the family asked for, not the installed font that stands in for it, so
    // this stays David. Fitting may change only the size.
    QCOMPARE(fitted.family(), QStringLiteral("David"));
    QCOMPARE(fitted.weight(), QFont::Weight(350));
    for (const QString& text : texts) {
        const QRectF ink = inkRect(fitted, text, &m_device, 1);
        QVERIFY2(ink.width() <= inkWidth && ink.height() <= space.height(), qPrintable(text));
    }
    if (keepsSize) {
        // Text that already fits keeps the starting size and is never enlarged, so the check for a
        // larger size below would not hold.
        QCOMPARE(fitted.pointSizeF(), 48.0);
        return;
    }
    // The largest size that fits, to a quarter point: a quarter more does not, for some text.
    QVERIFY(fitted.pointSizeF() < 48);
    QFont larger = fitted;
    larger.setPointSizeF(fitted.pointSizeF() + 0.25);
    QVERIFY(std::ranges::any_of(texts, [&](const QString& text) {
        return inkRect(larger, text, &m_device, 1).width() > inkWidth;
    }));
}

void TestFittingFont::pixelFontsFitInPixels()
{
    QFont inPixels = david();
    inPixels.setPixelSize(64);
    const QFont fitted = fittingFont(inPixels, { "999" }, space, &m_device, 1, m_inks);
    // Pixel sizes are whole numbers, so the next size to try is one pixel up rather than a quarter
    // point.
    QVERIFY(fitted.pixelSize() < 64);
    QVERIFY(inkRect(fitted, "999", &m_device, 1).width() <= inkWidth);
    QFont larger = fitted;
    larger.setPixelSize(fitted.pixelSize() + 1);
    QVERIFY(inkRect(larger, "999", &m_device, 1).width() > inkWidth);
}

void TestFittingFont::fractionalScalesKeepAPixelSpareEachSide()
{
    const qreal scale = 1.5;
    // One device pixel is 1 / 1.5 of a logical one, so two take 1.33 from 52 and leave about
    // 50.67, or 76 of 78 device pixels.
    const qreal spareWidth = space.width() - 2 / scale;
    const QFont fitted = fittingFont(david(), { "999" }, space, &m_device, scale, m_inks);
    QVERIFY(inkRect(fitted, "999", &m_device, scale).width() <= spareWidth);
    QFont larger = fitted;
    larger.setPointSizeF(fitted.pointSizeF() + 0.25);
    QVERIFY(inkRect(larger, "999", &m_device, scale).width() > spareWidth);
}

// Fonts need a running GUI application, which this main creates before the test object.
QTEST_MAIN(TestFittingFont)
#include "tst_fittingfont.moc"
