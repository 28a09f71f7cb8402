// libFuzzer target: arbitrary bytes, read as UTF-8, as the text typed or pasted for the bound,
// through the window's reading of it, the conversion and the draw. Each input must end in a
// DrawError of the kind a plain reading of the rules expects, or in six different numbers within
// what the bound allows, with their decimal texts.

#include "boundtext.h"
#include "drawablerange.h"
#include "generator.h"
#include "sixdraw.h"

#include <QChar>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

using namespace Plivarn;

namespace {

// Reseeds to one fixed state, so that every input replays exactly.
class ReplayableSource {
public:
    void reseed() { m_generator = Generator(1); }
    Fraction nextFraction() { return m_generator.nextFraction(); }

private:
    Generator m_generator { 1 };
};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isBlank(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format;
}

// The bound's value by the rules, written independently of boundForDraw and parseBound: blanks
// (any space, or an invisible format character) on either side, an optional sign (a minus, a
// plus or U+2212 MINUS SIGN), decimal digits of any script. Values too large for any 16-bit
// bound come out as 100000 with their sign; no value at all means the text is no number.
std::optional<std::int32_t> expectedBound(std::u32string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    std::int32_t sign = 1;
    if (!text.empty()
        && (text.front() == U'-' || text.front() == U'+' || text.front() == U'\u2212')) {
        sign = text.front() == U'+' ? 1 : -1;
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int32_t value = 0;
    for (const char32_t c : text) {
        if (QChar::category(c) != QChar::Number_DecimalDigit)
            return std::nullopt;
        value = std::min(value * 10 + QChar::digitValue(c), 100000);
    }
    return sign * value;
}

void checkDraw(const DrawResult& result, std::int32_t bound)
{
    for (std::size_t i = 0; i < drawSize; ++i) {
        const std::int16_t number = result.numbers[i];
        require(drawableRange(bound).contains(number));
        require(result.texts[i] == std::to_string(number));
        for (std::size_t j = 0; j < i; ++j)
            require(result.numbers[j] != number);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<uint> codePoints = typed.toUcs4();
    const std::u32string_view text(
        reinterpret_cast<const char32_t*>(codePoints.constData()), std::size_t(codePoints.size()));
    const std::optional<std::int32_t> bound = expectedBound(text);
    const bool inRange = bound && *bound >= -32768 && *bound <= 32767;
    const bool tooFew = bound && *bound >= -4 && *bound <= 5;

    ReplayableSource source;
    try {
        const DrawResult result = drawFromText(source, boundForDraw(typed));
        require(inRange && !tooFew);
        checkDraw(result, *bound);
    } catch (const DrawError& error) {
        switch (error.kind()) {
        case DrawErrorKind::TypeMismatch:
            require(!bound);
            break;
        case DrawErrorKind::Overflow:
            require(bound && !inRange);
            break;
        case DrawErrorKind::TooFewValues:
            require(tooFew);
            break;
        default:
            std::abort();
        }
    }
    return 0;
}
