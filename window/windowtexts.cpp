/*
 * Supplies the window's wording through functions that keep no state, so they can be called in any
 * order. Most return a fixed literal; the box description fills in a position, and the draw error
 * picks its text by kind.
 */
#include "windowtexts.h"

namespace WindowTexts {

QString title()
{
    return QStringLiteral("Plivarn");
}

QString presetBound()
{
    return QStringLiteral("45");
}

QString boundLabel()
{
    return QStringLiteral("מספרים בין 1 ל");
}

QString drawButton()
{
    return QStringLiteral("בחר");
}

QString credit()
{
    return QStringLiteral("נבנה ע\"י Tamsivor");
}

QString resultBoxDescription(int position)
{
    // Position 3 reads "result 3 of 6"; the 6 is part of the literal and does not follow
    // Plivarn::drawSize.
    return QStringLiteral("תוצאה %1 מתוך 6").arg(position);
}

QString okButton()
{
    return QStringLiteral("אישור");
}

// The left-to-right marks keep a minus sign before its number within the Hebrew line.
QString drawErrorMessage(Plivarn::DrawErrorKind kind)
{
    switch (kind) {
    case Plivarn::DrawErrorKind::TypeMismatch:
        return QStringLiteral("הגבול העליון אינו מספר שלם.\n"
                              "יש להקליד מספר שלם, למשל 45.");
    case Plivarn::DrawErrorKind::Overflow:
        // These limits are the range of std::int16_t, the type that carries a bound.
        return QStringLiteral("הגבול העליון מחוץ לטווח.\n"
                              "יש להקליד מספר שלם בין \u200E-32768 ל-32767.");
    case Plivarn::DrawErrorKind::TooFewValues:
        return QStringLiteral("עם הגבול הזה אין שישה מספרים שונים לבחור מהם.\n"
                              "יש להקליד 6 ומעלה, או \u200E-5 ומטה.");
    }
    // A kind without a case above would arrive here, which is undefined behaviour, so a new
    // enumerator needs its own message.
    Q_UNREACHABLE();
}

QString unexpectedErrorMessage()
{
    return QStringLiteral("אירעה תקלה, וההגרלה לא בוצעה.\n"
                          "אפשר לנסות שוב.");
}

} // namespace WindowTexts
