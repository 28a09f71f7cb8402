#include "chisquare.h"
#include "generator.h"
#include "sixdraw.h"

#include <QTest>
#include <map>

using namespace Plivarn;

namespace {

constexpr int pairCount = drawSize * (drawSize - 1) / 2;

// Fixed seeds, so that every run sees the same draws and nothing is flaky.
constexpr std::uint64_t seed = 20261218;

// A flawed source with only a hundred different fractions, as a generator reduced by a modulus:
// some numbers then come up several percent more often than others.
class CoarseFractions {
public:
    Fraction nextFraction()
    {
        return { m_generator.nextOutput() % 100 * Fraction::denominator / 100 };
    }

private:
    Generator m_generator { seed };
};

// A flawed source that now and then hands out the last fraction moved on by a quarter, so that
// a number is followed by one about a quarter of the range higher more often than by chance.
class StickyFractions {
public:
    Fraction nextFraction()
    {
        const Fraction fresh = m_generator.nextFraction();
        if (m_generator.nextOutput() % 10 == 0)
            m_last.numerator
                = (m_last.numerator + Fraction::denominator / 4) % Fraction::denominator;
        else
            m_last = fresh;
        return m_last;
    }

private:
    Generator m_generator { seed };
    Fraction m_last;
};

// A flawed source that never reaches the top hundredth of [0, 1): the highest number is rarer.
class TruncatedFractions {
public:
    Fraction nextFraction()
    {
        return { static_cast<std::uint32_t>(m_generator.nextFraction().numerator * 0.99) };
    }

private:
    Generator m_generator { seed };
};

// Reseeded as every click does, each time with a fresh fixed seed: independent sequences.
class FreshlySeeded {
public:
    void reseed() { m_generator = Generator(seed + ++m_reseeds); }
    Fraction nextFraction() { return m_generator.nextFraction(); }

private:
    Generator m_generator { seed };
    std::uint64_t m_reseeds = 0;
};

// A flawed source reseeded from a clock that ticks once every two clicks, as when two clicks
// fall within one timer tick: every second draw repeats the one before.
class ClockSeeded {
public:
    void reseed() { m_generator = Generator(++m_reseeds / 2); }
    Fraction nextFraction() { return m_generator.nextFraction(); }

private:
    Generator m_generator { seed };
    std::uint64_t m_reseeds = 0;
};

double worstPValue(const std::vector<std::vector<std::int64_t>>& tables, int degreesOfFreedom)
{
    double worst = 1;
    for (const auto& counts : tables)
        worst = std::min(worst, chiSquarePValue(chiSquareOfUniform(counts), degreesOfFreedom));
    return worst;
}

// The counts of each number in each of the six positions, for a positive bound.
template <FractionSource Source>
double positionsPValue(Source& source, std::int16_t bound, int draws)
{
    std::vector<std::vector<std::int64_t>> counts(drawSize, std::vector<std::int64_t>(bound));
    for (int run = 0; run < draws; ++run) {
        const SixNumbers numbers = drawSixDistinct(source, bound);
        for (std::size_t position = 0; position < drawSize; ++position)
            ++counts[position][numbers[position] - 1];
    }
    return worstPValue(counts, bound - 1);
}

// For each pair of positions, the counts of each ordered pair of different numbers in them.
template <FractionSource Source> double pairsPValue(Source& source, std::int16_t bound, int draws)
{
    const auto cell = [bound](int first, int second) {
        return (first - 1) * (bound - 1) + (second < first ? second - 1 : second - 2);
    };
    std::vector<std::vector<std::int64_t>> counts(
        pairCount, std::vector<std::int64_t>(bound * (bound - 1)));
    for (int run = 0; run < draws; ++run) {
        const SixNumbers numbers = drawSixDistinct(source, bound);
        int pair = 0;
        for (std::size_t i = 0; i < drawSize; ++i)
            for (std::size_t j = i + 1; j < drawSize; ++j)
                ++counts[pair++][cell(numbers[i], numbers[j])];
    }
    return worstPValue(counts, bound * (bound - 1) - 1);
}

// The first number of each click's draw against the first number of the next click's.
template <RandomSource Source> double consecutiveDrawsPValue(Source& source, int clicks)
{
    constexpr int bound = 45;
    std::vector<std::int64_t> counts(bound * bound);
    int previous = drawFromText(source, "45").numbers[0];
    for (int click = 0; click < clicks; ++click) {
        const int first = drawFromText(source, "45").numbers[0];
        ++counts[(previous - 1) * bound + first - 1];
        previous = first;
    }
    return chiSquarePValue(chiSquareOfUniform(counts), bound * bound - 1);
}

// How often each of the 28 sets of six numbers out of 1..8 comes up, in whatever order.
template <FractionSource Source> double setsOfEightPValue(Source& source, int draws)
{
    std::map<unsigned, std::int64_t> countBySet;
    for (int run = 0; run < draws; ++run) {
        unsigned set = 0;
        for (const std::int16_t number : drawSixDistinct(source, 8))
            set |= 1u << number;
        ++countBySet[set];
    }
    if (countBySet.size() != 28)
        return 0;
    std::vector<std::int64_t> counts;
    for (const auto& [set, count] : countBySet)
        counts.push_back(count);
    return chiSquarePValue(chiSquareOfUniform(counts), 27);
}

} // namespace

class TestFairness : public QObject {
    Q_OBJECT

private slots:
    void everyPositionIsUniform_data();
    void everyPositionIsUniform();
    void coarseSourceIsCaught();
    void positionsAreIndependent_data();
    void positionsAreIndependent();
    void stickySourceIsCaught();
    void consecutiveDrawsAreIndependent();
    void clockSeededSourceIsCaught();
    void everySetOfSixFromEightIsEquallyLikely();
    void truncatedSourceIsCaught();
    void quickSuccessiveClicksDiffer();
};

void TestFairness::everyPositionIsUniform_data()
{
    QTest::addColumn<int>("bound");
    QTest::newRow("45") << 45;
    QTest::newRow("7") << 7;
}

void TestFairness::everyPositionIsUniform()
{
    QFETCH(int, bound);
    Generator generator(seed);
    const double pValue = positionsPValue(generator, static_cast<std::int16_t>(bound), 1'000'000);
    QVERIFY2(pValue > oneInAMillionEach(drawSize), qPrintable(QString::number(pValue)));
}

void TestFairness::coarseSourceIsCaught()
{
    for (const std::int16_t bound : { 45, 7 }) {
        CoarseFractions source;
        const double pValue = positionsPValue(source, bound, 1'000'000);
        QVERIFY2(pValue < oneInAMillionEach(drawSize), qPrintable(QString::number(pValue)));
    }
}

void TestFairness::positionsAreIndependent_data()
{
    everyPositionIsUniform_data();
}

void TestFairness::positionsAreIndependent()
{
    QFETCH(int, bound);
    Generator generator(seed);
    const double pValue = pairsPValue(generator, static_cast<std::int16_t>(bound), 1'000'000);
    QVERIFY2(pValue > oneInAMillionEach(pairCount), qPrintable(QString::number(pValue)));
}

void TestFairness::stickySourceIsCaught()
{
    StickyFractions source;
    const double pValue = pairsPValue(source, 45, 1'000'000);
    QVERIFY2(pValue < oneInAMillionEach(pairCount), qPrintable(QString::number(pValue)));
}

void TestFairness::consecutiveDrawsAreIndependent()
{
    FreshlySeeded source;
    const double pValue = consecutiveDrawsPValue(source, 1'000'000);
    QVERIFY2(pValue > oneInAMillionEach(1), qPrintable(QString::number(pValue)));
}

void TestFairness::clockSeededSourceIsCaught()
{
    ClockSeeded source;
    const double pValue = consecutiveDrawsPValue(source, 1'000'000);
    QVERIFY2(pValue < oneInAMillionEach(1), qPrintable(QString::number(pValue)));
}

void TestFairness::everySetOfSixFromEightIsEquallyLikely()
{
    Generator generator(seed);
    const double pValue = setsOfEightPValue(generator, 280'000);
    QVERIFY2(pValue > oneInAMillionEach(1), qPrintable(QString::number(pValue)));
}

void TestFairness::truncatedSourceIsCaught()
{
    TruncatedFractions source;
    const double pValue = setsOfEightPValue(source, 280'000);
    QVERIFY2(pValue < oneInAMillionEach(1), qPrintable(QString::number(pValue)));
}

// The real generator, seeded from the operating system on every click: two clicks in quick
// succession must not repeat a draw, as two clicks within one clock tick would with a clock seed.
// By chance the same six numbers of 1..45 come up once in about 5.9e9 pairs of clicks.
void TestFairness::quickSuccessiveClicksDiffer()
{
    Generator generator;
    for (int pair = 0; pair < 10'000; ++pair) {
        const SixNumbers first = drawFromText(generator, "45").numbers;
        const SixNumbers second = drawFromText(generator, "45").numbers;
        QVERIFY(first != second);
    }
}

QTEST_APPLESS_MAIN(TestFairness)
#include "tst_fairness.moc"
