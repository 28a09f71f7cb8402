/*
 * Checks the conversions between text and 16-bit numbers in both directions, along with the
 * narrowing of wider integers. Qt Test runs each _data function first, then calls the slot of the
 * same name once per row, and the slot fetches its columns by the names and types they were added
 * with. Failures are told apart by the kind of the DrawError thrown, so text that is no number and
 * a number too large must stay different errors.
 */
#include "conversions.h"
#include "drawerror.h"

#include <QTest>

using namespace Plivarn;

// Qt Test keeps the cells of its tables as QVariant, which can hold this enum only once it is
// declared as a metatype.
Q_DECLARE_METATYPE(Plivarn::DrawErrorKind)

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void parseBoundAccepts_data();
    void parseBoundAccepts();
    void parseBoundRejects_data();
    void parseBoundRejects();
    void narrowToInt16_data();
    void narrowToInt16();
    void numberText_data();
    void numberText();
};

void TestConversions::parseBoundAccepts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("preset") << QByteArray("45") << 45;
    QTest::newRow("blanks around") << QByteArray(" 45 ") << 45;
    QTest::newRow("tabs around") << QByteArray("\t7\t") << 7;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("leading zero") << QByteArray("045") << 45;
    // Overflow goes by the value and not by the count of digits: this text is far longer than
    // "32767", yet it is just 45.
    QTest::newRow("many leading zeros") << QByteArray("0000000000000000000045") << 45;
    QTest::newRow("negative") << QByteArray("-5") << -5;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("largest") << QByteArray("32767") << 32767;
    QTest::newRow("smallest") << QByteArray("-32768") << -32768;
}

void TestConversions::parseBoundAccepts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    // The same text goes through both entry points, the one that throws and the one that returns
    // an optional, so that they cannot drift apart in what they accept.
    QCOMPARE(parseBound(text.toStdString()), expected);
    QCOMPARE(boundIfNumber(text.toStdString()), std::optional<std::int16_t>(expected));
}

void TestConversions::parseBoundRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<DrawErrorKind>("kind");

    const auto mismatch = DrawErrorKind::TypeMismatch;
    const auto overflow = DrawErrorKind::Overflow;
    QTest::newRow("empty") << QByteArray("") << mismatch;
    QTest::newRow("blank") << QByteArray(" ") << mismatch;
    QTest::newRow("letters") << QByteArray("abc") << mismatch;
    QTest::newRow("trailing letter") << QByteArray("4a") << mismatch;
    QTest::newRow("minus alone") << QByteArray("-") << mismatch;
    QTest::newRow("plus alone") << QByteArray("+") << mismatch;
    QTest::newRow("two signs") << QByteArray("+-5") << mismatch;
    QTest::newRow("blank after sign") << QByteArray("- 5") << mismatch;
    QTest::newRow("blank inside") << QByteArray("4 5") << mismatch;
    QTest::newRow("exponent") << QByteArray("1e2") << mismatch;
    QTest::newRow("fraction") << QByteArray("4.5") << mismatch;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << mismatch;
    // These digits also write 45, but in another script: being a digit in Unicode is not enough.
    QTest::newRow("arabic-indic digits") << QByteArray("٤٥") << mismatch;
    QTest::newRow("hebrew letters") << QByteArray("מה") << mismatch;
    // Blanks and tabs around a number are accepted above; a line break is not.
    QTest::newRow("newline") << QByteArray("45\n") << mismatch;
    // The literal is in two pieces because "\05" would be read as a single octal escape. The size
    // 3 is passed since QByteArray would otherwise stop at the nul and hold just "4".
    QTest::newRow("nul inside") << QByteArray("4\0"
                                              "5",
        3) << mismatch;
    QTest::newRow("one past largest") << QByteArray("32768") << overflow;
    QTest::newRow("one below smallest") << QByteArray("-32769") << overflow;
    QTest::newRow("beyond 32 bits") << QByteArray("99999999999") << overflow;
}

void TestConversions::parseBoundRejects()
{
    QFETCH(QByteArray, text);
    QFETCH(DrawErrorKind, kind);
    QCOMPARE(boundIfNumber(text.toStdString()), std::nullopt);
    try {
        const std::int16_t bound = parseBound(text.toStdString());
        // Reached only if parseBound returned; QFAIL then records the failure and leaves the slot.
        QFAIL(qPrintable(QStringLiteral("accepted as %1").arg(bound)));
    } catch (const DrawError& error) {
        QCOMPARE(error.kind(), kind);
    }
}

void TestConversions::narrowToInt16_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("fits");

    QTest::newRow("largest") << 32767 << true;
    QTest::newRow("smallest") << -32768 << true;
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("one past largest") << 32768 << false;
    QTest::newRow("one below smallest") << -32769 << false;
}

void TestConversions::narrowToInt16()
{
    QFETCH(int, value);
    QFETCH(bool, fits);
    try {
        // The qualifier is needed: inside the class the plain name finds the test slot, which
        // hides the function under test. A silent wrap of 32768 to -32768 would fail this
        // comparison.
        QCOMPARE(Plivarn::narrowToInt16(value), value);
        QVERIFY(fits);
    } catch (const DrawError& error) {
        QVERIFY(!fits);
        QCOMPARE(error.kind(), DrawErrorKind::Overflow);
    }
}

void TestConversions::numberText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("negative") << -4 << QByteArray("-4");
    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("preset") << 45 << QByteArray("45");
    // The magnitude, 32768, has no 16-bit form, so code that negates within 16 bits before writing
    // the digits would fail here.
    QTest::newRow("smallest") << -32768 << QByteArray("-32768");
    QTest::newRow("largest") << 32767 << QByteArray("32767");
}

void TestConversions::numberText()
{
    QFETCH(int, number);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(Plivarn::numberText(static_cast<std::int16_t>(number))),
        expected);
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
