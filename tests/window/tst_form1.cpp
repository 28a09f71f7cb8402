#include "drawannouncement.h"
#include "expectedlayout.h"
#include "formfixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

using namespace Qt::StringLiterals;

namespace {

// Where the named control's top left must stand.
QPoint placeOf(const QString& name)
{
    return expectedLayout().places.value(name).topLeft();
}

} // namespace

// The window's layout and fonts: where each control stands, in twips as the window was drawn,
// and in what font, whatever the desktop's.
class TestForm1 : public FormFixture {
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void clientAreaIsFixed();
    void largerStatesAreRefused_data();
    void largerStatesAreRefused();
    void labelsSizeToTheirTextInsideTheLayout();
    void noControlOverlapsAnotherOrLeavesTheWindow();
    void desktopFontKeepsTheLayout_data();
    void desktopFontKeepsTheLayout();
    void fixedTexts();
    void resultBoxFontAndFrame();
};

void TestForm1::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    // Those that keep the size they are given; Label7 and Label8 size themselves to their texts.
    const QMap<QString, QRect> places = expectedLayout().places;
    for (auto place = places.begin(); place != places.end(); ++place) {
        if (place.key() != u"Label7" && place.key() != u"Label8")
            QTest::newRow(qPrintable(place.key())) << place.key() << place.value();
    }
}

void TestForm1::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QCOMPARE(control<QWidget>(name)->geometry(), expected);
}

void TestForm1::clientAreaIsFixed()
{
    const QSize clientSize = expectedLayout().clientSize;
    QCOMPARE(m_form->size(), clientSize);
    QCOMPARE(m_form->minimumSize(), clientSize);
    QCOMPARE(m_form->maximumSize(), clientSize);
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_form->layoutDirection(), Qt::LeftToRight);
}

void TestForm1::largerStatesAreRefused_data()
{
    QTest::addColumn<Qt::WindowState>("state");

    QTest::newRow("full screen") << Qt::WindowFullScreen;
    QTest::newRow("maximised") << Qt::WindowMaximized;
}

// As a compositor makes a window full screen or maximised, its platform window's state changed
// (on X, PlatformWindow hears it before Qt): the window takes the state off and goes back to its
// size and where it stood, however often it is made so.
void TestForm1::largerStatesAreRefused()
{
    QFETCH(Qt::WindowState, state);

    const QPoint moved = m_form->pos() + QPoint(30, 40);
    m_form->move(moved);
    QTRY_COMPARE(m_form->pos(), moved);
    // The window takes in where it stands once the moment's events are handled, as they are
    // before a user's next move; Windows makes a window full screen at once, in the same moment.
    QCoreApplication::sendPostedEvents();
    const QRect before = m_form->geometry();
    QList<Qt::WindowStates> states;
    EventRecorder stateChanges(
        m_form.get(), QEvent::WindowStateChange, [&] { states << m_form->windowState(); });
    for (int time = 1; time <= 2; ++time) {
        states.clear();
        m_form->windowHandle()->setWindowState(state);
        QTRY_VERIFY(states.contains(state));
        QTRY_COMPARE(m_form->windowState(), Qt::WindowNoState);
        QTRY_COMPARE(m_form->geometry(), before);
    }
}

void TestForm1::labelsSizeToTheirTextInsideTheLayout()
{
    auto* label7 = control<QLabel>("Label7");
    auto* label8 = control<QLabel>("Label8");
    QCOMPARE(label7->pos(), placeOf(u"Label7"_s));
    QCOMPARE(label8->pos(), placeOf(u"Label8"_s));
    QCOMPARE(label7->size(), label7->sizeHint());
    QCOMPARE(label8->size(), label8->sizeHint());
    QVERIFY2(label7->geometry().right() < control<QWidget>("Command1")->x(),
        "Label7 runs into Command1");
    QVERIFY2(label8->geometry().right() < m_form->width(), "Label8 ends outside the window");
    QCOMPARE(label7->frameShape(), QFrame::NoFrame);
    // The same border as the result boxes.
    QCOMPARE(label8->frameShape(), QFrame::Panel);
    QCOMPARE(label8->frameShadow(), QFrame::Sunken);
    for (const QLabel* label : { label7, label8 })
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestForm1::noControlOverlapsAnotherOrLeavesTheWindow()
{
    // Direct children only: a control may hold widgets of its own, which would overlap their
    // parent. DrawAnnouncement is taken out as it has no place in the layout, which leaves Label1
    // to Label8, Text1 and Command1.
    QList<QWidget*> controls = m_form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](QWidget* child) { return qobject_cast<DrawAnnouncement*>(child); });
    QCOMPARE(controls.size(), 10);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(m_form->rect().contains(controls[i]->geometry()),
            qPrintable(controls[i]->objectName()));
        // Starting at i + 1 compares each pair once and no control with itself, which would count
        // as an overlap.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
    }
}

void TestForm1::desktopFontKeepsTheLayout_data()
{
    QTest::addColumn<QFont>("desktopFont");

    const QFont usual = QApplication::font();
    QTest::newRow("usual") << usual;
    QTest::newRow("16 points") << QFont(usual.family(), 16);
    QFont inPixels = usual;
    // A font set in pixels reports a point size of -1, so this row catches layout code that
    // reckons with the desktop font's point size.
    inPixels.setPixelSize(24);
    QTest::newRow("24 pixels") << inPixels;
    // A face wider than the usual one, as a desktop may set.
    QFont wide = usual;
    // At 160 percent each character takes 1.6 times its usual advance: one 10 pixels wide takes
    // 16. The labels' texts grow wider without growing taller.
    wide.setLetterSpacing(QFont::PercentageSpacing, 160);
    QTest::newRow("wide face") << wide;
    QFont wideAndLarge = wide;
    wideAndLarge.setPointSize(14);
    QTest::newRow("wide and large face") << wideAndLarge;
}

// The labels keep their places and size themselves to their texts, shrinking them where they
// would otherwise run into the button or out of the window.
void TestForm1::desktopFontKeepsTheLayout()
{
    QFETCH(QFont, desktopFont);

    const QFont usual = QApplication::font();
    QApplication::setFont(desktopFont);
    Form1 form;
    QApplication::setFont(usual);

    const auto* label7 = form.findChild<QLabel*>(QStringLiteral("Label7"));
    const auto* label8 = form.findChild<QLabel*>(QStringLiteral("Label8"));
    const auto* button = form.findChild<QWidget*>(QStringLiteral("Command1"));
    const auto* label1 = form.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY2(label7 && label8 && button && label1,
        "the window lacks Label7, Label8, Command1 or Label1");
    QCOMPARE(label7->pos(), placeOf(u"Label7"_s));
    QCOMPARE(label8->pos(), placeOf(u"Label8"_s));
    QCOMPARE(label7->size(), label7->sizeHint());
    QCOMPARE(label8->size(), label8->sizeHint());
    QVERIFY(label7->geometry().right() < button->x());
    QVERIFY(form.rect().contains(label7->geometry()));
    QVERIFY(form.rect().contains(label8->geometry()));
    QVERIFY(QFontInfo(label7->font()).pointSizeF() <= 9.01);
    QCOMPARE(label1->font().pointSize(), 48);
}

void TestForm1::fixedTexts()
{
    COMPARE_TEXT(m_form->windowTitle(), expectedText(u"title"_s));
    COMPARE_TEXT(control<QLineEdit>("Text1")->text(), expectedText(u"presetBound"_s));
    COMPARE_TEXT(control<QPushButton>("Command1")->text(), expectedText(u"drawButton"_s));
    COMPARE_TEXT(control<QLabel>("Label7")->text(), expectedText(u"boundLabel"_s));
    COMPARE_TEXT(control<QLabel>("Label8")->text(), expectedText(u"credit"_s));
    // Hebrew reads from right to left in both labels, though the window is not mirrored.
    QCOMPARE(control<QLabel>("Label7")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(control<QLabel>("Label8")->layoutDirection(), Qt::RightToLeft);
}

// Whether font shows culmus's David CLM. By the face, not the name: Windows reports a font that
// it substitutes for "David" by the name asked for.
static bool showsDavidClm(const QFont& font)
{
    // The reference takes the size and weight of the font under test, so a difference in the
    // bounds comes from the face. The sample holds the ten digits and the minus, the characters a
    // result is made of.
    QFont davidClm(QStringLiteral("David CLM"), font.pointSize());
    davidClm.setWeight(font.weight());
    const QString sample = QStringLiteral("0123456789-");
    const QStringList names { QStringLiteral("David CLM"), QStringLiteral("David") };
    return names.contains(QFontInfo(font).family())
        && QFontMetricsF(font).tightBoundingRect(sample)
        == QFontMetricsF(davidClm).tightBoundingRect(sample);
}

// In David where there is David (culmus's David CLM on Linux, the one the Windows program carries
// there), and in the platform's serif where there is none: never in its sans. The suite runs a
// second time without culmus (tst_form1_without_david) for the latter.
void TestForm1::resultBoxFontAndFrame()
{
    const bool withoutDavid = qEnvironmentVariable("PLIVARN_WITHOUT_DAVID") == u"1";
    // Checks that the setup matches the variable: a run meant to be without the font must not find
    // it installed, or the fallback would go untested.
    QCOMPARE(QFontDatabase::families().contains(QStringLiteral("David CLM")), !withoutDavid);
    // The serif and the sans that fontconfig names, where they are two.
    const QString serif = QFontInfo(QFont(QStringLiteral("serif"))).family();
    // If both names led to one family, the comparison with the serif below could not show that the
    // sans was avoided.
    if (withoutDavid)
        QVERIFY(serif != QFontInfo(QFont(QStringLiteral("sans-serif"))).family());
    for (const QString& name : resultBoxNames) {
        const QLabel* label = box(name);
        const QFont font = label->font();
        QCOMPARE(font.family(), QStringLiteral("David"));
        QCOMPARE(font.pointSize(), 48);
        // 350 lies between Light at 300 and Normal at 400 and has no name in QFont, so it is built
        // from the number.
        QCOMPARE(font.weight(), QFont::Weight(350));
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        QCOMPARE(label->frameShape(), QFrame::Panel);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
        QCOMPARE(label->lineWidth(), 1);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // font.family() gives the name asked for, "David" in both runs. QFontInfo tells which
        // family the platform put in its place.
        if (withoutDavid)
            QCOMPARE(QFontInfo(font).family(), serif);
        else
            QVERIFY(showsDavidClm(font));
    }
}

// Supplies main with a QApplication, which must exist before any widget or font is used. The class
// is declared in a source file rather than a header, so moc's output for it has to be included
// after it.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
