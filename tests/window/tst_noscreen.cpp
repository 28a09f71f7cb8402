#include "expectedlayout.h"
#include "form1.h"

#include <QGuiApplication>
#include <QTest>

// The window made where the platform found no screen, as this suite runs (linuxfb without a
// framebuffer). The program ends first, with a message, since Qt shows no window without a
// screen; the window copes all the same.
class TestNoScreen : public QObject {
    Q_OBJECT

private slots:
    void windowWithoutScreen();
};

void TestNoScreen::windowWithoutScreen()
{
    QVERIFY2(QGuiApplication::screens().isEmpty(), "the suite runs where Qt finds no screen");
    const Form1 form;
    QCOMPARE(form.size(), expectedLayout().clientSize);
    QCOMPARE(form.pos(), QPoint(0, 0)); // where it stands: no screen has a middle
}

QTEST_MAIN(TestNoScreen)
#include "tst_noscreen.moc"
