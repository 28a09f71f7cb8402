#include "carriedfont.h"
#include "resultbox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// Where Windows has no David (only its Hebrew fonts bring one), the program brings its own, and
// the boxes show it. Run with the fonts of the machine the tests run on, which has culmus,
// hidden from Wine (FONTCONFIG_FILE), as a Windows machine has none of them.
class TestCarriedFont : public QObject {
    Q_OBJECT

private slots:
    void theBoxesShowTheCarriedDavidClm();
};

void TestCarriedFont::theBoxesShowTheCarriedDavidClm()
{
    // By the families there are, not by what "David" resolves to: Windows reports a font that it
    // substitutes for David by the name asked for.
    QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("David CLM")),
        "David CLM is there already: the test would prove nothing");
    addCarriedDavid();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("David CLM")));

    // The very face of the font the program carries, as the platform's own font engine loads it.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DavidCLM-Medium.otf"));
    QCOMPARE(
        QFontDatabase::applicationFontFamilies(id), QStringList { QStringLiteral("David CLM") });
    const QString digits = QStringLiteral("0123456789-");
    QFont carried(QStringLiteral("David CLM"), 48);
    carried.setWeight(ResultBox::numberFont().weight());
    QCOMPARE(QFontMetricsF(ResultBox::numberFont()).tightBoundingRect(digits),
        QFontMetricsF(carried).tightBoundingRect(digits));
}

QTEST_MAIN(TestCarriedFont)
#include "tst_carriedfont.moc"
