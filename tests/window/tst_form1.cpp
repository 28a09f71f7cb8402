#include "drawannouncement.h"
#include "expectedlayout.h"
#include "form1.h"
#include "inkmeasure.h"
#include "resultbox.h"
#include "scriptedfractions.h"
#include "startup.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <set>

Q_DECLARE_METATYPE(std::vector<int>)

using namespace Qt::StringLiterals;

namespace {

const QStringList resultBoxNames { "Label1", "Label2", "Label3", "Label4", "Label5", "Label6" };

// Where the named control's top left must stand.
QPoint placeOf(const QString& name)
{
    return expectedLayout().places.value(name).topLeft();
}

// A window's source that hands out a script's fractions: the numbers a click shows are known.
class ScriptedSource final : public Plivarn::DrawSource {
public:
    explicit ScriptedSource(std::vector<Plivarn::Fraction> fractions)
        : m_script(std::move(fractions))
    { }
    Plivarn::Fraction nextFraction() override { return m_script.nextFraction(); }
    void reseed() override { }

private:
    ScriptedFractions m_script;
};

std::unique_ptr<Form1> scriptedForm(const std::vector<int>& values, int bound)
{
    auto form
        = std::make_unique<Form1>(std::make_unique<ScriptedSource>(fractionsFor(values, bound)));
    form->show();
    return form;
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void clientAreaIsFixed();
    void labelsSizeToTheirTextInsideTheLayout();
    void noControlOverlapsAnotherOrLeavesTheWindow();
    void desktopFontKeepsTheLayout_data();
    void desktopFontKeepsTheLayout();
    void fixedTexts();
    void resultBoxFontAndFrame();
    void startState();
    void tabMovesBetweenTextAndButtonOnly();
    void textHoldsThreeCharacters();
    void enterInTextDrawsNothing();
    void keysOnTheButtonDraw_data();
    void keysOnTheButtonDraw();
    void drawsDifferFromClickToClickAndWindowToWindow();
    void clickDrawsSixDistinctNumbers_data();
    void clickDrawsSixDistinctNumbers();
    void boxesShowTheNumbersInDrawOrder_data();
    void boxesShowTheNumbersInDrawOrder();
    void aBoundKeepsOneSize_data();
    void aBoundKeepsOneSize();
    void anUnexpectedFailureSaysSoAndTheProgramGoesOn();
    void messagesSayOkInHebrewWithoutQtsTranslation();
    void badBoundKeepsTheNumbersAndSaysWhy_data();
    void badBoundKeepsTheNumbersAndSaysWhy();
    void typedOrPastedInput_data();
    void typedOrPastedInput();
    void everyNumberShowsWhole_data();
    void everyNumberShowsWhole();
    void screenReadersCanNameEveryControl();
    void screenReadersReadTheBoundWhole();
    void eachDrawIsAnnouncedOnce();
    void aScreenReaderListeningLateHearsTheActiveWindowAndFocus();
    void assistiveTechnologySetsTheBound_data();
    void assistiveTechnologySetsTheBound();
    void textBoxMenuIsHebrew();

private:
    template <typename Control> Control* control(const QString& name) const
    {
        auto* found = m_form->findChild<Control*>(name);
        Q_ASSERT(found);
        return found;
    }
    QLabel* box(const QString& name) const { return control<QLabel>(name); }
    QStringList shownNumbers() const;
    void clickWithBound(const QString& bound);
    QString clickClosingMessage();
    QString clickExpectingMessage(const QString& bound);

    std::unique_ptr<Form1> m_form;
};

void TestForm1::initTestCase()
{
    // As the program starts: its accessible interfaces and Qt's own texts in Hebrew, which
    // make the application right to left.
    prepareApplication(*qApp);
    QVERIFY(QGuiApplication::isRightToLeft());
}

void TestForm1::init()
{
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestForm1::cleanup()
{
    m_form.reset();
}

QStringList TestForm1::shownNumbers() const
{
    QStringList numbers;
    for (const QString& name : resultBoxNames)
        numbers << box(name)->text();
    return numbers;
}

void TestForm1::clickWithBound(const QString& bound)
{
    control<QLineEdit>("Text1")->setText(bound);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
}

// Clicks and closes the message box the click may open; returns its text, empty for none.
// What the box shows is checked once it is closed, so that a failing check leaves no modal box.
QString TestForm1::clickClosingMessage()
{
    QString message;
    QString title;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString okText;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            direction = box->layoutDirection();
            okText = box->button(QMessageBox::Ok)->text();
            message = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!message.isEmpty()) {
        [&] {
            QCOMPARE(title, QStringLiteral("Plivarn"));
            QCOMPARE(direction, Qt::RightToLeft);
            QCOMPARE(okText, QStringLiteral("אישור"));
        }();
    }
    return message;
}

QString TestForm1::clickExpectingMessage(const QString& bound)
{
    control<QLineEdit>("Text1")->setText(bound);
    return clickClosingMessage();
}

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
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Plivarn"));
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
    QList<QWidget*> controls = m_form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](QWidget* child) { return qobject_cast<DrawAnnouncement*>(child); });
    QCOMPARE(controls.size(), 10);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY2(m_form->rect().contains(controls[i]->geometry()),
            qPrintable(controls[i]->objectName()));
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
    inPixels.setPixelSize(24);
    QTest::newRow("24 pixels") << inPixels;
    // A face wider than the usual one, as a desktop may set.
    QFont wide = usual;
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
    QCOMPARE(label7->pos(), placeOf(u"Label7"_s));
    QCOMPARE(label8->pos(), placeOf(u"Label8"_s));
    QCOMPARE(label7->size(), label7->sizeHint());
    QCOMPARE(label8->size(), label8->sizeHint());
    QVERIFY(label7->geometry().right() < form.findChild<QWidget*>(QStringLiteral("Command1"))->x());
    QVERIFY(form.rect().contains(label7->geometry()));
    QVERIFY(form.rect().contains(label8->geometry()));
    QVERIFY(QFontInfo(label7->font()).pointSizeF() <= 9.01);
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label1"))->font().pointSize(), 48);
}

void TestForm1::fixedTexts()
{
    QCOMPARE(control<QPushButton>("Command1")->text(), QStringLiteral("בחר"));
    QCOMPARE(control<QLabel>("Label7")->text(), QStringLiteral("מספרים בין 1 ל"));
    const QString credit
        = QStringLiteral("נבנה ע") + QLatin1Char('"') + QStringLiteral("י Tamsivor");
    QCOMPARE(control<QLabel>("Label8")->text(), credit);
    // Hebrew reads from right to left in both labels, though the window is not mirrored.
    QCOMPARE(control<QLabel>("Label7")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(control<QLabel>("Label8")->layoutDirection(), Qt::RightToLeft);
}

// Whether font shows culmus's David CLM. By the face, not the name: Windows reports a font that
// it substitutes for "David" by the name asked for.
static bool showsDavidClm(const QFont& font)
{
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
    QCOMPARE(QFontDatabase::families().contains(QStringLiteral("David CLM")), !withoutDavid);
    // The serif and the sans that fontconfig names, where they are two.
    const QString serif = QFontInfo(QFont(QStringLiteral("serif"))).family();
    if (withoutDavid)
        QVERIFY(serif != QFontInfo(QFont(QStringLiteral("sans-serif"))).family());
    for (const QString& name : resultBoxNames) {
        const QLabel* label = box(name);
        const QFont font = label->font();
        QCOMPARE(font.family(), QStringLiteral("David"));
        QCOMPARE(font.pointSize(), 48);
        QCOMPARE(font.weight(), QFont::Weight(350));
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        QCOMPARE(label->frameShape(), QFrame::Panel);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
        QCOMPARE(label->lineWidth(), 1);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        if (withoutDavid)
            QCOMPARE(QFontInfo(font).family(), serif);
        else
            QVERIFY(showsDavidClm(font));
    }
}

void TestForm1::startState()
{
    QCOMPARE(shownNumbers(), QStringList(6, QString()));
    QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("45"));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Text1"));
    // Selected, as when Tab reaches it, so that what is typed replaces it.
    QCOMPARE(control<QLineEdit>("Text1")->selectedText(), QStringLiteral("45"));
    QTest::keyClicks(control<QWidget>("Text1"), "10");
    QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("10"));
}

void TestForm1::tabMovesBetweenTextAndButtonOnly()
{
    auto* text = control<QWidget>("Text1");
    auto* button = control<QWidget>("Command1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), button);
    for (QLabel* label : m_form->findChildren<QLabel*>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestForm1::textHoldsThreeCharacters()
{
    auto* text = control<QLineEdit>("Text1");
    text->clear();
    QTest::keyClicks(text, "12345");
    QCOMPARE(text->text(), QStringLiteral("123"));

    text->clear();
    QApplication::clipboard()->setText(QStringLiteral("98765"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text->text(), QStringLiteral("987"));
}

void TestForm1::enterInTextDrawsNothing()
{
    auto* text = control<QLineEdit>("Text1");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shownNumbers(), QStringList(6, QString()));
}

void TestForm1::keysOnTheButtonDraw_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestForm1::keysOnTheButtonDraw()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    auto* button = control<QPushButton>("Command1");
    button->setFocus();
    QTest::keyClick(button, key, modifiers);
    QVERIFY(!shownNumbers().contains(QString()));
}

// The program's own draws: a new one every click, and another in every window, as in every run,
// from the system's entropy. Two draws of six from 1..45 are equal by chance once in 5.8e9.
void TestForm1::drawsDifferFromClickToClickAndWindowToWindow()
{
    clickWithBound(QStringLiteral("45"));
    const QStringList first = shownNumbers();
    clickWithBound(QStringLiteral("45"));
    QVERIFY2(shownNumbers() != first, qPrintable(first.join(u' ')));

    m_form = std::make_unique<Form1>();
    m_form->show();
    clickWithBound(QStringLiteral("45"));
    QVERIFY2(shownNumbers() != first, qPrintable(first.join(u' ')));
}

void TestForm1::clickDrawsSixDistinctNumbers_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    QTest::newRow("preset 45") << "45" << 1 << 45;
    QTest::newRow("6") << "6" << 1 << 6;
    QTest::newRow("-5") << "-5" << -4 << 1;
    QTest::newRow("999") << "999" << 1 << 999;
}

void TestForm1::clickDrawsSixDistinctNumbers()
{
    QFETCH(QString, bound);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    for (int click = 0; click < 3; ++click) {
        clickWithBound(bound);
        std::set<int> numbers;
        for (const QString& text : shownNumbers()) {
            bool isNumber = false;
            const int number = text.toInt(&isNumber);
            QVERIFY2(isNumber, qPrintable(text));
            QVERIFY2(number >= lowest && number <= highest, qPrintable(text));
            numbers.insert(number);
        }
        QCOMPARE(numbers.size(), 6u);
        if (highest - lowest + 1 == 6)
            QCOMPARE(*numbers.begin(), lowest);
    }
}

void TestForm1::boxesShowTheNumbersInDrawOrder_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<std::vector<int>>("drawn"); // what the script draws, repeats included
    QTest::addColumn<QStringList>("shown"); // Label1 to Label6

    QTest::newRow("45, with repeats") << 45 << std::vector { 7, 7, 12, 30, 1, 30, 45, 2 }
                                      << QStringList { "7", "12", "30", "1", "45", "2" };
    QTest::newRow("45, falling") << 45 << std::vector { 45, 40, 33, 20, 9, 1 }
                                 << QStringList { "45", "40", "33", "20", "9", "1" };
    QTest::newRow("-5, the last value left") << -5 << std::vector { 0, -4, -1, -3, -2 }
                                             << QStringList { "0", "-4", "-1", "-3", "-2", "1" };
}

// Label1, the leftmost box, shows the first number drawn, and Label6 the sixth: neither sorted
// nor filled from the right.
void TestForm1::boxesShowTheNumbersInDrawOrder()
{
    QFETCH(int, bound);
    QFETCH(std::vector<int>, drawn);
    QFETCH(QStringList, shown);

    m_form = scriptedForm(drawn, bound);
    clickWithBound(QString::number(bound));
    QCOMPARE(shownNumbers(), shown);
}

void TestForm1::aBoundKeepsOneSize_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<std::vector<int>>("firstDraw");
    QTest::addColumn<std::vector<int>>("secondDraw");

    QTest::newRow("three digits") << 999 << std::vector { 1, 2, 3, 4, 5, 6 }
                                  << std::vector { 111, 808, 232, 400, 777, 960 };
    QTest::newRow("negative") << -98 << std::vector { -97, -1, 0, -50, -8, -88 }
                              << std::vector { -1, -2, -3, -4, -5, -6 };
    // Its lowest number, -10, is its only one of two digits.
    QTest::newRow("negative, lowest widest")
        << -11 << std::vector { -9, -1, 0, -5, -8, -2 } << std::vector { -10, -3, -4, -6, -7, 1 };
    QTest::newRow("two digits") << 45 << std::vector { 1, 45, 23, 40, 7, 44 }
                                << std::vector { 11, 12, 13, 14, 15, 16 };
    QTest::newRow("one digit") << 9 << std::vector { 1, 2, 3, 4, 5, 6 }
                               << std::vector { 9, 8, 7, 6, 5, 4 };
}

// Every draw of a bound shows its numbers at one size, the largest at which every number the
// bound can draw fits the box: the row keeps its size from click to click.
void TestForm1::aBoundKeepsOneSize()
{
    QFETCH(int, bound);
    QFETCH(std::vector<int>, firstDraw);
    QFETCH(std::vector<int>, secondDraw);

    std::vector<int> both = firstDraw;
    both.insert(both.end(), secondDraw.begin(), secondDraw.end());
    m_form = scriptedForm(both, bound);
    clickWithBound(QString::number(bound));
    const QFont font = box("Label1")->font();
    clickWithBound(QString::number(bound));
    for (const QString& name : resultBoxNames)
        QCOMPARE(box(name)->font(), font);

    const auto* label1 = qobject_cast<ResultBox*>(box("Label1"));
    const QSizeF space = label1->inkSpace().size();
    const qreal scale = label1->devicePixelRatio();
    const auto fits = [&](const QFont& font, int number) {
        const QRectF ink = inkRect(font, QString::number(number), label1, scale);
        return ink.width() <= space.width() && ink.height() <= space.height();
    };
    const int lowest = std::min(1, bound + 1);
    const int highest = std::max(1, bound);
    for (int number = lowest; number <= highest; ++number)
        QVERIFY2(fits(font, number), qPrintable(QString::number(number)));
    if (font.pointSizeF() < 48) {
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() + 0.25);
        bool allFit = true;
        for (int number = lowest; number <= highest && allFit; ++number)
            allFit = fits(larger, number);
        QVERIFY2(!allFit, "a quarter point larger fits as well");
    }
}

void TestForm1::anUnexpectedFailureSaysSoAndTheProgramGoesOn()
{
    // The script runs out after two fractions: a failure no bound explains.
    m_form = scriptedForm({ 3, 4 }, 45);
    QCOMPARE(clickExpectingMessage(QStringLiteral("45")),
        u"אירעה תקלה, וההגרלה לא בוצעה.\nאפשר לנסות שוב."_s);
    QCOMPARE(shownNumbers(), QStringList(6, QString()));
    QVERIFY(m_form->isVisible());
}

// The message's button says "אישור" of itself: Qt's Hebrew translation, which would say the same,
// is only recommended on Linux, and Windows has none.
void TestForm1::messagesSayOkInHebrewWithoutQtsTranslation()
{
    const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
    for (QTranslator* translator : translators)
        QCoreApplication::removeTranslator(translator);
    // The change of language reaches the widgets now, not in the box's own event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const auto restore = qScopeGuard([&] {
        for (QTranslator* translator : translators)
            QCoreApplication::installTranslator(translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    });
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), u"OK"_s);
    // clickClosingMessage compares the button's text.
    QVERIFY(!clickExpectingMessage(QStringLiteral("abc")).isEmpty());
}

void TestForm1::badBoundKeepsTheNumbersAndSaysWhy_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("reason");

    const QString notWhole = u"הגבול העליון אינו מספר שלם.\nיש להקליד מספר שלם, למשל 45."_s;
    QTest::newRow("empty") << "" << notWhole;
    QTest::newRow("letters") << "abc" << notWhole;
    QTest::newRow("too few numbers")
        << "3"
        << u"עם הגבול הזה אין שישה מספרים שונים לבחור מהם.\nיש להקליד 6 ומעלה, או \u200E-5 ומטה."_s;
}

void TestForm1::badBoundKeepsTheNumbersAndSaysWhy()
{
    QFETCH(QString, bound);
    QFETCH(QString, reason);

    clickWithBound(QStringLiteral("45"));
    const QStringList before = shownNumbers();

    QCOMPARE(clickExpectingMessage(bound), reason);
    QCOMPARE(shownNumbers(), before);
    QCOMPARE(control<QLineEdit>("Text1")->text(), bound);
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("Text1"));
    QCOMPARE(control<QLineEdit>("Text1")->selectedText(), bound);

    // The program goes on: the next good bound draws again.
    QCOMPARE(clickExpectingMessage(QStringLiteral("6")), QString());
    QVERIFY(!shownNumbers().contains(QString()));
}

void TestForm1::typedOrPastedInput_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("held"); // what Text1 then holds
    QTest::addColumn<int>("bound"); // the bound drawn to; 0 where the text is refused

    QTest::newRow("nothing") << false << u""_s << u""_s << 0;
    QTest::newRow("blanks") << false << u"   "_s << u"   "_s << 0;
    QTest::newRow("letters") << false << u"abc"_s << u"abc"_s << 0;
    QTest::newRow("minus alone") << false << u"-"_s << u"-"_s << 0;
    QTest::newRow("plus alone") << false << u"+"_s << u"+"_s << 0;
    QTest::newRow("hebrew letters") << false << u"אבג"_s << u"אבג"_s << 0;
    QTest::newRow("fraction") << false << u"4.5"_s << u"4.5"_s << 0;
    QTest::newRow("exponent") << false << u"1e2"_s << u"1e2"_s << 0;
    QTest::newRow("too few numbers") << false << u"5"_s << u"5"_s << 0;
    QTest::newRow("tab inside") << true << u"4\t5"_s << u"4\t5"_s << 0;
    QTest::newRow("mark inside") << true << u"4\u200F5"_s << u"4\u200F5"_s << 0;
    QTest::newRow("control character") << true << u"\u000145"_s << u"\u000145"_s << 0;
    QTest::newRow("superscript digits") << true << u"\u00B2\u00B3"_s << u"\u00B2\u00B3"_s << 0;
    QTest::newRow("four characters pasted") << true << u"4567"_s << u"456"_s << 456;
    QTest::newRow("blank and number") << true << u" 45"_s << u" 45"_s << 45;
    QTest::newRow("plus sign") << false << u"+7"_s << u"+7"_s << 7;
    QTest::newRow("negative") << false << u"-9"_s << u"-9"_s << -9;
    // Text as people paste it: digits of other scripts, direction marks, the minus sign.
    QTest::newRow("arabic-indic digits") << true << u"\u0664\u0665"_s << u"\u0664\u0665"_s << 45;
    QTest::newRow("persian digits") << true << u"\u06F4\u06F5"_s << u"\u06F4\u06F5"_s << 45;
    QTest::newRow("fullwidth digits") << true << u"\uFF14\uFF15"_s << u"\uFF14\uFF15"_s << 45;
    QTest::newRow("mathematical digit") << true << u"\U0001D7D7"_s << u"\U0001D7D7"_s << 9;
    QTest::newRow("right-to-left mark after") << true << u"45\u200F"_s << u"45\u200F"_s << 45;
    QTest::newRow("left-to-right mark before") << true << u"\u200E45"_s << u"\u200E45"_s << 45;
    QTest::newRow("arabic letter mark") << true << u"\u061C45"_s << u"\u061C45"_s << 45;
    QTest::newRow("no-break space") << true << u"\u00A045"_s << u"\u00A045"_s << 45;
    QTest::newRow("minus sign") << true << u"\u22129"_s << u"\u22129"_s << -9;
}

// Whatever reaches Text1, by keys or by pasting, either draws or is refused with a message
// that leaves the boxes as they were; the program answers the next click either way.
void TestForm1::typedOrPastedInput()
{
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, held);
    QFETCH(int, bound);

    clickWithBound(QStringLiteral("45"));
    const QStringList before = shownNumbers();

    auto* text = control<QLineEdit>("Text1");
    text->clear();
    if (pasted) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    } else {
        // One key a character, carrying its text; QTest::keyClicks takes Latin-1 only.
        for (const QChar character : input)
            QTest::sendKeyEvent(
                QTest::Click, text, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    QCOMPARE(text->text(), held);

    const QString message = clickClosingMessage();
    QCOMPARE(message.isEmpty(), bound != 0);
    if (bound != 0) {
        // 1 to 45 from 45, -8 to 1 from -9, 1 to 456 from 456.
        for (const QString& text : shownNumbers()) {
            const int number = text.toInt();
            QVERIFY2(
                number >= std::min(1, bound + 1) && number <= std::max(1, bound), qPrintable(text));
        }
    } else {
        QCOMPARE(shownNumbers(), before);
    }

    QCOMPARE(clickExpectingMessage(QStringLiteral("45")), QString());
}

void TestForm1::everyNumberShowsWhole_data()
{
    QTest::addColumn<QString>("bound");

    QTest::newRow("two characters") << "99";
    QTest::newRow("three digits") << "999";
    QTest::newRow("minus and two digits") << "-98";
}

void TestForm1::everyNumberShowsWhole()
{
    QFETCH(QString, bound);

    for (int click = 0; click < 10; ++click) {
        clickWithBound(bound);
        for (const QString& name : resultBoxNames) {
            const QLabel* label = box(name);
            const auto* resultBox = qobject_cast<const ResultBox*>(label);
            const QRectF ink
                = inkRect(label->font(), label->text(), label, label->devicePixelRatio());
            QVERIFY2(ink.width() <= resultBox->inkSpace().width(), qPrintable(label->text()));
            QVERIFY2(ink.height() <= resultBox->inkSpace().height(), qPrintable(label->text()));
        }
    }
}

void TestForm1::screenReadersCanNameEveryControl()
{
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(control<QWidget>("Text1"));
    QVERIFY(text);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("מספרים בין 1 ל"));

    QAccessibleInterface* button
        = QAccessible::queryAccessibleInterface(control<QWidget>("Command1"));
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("בחר"));

    clickWithBound(QStringLiteral("45"));
    for (qsizetype i = 0; i < resultBoxNames.size(); ++i) {
        QAccessibleInterface* result
            = QAccessible::queryAccessibleInterface(box(resultBoxNames[i]));
        QVERIFY(result);
        QCOMPARE(result->role(), QAccessible::StaticText);
        QCOMPARE(result->text(QAccessible::Name), box(resultBoxNames[i])->text());
        QVERIFY(result->text(QAccessible::Description).contains(QString::number(i + 1)));
    }
}

void TestForm1::screenReadersReadTheBoundWhole()
{
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(control<QWidget>("Text1"));
    QAccessibleTextInterface* textInterface = text->textInterface();
    QVERIFY(textInterface);
    for (const QString& bound :
        { QStringLiteral("45"), QStringLiteral("abc"), QStringLiteral("-4") }) {
        control<QLineEdit>("Text1")->setText(bound);
        QCOMPARE(textInterface->characterCount(), bound.size());
        QCOMPARE(textInterface->text(0, int(bound.size())), bound);
        // Characters start to end, the end not included, as screen readers ask for them.
        for (int start = 0; start <= bound.size(); ++start) {
            for (int end = start; end <= bound.size(); ++end)
                QCOMPARE(textInterface->text(start, end), bound.mid(start, end - start));
        }
        // One run of attributes over the whole text, from any offset.
        for (int offset = 0; offset < bound.size(); ++offset) {
            int start = -1;
            int end = -1;
            textInterface->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, bound.size());
        }
    }
}

namespace {

// What the announcement tells assistive technology, as a platform's bridge receives it: each
// time it appears, and each value it takes, with the text it carries then.
QStringList& announced()
{
    static QStringList events;
    return events;
}

void hearAnnouncement(QAccessibleEvent* event)
{
    if (!qobject_cast<DrawAnnouncement*>(event->object()))
        return;
    if (event->type() == QAccessible::ObjectShow)
        announced() << u"shown: "_s + event->accessibleInterface()->text(QAccessible::Name);
    else if (event->type() == QAccessible::ValueChanged)
        announced() << u"value: "_s
                + static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
}

} // namespace

// Every draw is announced once, with its own numbers in draw order: shown anew for Orca, and on
// Windows as a value for UI Automation's notification event.
void TestForm1::eachDrawIsAnnouncedOnce()
{
    m_form = scriptedForm({ 7, 12, 30, 1, 45, 2, 9, 8, 44, 3, 21, 40 }, 45);
    auto* announcement = m_form->findChild<DrawAnnouncement*>();
    QVERIFY(announcement);
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
    QVERIFY(!announcement->isVisible());
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcement);
    QCOMPARE(notification->role(), QAccessible::Notification);

    announced().clear();
    // As when a screen reader listens: Qt then hands on every accessibility event. Only Qt's
    // private API turns it on without one.
    QPlatformAccessibility* platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(hearAnnouncement);
    platform->setActive(true);
    const auto restore = qScopeGuard([&] {
        platform->setActive(false);
        QAccessible::installUpdateHandler(previous);
    });
    clickWithBound(QStringLiteral("45"));
    clickWithBound(QStringLiteral("45"));

    QStringList expected { u"shown: 7 12 30 1 45 2"_s, u"shown: 9 8 44 3 21 40"_s };
    if (PLIVARN_ANNOUNCES_VALUES) {
        expected.insert(1, u"value: 7 12 30 1 45 2"_s);
        expected << u"value: 9 8 44 3 21 40"_s;
    }
    QCOMPARE(announced(), expected);
    QVERIFY(announcement->isVisible());
    QVERIFY(!notification->state().invisible);
}

namespace {

// What assistive technology is told of the window's activation and focus, as a bridge receives
// it: "active: <object>" and "focus: <object>".
QStringList& toldOfActivation()
{
    static QStringList events;
    return events;
}

void hearActivation(QAccessibleEvent* event)
{
    const QString name = event->object()->objectName();
    if (event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
        toldOfActivation() << u"active: "_s + event->object()->metaObject()->className();
    else if (event->type() == QAccessible::Focus)
        toldOfActivation() << u"focus: "_s + name;
}

} // namespace

// Accessibility turned on after the window was activated, as when Qt joins the accessibility bus
// late on a busy machine: the screen reader is told then which window is active and what has the
// focus, and as a window, as other programs' are.
void TestForm1::aScreenReaderListeningLateHearsTheActiveWindowAndFocus()
{
    QVERIFY(m_form->isActiveWindow());
    QCOMPARE(QAccessible::queryAccessibleInterface(m_form.get())->role(), QAccessible::Window);
    toldOfActivation().clear();
    QPlatformAccessibility* platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(hearActivation);
    const auto restore = qScopeGuard([&] {
        platform->setActive(false);
        QAccessible::installUpdateHandler(previous);
    });
    platform->setActive(true);
    QTRY_COMPARE(toldOfActivation(), (QStringList { u"active: Form1"_s, u"focus: Text1"_s }));
}

// Tools that type for people (on-screen keyboards, voice control, scripts) set the bound
// through the editable text interface, and Windows' UI Automation through the value, as typing
// does: within three characters.
void TestForm1::assistiveTechnologySetsTheBound_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");

    QTest::newRow("replace all") << u"replace"_s << u"6"_s << u"6"_s;
    QTest::newRow("insert before") << u"insert"_s << u"1"_s << u"145"_s;
    QTest::newRow("delete the minus") << u"delete"_s << QString() << u"45"_s;
    QTest::newRow("set the value") << u"value"_s << u"-9"_s << u"-9"_s;
    QTest::newRow("set a value too long") << u"value"_s << u"12345"_s << u"123"_s;
}

void TestForm1::assistiveTechnologySetsTheBound()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, held);

    if (how == u"delete")
        control<QLineEdit>("Text1")->setText(QStringLiteral("-45"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(control<QWidget>("Text1"));
    QAccessibleEditableTextInterface* editable = box->editableTextInterface();
    QVERIFY(editable);
    if (how == u"replace")
        editable->replaceText(0, 2, text);
    else if (how == u"insert")
        editable->insertText(0, text);
    else if (how == u"delete")
        editable->deleteText(0, 1);
    else
        box->setText(QAccessible::Value, text);
    QCOMPARE(control<QLineEdit>("Text1")->text(), held);
    QCOMPARE(box->text(QAccessible::Value), held);
    // An edit, as typing is, which the user can undo.
    QTest::keyClick(control<QWidget>("Text1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(control<QLineEdit>("Text1")->text(), how == u"delete" ? u"-45"_s : u"45"_s);
    QTest::keyClick(control<QWidget>("Text1"), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(control<QLineEdit>("Text1")->text(), held);

    // The bound drawn is the one set.
    QCOMPARE(clickClosingMessage(), QString());
    const int bound = held.toInt();
    for (const QString& number : shownNumbers())
        QVERIFY2(number.toInt() >= std::min(1, bound + 1) && number.toInt() <= std::max(1, bound),
            qPrintable(number));
}

// Undo, Redo, Cut, Copy, Paste, Delete and Select All in Qt's Hebrew, the menu as the text box
// opens it laid out from the right, while the window itself is not mirrored.
void TestForm1::textBoxMenuIsHebrew()
{
    auto* text = control<QLineEdit>("Text1");
    const QPoint pointer = text->mapToGlobal(QPoint(5, 5));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), pointer);
    QApplication::sendEvent(text, &click);
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const auto close = qScopeGuard([&] {
        if (menu)
            menu->close();
    });
    // At the pointer: a corner of the menu's top edge there.
    const QRect opened = menu->geometry();
    QCOMPARE(opened.top(), pointer.y());
    QVERIFY2(opened.left() == pointer.x() || opened.right() + 1 == pointer.x(),
        qPrintable(QStringLiteral("the menu spans %1..%2, the pointer is at %3")
                       .arg(opened.left())
                       .arg(opened.right())
                       .arg(pointer.x())));
    const auto isHebrew = [](QChar c) { return c >= u'\u05D0' && c <= u'\u05EA'; };
    int entries = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        QVERIFY2(std::ranges::any_of(action->text(), isHebrew), qPrintable(action->text()));
    }
    QCOMPARE(entries, 7);
    QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_form->layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
