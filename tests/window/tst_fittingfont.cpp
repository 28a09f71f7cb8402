#include "fittingfont.h"

#include <QFontDatabase>
#include <QTest>

class TestFittingFont : public QObject {
    Q_OBJECT

private slots:
    void fitsTheWidth_data();
    void fitsTheWidth();
};

void TestFittingFont::fitsTheWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keepsSize");

    QTest::newRow("one digit") << "7" << true;
    QTest::newRow("minus and one digit") << "-4" << true;
    QTest::newRow("two wide digits") << "60" << true;
    QTest::newRow("three digits") << "999" << false;
    QTest::newRow("minus and two digits") << "-98" << false;
    QTest::newRow("six characters") << "-32767" << false;
}

// Against the result boxes' font and inner width, as the window uses it.
void TestFittingFont::fitsTheWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, keepsSize);
    if (!QFontDatabase::families().contains(QStringLiteral("David CLM")))
        QSKIP("The sizes below hold for David CLM, from the culmus fonts");

    const int width = 58;
    QFont font(QStringLiteral("David"), 48);
    font.setWeight(QFont::Weight(350));
    const QFont fitted = fittingFont(font, text, width);

    QVERIFY(inkWidth(fitted, text) <= width);
    QCOMPARE(fitted.family(), font.family());
    QCOMPARE(fitted.weight(), font.weight());
    if (keepsSize) {
        QCOMPARE(fitted.pointSize(), 48);
    } else {
        // The largest size that fits: one point more does not.
        QVERIFY(fitted.pointSize() < 48);
        QFont larger = fitted;
        larger.setPointSize(fitted.pointSize() + 1);
        QVERIFY(inkWidth(larger, text) > width);
    }
}

QTEST_MAIN(TestFittingFont)
#include "tst_fittingfont.moc"
