/*
 * Compares two texts and, where they differ, fails the running test with a report of both. Each
 * goes through readable and then valueLine, which aligns the two lines. The false returned is what
 * lets COMPARE_TEXT leave the test function, since qFail itself returns.
 */
#include "textcomparison.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// text quoted, in its own characters but for those that do not show.
QString readable(const QString& text)
{
    QString shown;
    for (const QChar character : text) {
        if (character == u'\n')
            shown += QStringLiteral("\\n");
        else if (character.isPrint() && character != u'\\')
            shown += character;
        else
            shown += QStringLiteral("\\u%1").arg(int(character.unicode()), 4, 16, QLatin1Char('0'));
    }
    return u'"' + shown + u'"';
}

// A line of the failure's report, laid out as QCOMPARE lays out its values.
QString valueLine(
    const QString& label, const QString& expression, qsizetype width, const QString& text)
{
    // The extra one is for the closing parenthesis: at width 8, "title)" is padded to 9.
    return u"\n   "_s + label + u" ("_s + (expression + u')').leftJustified(width + 1) + u": "_s
        + readable(text);
}

} // namespace

bool compareTexts(const QString& actual, const QString& expected, const char* actualExpression,
    const char* expectedExpression, const char* file, int line)
{
    if (actual == expected)
        return true;
    const QString actualName = QString::fromUtf8(actualExpression);
    const QString expectedName = QString::fromUtf8(expectedExpression);
    const qsizetype width = std::max(actualName.size(), expectedName.size());
    const QString message = u"Compared texts are not the same"_s
        + valueLine(u"Actual  "_s, actualName, width, actual)
        + valueLine(u"Expected"_s, expectedName, width, expected);
    QTest::qFail(message.toUtf8().constData(), file, line);
    return false;
}
