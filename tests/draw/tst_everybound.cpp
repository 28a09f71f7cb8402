/*
 * Sweeps the whole 16-bit range of bounds with one generator that runs on from bound to bound,
 * from a fixed seed so that a failure can be repeated. A bound must either be refused with
 * TooFewValues or give six numbers that pass a range check worked out apart from the draw.
 */
#include "drawablerange.h"
#include "generator.h"
#include "sixdraw.h"

#include <QTest>
#include <algorithm>
#include <limits>

using namespace Plivarn;

class TestEveryBound : public QObject {
    Q_OBJECT

private slots:
    void drawsOrRefusesEverySixteenBitBound();
};

// One draw for each bound from -32768 to 32767: refused for -4..5, where fewer than six
// numbers can come up; otherwise six different numbers within what the bound allows.
void TestEveryBound::drawsOrRefusesEverySixteenBitBound()
{
    Generator generator(65536);
    constexpr int lowest = std::numeric_limits<std::int16_t>::min();
    constexpr int highest = std::numeric_limits<std::int16_t>::max();
    // The counter is an int because a 16-bit one could never exceed 32767 and end the loop.
    for (int bound = lowest; bound <= highest; ++bound) {
        const QString what = QStringLiteral("bound %1").arg(bound);
        const auto bound16 = static_cast<std::int16_t>(bound);
        // Bound -4 allows only -3..1 and bound 5 only 1..5, five numbers each.
        if (bound >= -4 && bound <= 5) {
            try {
                drawSixDistinct(generator, bound16);
                QFAIL(qPrintable(what + " was drawn"));
            } catch (const DrawError& error) {
                QVERIFY2(error.kind() == DrawErrorKind::TooFewValues, qPrintable(what));
            }
            continue;
        }
        const DrawableRange range = drawableRange(bound);
        SixNumbers numbers = drawSixDistinct(generator, bound16);
        if (!std::ranges::all_of(numbers, [&](int n) { return range.contains(n); }))
            QFAIL(qPrintable(what + " drew a number out of range"));
        // Sorting brings equal numbers side by side, where adjacent_find sees them.
        std::ranges::sort(numbers);
        if (std::ranges::adjacent_find(numbers) != numbers.end())
            QFAIL(qPrintable(what + " drew a number twice"));
    }
}

QTEST_APPLESS_MAIN(TestEveryBound)
#include "tst_everybound.moc"
