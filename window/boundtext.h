#pragma once

#include <QString>
#include <string>

// The bound as typed or pasted, in the plain form the draw reads (an optionally signed number
// of ASCII digits, blanks around it): what people mean by it, in Unicode's terms.
// - Invisible format characters, such as the direction marks U+200E, U+200F and U+061C that
//   copying from Hebrew or Arabic text brings along, and every kind of space count as blanks.
// - Decimal digits of any script (Arabic-Indic, Persian, fullwidth, ...) count as the digits
//   they are; U+2212 MINUS SIGN counts as a minus.
// Any other character is kept as it is, and the draw then finds no number. This lives with the
// window, which has Qt's Unicode tables, so that the draw itself stays free of Qt.
std::string boundForDraw(const QString& typed);
