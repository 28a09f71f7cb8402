#include "form1.h"

#include "boundedit.h"
#include "boundtext.h"
#include "controlplaces.h"
#include "drawannouncement.h"
#include "latelistener.h"
#include "pushbutton.h"
#include "resultbox.h"
#include "resultrow.h"
#include "sixdraw.h"
#include "textlabel.h"
#include "windowtexts.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

// control, named and standing as place has it; the name is for tests and for inspecting the
// running program.
template <typename Control> Control* placed(Control* control, const ControlPlace& place)
{
    control->setObjectName(QLatin1String(place.name.data(), qsizetype(place.name.size())));
    control->setGeometry(place.left, place.top, place.width, place.height);
    return control;
}

} // namespace

Form1::Form1(QWidget* parent)
    : Form1(std::make_unique<Plivarn::GeneratorSource>(), parent)
{ }

Form1::Form1(std::unique_ptr<Plivarn::DrawSource> source, QWidget* parent)
    : FixedWindow(parent)
    , m_source(std::move(source))
{
    setWindowTitle(WindowTexts::title());
    createControls();
    fitToClientSize();
    Text1->setFocus();
    // As when Tab reaches the box: typing replaces the preset bound.
    Text1->selectAll();
}

Form1::~Form1() = default;

void Form1::createControls()
{
    Label1 = placed(new ResultBox(this), controlPlace("Label1"));
    Label2 = placed(new ResultBox(this), controlPlace("Label2"));
    Label3 = placed(new ResultBox(this), controlPlace("Label3"));
    Label4 = placed(new ResultBox(this), controlPlace("Label4"));
    Label5 = placed(new ResultBox(this), controlPlace("Label5"));
    Label6 = placed(new ResultBox(this), controlPlace("Label6"));
    Text1 = placed(new BoundEdit(WindowTexts::presetBound(), this), controlPlace("Text1"));
    Label7 = placed(new TextLabel(WindowTexts::boundLabel(), this), controlPlace("Label7"));
    Command1 = placed(new PushButton(WindowTexts::drawButton(), this), controlPlace("Command1"));
    Label8 = placed(new TextLabel(WindowTexts::credit(), this), controlPlace("Label8"));
    m_row = new ResultRow({ Label1, Label2, Label3, Label4, Label5, Label6 }, this);
    m_announcement = new DrawAnnouncement(this);
    new LateListener(this);

    Label7->setBuddy(Text1); // names Text1 for screen readers
    connect(Command1, &PushButton::clicked, this, &Form1::dispatchClick);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::prepareDraw);
    // The same border as the result boxes'.
    Label8->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label8->setLineWidth(1);
    setTabOrder(Text1, Command1);
}

// The labels size themselves to their texts from where they stand, within the window.
void Form1::fitToClientSize()
{
    setClientSize(clientSize);
    Label7->sizeToText(QSize(Command1->x() - Label7->x(), height() - Label7->y()));
    Label8->sizeToText(QSize(width() - Label8->x(), height() - Label8->y()));
}

void Form1::prepareDraw(const QString& boundText)
{
    if (!m_shownOnce)
        return;
    if (const std::optional<std::int16_t> bound = Plivarn::boundIfNumber(boundForDraw(boundText)))
        m_row->prepare(*bound);
}

// The window paints first, its controls after it, and the frame goes to the screen as a whole:
// the bound's fitting starts once that is done and the event loop idle, so that the window
// shows as soon as a bare one would. It is done long before a person can click.
void Form1::paintEvent(QPaintEvent* event)
{
    FixedWindow::paintEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    QTimer::singleShot(0, this, [this] { prepareDraw(Text1->text()); });
}

void Form1::dispatchClick()
{
    try {
        Command1_Click();
    } catch (const Plivarn::DrawError& error) {
        showError(WindowTexts::drawErrorMessage(error.kind()));
    } catch (const std::exception&) {
        showError(WindowTexts::unexpectedErrorMessage());
    }
}

void Form1::Command1_Click()
{
    m_row->show(Plivarn::drawFromText(*m_source, boundForDraw(Text1->text())));
    m_announcement->announce(m_row->texts().join(u' '));
}

void Form1::showError(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setLayoutDirection(Qt::RightToLeft);
    // What a screen reader says of an alert besides its title: Orca 51 reads no more of it.
    box.setAccessibleDescription(text);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(WindowTexts::okButton());
    // Without the icon that styles give it on Linux: Qt 6.4 lays a button's icon and label out
    // right to left apart, the label against the button's left edge. Windows' have none.
    ok->setIcon(QIcon());
    box.exec();
    // Not every window system hands the focus back when the box closes. The bound selected, as
    // at start: what is typed next replaces it.
    activateWindow();
    Text1->setFocus();
    Text1->selectAll();
}
