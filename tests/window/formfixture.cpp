/*
 * Gives each window test a fresh form and the helpers that drive it. The application is set up
 * once, then init puts a new form through useForm before each test and cleanup destroys it after.
 * A test that needs known numbers passes a scriptedForm to useForm, which replaces the one from
 * init. The click helpers and shownNumbers work on whatever m_form holds, so they need a useForm
 * that succeeded.
 */
#include "formfixture.h"

#include "expectedlayout.h"
#include "startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace Qt::StringLiterals;

std::unique_ptr<Form1> scriptedForm(const std::vector<int>& values, int bound)
{
    return std::make_unique<Form1>(std::make_unique<ScriptedSource>(fractionsFor(values, bound)));
}

namespace {

// The kind of each control, by its name's start.
const char* kindOf(const QString& name)
{
    if (name.startsWith(u"Text"))
        return "QLineEdit";
    if (name.startsWith(u"Command"))
        return "QPushButton";
    return "QLabel";
}

} // namespace

void FormFixture::initTestCase()
{
    // As the program starts: its accessible interfaces and Qt's own texts in Hebrew, which
    // make the application right to left.
    prepareApplication(*qApp);
    QVERIFY(QGuiApplication::isRightToLeft());
}

void FormFixture::init()
{
    QVERIFY(useForm(std::make_unique<Form1>()));
}

void FormFixture::cleanup()
{
    m_form.reset();
}

bool FormFixture::useForm(std::unique_ptr<Form1> form)
{
    // The form held until now is destroyed here, so pointers to its controls dangle afterwards.
    m_form = std::move(form);
    for (const QString& name : expectedLayout().places.keys()) {
        const QWidget* found = m_form->findChild<QWidget*>(name);
        if (!found || !found->inherits(kindOf(name))) {
            const QString lacking = QStringLiteral("the window has no %1 (a %2)")
                                        .arg(name, QLatin1String(kindOf(name)));
            // qFail records the failure but does not leave the function, hence the explicit
            // return.
            QTest::qFail(qPrintable(lacking), __FILE__, __LINE__);
            m_form.reset();
            return false;
        }
    }
    m_form->show();
    return QTest::qWaitForWindowActive(m_form.get());
}

QStringList FormFixture::shownNumbers() const
{
    QStringList numbers;
    for (const QString& name : resultBoxNames)
        numbers << box(name)->text();
    return numbers;
}

void FormFixture::clickWithBound(const QString& bound)
{
    control<QLineEdit>("Text1")->setText(bound);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
}

// What the box shows is checked once it is closed, so that a failing check leaves no modal box.
QString FormFixture::clickClosingMessage()
{
    QString message;
    QString title;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString okText;
    // Queued before the click: a modal box holds mouseClick up in its own event loop, and only
    // there can this run to close it.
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
    // Where no box opened, the timer may still be pending; it runs here, while the locals it
    // captures by reference exist.
    QCoreApplication::processEvents();
    if (!message.isEmpty()) {
        // The comparison macros leave by a bare return, which a function returning QString cannot
        // hold, so a void lambda takes them.
        [&] {
            COMPARE_TEXT(title, expectedText(u"title"_s));
            QCOMPARE(direction, Qt::RightToLeft);
            COMPARE_TEXT(okText, expectedText(u"okButton"_s));
        }();
    }
    return message;
}

QString FormFixture::clickExpectingMessage(const QString& bound)
{
    control<QLineEdit>("Text1")->setText(bound);
    return clickClosingMessage();
}
