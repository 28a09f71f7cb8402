#include "carriedfont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

class TestCarriedFont : public QObject {
    Q_OBJECT

private slots:
    void programCarriesDavidClm();
};

void TestCarriedFont::programCarriesDavidClm()
{
    // The font in the program's resources, as the platform's own font engine loads it.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DavidCLM-Medium.otf"));
    QVERIFY(id >= 0);
    QCOMPARE(
        QFontDatabase::applicationFontFamilies(id), QStringList { QStringLiteral("David CLM") });
    addCarriedDavid();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("David CLM")));
}

QTEST_MAIN(TestCarriedFont)
#include "tst_carriedfont.moc"
