#include "drawablerange.h"
#include "formfixture.h"
#include "inkmeasure.h"
#include "resultbox.h"
#include "resultrow.h"

#include <QHash>
#include <QTranslator>
#include <memory>
#include <set>
#include <vector>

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
    void everyNumberFitsWhateverTheDesktopFont_data();
    void everyNumberFitsWhateverTheDesktopFont();
    void theWindowPaintsBeforeAnyFitting();
    void aTypedBoundIsFittedAhead_data();
    void aTypedBoundIsFittedAhead();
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

void TestDraws::everyNumberFitsWhateverTheDesktopFont_data()
{
    QTest::addColumn<QFont>("desktopFont");

    const auto desktop = [](const auto& change) {
        QFont font(QStringLiteral("DejaVu Sans"), 9);
        change(font);
        return font;
    };
    QTest::newRow("letter spacing 160 %")
        << desktop([](QFont& f) { f.setLetterSpacing(QFont::PercentageSpacing, 160); });
    QTest::newRow("letter spacing 100 %, set")
        << desktop([](QFont& f) { f.setLetterSpacing(QFont::PercentageSpacing, 100); });
    QTest::newRow("letter spacing 6 pixels")
        << desktop([](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 6); });
    QTest::newRow("word spacing") << desktop([](QFont& f) { f.setWordSpacing(20); });
    QTest::newRow("stretched") << desktop([](QFont& f) { f.setStretch(QFont::UltraExpanded); });
    QTest::newRow("condensed") << desktop([](QFont& f) { f.setStretch(QFont::UltraCondensed); });
    QTest::newRow("small capitals")
        << desktop([](QFont& f) { f.setCapitalization(QFont::SmallCaps); });
    QTest::newRow("no hinting") << desktop(
        [](QFont& f) { f.setHintingPreference(QFont::PreferNoHinting); });
    QTest::newRow("full hinting") << desktop(
        [](QFont& f) { f.setHintingPreference(QFont::PreferFullHinting); });
    QTest::newRow("black") << desktop([](QFont& f) { f.setWeight(QFont::Black); });
    QTest::newRow("no kerning") << desktop([](QFont& f) { f.setKerning(false); });
    QTest::newRow("not smoothed") << desktop(
        [](QFont& f) { f.setStyleStrategy(QFont::NoAntialias); });
    QTest::newRow("fixed pitch") << desktop([](QFont& f) { f.setFixedPitch(true); });
}

// Whatever the desktop's font sets, a bound's size is fitted for the very font the boxes paint:
// every number of the bound fits, as painted, and the boxes' font is the window's own.
void TestDraws::everyNumberFitsWhateverTheDesktopFont()
{
    QFETCH(QFont, desktopFont);

    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QApplication::setFont(desktopFont);
    QVERIFY(useForm(std::make_unique<Form1>()));
    clickWithBound(QStringLiteral("999"));
    const auto* label1 = qobject_cast<const ResultBox*>(box("Label1"));
    QFont expected = ResultBox::numberFont();
    expected.setPointSizeF(label1->font().pointSizeF());
    QCOMPARE(label1->font(), expected);
    const QSizeF space = label1->inkSpace().size();
    QStringList overflowing;
    for (int number = 1; number <= 999; ++number) {
        const QRectF ink
            = inkRect(label1->font(), QString::number(number), label1, label1->devicePixelRatio());
        if (ink.width() > space.width() || ink.height() > space.height())
            overflowing << QString::number(number);
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.mid(0, 10).join(u' ')));
}

// The first frame is the window's, whole, as a bare window's would be: the preset bound's size
// is fitted only once it is painted, and then long before a click.
void TestDraws::theWindowPaintsBeforeAnyFitting()
{
    m_form = std::make_unique<Form1>();
    const auto* row = m_form->findChild<ResultRow*>();
    QVERIFY(row);
    // The first frame is the form's paint and each of its controls' after it.
    QList<QWidget*> painted = m_form->findChildren<QWidget*>();
    painted.removeIf([&](const QWidget* widget) { return !widget->isVisibleTo(m_form.get()); });
    painted << m_form.get();
    QHash<const QWidget*, qsizetype> measuredAtFirstPaint;
    std::vector<std::unique_ptr<EventRecorder>> paints;
    for (QWidget* widget : painted)
        paints.push_back(std::make_unique<EventRecorder>(widget, QEvent::Paint, [&, widget] {
            if (!measuredAtFirstPaint.contains(widget))
                measuredAtFirstPaint.insert(widget, row->inks().measuredCount());
        }));
    QCoreApplication::processEvents();
    QCOMPARE(row->inks().measuredCount(), 0);
    QVERIFY(!row->isPreparing());

    QVERIFY(useForm(std::move(m_form)));
    QTRY_COMPARE(measuredAtFirstPaint.size(), painted.size());
    for (const QWidget* widget : painted)
        QVERIFY2(measuredAtFirstPaint.value(widget) == 0, qPrintable(widget->objectName()));
    QTRY_VERIFY(row->inks().measuredCount() > 0 && !row->isPreparing());
    const qsizetype fitted = row->inks().measuredCount();
    clickWithBound(expectedText(u"presetBound"_s));
    QCOMPARE(row->inks().measuredCount(), fitted);
}

void TestDraws::aTypedBoundIsFittedAhead_data()
{
    QTest::addColumn<QStringList>("typed"); // bounds, one typed over the other at once

    QTest::newRow("999") << QStringList { "999" };
    QTest::newRow("-99") << QStringList { "-99" };
    QTest::newRow("998 over 999") << QStringList { "999", "998" };
    QTest::newRow("45 again, over 999") << QStringList { "999", "45" };
}

// A bound typed is fitted while the window is idle, the last typed in place of one still being
// fitted; the fitting stops once its size is kept, and the click measures nothing.
void TestDraws::aTypedBoundIsFittedAhead()
{
    QFETCH(QStringList, typed);

    const auto* row = m_form->findChild<ResultRow*>();
    QVERIFY(row);
    QTRY_VERIFY(!row->isPreparing()); // the preset bound
    auto* text = control<QLineEdit>("Text1");
    for (const QString& bound : typed) {
        text->selectAll();
        QTest::keyClicks(text, bound);
    }
    QTRY_VERIFY(!row->isPreparing());
    const qsizetype fitted = row->inks().measuredCount();
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(shownNumbers().size(), 6);
    QVERIFY(!shownNumbers().contains(QString()));
    QCOMPARE(row->inks().measuredCount(), fitted);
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
