/*
 * Checks how accessibilityAlwaysOn maps the user's optional setting to the optional value that
 * results, one data row for each case.
 */
#include "accessibilitybus.h"

#include <QTest>

// QTest's data columns need a type known to Qt's meta-type system.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestAccessibilityBus : public QObject {
    Q_OBJECT

private slots:
    void alwaysOnUnlessTheUserSaysOff_data();
    void alwaysOnUnlessTheUserSaysOff();
};

void TestAccessibilityBus::alwaysOnUnlessTheUserSaysOff_data()
{
    using Value = std::optional<QByteArray>;
    QTest::addColumn<Value>("userValue");
    QTest::addColumn<Value>("value");

    QTest::newRow("not set: on") << Value() << Value("1");
    QTest::newRow("0: off") << Value("0") << Value();
    QTest::newRow("00: off") << Value("00") << Value();
    QTest::newRow("1: on") << Value("1") << Value("1");
    QTest::newRow("yes: on, as Qt takes it") << Value("yes") << Value("yes");
    // An optional holding empty bytes differs from one holding nothing, so this row is not the
    // "not set" case.
    QTest::newRow("empty: on, as Qt takes it") << Value("") << Value("");
}

void TestAccessibilityBus::alwaysOnUnlessTheUserSaysOff()
{
    QFETCH(std::optional<QByteArray>, userValue);
    QFETCH(std::optional<QByteArray>, value);
    QCOMPARE(accessibilityAlwaysOn(userValue), value);
}

// The function is called directly, so no application object is needed.
QTEST_APPLESS_MAIN(TestAccessibilityBus)
#include "tst_accessibilitybus.moc"
