#include "inkcache.h"
#include "inkmeasure.h"
#include "inkpixels.h"
#include "resultbox.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

// A number's ink as measured, against the pixels that painting it as a box does touches: minus
// first, left to right in a right-to-left application, at the device's own resolution and scale.
class TestInkMeasure : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void inkIsWhatPaintingTouches_data();
    void inkIsWhatPaintingTouches();

private:
    InkCache m_inks; // shared by the rows, as a window's boxes share one
};

namespace {

QImage deviceAt(int dotsPerInch, QSize size = QSize(60, 67))
{
    QImage device(size, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    device.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return device;
}

// The device pixels that text touches, painted left to right from a device pixel well inside a
// canvas of dotsPerInch at ratio, relative to that pixel.
QRect paintedInk(const QFont& font, const QString& text, int dotsPerInch, qreal ratio)
{
    const int side = qCeil(4 * 96 * ratio * dotsPerInch / 96.0);
    QImage canvas = deviceAt(dotsPerInch, QSize(side, side));
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    const QImage empty = canvas.copy();
    const QPoint start(side / 4, side / 2);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setPen(Qt::black);
        painter.drawText(logicalPointAt(start, painter.deviceTransform()), text);
    }
    return inkPixels(canvas, empty).translated(-start);
}

} // namespace

void TestInkMeasure::initTestCase()
{
    // As with Qt's Hebrew texts, which make the program's application right to left.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

void TestInkMeasure::inkIsWhatPaintingTouches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<qreal>("ratio");

    // The same texts at 96 and then 144 dots per inch, as on a screen set to 150 %: the same
    // size in points is half as large again in pixels.
    for (const int dotsPerInch : { 96, 144 }) {
        for (const qreal ratio : { 1.0, 1.5, 2.0 }) {
            for (const char* text : { "-98", "-4", "808", "17" })
                QTest::addRow("%s at %d dpi, ratio %g", text, dotsPerInch, ratio)
                    << QString::fromLatin1(text) << dotsPerInch << ratio;
        }
    }
}

void TestInkMeasure::inkIsWhatPaintingTouches()
{
    QFETCH(QString, text);
    QFETCH(int, dotsPerInch);
    QFETCH(qreal, ratio);

    QFont font = ResultBox::numberFont();
    font.setPointSizeF(30);
    const QImage device = deviceAt(dotsPerInch);
    const QRect painted = paintedInk(font, text, dotsPerInch, ratio);
    // Exact at a whole ratio. At a fractional one, where text engines place glyphs differently
    // for every start (Windows' by a device pixel), to a device pixel.
    const qreal tolerance = ratio == std::floor(ratio) ? 0 : 1;
    for (const QRectF& measured :
        { m_inks.ink(font, text, &device, ratio), inkRect(font, text, &device, ratio) }) {
        const QRectF inPixels(measured.topLeft() * ratio, measured.size() * ratio);
        const QRectF expected(painted);
        const std::array edges { inPixels.left() - expected.left(), inPixels.top() - expected.top(),
            inPixels.right() - expected.right(), inPixels.bottom() - expected.bottom() };
        QString found;
        QDebug(&found) << "measured" << inPixels << "painted" << expected;
        QVERIFY2(
            std::ranges::all_of(edges, [&](qreal edge) { return std::abs(edge) <= tolerance; }),
            qPrintable(found));
    }
}

QTEST_MAIN(TestInkMeasure)
#include "tst_inkmeasure.moc"
