#pragma once

#include "drawerror.h"

#include <QString>

// Every text the window shows or gives screen readers, in one place: Hebrew, as the window was
// drawn, whatever the locale. The tests type them again, apart from these.
namespace WindowTexts {

QString title();
QString presetBound();
// Label7, which a right-to-left reader reads on into the bound.
QString boundLabel();
QString drawButton();
// Label8: "by", abbreviated with a double quote between its letters, then the author's name.
QString credit();
// What a screen reader says of result box position, counted from 1.
QString resultBoxDescription(int position);
// A message box's one button.
QString okButton();
// Why a bound did not draw, and what to type instead.
QString drawErrorMessage(Plivarn::DrawErrorKind kind);
// For a failure that no bound explains: the draw's own machinery, such as the system's entropy.
QString unexpectedErrorMessage();

} // namespace WindowTexts
