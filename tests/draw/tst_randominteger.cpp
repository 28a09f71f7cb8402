#include "generator.h"
#include "randominteger.h"
#include "scriptedfractions.h"

#include <QTest>
#include <array>
#include <set>

using namespace Plivarn;

class TestRandomInteger : public QObject {
    Q_OBJECT

private slots:
    void formula_data();
    void formula();
    void largestFractionGivesUpperBoundForEveryBound();
    void presetBoundReachesEveryValueAndNoOther();
    void generatorFractions();
    void everyReseedTakesNewEntropy();
};

void TestRandomInteger::formula_data()
{
    QTest::addColumn<int>("lowerBound");
    QTest::addColumn<int>("upperBound");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("expected");

    QTest::newRow("span 0, fraction 0") << 1 << 0 << 0.0f << 1;
    QTest::newRow("span 0, middle fraction") << 1 << 0 << 0.5f << 1;
    QTest::newRow("span 0, largest fraction") << 1 << 0 << largestFraction << 1;
    QTest::newRow("span -10, x = -8.5 rounds down") << 1 << -10 << 0.95f << -9;
    QTest::newRow("span -10, fraction 0") << 1 << -10 << 0.0f << 1;
    QTest::newRow("span -10, largest fraction") << 1 << -10 << largestFraction << -9;
    QTest::newRow("fraction 0 gives lower bound") << 1 << 45 << 0.0f << 1;
    QTest::newRow("fraction 0, negative lower bound") << -7 << 3 << 0.0f << -7;
    QTest::newRow("middle of 1..45") << 1 << 45 << 0.5f << 23;
    QTest::newRow("largest fraction, 1..45") << 1 << 45 << largestFraction << 45;
    QTest::newRow("largest fraction, power of two") << 1 << 64 << largestFraction << 64;
    QTest::newRow("largest fraction, whole 16-bit range")
        << -32768 << 32767 << largestFraction << 32767;
    QTest::newRow("largest fraction, lowest bound") << 1 << -32768 << largestFraction << -32767;
}

void TestRandomInteger::formula()
{
    QFETCH(int, lowerBound);
    QFETCH(int, upperBound);
    QFETCH(float, fraction);
    QFETCH(int, expected);

    ScriptedFractions source({ fraction });
    QCOMPARE(GetRandomInteger(source, static_cast<std::int16_t>(lowerBound),
                 static_cast<std::int16_t>(upperBound)),
        expected);
    QCOMPARE(source.consumed(), 1u);
}

void TestRandomInteger::largestFractionGivesUpperBoundForEveryBound()
{
    for (int bound = 1; bound <= 32767; ++bound) {
        ScriptedFractions source({ largestFraction });
        const std::int32_t value = GetRandomInteger(source, 1, static_cast<std::int16_t>(bound));
        if (value != bound)
            QFAIL(qPrintable(
                QStringLiteral("GetRandomInteger(1, %1) gave %2").arg(bound).arg(value)));
    }
}

void TestRandomInteger::presetBoundReachesEveryValueAndNoOther()
{
    Generator generator(45);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 10'000; ++i)
        seen.insert(GetRandomInteger(generator, 1, 45));
    QCOMPARE(seen.size(), 45u);
    QCOMPARE(*seen.begin(), 1);
    QCOMPARE(*seen.rbegin(), 45);
}

// Every fraction is k / 2^24 and lies in [0, 1).
void TestRandomInteger::generatorFractions()
{
    Generator generator(2026);
    float smallest = 1.0f;
    float largest = 0.0f;
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = generator.nextFraction();
        const float scaled = r * 0x1p24f;
        QVERIFY(r >= 0.0f && r < 1.0f);
        QCOMPARE(scaled, std::floor(scaled));
        smallest = std::min(smallest, r);
        largest = std::max(largest, r);
    }
    // A million fractions reach within about 2^-19 of either end; a shift that lost the high
    // bits, or a scale off by a power of two, would not.
    QVERIFY(smallest < 0x1p-17f);
    QVERIFY(largest > 1.0f - 0x1p-17f);
}

namespace {

// What a generator hands out next: 128 bits, as many as its state.
std::array<std::uint32_t, 4> nextOutputs(Generator generator)
{
    return { generator.nextOutput(), generator.nextOutput(), generator.nextOutput(),
        generator.nextOutput() };
}

} // namespace

// Every reseed takes a whole new state from the system's entropy: what follows it is neither the
// sequence going on as if there were no reseed, nor what followed any earlier reseed. A state
// of 128 bits repeats by chance once in 2^128.
void TestRandomInteger::everyReseedTakesNewEntropy()
{
    Generator generator(7);
    std::set<std::array<std::uint32_t, 4>> seen;
    for (int reseed = 0; reseed < 100; ++reseed) {
        const auto goingOn = nextOutputs(generator);
        generator.reseed();
        const auto next = nextOutputs(generator);
        QVERIFY2(
            next != goingOn, qPrintable(QStringLiteral("reseed %1 kept the state").arg(reseed)));
        QVERIFY2(seen.insert(next).second,
            qPrintable(QStringLiteral("reseed %1 repeated an earlier state").arg(reseed)));
    }
}

QTEST_APPLESS_MAIN(TestRandomInteger)
#include "tst_randominteger.moc"
