#include "drawablerange.h"
#include "inkmeasure.h"
#include "resultbox.h"
#include "resultrow.h"
#include "startup.h"

#include <QScreen>
#include <QTest>
#include <array>
#include <memory>

// The row's fitting of a bound's size ahead of the click: what it fits, when it stops, what a
// slice of idle time does with its deadline, and which screen a size is kept for. Judged by
// what the row measures, never by a clock. Run offscreen with two screens of one pixel ratio at
// two resolutions (tests/window/resolutions.json), which Qt keeps apart with its high-DPI
// scaling off, as where a desktop sets the font resolution alone.
class TestResultRow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aPreparedSizeIsTheOneAClickUses_data();
    void aPreparedSizeIsTheOneAClickUses();
    void preparingStopsOnceTheSizeIsKept();
    void aSliceStopsAtItsDeadline();
    void aSizeIsKeptForTheResolutionItWasFittedAt();

private:
    std::unique_ptr<QWidget> m_window;
    std::array<ResultBox*, Plivarn::drawSize> m_boxes {};
    std::unique_ptr<ResultRow> m_row;
};

void TestResultRow::initTestCase()
{
    prepareApplication(*qApp);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->devicePixelRatio(), screens[1]->devicePixelRatio());
    QVERIFY(screens[0]->logicalDotsPerInchY() != screens[1]->logicalDotsPerInchY());
}

void TestResultRow::init()
{
    m_window = std::make_unique<QWidget>();
    for (ResultBox*& box : m_boxes) {
        box = new ResultBox(m_window.get());
        box->resize(60, 67);
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_row = std::make_unique<ResultRow>(m_boxes);
}

void TestResultRow::cleanup()
{
    m_row.reset();
    m_window.reset();
}

void TestResultRow::aPreparedSizeIsTheOneAClickUses_data()
{
    QTest::addColumn<QList<int>>("prepared"); // one after the other, at once
    QTest::addColumn<int>("clicked");

    QTest::newRow("999") << QList { 999 } << 999;
    QTest::newRow("the last of three") << QList { 999, 99, 998 } << 998;
    QTest::newRow("a bound too small, then 45") << QList { 3, 45 } << 45;
}

// The bound prepared last is the one fitted, whatever was being fitted before it; a click with
// it then measures nothing.
void TestResultRow::aPreparedSizeIsTheOneAClickUses()
{
    QFETCH(QList<int>, prepared);
    QFETCH(int, clicked);

    for (const int bound : prepared)
        m_row->prepare(std::int16_t(bound));
    QTRY_VERIFY(!m_row->isPreparing());
    const qsizetype measured = m_row->inks().measuredCount();
    QVERIFY(measured > 0);
    m_row->fontForBound(std::int16_t(clicked));
    QCOMPARE(m_row->inks().measuredCount(), measured);
}

// Once a bound's size is kept the row stops: it keeps no core busy, whether it fitted the size
// itself, a click did, or the bound is prepared again.
void TestResultRow::preparingStopsOnceTheSizeIsKept()
{
    m_row->prepare(45);
    QTRY_VERIFY(!m_row->isPreparing());
    m_row->prepare(45);
    QTRY_VERIFY(!m_row->isPreparing());

    m_row->fontForBound(999);
    const qsizetype measured = m_row->inks().measuredCount();
    m_row->prepare(999);
    QTRY_VERIFY(!m_row->isPreparing());
    QCOMPARE(m_row->inks().measuredCount(), measured);

    // Nothing to fit for a bound that draws nothing.
    m_row->prepare(3);
    QVERIFY(!m_row->isPreparing());
}

// A slice measures until the deadline it is given, and no longer, but for the one ink that
// every slice measures so that the fitting gets on; the size it did not finish stays to be
// fitted, and the inks it measured are kept for the next.
void TestResultRow::aSliceStopsAtItsDeadline()
{
    m_row->prepare(999);
    for (int slice = 1; slice <= 3; ++slice) {
        QVERIFY(!m_row->fitSlice(QDeadlineTimer(0)));
        QCOMPARE(m_row->inks().measuredCount(), slice);
        QVERIFY(m_row->isPreparing());
    }
    QVERIFY(m_row->fitSlice(QDeadlineTimer(QDeadlineTimer::Forever)));
    QVERIFY(!m_row->isPreparing());
    const qsizetype measured = m_row->inks().measuredCount();
    m_row->fontForBound(999);
    QCOMPARE(m_row->inks().measuredCount(), measured);
}

// Points become more pixels at a higher resolution: a bound's size fitted on one screen is not
// the one for a screen of the same ratio at another resolution, where every number must fit too.
void TestResultRow::aSizeIsKeptForTheResolutionItWasFittedAt()
{
    QScreen* first = m_window->screen();
    const QFont atFirst = m_row->fontForBound(999);
    QScreen* second = QGuiApplication::screens().first() == first ? QGuiApplication::screens()[1]
                                                                  : QGuiApplication::screens()[0];
    m_window->setScreen(second);
    m_window->move(second->geometry().topLeft() + QPoint(50, 50));
    QTRY_COMPARE(m_boxes.front()->logicalDpiY(), qRound(second->logicalDotsPerInchY()));
    const QFont atSecond = m_row->fontForBound(999);
    const QString sizes
        = QStringLiteral("%1 points, then %2")
              .arg(QString::number(atFirst.pointSizeF()), QString::number(atSecond.pointSizeF()));
    QVERIFY2((atSecond.pointSizeF() < atFirst.pointSizeF())
            == (second->logicalDotsPerInchY() > first->logicalDotsPerInchY()),
        qPrintable(sizes));
    const ResultBox& box = *m_boxes.front();
    const QSizeF space = box.inkSpace().size();
    for (int number = 1; number <= 999; ++number) {
        const QRectF ink = inkRect(atSecond, QString::number(number), &box, 1);
        QVERIFY2(ink.width() <= space.width() && ink.height() <= space.height(),
            qPrintable(QString::number(number)));
    }
}

QTEST_MAIN(TestResultRow)
#include "tst_resultrow.moc"
