#pragma once

#include <QString>

// QCOMPARE for texts, whose failure shows both as they read: QtTest writes the characters of a
// QString beyond ASCII as \uXXXX escapes, in which no one reads Hebrew. Characters that do not
// show (direction marks, line breaks) stay escaped, so that a difference in them shows too.
#define COMPARE_TEXT(actual, expected)                                                             \
    do {                                                                                           \
        if (!compareTexts(actual, expected, #actual, #expected, __FILE__, __LINE__))               \
            return;                                                                                \
    } while (false)

// Whether actual is expected; fails the running test where not, as QCOMPARE does.
bool compareTexts(const QString& actual, const QString& expected, const char* actualExpression,
    const char* expectedExpression, const char* file, int line);
