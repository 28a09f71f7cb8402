#pragma once

#include <QFont>
#include <QString>

// font itself if the ink of text fits width at its size, else the same font at the largest
// whole point size at which it does.
QFont fittingFont(const QFont& font, const QString& text, int width);

// The width of the ink of text in font, which is what must show whole.
int inkWidth(const QFont& font, const QString& text);
