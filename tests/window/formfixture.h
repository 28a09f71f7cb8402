#pragma once

#include "expectedtexts.h"
#include "form1.h"
#include "scriptedfractions.h"
#include "textcomparison.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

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

// Calls back at every event of a type that an object receives.
class EventRecorder : public QObject {
public:
    EventRecorder(QObject* watched, QEvent::Type type, std::function<void()> record)
        : m_type(type)
        , m_record(std::move(record))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            m_record();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_record;
};

// A window that draws values, in order, for bound.
std::unique_ptr<Form1> scriptedForm(const std::vector<int>& values, int bound);

// What the window's suites share: before each test, a window as the program makes it, shown and
// active, the application set up as the program sets it up; the window's controls found by name.
// A control that the window lacks fails the test with its name before the test runs.
class FormFixture : public QObject {
    Q_OBJECT

protected:
    // Puts form in the place of the test's window, shown and active; false, the test failed with
    // the control's name, where it lacks one.
    [[nodiscard]] bool useForm(std::unique_ptr<Form1> form);

    // The named control, of a kind that useForm has checked.
    template <typename Control> Control* control(const QString& name) const
    {
        auto* found = m_form->findChild<Control*>(name);
        if (!found)
            qFatal("the window has no %s of that kind", qPrintable(name));
        return found;
    }
    QLabel* box(const QString& name) const { return control<QLabel>(name); }
    // The six result boxes' texts, from Label1 to Label6.
    QStringList shownNumbers() const;
    void clickWithBound(const QString& bound);
    // Clicks and closes the message box the click may open; returns its text, empty for none.
    QString clickClosingMessage();
    QString clickExpectingMessage(const QString& bound);

    std::unique_ptr<Form1> m_form;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

// The result boxes' names, from the leftmost.
inline const QStringList resultBoxNames { "Label1", "Label2", "Label3", "Label4", "Label5",
    "Label6" };
