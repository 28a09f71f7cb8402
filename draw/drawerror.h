#pragma once

#include <stdexcept>
#include <string>

namespace Plivarn {

enum class DrawErrorKind {
    TypeMismatch, // the bound's text is not a whole decimal number
    Overflow, // the number does not fit a 16-bit signed integer
    TooFewValues, // the bound allows fewer than six different numbers
};

// The one kind of failure of the number drawing; the window puts it into words.
class DrawError : public std::runtime_error {
public:
    DrawError(DrawErrorKind kind, const std::string& message)
        : std::runtime_error(message)
        , m_kind(kind)
    { }

    DrawErrorKind kind() const noexcept { return m_kind; }

private:
    DrawErrorKind m_kind;
};

} // namespace Plivarn
