/*
 * Tests the draw of six different numbers, from scripted fractions where the exact sequence
 * matters and from seeded generators where many draws are wanted. A plain redraw loop serves as
 * the reference: drawSixDistinct must give the same numbers in the same order, though it may take
 * fewer fractions. Further tests cover refused bounds, the path from text through reseeding to
 * numbers and their texts, and the list of numbers a bound can give. The scripts count fractions
 * and reseeds, which shows what a call used up as well as what it returned.
 */
#include "generator.h"
#include "scriptedfractions.h"
#include "sixdraw.h"

#include <QTest>
#include <algorithm>

using namespace Plivarn;

// These declarations let the types serve as columns of the test tables, which hold their cells as
// QVariant.
Q_DECLARE_METATYPE(Plivarn::DrawErrorKind)
Q_DECLARE_METATYPE(Plivarn::SixNumbers)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The draw as the plain redraw loop, without taking the last value left at once: what
// drawSixDistinct must match number for number.
template <FractionSource Source> SixNumbers referenceDraw(Source& source, std::int16_t bound)
{
    SixNumbers numbers {};
    for (std::size_t count = 0; count < drawSize; ++count) {
        // Only the numbers already accepted are searched. The unfilled places hold 0, which is a
        // real number for a bound such as -5, and the place being drawn would always match itself.
        const auto accepted = std::span(numbers).first(count);
        // The loop ends only when a new number comes up. With a generator and a bound of fewer
        // than six values it would run for ever, so callers must keep to bounds from 6 up or from
        // -5 down.
        do {
            numbers[count] = narrowToInt16(GetRandomInteger(source, 1, bound));
        } while (std::ranges::find(accepted, numbers[count]) != accepted.end());
    }
    return numbers;
}

// Works on its own copy, so the caller's numbers keep their draw order.
SixNumbers sorted(SixNumbers numbers)
{
    std::ranges::sort(numbers);
    return numbers;
}

bool allDistinct(const SixNumbers& numbers)
{
    const SixNumbers inOrder = sorted(numbers);
    return std::ranges::adjacent_find(inOrder) == inOrder.end();
}

} // namespace

class TestSixDraw : public QObject {
    Q_OBJECT

private slots:
    void repeatedDrawReplacesOnlyTheNumberBeingDrawn();
    void drawsSixDistinctNumbersInRange_data();
    void drawsSixDistinctNumbersInRange();
    void smallestBoundsGiveEveryValue_data();
    void smallestBoundsGiveEveryValue();
    void lastValueLeftIsTakenAtOnce_data();
    void lastValueLeftIsTakenAtOnce();
    void lastValueLeftMatchesTheFullLoop_data();
    void lastValueLeftMatchesTheFullLoop();
    void boundsWithFewerThanSixValuesAreRefused();
    void drawFromTextReseedsThenDraws();
    void drawFromTextFailsBeforeDrawing_data();
    void drawFromTextFailsBeforeDrawing();
    void possibleNumbersAreWhatABoundCanDraw_data();
    void possibleNumbersAreWhatABoundCanDraw();
};

void TestSixDraw::repeatedDrawReplacesOnlyTheNumberBeingDrawn()
{
    // 7 and 12 come up again while later numbers are drawn; each repeat costs one more draw of
    // the current number only, and the result keeps draw order.
    ScriptedFractions source(fractionsFor({ 7, 7, 12, 7, 12, 30, 1, 30, 45, 2 }, 45));
    QCOMPARE(drawSixDistinct(source, 45), (SixNumbers { 7, 12, 30, 1, 45, 2 }));
    // Six fractions are accepted, for 7, 12, 30, 1, 45 and 2, and four are spent on repeats: 7
    // once, then 7 and 12, then 30.
    QCOMPARE(source.consumed(), 10u);
}

void TestSixDraw::drawsSixDistinctNumbersInRange_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    QTest::newRow("preset 45") << 45 << 1 << 45;
    QTest::newRow("64") << 64 << 1 << 64;
    QTest::newRow("65") << 65 << 1 << 65;
    QTest::newRow("999") << 999 << 1 << 999;
    QTest::newRow("largest") << 32767 << 1 << 32767;
    // Below 1 the range runs from just above the bound up to 1, so -6 gives the seven numbers
    // -5..1.
    QTest::newRow("-6") << -6 << -5 << 1;
    QTest::newRow("-63") << -63 << -62 << 1;
    QTest::newRow("-64") << -64 << -63 << 1;
    QTest::newRow("smallest") << -32768 << -32767 << 1;
}

void TestSixDraw::drawsSixDistinctNumbersInRange()
{
    QFETCH(int, bound);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    // The offset keeps the seed positive for every row, 7232 for the bound -32768, and gives each
    // bound its own repeatable sequence.
    Generator generator(static_cast<std::uint64_t>(bound + 40000));
    for (int run = 0; run < 10'000; ++run) {
        const SixNumbers numbers = drawSixDistinct(generator, static_cast<std::int16_t>(bound));
        QVERIFY(allDistinct(numbers));
        QVERIFY(std::ranges::all_of(numbers, [&](int n) { return n >= lowest && n <= highest; }));
    }
}

void TestSixDraw::smallestBoundsGiveEveryValue_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<SixNumbers>("values");

    // Both bounds allow exactly six numbers, so a draw must hold them all and only its order can
    // vary.
    QTest::newRow("6") << 6 << SixNumbers { 1, 2, 3, 4, 5, 6 };
    QTest::newRow("-5") << -5 << SixNumbers { -4, -3, -2, -1, 0, 1 };
}

void TestSixDraw::smallestBoundsGiveEveryValue()
{
    QFETCH(int, bound);
    QFETCH(SixNumbers, values);

    Generator generator(static_cast<std::uint64_t>(bound + 100));
    for (int run = 0; run < 3; ++run)
        QCOMPARE(sorted(drawSixDistinct(generator, static_cast<std::int16_t>(bound))), values);
}

void TestSixDraw::lastValueLeftIsTakenAtOnce_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<std::vector<int>>("values"); // what the full loop draws, in order
    QTest::addColumn<SixNumbers>("expected");
    QTest::addColumn<int>("fractionsTaken");

    // After 1, 2, 3, 4, 5 only 6 is left. The full loop goes through eight more fractions to reach
    // it, thirteen in all, while the shortcut stops at five.
    QTest::newRow("6, last value after many redraws")
        << 6 << std::vector { 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 6 }
        << SixNumbers { 1, 2, 3, 4, 5, 6 } << 5;
    QTest::newRow("6, highest value drawn first")
        << 6 << std::vector { 6, 1, 2, 3, 4, 1, 6, 5 } << SixNumbers { 6, 1, 2, 3, 4, 5 } << 5;
    // Repeats before the fifth number still cost a fraction each: 3, 1, 6, 2 and 4 are accepted
    // within eight fractions, three of which are repeats.
    QTest::newRow("6, repeats before the fifth number")
        << 6 << std::vector { 3, 3, 1, 3, 6, 2, 2, 4, 4, 5 } << SixNumbers { 3, 1, 6, 2, 4, 5 }
        << 8;
    QTest::newRow("6, last value right after the fifth")
        << 6 << std::vector { 2, 4, 6, 1, 3, 5 } << SixNumbers { 2, 4, 6, 1, 3, 5 } << 5;
    // For a bound below 1 the value 1 needs a fraction of exactly 0, so it is the value a full
    // loop waits longest for. Here five numbers are found after six fractions, and 1 follows
    // without one.
    QTest::newRow("-5, 1 left to the end") << -5 << std::vector { -4, 0, -4, -1, -3, -2, -2, 0, 1 }
                                           << SixNumbers { -4, 0, -1, -3, -2, 1 } << 6;
    QTest::newRow("-5, 1 drawn first") << -5 << std::vector { 1, -4, -3, -2, -1, 1, -4, 0 }
                                       << SixNumbers { 1, -4, -3, -2, -1, 0 } << 5;
}

void TestSixDraw::lastValueLeftIsTakenAtOnce()
{
    QFETCH(int, bound);
    QFETCH(std::vector<int>, values);
    QFETCH(SixNumbers, expected);
    QFETCH(int, fractionsTaken);

    ScriptedFractions full(fractionsFor(values, bound));
    QCOMPARE(referenceDraw(full, static_cast<std::int16_t>(bound)), expected);
    // Confirms the row itself: the reference loop must need the whole script, no less, for the
    // saving measured below to mean anything.
    QCOMPARE(full.consumed(), values.size());

    // A second source with the same script, since the first one is used up and its count belongs
    // to the full loop.
    ScriptedFractions source(fractionsFor(values, bound));
    QCOMPARE(drawSixDistinct(source, static_cast<std::int16_t>(bound)), expected);
    QCOMPARE(source.consumed(), std::size_t(fractionsTaken));
}

void TestSixDraw::lastValueLeftMatchesTheFullLoop_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("seeds");

    QTest::newRow("6") << 6 << 2000;
    QTest::newRow("-5") << -5 << 4; // the full loop takes some 2^24 fractions a draw
    QTest::newRow("7") << 7 << 2000; // never fewer than two values left
}

void TestSixDraw::lastValueLeftMatchesTheFullLoop()
{
    QFETCH(int, bound);
    QFETCH(int, seeds);

    for (int seed = 0; seed < seeds; ++seed) {
        Generator shortcut(static_cast<std::uint64_t>(seed));
        // The copy must be taken before either draw, so that both start from the same state.
        // Afterwards the two may stand at different places, as the shortcut can take fewer
        // fractions; that is why each seed gets a new pair.
        Generator full = shortcut;
        QCOMPARE(drawSixDistinct(shortcut, static_cast<std::int16_t>(bound)),
            referenceDraw(full, static_cast<std::int16_t>(bound)));
    }
}

void TestSixDraw::boundsWithFewerThanSixValuesAreRefused()
{
    for (int bound = -4; bound <= 5; ++bound) {
        ScriptedFractions source; // any draw would run past its empty script
        try {
            drawSixDistinct(source, static_cast<std::int16_t>(bound));
            QFAIL(qPrintable(QStringLiteral("bound %1 was drawn").arg(bound)));
        } catch (const DrawError& error) {
            QCOMPARE(error.kind(), DrawErrorKind::TooFewValues);
        }
    }
}

void TestSixDraw::drawFromTextReseedsThenDraws()
{
    // The first six fractions give -4, 0, a repeated 0, 1, -1 and -3. That leaves only -2, so the
    // last two entries are needed only by a draw that keeps looping.
    ScriptedFractions source(fractionsFor({ -4, 0, 0, 1, -1, -3, -4, -2 }, -5));
    const DrawResult result = drawFromText(source, "-5");
    QCOMPARE(source.reseeds(), 1);
    QCOMPARE(result.numbers, (SixNumbers { -4, 0, 1, -1, -3, -2 }));
    // The texts must stand in draw order, each matching the number at the same index.
    const std::array<std::string, drawSize> texts { "-4", "0", "1", "-1", "-3", "-2" };
    QCOMPARE(result.texts, texts);
}

void TestSixDraw::drawFromTextFailsBeforeDrawing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<DrawErrorKind>("kind");

    QTest::newRow("empty") << QByteArray("") << DrawErrorKind::TypeMismatch;
    QTest::newRow("letters") << QByteArray("abc") << DrawErrorKind::TypeMismatch;
    QTest::newRow("out of range") << QByteArray("40000") << DrawErrorKind::Overflow;
    QTest::newRow("too few values") << QByteArray("3") << DrawErrorKind::TooFewValues;
}

void TestSixDraw::drawFromTextFailsBeforeDrawing()
{
    QFETCH(QByteArray, text);
    QFETCH(DrawErrorKind, kind);

    ScriptedFractions source;
    try {
        drawFromText(source, text.toStdString());
        QFAIL("the text was drawn from");
    } catch (const DrawError& error) {
        QCOMPARE(error.kind(), kind);
    }
    // Even text that is refused costs one reseed, but no fraction. Moving the reseed behind the
    // checks would change this count to 0.
    QCOMPARE(source.reseeds(), 1);
    QCOMPARE(source.consumed(), 0u);
}

void TestSixDraw::possibleNumbersAreWhatABoundCanDraw_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    // Int((bound - 1 + 1) * r + 1) for 0 <= r < 1: 1 to the bound, or from just above it to 1.
    QTest::newRow("45") << 45 << 1 << 45;
    QTest::newRow("999") << 999 << 1 << 999;
    QTest::newRow("1") << 1 << 1 << 1;
    // The span is 0, so every fraction gives Int(0 * r + 1) = 1. The list is defined even for
    // bounds such as 0 and 1 that the draw itself refuses.
    QTest::newRow("0") << 0 << 1 << 1;
    QTest::newRow("-5") << -5 << -4 << 1;
    QTest::newRow("-99, whose lowest is its widest") << -99 << -98 << 1;
    QTest::newRow("-32768") << -32768 << -32767 << 1;
    QTest::newRow("32767") << 32767 << 1 << 32767;
}

void TestSixDraw::possibleNumbersAreWhatABoundCanDraw()
{
    QFETCH(int, bound);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    std::vector<std::string> expected;
    for (int number = lowest; number <= highest; ++number)
        expected.push_back(std::to_string(number));
    // Compares the whole list, so its length and its ascending order count too: -5 must give "-4",
    // "-3", "-2", "-1", "0", "1".
    QVERIFY(possibleNumberTexts(std::int16_t(bound)) == expected);
}

QTEST_APPLESS_MAIN(TestSixDraw)
#include "tst_sixdraw.moc"
