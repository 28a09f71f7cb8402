/*
 * Drives the window with simulated keys, clipboard pastes and a context-menu event, then compares
 * what the text box holds, where the focus is and what the boxes show. A draw is seen through
 * shownNumbers(), which gives an empty string for a box without a number: six empty strings mean
 * that nothing has been drawn. The slots ending in _data fill tables, and Qt Test runs the slot of
 * the same name once for each row. Input passes two gates in turn, the text box's limit of three
 * characters and then the click, which either draws or brings up a message.
 */
#include "drawablerange.h"
#include "formfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

using namespace Qt::StringLiterals;

// Keys, typing and pasting into the window: the focus, the text box and its menu, the button.
class TestInput : public FormFixture {
    Q_OBJECT

private slots:
    void startState();
    void tabMovesBetweenTextAndButtonOnly();
    void textHoldsThreeCharacters();
    void enterInTextDrawsNothing();
    void keysOnTheButtonDraw_data();
    void keysOnTheButtonDraw();
    void typedOrPastedInput_data();
    void typedOrPastedInput();
    void textBoxMenuIsHebrew();
};

void TestInput::startState()
{
    QCOMPARE(shownNumbers(), QStringList(6, QString()));
    QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("45"));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Text1"));
    // Selected, as when Tab reaches it, so that what is typed replaces it.
    QCOMPARE(control<QLineEdit>("Text1")->selectedText(), QStringLiteral("45"));
    // Without the selection these keys would add to the 45: typed after it, they would leave
    // "451", the third character being the last that fits.
    QTest::keyClicks(control<QWidget>("Text1"), "10");
    QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("10"));
}

void TestInput::tabMovesBetweenTextAndButtonOnly()
{
    auto* text = control<QWidget>("Text1");
    auto* button = control<QWidget>("Command1");
    // Each key goes to whichever widget has the focus, so every step starts where the one before
    // it ended. Two Tabs lead back to the text box, which shows that the round has two stops, and
    // Backtab from there wraps round to the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), button);
    // Tab order alone would not show this: with NoFocus a label cannot take the focus by a mouse
    // click either.
    for (QLabel* label : m_form->findChildren<QLabel*>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestInput::textHoldsThreeCharacters()
{
    auto* text = control<QLineEdit>("Text1");
    text->clear();
    QTest::keyClicks(text, "12345");
    QCOMPARE(text->text(), QStringLiteral("123"));

    // Emptied again, since a text box still full with "123" would have no room for the paste. Too
    // long a paste is cut to what fits, not refused whole.
    text->clear();
    QApplication::clipboard()->setText(QStringLiteral("98765"));
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text->text(), QStringLiteral("987"));
}

void TestInput::enterInTextDrawsNothing()
{
    auto* text = control<QLineEdit>("Text1");
    // Return and the keypad's Enter are different key codes in Qt, so each is tried.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shownNumbers(), QStringList(6, QString()));
}

void TestInput::keysOnTheButtonDraw_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestInput::keysOnTheButtonDraw()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    auto* button = control<QPushButton>("Command1");
    button->setFocus();
    QTest::keyClick(button, key, modifiers);
    // One empty string left in the list would be a box that the key did not fill.
    QVERIFY(!shownNumbers().contains(QString()));
}

void TestInput::typedOrPastedInput_data()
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
    // A valid number, but 1 to 5 is five numbers for six boxes.
    QTest::newRow("too few numbers") << false << u"5"_s << u"5"_s << 0;
    // The text box keeps a character between the digits, as the held column shows, so it is the
    // click that refuses it. The direction mark of the next row is refused in the middle too, but
    // accepted before or after a number further down.
    QTest::newRow("tab inside") << true << u"4\t5"_s << u"4\t5"_s << 0;
    QTest::newRow("mark inside") << true << u"4\u200F5"_s << u"4\u200F5"_s << 0;
    QTest::newRow("control character") << true << u"\u000145"_s << u"\u000145"_s << 0;
    // Unicode does not class superscripts as decimal digits, unlike the digits of other scripts
    // below.
    QTest::newRow("superscript digits") << true << u"\u00B2\u00B3"_s << u"\u00B2\u00B3"_s << 0;
    // The limit cuts the paste before the click reads it, so the bound is 456 and not 4567.
    QTest::newRow("four characters pasted") << true << u"4567"_s << u"456"_s << 456;
    QTest::newRow("blank and number") << true << u" 45"_s << u" 45"_s << 45;
    QTest::newRow("plus sign") << false << u"+7"_s << u"+7"_s << 7;
    QTest::newRow("negative") << false << u"-9"_s << u"-9"_s << -9;
    // Text as people paste it: digits of other scripts, direction marks, the minus sign.
    QTest::newRow("arabic-indic digits") << true << u"\u0664\u0665"_s << u"\u0664\u0665"_s << 45;
    QTest::newRow("persian digits") << true << u"\u06F4\u06F5"_s << u"\u06F4\u06F5"_s << 45;
    QTest::newRow("fullwidth digits") << true << u"\uFF14\uFF15"_s << u"\uFF14\uFF15"_s << 45;
    // Outside the 16-bit range, this one digit is a surrogate pair of two QChars and takes two of
    // the text box's three places.
    QTest::newRow("mathematical digit") << true << u"\U0001D7D7"_s << u"\U0001D7D7"_s << 9;
    QTest::newRow("right-to-left mark after") << true << u"45\u200F"_s << u"45\u200F"_s << 45;
    QTest::newRow("left-to-right mark before") << true << u"\u200E45"_s << u"\u200E45"_s << 45;
    QTest::newRow("arabic letter mark") << true << u"\u061C45"_s << u"\u061C45"_s << 45;
    QTest::newRow("no-break space") << true << u"\u00A045"_s << u"\u00A045"_s << 45;
    QTest::newRow("minus sign") << true << u"\u22129"_s << u"\u22129"_s << -9;
}

// Whatever reaches Text1, by keys or by pasting, either draws or is refused with a message
// that leaves the boxes as they were; the program answers the next click either way.
void TestInput::typedOrPastedInput()
{
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, held);
    QFETCH(int, bound);

    // A first draw fills the boxes, so that a refusal which emptied or changed them would show
    // against before.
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
    // Checks both ways: a refused text must bring a message, and an accepted one must not.
    QCOMPARE(message.isEmpty(), bound != 0);
    if (bound != 0) {
        // 1 to 45 from 45, -8 to 1 from -9, 1 to 456 from 456.
        for (const QString& text : shownNumbers()) {
            QVERIFY2(drawableRange(bound).contains(text.toInt()), qPrintable(text));
        }
    } else {
        QCOMPARE(shownNumbers(), before);
    }

    QCOMPARE(clickExpectingMessage(QStringLiteral("45")), QString());
}

// Undo, Redo, Cut, Copy, Paste, Delete and Select All in Qt's Hebrew, the menu as the text box
// opens it laid out from the right, while the window itself is not mirrored.
void TestInput::textBoxMenuIsHebrew()
{
    auto* text = control<QLineEdit>("Text1");
    const QPoint pointer = text->mapToGlobal(QPoint(5, 5));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), pointer);
    QApplication::sendEvent(text, &click);
    // The event is handled before sendEvent returns, and QLineEdit opens its menu without waiting
    // for it to close, so the menu is already the active popup. It deletes itself on closing,
    // hence the QPointer.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // A failed check returns from the test at once; the guard closes the menu then too, so that it
    // does not stay open over the tests that follow.
    const auto close = qScopeGuard([&] {
        if (menu)
            menu->close();
    });
    // At the pointer: a corner of the menu's top edge there.
    const QRect opened = menu->geometry();
    QCOMPARE(opened.top(), pointer.y());
    const QString where = QStringLiteral("the menu spans %1..%2, the pointer is at %3")
                              .arg(opened.left())
                              .arg(opened.right())
                              .arg(pointer.x());
    // QRect::right() is the last column inside: a menu 50 wide from 100 has right() at 149, and
    // opened leftwards from a pointer at 150 it meets it at 149 + 1.
    QVERIFY2(opened.left() == pointer.x() || opened.right() + 1 == pointer.x(), qPrintable(where));
    const auto isHebrew = [](QChar c) { return c >= u'\u05D0' && c <= u'\u05EA'; };
    int entries = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        // One Hebrew letter is enough, as an entry's text can also carry its shortcut in Latin
        // letters.
        QVERIFY2(std::ranges::any_of(action->text(), isHebrew), qPrintable(action->text()));
    }
    // Without this count, a menu with no entries would pass the loop unchecked.
    QCOMPARE(entries, 7);
    QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(m_form->layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
