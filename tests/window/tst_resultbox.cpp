#include "drawablerange.h"
#include "fittingfont.h"
#include "inkcache.h"
#include "inkpixels.h"
#include "resultbox.h"
#include "resultrow.h"
#include "startup.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

// Every text a box can show, painted by the real box at several scale factors, in David and in
// the serif that stands in where David is missing: the ink keeps clear of the frame by the
// box's margin and sits in the middle.
class TestResultBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextSitsCentredClearOfTheFrame_data();
    void everyTextSitsCentredClearOfTheFrame();
    void negativeNumbersReadMinusFirst_data();
    void negativeNumbersReadMinusFirst();
    void aRowsSizeFitsItsBoundsWidestNumber_data();
    void aRowsSizeFitsItsBoundsWidestNumber();
};

namespace {

// The boxes' font, or the same in other families.
QFont boxFont(const QStringList& families = {})
{
    QFont font = ResultBox::numberFont();
    if (!families.isEmpty()) {
        font.setFamily(families.first());
        font.setFamilies(families);
    }
    return font;
}

// Every number a draw can show, from the lowest value of the lowest bound to the highest bound.
QStringList everyText()
{
    QStringList texts;
    for (int n = -98; n <= 999; ++n)
        texts << QString::number(n);
    return texts;
}

QImage rendered(ResultBox& box, qreal ratio)
{
    QImage image(
        QSize(qCeil(box.width() * ratio), qCeil(box.height() * ratio)), QImage::Format_RGB32);
    image.fill(Qt::magenta); // what the box leaves unpainted, at fractional ratios
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    // As a window's own painter starts: in the application's direction, not the box's.
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    box.render(&painter);
    return image;
}

} // namespace

void TestResultBox::initTestCase()
{
    // As the program runs: with Qt's Hebrew texts, which make the application right to left,
    // and on Windows the font it carries.
    prepareApplication(*qApp);
    QVERIFY(QGuiApplication::isRightToLeft());
}

namespace {

// The heights of the ink's parts from left to right, a part being columns of ink between
// columns without: for "-98", the minus's height, then the digits'.
QList<int> partHeights(const QRect& box, const QImage& image, const QImage& empty)
{
    QList<int> heights;
    bool inPart = false;
    for (int x = box.left(); x <= box.right(); ++x) {
        int top = box.bottom() + 1;
        int bottom = box.top() - 1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (image.pixel(x, y) != empty.pixel(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (bottom < top) {
            inPart = false;
            continue;
        }
        if (!inPart)
            heights << 0;
        inPart = true;
        heights.last() = std::max(heights.last(), bottom - top + 1);
    }
    return heights;
}

// A result box of the window's, painted at ratio: empty, and showing a text at the size that
// fits it alone.
class PaintedBox {
public:
    PaintedBox(const QFont& font, qreal ratio)
        : m_font(font)
        , m_ratio(ratio)
    {
        m_box.resize(60, 67);
        m_empty = rendered(m_box, ratio);
    }

    QImage showing(const QString& text)
    {
        m_box.setFont(
            fittingFont(m_font, { text }, m_box.inkSpace().size(), &m_box, m_ratio, m_inks));
        m_box.setText(text);
        return rendered(m_box, m_ratio);
    }

    const ResultBox& box() const { return m_box; }
    const QImage& empty() const { return m_empty; }

private:
    QFont m_font;
    qreal m_ratio;
    ResultBox m_box;
    InkCache m_inks;
    QImage m_empty;
};

} // namespace

void TestResultBox::everyTextSitsCentredClearOfTheFrame_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<qreal>("ratio");

    const QFont david = boxFont();
    // No such family: the serif that the platform gives instead.
    const QFont fallback = boxFont({ "Plivarn No Such Serif" });
    for (const QFont& font : { david, fallback }) {
        for (const qreal ratio : { 1.0, 1.25, 1.5, 2.0 }) {
            QTest::addRow("%s at %g", qPrintable(QFontInfo(font).family()), ratio) << font << ratio;
        }
    }
}

void TestResultBox::everyTextSitsCentredClearOfTheFrame()
{
    QFETCH(QFont, font);
    QFETCH(qreal, ratio);

    PaintedBox painted(font, ratio);
    // What the program promises, whatever the box's own idea of it: ink 3 pixels clear of the
    // frame.
    const QRectF promised = QRectF(painted.box().contentsRect()).adjusted(3, 3, -3, -3);
    const QRectF space(promised.topLeft() * ratio, promised.size() * ratio);

    QStringList faults;
    for (const QString& text : everyText()) {
        const QImage image = painted.showing(text);
        const QString found = placementFault(inkPixels(image, painted.empty()), space, ratio);
        if (!found.isEmpty())
            faults << QStringLiteral("%1 at %2 pt: %3")
                          .arg(text)
                          .arg(painted.box().font().pointSizeF())
                          .arg(found);
    }
    const QString among = QStringLiteral("%1 texts, among them: %2")
                              .arg(faults.size())
                              .arg(faults.mid(0, 5).join(QStringLiteral("; ")));
    QVERIFY2(faults.isEmpty(), qPrintable(among));
}

void TestResultBox::negativeNumbersReadMinusFirst_data()
{
    everyTextSitsCentredClearOfTheFrame_data();
}

// Painted, a negative number reads as written: its leftmost part is the minus, a low bar, and
// its rightmost a digit, in a right-to-left application too.
void TestResultBox::negativeNumbersReadMinusFirst()
{
    QFETCH(QFont, font);
    QFETCH(qreal, ratio);

    PaintedBox painted(font, ratio);
    const QRect inside(QPoint(2, 2) * ratio, (painted.box().size() - QSize(4, 4)) * ratio);
    for (const QString text : { "-4", "-98", "-50" }) {
        const QList<int> heights = partHeights(inside, painted.showing(text), painted.empty());
        QVERIFY2(heights.size() >= 2, qPrintable(text));
        const QString parts = QStringLiteral("%1 paints parts %2 to %3 high, from the left")
                                  .arg(text)
                                  .arg(heights.first())
                                  .arg(heights.last());
        QVERIFY2(heights.first() * 3 < heights.last(), qPrintable(parts));
    }
}

void TestResultBox::aRowsSizeFitsItsBoundsWidestNumber_data()
{
    QTest::addColumn<int>("bound");

    // A power of ten is its bound's one number with a digit more than the rest.
    for (const int bound : { 10, 100, 1000, 10000 })
        QTest::addRow("%d", bound) << bound;
    QTest::newRow("-99") << -99;
    // Its lowest number, -10, is its only one of two digits.
    QTest::newRow("-11") << -11;
}

// The size a row fits for a bound, the one it shows every draw of the bound at, keeps every number
// the bound can draw whole and in the middle of its box: its widest too, as the box paints it.
void TestResultBox::aRowsSizeFitsItsBoundsWidestNumber()
{
    QFETCH(int, bound);

    QWidget window;
    std::array<ResultBox*, Plivarn::drawSize> boxes {};
    for (ResultBox*& box : boxes) {
        box = new ResultBox(&window);
        box->resize(60, 67);
    }
    ResultRow row(boxes);
    ResultBox& box = *boxes.front();
    const QImage empty = rendered(box, 1);
    box.setFont(row.fontForBound(std::int16_t(bound)));
    const QRectF space = QRectF(box.contentsRect()).adjusted(3, 3, -3, -3);
    const DrawableRange range = drawableRange(bound);
    QStringList faults;
    for (const int number : { range.lowest, range.lowest + 1, range.highest - 1, range.highest }) {
        box.setText(QString::number(number));
        const QString found = placementFault(inkPixels(rendered(box, 1), empty), space, 1);
        if (!found.isEmpty())
            faults << QStringLiteral("%1: %2").arg(number).arg(found);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestResultBox)
#include "tst_resultbox.moc"
