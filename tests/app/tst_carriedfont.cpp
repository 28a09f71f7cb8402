#include "carriedfont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

class TestCarriedFont : public QObject {
    Q_OBJECT

private slots:
    void windowsProgramCarriesDavidClm();
};

void TestCarriedFont::windowsProgramCarriesDavidClm()
{
#ifdef Q_OS_WIN
    // The font in the program's resources, as the platform's own font engine loads it.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DavidCLM-Medium.otf"));
    QVERIFY(id >= 0);
    QCOMPARE(
        QFontDatabase::applicationFontFamilies(id), QStringList { QStringLiteral("David CLM") });
    addCarriedDavid();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("David CLM")));
#else
    QSKIP("Only the Windows program carries a font; on Linux culmus provides it");
#endif
}

QTEST_MAIN(TestCarriedFont)
#include "tst_carriedfont.moc"
