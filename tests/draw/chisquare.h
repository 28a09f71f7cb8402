#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// Pearson's statistic of observed counts against equal expected counts.
inline double chiSquareOfUniform(const std::vector<std::int64_t>& counts)
{
    double total = 0;
    for (std::int64_t count : counts)
        total += static_cast<double>(count);
    const double expected = total / static_cast<double>(counts.size());
    double statistic = 0;
    for (std::int64_t count : counts) {
        const double deviation = static_cast<double>(count) - expected;
        statistic += deviation * deviation / expected;
    }
    return statistic;
}

// The probability that a chi-square variable with the given degrees of freedom exceeds the
// statistic: the regularised upper incomplete gamma function Q(k/2, x/2), by its power series
// below the mean and by its continued fraction (modified Lentz) above.
inline double chiSquarePValue(double statistic, int degreesOfFreedom)
{
    const double a = degreesOfFreedom / 2.0;
    const double x = statistic / 2.0;
    if (x <= 0)
        return 1.0;
    const double logPrefactor = a * std::log(x) - x - std::lgamma(a);
    if (x < a + 1) {
        double term = 1.0 / a;
        double sum = term;
        for (int n = 1; n < 1000 && term > sum * 1e-15; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1.0 - sum * std::exp(logPrefactor);
    }
    constexpr double tiny = 1e-300;
    double b = x + 1 - a;
    double c = 1 / tiny;
    double d = 1 / b;
    double fraction = d;
    for (int n = 1; n < 1000; ++n) {
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        d = std::abs(d) < tiny ? tiny : d;
        c = b + an / c;
        c = std::abs(c) < tiny ? tiny : c;
        d = 1 / d;
        const double step = d * c;
        fraction *= step;
        if (std::abs(step - 1) < 1e-15)
            break;
    }
    return std::exp(logPrefactor) * fraction;
}

// A run of checks fails by chance less than once in a million runs when each of its
// checkCount checks fails below this p-value.
inline double oneInAMillionEach(int checkCount)
{
    return 1e-6 / checkCount;
}
