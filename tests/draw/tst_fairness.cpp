#include "chisquare.h"
#include "generator.h"
#include "sixdraw.h"

#include <QTest>

using namespace Plivarn;

namespace {

// A flawed source that knows only a thousand different fractions, as a generator reduced by a
// modulus would: some numbers of 1..45 then come up about 2% more often than others.
class CoarseFractions {
public:
    explicit CoarseFractions(std::uint64_t seed)
        : m_generator(seed)
    { }

    float nextFraction() { return static_cast<float>(m_generator.nextOutput() % 1000) / 1000.0f; }

private:
    Generator m_generator;
};

// The smallest chi-square p-value over the six positions of draws for the bound.
template <FractionSource Source>
double worstPositionPValue(Source& source, std::int16_t bound, int draws)
{
    std::vector<std::vector<std::int64_t>> counts(drawSize, std::vector<std::int64_t>(bound));
    for (int run = 0; run < draws; ++run) {
        const SixNumbers numbers = drawSixDistinct(source, bound);
        for (std::size_t position = 0; position < drawSize; ++position)
            ++counts[position][numbers[position] - 1];
    }
    double worst = 1;
    for (const auto& positionCounts : counts)
        worst = std::min(worst, chiSquarePValue(chiSquareOfUniform(positionCounts), bound - 1));
    return worst;
}

} // namespace

class TestFairness : public QObject {
    Q_OBJECT

private slots:
    void everyPositionIsUniform();
    void coarseSourceIsCaught();
};

void TestFairness::everyPositionIsUniform()
{
    Generator generator(20261218);
    const double pValue = worstPositionPValue(generator, 45, 1'000'000);
    QVERIFY2(pValue > oneInAMillionEach(drawSize), qPrintable(QString::number(pValue)));
}

void TestFairness::coarseSourceIsCaught()
{
    CoarseFractions source(20261218);
    const double pValue = worstPositionPValue(source, 45, 1'000'000);
    QVERIFY2(pValue < oneInAMillionEach(drawSize), qPrintable(QString::number(pValue)));
}

QTEST_APPLESS_MAIN(TestFairness)
#include "tst_fairness.moc"
