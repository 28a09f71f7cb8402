#include "drawablerange.h"
#include "drawannouncement.h"
#include "formfixture.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

// What screen readers and the tools that type for people are told and may do.
class TestAccessibility : public FormFixture {
    Q_OBJECT

private slots:
    void screenReadersCanNameEveryControl();
    void screenReadersReadTheBoundWhole();
    void eachDrawIsAnnouncedOnce();
    void aScreenReaderListeningLateHearsTheActiveWindowAndFocus();
    void assistiveTechnologySetsTheBound_data();
    void assistiveTechnologySetsTheBound();
};

void TestAccessibility::screenReadersCanNameEveryControl()
{
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(control<QWidget>("Text1"));
    QVERIFY(text);
    COMPARE_TEXT(text->text(QAccessible::Name), expectedText(u"boundLabel"_s));

    QAccessibleInterface* button
        = QAccessible::queryAccessibleInterface(control<QWidget>("Command1"));
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    COMPARE_TEXT(button->text(QAccessible::Name), expectedText(u"drawButton"_s));

    clickWithBound(QStringLiteral("45"));
    for (qsizetype i = 0; i < resultBoxNames.size(); ++i) {
        QAccessibleInterface* result
            = QAccessible::queryAccessibleInterface(box(resultBoxNames[i]));
        QVERIFY(result);
        QCOMPARE(result->role(), QAccessible::StaticText);
        QCOMPARE(result->text(QAccessible::Name), box(resultBoxNames[i])->text());
        COMPARE_TEXT(result->text(QAccessible::Description),
            expectedText(u"resultBoxDescription"_s).arg(i + 1));
    }
}

void TestAccessibility::screenReadersReadTheBoundWhole()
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
void TestAccessibility::eachDrawIsAnnouncedOnce()
{
    QVERIFY(useForm(scriptedForm({ 7, 12, 30, 1, 45, 2, 9, 8, 44, 3, 21, 40 }, 45)));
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
void TestAccessibility::aScreenReaderListeningLateHearsTheActiveWindowAndFocus()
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
void TestAccessibility::assistiveTechnologySetsTheBound_data()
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

void TestAccessibility::assistiveTechnologySetsTheBound()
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
        QVERIFY2(drawableRange(bound).contains(number.toInt()), qPrintable(number));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
