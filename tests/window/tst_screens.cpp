#include "drawablerange.h"
#include "fittingfont.h"
#include "form1.h"
#include "inkcache.h"
#include "inkpixels.h"
#include "resultbox.h"
#include "resultrow.h"
#include "startup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// The window moved between screens of different pixel ratios, as onto a laptop's own screen from
// an external one: each draw's numbers, as the window's own pixels show them, keep clear of their
// boxes' frames and sit in the middle, whichever screen fitted the bound's size first. Run on
// Qt's offscreen platform with four screens (tests/window/screens.json).
class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void numbersStayWholeFromScreenToScreen_data();
    void numbersStayWholeFromScreenToScreen();
    void sizeFittedAheadIsTheOneFittedAtTheClick_data();
    void sizeFittedAheadIsTheOneFittedAtTheClick();
};

void TestScreens::initTestCase()
{
    prepareApplication(*qApp);
    QCOMPARE(QGuiApplication::screens().size(), 4);
}

void TestScreens::numbersStayWholeFromScreenToScreen_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QList<int>>("screens"); // in the order visited

    // Screens at 1, 1.25, 1.5 and 2: a bound's size differs by a point or more between them.
    for (const char* bound : { "10", "45", "100", "999", "-98" }) {
        QTest::addRow("%s, 1 to 1.25 to 1.5", bound) << bound << QList { 0, 1, 2 };
        QTest::addRow("%s, 2 to 1.5 to 1", bound) << bound << QList { 3, 2, 0 };
        QTest::addRow("%s, 1.25 to 2 and back", bound) << bound << QList { 1, 3, 1 };
    }
}

namespace {

// What is wrong with the numbers, texts, that form's boxes show in shot, the window's pixels,
// against empty, the same boxes empty, at ratio.
QStringList faults(const Form1& form, const QStringList& texts, const QImage& shot,
    const QImage& empty, qreal ratio)
{
    QStringList found;
    const QList<ResultBox*> boxes = form.findChildren<ResultBox*>();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const ResultBox* box = boxes[i];
        if (texts[i].isEmpty())
            continue;
        const QRect place(
            (QRectF(box->geometry()).topLeft() * ratio).toPoint(), box->size() * ratio);
        const QRect ink = inkPixels(shot.copy(place), empty.copy(place));
        const QRectF promised = QRectF(box->contentsRect()).adjusted(3, 3, -3, -3);
        const QRectF space(promised.topLeft() * ratio, promised.size() * ratio);
        if (const QString fault = placementFault(ink, space, ratio); !fault.isEmpty())
            found << texts[i] + QStringLiteral(": ") + fault;
    }
    return found;
}

// The window as it paints itself at its screen's ratio, in device pixels.
QImage windowPixels(Form1& form)
{
    return form.grab().toImage();
}

} // namespace

void TestScreens::numbersStayWholeFromScreenToScreen()
{
    QFETCH(QString, bound);
    QFETCH(QList<int>, screens);

    Form1 form;
    auto* text = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY2(text && button, "the window has no Text1 or no Command1");
    text->setText(bound);
    const QList<ResultBox*> boxes = form.findChildren<ResultBox*>();
    QCOMPARE(boxes.size(), 6);
    const DrawableRange range = drawableRange(bound.toInt());
    for (const int index : screens) {
        QScreen* screen = QGuiApplication::screens().at(index);
        const qreal ratio = screen->devicePixelRatio();
        form.setScreen(screen);
        form.move(screen->geometry().topLeft() + QPoint(50, 50));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.devicePixelRatio(), ratio);

        // A draw sets the row's size for the bound on this screen; every number the bound can
        // draw is then shown at it, six at a time, as draws show them.
        const QImage before = windowPixels(form);
        button->click();
        QVERIFY(windowPixels(form) != before);
        for (ResultBox* box : boxes)
            box->clear();
        const QImage empty = windowPixels(form);
        QStringList found;
        for (int first = range.lowest; first <= range.highest; first += int(boxes.size())) {
            QStringList texts;
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                texts << (first + i <= range.highest ? QString::number(first + i) : QString());
                boxes[i]->setText(texts.last());
            }
            found << faults(form, texts, windowPixels(form), empty, ratio);
        }
        const QString among = QStringLiteral("at %1, %2 numbers, among them: %3")
                                  .arg(ratio)
                                  .arg(found.size())
                                  .arg(found.mid(0, 5).join(QStringLiteral("; ")));
        QVERIFY2(found.isEmpty(), qPrintable(among));
    }
}

void TestScreens::sizeFittedAheadIsTheOneFittedAtTheClick_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("screen");

    for (const int bound : { 6, 10, 45, 99, 100, 999, -9, -99 }) {
        for (int screen = 0; screen < 4; ++screen)
            QTest::addRow("%d at %g", bound, QGuiApplication::screens()[screen]->devicePixelRatio())
                << bound << screen;
    }
}

// A bound's size fitted in slices of idle time, as after typing it, is the size that fitting it
// whole at the click chooses, which is kept here as the reference: at every ratio, in David and
// (tst_screens_without_david) in the serif that stands in for it; and a click before any idle
// work gets that same size.
void TestScreens::sizeFittedAheadIsTheOneFittedAtTheClick()
{
    QFETCH(int, bound);
    QFETCH(int, screen);

    QWidget window;
    window.setScreen(QGuiApplication::screens()[screen]);
    window.move(window.screen()->geometry().topLeft() + QPoint(50, 50));
    std::array<ResultBox*, Plivarn::drawSize> boxes {};
    for (ResultBox*& box : boxes) {
        box = new ResultBox(&window);
        box->resize(60, 67);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ResultBox& box = *boxes.front();

    QStringList texts;
    const DrawableRange range = drawableRange(bound);
    for (int number = range.lowest; number <= range.highest; ++number)
        texts << QString::number(number);
    InkCache reference;
    const QFont whole = fittingFont(ResultBox::numberFont(), texts, box.inkSpace().size(), &box,
        box.devicePixelRatio(), reference);

    ResultRow ahead(boxes);
    ahead.prepare(std::int16_t(bound));
    QTRY_VERIFY_WITH_TIMEOUT(!ahead.isPreparing(), 60'000);
    QCOMPARE(ahead.fontForBound(std::int16_t(bound)).pointSizeF(), whole.pointSizeF());

    ResultRow atTheClick(boxes);
    QCOMPARE(atTheClick.fontForBound(std::int16_t(bound)).pointSizeF(), whole.pointSizeF());
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
