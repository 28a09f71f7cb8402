#pragma once

#include "generator.h"

namespace Plivarn {

// The fractions a window's clicks draw from, chosen at run time: the program's generator, or a
// test's script. One virtual call a fraction costs nothing next to a click.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual Fraction nextFraction() = 0;
    virtual void reseed() = 0;
};

// The program's source: the generator, which every click reseeds from the operating system's
// entropy before it draws. Until then it holds a fixed state, so that making one reads none.
class GeneratorSource final : public DrawSource {
public:
    Fraction nextFraction() override { return m_generator.nextFraction(); }
    void reseed() override { m_generator.reseed(); }

private:
    Generator m_generator { 0 };
};

} // namespace Plivarn
