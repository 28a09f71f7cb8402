#include "generator.h"
#include "randominteger.h"
#include "scriptedfractions.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

using namespace Plivarn;

class TestRandomInteger : public QObject {
    Q_OBJECT

private slots:
    void formula_data();
    void formula();
    void largestFractionGivesUpperBoundForEveryBound();
    void presetBoundReachesEveryValueAndNoOther();
    void generatorFractions();
    void integersWorkTheFormulaExactly();
    void everyReseedTakesNewEntropy();
    void aReseedTakesAllOfItsStateFromEntropy();
    void aReseedNeverKeepsTheZeroState();
};

void TestRandomInteger::formula_data()
{
    QTest::addColumn<int>("lowerBound");
    QTest::addColumn<int>("upperBound");
    QTest::addColumn<double>("fraction"); // made the generator's nearest below
    QTest::addColumn<int>("expected");

    QTest::newRow("span 0, fraction 0") << 1 << 0 << 0.0 << 1;
    QTest::newRow("span 0, middle fraction") << 1 << 0 << 0.5 << 1;
    QTest::newRow("span 0, largest fraction") << 1 << 0 << 1 - 0x1p-24 << 1;
    QTest::newRow("span -10, x = -8.5 rounds down") << 1 << -10 << 0.95 << -9;
    QTest::newRow("span -10, x = -4 exactly") << 1 << -10 << 0.5 << -4;
    QTest::newRow("span -10, fraction 0") << 1 << -10 << 0.0 << 1;
    QTest::newRow("span -10, largest fraction") << 1 << -10 << 1 - 0x1p-24 << -9;
    QTest::newRow("fraction 0 gives lower bound") << 1 << 45 << 0.0 << 1;
    QTest::newRow("fraction 0, negative lower bound") << -7 << 3 << 0.0 << -7;
    QTest::newRow("middle of 1..45") << 1 << 45 << 0.5 << 23;
    QTest::newRow("largest fraction, 1..45") << 1 << 45 << 1 - 0x1p-24 << 45;
    QTest::newRow("largest fraction, power of two") << 1 << 64 << 1 - 0x1p-24 << 64;
    QTest::newRow("largest fraction, whole 16-bit range")
        << -32768 << 32767 << 1 - 0x1p-24 << 32767;
    QTest::newRow("largest fraction, lowest bound") << 1 << -32768 << 1 - 0x1p-24 << -32767;
}

void TestRandomInteger::formula()
{
    QFETCH(int, lowerBound);
    QFETCH(int, upperBound);
    QFETCH(double, fraction);
    QFETCH(int, expected);

    ScriptedFractions source({ ::fraction(fraction) });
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
    std::uint32_t smallest = Fraction::denominator;
    std::uint32_t largest = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const Fraction r = generator.nextFraction();
        QVERIFY(r.numerator < Fraction::denominator);
        smallest = std::min(smallest, r.numerator);
        largest = std::max(largest, r.numerator);
    }
    // A million fractions reach within about 2^-19 of either end; a shift that lost the high
    // bits, or a scale off by a power of two, would not.
    QVERIFY(smallest < Fraction::denominator >> 17);
    QVERIFY(largest > Fraction::denominator - (Fraction::denominator >> 17));
}

// The draw's integer arithmetic is the formula, floor(span * r + 1), worked in double precision,
// where it is exact: for every 16-bit bound, at both ends of the fractions and between.
void TestRandomInteger::integersWorkTheFormulaExactly()
{
    const std::uint32_t last = Fraction::denominator - 1;
    const std::uint32_t numerators[] { 0, 1, 2, 0x555555, 1u << 23, (1u << 23) + 1, 0xABCDEF,
        last - 1, last };
    for (int bound = -32768; bound <= 32767; ++bound) {
        for (const std::uint32_t numerator : numerators) {
            const double span = bound;
            const auto expected = static_cast<std::int32_t>(
                std::floor(span * (numerator / double(Fraction::denominator)) + 1));
            ScriptedFractions source({ Fraction { numerator } });
            const std::int32_t value
                = GetRandomInteger(source, 1, static_cast<std::int16_t>(bound));
            if (value != expected) {
                const QString fault = QStringLiteral("bound %1, fraction %2 / 2^24: %3, not %4")
                                          .arg(bound)
                                          .arg(numerator)
                                          .arg(value)
                                          .arg(expected);
                QFAIL(qPrintable(fault));
            }
        }
    }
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

namespace {

// Entropy that hands out a script of bytes, and keeps what it was asked for.
class ScriptedEntropy {
public:
    explicit ScriptedEntropy(std::vector<std::uint8_t> bytes)
        : m_bytes(std::move(bytes))
    { }

    EntropySource source()
    {
        return [this](void* buffer, std::size_t size) {
            m_asked.push_back(size);
            auto* bytes = static_cast<std::uint8_t*>(buffer);
            for (std::size_t i = 0; i < size; ++i)
                bytes[i] = m_next < m_bytes.size() ? m_bytes[m_next++] : 0;
        };
    }
    const std::vector<std::size_t>& asked() const { return m_asked; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_next = 0;
    std::vector<std::size_t> m_asked;
};

std::vector<std::uint8_t> someBytes(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(0x5b * i + 0x3d);
    return bytes;
}

// What follows a reseed from bytes: eight outputs, enough to tell any two states apart.
std::array<std::uint32_t, 8> afterReseedFrom(const std::vector<std::uint8_t>& bytes)
{
    ScriptedEntropy entropy(bytes);
    Generator generator(7, entropy.source());
    generator.reseed();
    std::array<std::uint32_t, 8> outputs {};
    for (std::uint32_t& output : outputs)
        output = generator.nextOutput();
    return outputs;
}

} // namespace

// The 128 bits of state, every one of them from entropy: asked for at once, and each bit of what
// it gives changes what follows. Fewer bits would leave the draws guessable from fewer states.
void TestRandomInteger::aReseedTakesAllOfItsStateFromEntropy()
{
    ScriptedEntropy entropy(someBytes(16));
    Generator generator(7, entropy.source());
    QVERIFY(entropy.asked().empty()); // a seeded generator reads none until reseeded
    generator.reseed();
    QCOMPARE(entropy.asked(), std::vector<std::size_t> { 16 });

    const std::vector<std::uint8_t> bytes = someBytes(16);
    const auto outputs = afterReseedFrom(bytes);
    for (std::size_t bit = 0; bit < 128; ++bit) {
        std::vector<std::uint8_t> flipped = bytes;
        flipped[bit / 8] ^= std::uint8_t(1u << (bit % 8));
        QVERIFY2(afterReseedFrom(flipped) != outputs,
            qPrintable(QStringLiteral("entropy bit %1 never reaches the state").arg(bit)));
    }
}

// From all zeros xoshiro never leaves: entropy that gives them is asked again.
void TestRandomInteger::aReseedNeverKeepsTheZeroState()
{
    std::vector<std::uint8_t> bytes(16, 0);
    bytes.push_back(1);
    bytes.resize(32, 0);
    ScriptedEntropy entropy(bytes);
    Generator generator(7, entropy.source());
    generator.reseed();
    QCOMPARE(entropy.asked(), (std::vector<std::size_t> { 16, 16 }));
    QVERIFY(generator.nextOutput() != 0 || generator.nextOutput() != 0);
}

QTEST_APPLESS_MAIN(TestRandomInteger)
#include "tst_randominteger.moc"
