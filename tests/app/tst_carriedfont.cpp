#include "carriedfont.h"
#include "resultbox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// Where Windows has no David (only its Hebrew fonts bring one), the program brings its own, and
// the boxes show it. Run with the fonts of the machine the tests run on, which has culmus,
// hidden from Wine (FONTCONFIG_FILE), as a Windows machine has none of them; and a second time
// with another font answering for "David" (tst_carriedfont_substituted), as Windows' font
// substitutes may have it, which Windows reports by the name asked for.
class TestCarriedFont : public QObject {
    Q_OBJECT

private slots:
    void theBoxesShowTheCarriedDavidClm();
};

namespace {

QRectF digitsInk(const QFont& font)
{
    return QFontMetricsF(font).tightBoundingRect(QStringLiteral("0123456789-"));
}

} // namespace

void TestCarriedFont::theBoxesShowTheCarriedDavidClm()
{
    const bool substituted = qEnvironmentVariable("PLIVARN_DAVID_SUBSTITUTED") == u"1";
    QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("David CLM")),
        "David CLM is there already: the test would prove nothing");
    QCOMPARE(QFontDatabase::families().contains(QStringLiteral("David")), substituted);
    addCarriedDavid();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("David CLM")));

    // The very face of the font the program carries, as the platform's own font engine loads it.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DavidCLM-Medium.otf"));
    QCOMPARE(
        QFontDatabase::applicationFontFamilies(id), QStringList { QStringLiteral("David CLM") });
    QFont carried(QStringLiteral("David CLM"), 48);
    carried.setWeight(ResultBox::numberFont().weight());
    // Where a font answers for "David", the boxes show it, as any program asking for David.
    QFont answering(QStringLiteral("David"), 48);
    answering.setWeight(ResultBox::numberFont().weight());
    QCOMPARE(digitsInk(ResultBox::numberFont()), digitsInk(substituted ? answering : carried));
}

QTEST_MAIN(TestCarriedFont)
#include "tst_carriedfont.moc"
