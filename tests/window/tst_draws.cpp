#include "drawablerange.h"
#include "formfixture.h"
#include "inkmeasure.h"
#include "resultbox.h"

#include <QTranslator>
#include <set>

Q_DECLARE_METATYPE(std::vector<int>)

using namespace Qt::StringLiterals;

// What a click shows: six distinct numbers of the bound in draw order, at one size for the
// bound, whole in their boxes; and the messages of a bound that cannot be drawn from.
class TestDraws : public FormFixture {
    Q_OBJECT

private slots:
    void drawsDifferFromClickToClickAndWindowToWindow();
    void clickDrawsSixDistinctNumbers_data();
    void clickDrawsSixDistinctNumbers();
    void boxesShowTheNumbersInDrawOrder_data();
    void boxesShowTheNumbersInDrawOrder();
    void aBoundKeepsOneSize_data();
    void aBoundKeepsOneSize();
    void everyNumberShowsWhole_data();
    void everyNumberShowsWhole();
    void anUnexpectedFailureSaysSoAndTheProgramGoesOn();
    void messagesSayOkInHebrewWithoutQtsTranslation();
    void badBoundKeepsTheNumbersAndSaysWhy_data();
    void badBoundKeepsTheNumbersAndSaysWhy();
};

// The program's own draws: a new one every click, and another in every window, as in every run,
// from the system's entropy. Two draws of six from 1..45 are equal by chance once in 5.8e9.
void TestDraws::drawsDifferFromClickToClickAndWindowToWindow()
{
    clickWithBound(QStringLiteral("45"));
    const QStringList first = shownNumbers();
    clickWithBound(QStringLiteral("45"));
    QVERIFY2(shownNumbers() != first, qPrintable(first.join(u' ')));

    QVERIFY(useForm(std::make_unique<Form1>()));
    clickWithBound(QStringLiteral("45"));
    QVERIFY2(shownNumbers() != first, qPrintable(first.join(u' ')));
}

void TestDraws::clickDrawsSixDistinctNumbers_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    QTest::newRow("preset 45") << "45" << 1 << 45;
    QTest::newRow("6") << "6" << 1 << 6;
    QTest::newRow("-5") << "-5" << -4 << 1;
    QTest::newRow("999") << "999" << 1 << 999;
}

void TestDraws::clickDrawsSixDistinctNumbers()
{
    QFETCH(QString, bound);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    for (int click = 0; click < 3; ++click) {
        clickWithBound(bound);
        std::set<int> numbers;
        for (const QString& text : shownNumbers()) {
            bool isNumber = false;
            const int number = text.toInt(&isNumber);
            QVERIFY2(isNumber, qPrintable(text));
            QVERIFY2(number >= lowest && number <= highest, qPrintable(text));
            numbers.insert(number);
        }
        QCOMPARE(numbers.size(), 6u);
        if (highest - lowest + 1 == 6)
            QCOMPARE(*numbers.begin(), lowest);
    }
}

void TestDraws::boxesShowTheNumbersInDrawOrder_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<std::vector<int>>("drawn"); // what the script draws, repeats included
    QTest::addColumn<QStringList>("shown"); // Label1 to Label6

    QTest::newRow("45, with repeats") << 45 << std::vector { 7, 7, 12, 30, 1, 30, 45, 2 }
                                      << QStringList { "7", "12", "30", "1", "45", "2" };
    QTest::newRow("45, falling") << 45 << std::vector { 45, 40, 33, 20, 9, 1 }
                                 << QStringList { "45", "40", "33", "20", "9", "1" };
    QTest::newRow("-5, the last value left") << -5 << std::vector { 0, -4, -1, -3, -2 }
                                             << QStringList { "0", "-4", "-1", "-3", "-2", "1" };
}

// Label1, the leftmost box, shows the first number drawn, and Label6 the sixth: neither sorted
// nor filled from the right.
void TestDraws::boxesShowTheNumbersInDrawOrder()
{
    QFETCH(int, bound);
    QFETCH(std::vector<int>, drawn);
    QFETCH(QStringList, shown);

    QVERIFY(useForm(scriptedForm(drawn, bound)));
    clickWithBound(QString::number(bound));
    QCOMPARE(shownNumbers(), shown);
}

void TestDraws::aBoundKeepsOneSize_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<std::vector<int>>("firstDraw");
    QTest::addColumn<std::vector<int>>("secondDraw");

    QTest::newRow("three digits") << 999 << std::vector { 1, 2, 3, 4, 5, 6 }
                                  << std::vector { 111, 808, 232, 400, 777, 960 };
    QTest::newRow("negative") << -98 << std::vector { -97, -1, 0, -50, -8, -88 }
                              << std::vector { -1, -2, -3, -4, -5, -6 };
    // Its lowest number, -10, is its only one of two digits.
    QTest::newRow("negative, lowest widest")
        << -11 << std::vector { -9, -1, 0, -5, -8, -2 } << std::vector { -10, -3, -4, -6, -7, 1 };
    QTest::newRow("two digits") << 45 << std::vector { 1, 45, 23, 40, 7, 44 }
                                << std::vector { 11, 12, 13, 14, 15, 16 };
    QTest::newRow("one digit") << 9 << std::vector { 1, 2, 3, 4, 5, 6 }
                               << std::vector { 9, 8, 7, 6, 5, 4 };
}

// Every draw of a bound shows its numbers at one size, the largest at which every number the
// bound can draw fits the box: the row keeps its size from click to click.
void TestDraws::aBoundKeepsOneSize()
{
    QFETCH(int, bound);
    QFETCH(std::vector<int>, firstDraw);
    QFETCH(std::vector<int>, secondDraw);

    std::vector<int> both = firstDraw;
    both.insert(both.end(), secondDraw.begin(), secondDraw.end());
    QVERIFY(useForm(scriptedForm(both, bound)));
    clickWithBound(QString::number(bound));
    const QFont font = box("Label1")->font();
    clickWithBound(QString::number(bound));
    for (const QString& name : resultBoxNames)
        QCOMPARE(box(name)->font(), font);

    const auto* label1 = qobject_cast<ResultBox*>(box("Label1"));
    const QSizeF space = label1->inkSpace().size();
    const qreal scale = label1->devicePixelRatio();
    const auto fits = [&](const QFont& font, int number) {
        const QRectF ink = inkRect(font, QString::number(number), label1, scale);
        return ink.width() <= space.width() && ink.height() <= space.height();
    };
    const DrawableRange range = drawableRange(bound);
    for (int number = range.lowest; number <= range.highest; ++number)
        QVERIFY2(fits(font, number), qPrintable(QString::number(number)));
    if (font.pointSizeF() < 48) {
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() + 0.25);
        bool allFit = true;
        for (int number = range.lowest; number <= range.highest && allFit; ++number)
            allFit = fits(larger, number);
        QVERIFY2(!allFit, "a quarter point larger fits as well");
    }
}

void TestDraws::everyNumberShowsWhole_data()
{
    QTest::addColumn<QString>("bound");

    QTest::newRow("two characters") << "99";
    QTest::newRow("three digits") << "999";
    QTest::newRow("minus and two digits") << "-98";
}

void TestDraws::everyNumberShowsWhole()
{
    QFETCH(QString, bound);

    for (int click = 0; click < 10; ++click) {
        clickWithBound(bound);
        for (const QString& name : resultBoxNames) {
            const QLabel* label = box(name);
            const auto* resultBox = qobject_cast<const ResultBox*>(label);
            const QRectF ink
                = inkRect(label->font(), label->text(), label, label->devicePixelRatio());
            QVERIFY2(ink.width() <= resultBox->inkSpace().width(), qPrintable(label->text()));
            QVERIFY2(ink.height() <= resultBox->inkSpace().height(), qPrintable(label->text()));
        }
    }
}

void TestDraws::anUnexpectedFailureSaysSoAndTheProgramGoesOn()
{
    // The script runs out after two fractions: a failure no bound explains.
    QVERIFY(useForm(scriptedForm({ 3, 4 }, 45)));
    COMPARE_TEXT(clickExpectingMessage(QStringLiteral("45")), expectedText(u"unexpectedMessage"_s));
    QCOMPARE(shownNumbers(), QStringList(6, QString()));
    QVERIFY(m_form->isVisible());
}

// The message's button says "אישור" of itself: Qt's Hebrew translation, which would say the same,
// is only recommended on Linux, and Windows has none.
void TestDraws::messagesSayOkInHebrewWithoutQtsTranslation()
{
    const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
    for (QTranslator* translator : translators)
        QCoreApplication::removeTranslator(translator);
    // The change of language reaches the widgets now, not in the box's own event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const auto restore = qScopeGuard([&] {
        for (QTranslator* translator : translators)
            QCoreApplication::installTranslator(translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    });
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), u"OK"_s);
    // clickClosingMessage compares the button's text.
    QVERIFY(!clickExpectingMessage(QStringLiteral("abc")).isEmpty());
}

void TestDraws::badBoundKeepsTheNumbersAndSaysWhy_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("reason");

    const QString notWhole = expectedText(u"notWholeMessage"_s);
    QTest::newRow("empty") << "" << notWhole;
    QTest::newRow("letters") << "abc" << notWhole;
    QTest::newRow("too few numbers") << "3" << expectedText(u"tooFewValuesMessage"_s);
}

void TestDraws::badBoundKeepsTheNumbersAndSaysWhy()
{
    QFETCH(QString, bound);
    QFETCH(QString, reason);

    clickWithBound(QStringLiteral("45"));
    const QStringList before = shownNumbers();

    COMPARE_TEXT(clickExpectingMessage(bound), reason);
    QCOMPARE(shownNumbers(), before);
    QCOMPARE(control<QLineEdit>("Text1")->text(), bound);
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("Text1"));
    QCOMPARE(control<QLineEdit>("Text1")->selectedText(), bound);

    // The program goes on: the next good bound draws again.
    QCOMPARE(clickExpectingMessage(QStringLiteral("6")), QString());
    QVERIFY(!shownNumbers().contains(QString()));
}

QTEST_MAIN(TestDraws)
#include "tst_draws.moc"
