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

#include <QAbstractButton>
#include <QMessageBox>

namespace {

QString errorText(Plivarn::DrawErrorKind kind)
{
    switch (kind) {
    case Plivarn::DrawErrorKind::TypeMismatch:
        return QStringLiteral("הגבול העליון אינו מספר שלם.\n"
                              "יש להקליד מספר שלם, למשל 45.");
    case Plivarn::DrawErrorKind::Overflow:
        return QStringLiteral("הגבול העליון מחוץ לטווח.\n"
                              "יש להקליד מספר שלם בין \u200E-32768 ל-32767.");
    case Plivarn::DrawErrorKind::TooFewValues:
        return QStringLiteral("עם הגבול הזה אין שישה מספרים שונים לבחור מהם.\n"
                              "יש להקליד 6 ומעלה, או \u200E-5 ומטה.");
    }
    Q_UNREACHABLE();
}

// For a failure that no bound explains: the draw's own machinery, such as the system's entropy.
QString unexpectedErrorText()
{
    return QStringLiteral("אירעה תקלה, וההגרלה לא בוצעה.\n"
                          "אפשר לנסות שוב.");
}

} // namespace

Form1::Form1(QWidget* parent)
    : Form1(std::make_unique<Plivarn::GeneratorSource>(), parent)
{ }

Form1::Form1(std::unique_ptr<Plivarn::DrawSource> source, QWidget* parent)
    : FixedWindow(parent)
    , m_source(std::move(source))
{
    setWindowTitle(QStringLiteral("Plivarn"));
    createControls();
    placeControls();
    Text1->setFocus();
    // As when Tab reaches the box: typing replaces the preset bound.
    Text1->selectAll();
    prepareDraw(Text1->text());
}

Form1::~Form1() = default;

void Form1::createControls()
{
    Label1 = new ResultBox(this);
    Label2 = new ResultBox(this);
    Label3 = new ResultBox(this);
    Label4 = new ResultBox(this);
    Label5 = new ResultBox(this);
    Label6 = new ResultBox(this);
    Text1 = new BoundEdit(QStringLiteral("45"), this);
    Label7 = new TextLabel(QStringLiteral("מספרים בין 1 ל"), this);
    Command1 = new PushButton(QStringLiteral("בחר"), this);
    Label8 = new TextLabel(QStringLiteral("נבנה ע\"י Tamsivor"), this);
    m_row = std::make_unique<ResultRow>(
        std::array { Label1, Label2, Label3, Label4, Label5, Label6 });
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

// Each control where controlPlaces puts it, and named as it is called here, for tests and for
// inspecting the running program.
void Form1::placeControls()
{
    const std::array<QWidget*, controlPlaces.size()> controls { Label1, Label2, Label3, Label4,
        Label5, Label6, Text1, Label7, Command1, Label8 };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlPlace& place = controlPlaces[i];
        controls[i]->setObjectName(QLatin1String(place.name));
        controls[i]->setGeometry(place.left, place.top, place.width, place.height);
    }
    setClientSize(clientSize);
    Label7->sizeToText(QSize(Command1->x() - Label7->x(), height() - Label7->y()));
    Label8->sizeToText(QSize(width() - Label8->x(), height() - Label8->y()));
}

void Form1::prepareDraw(const QString& boundText)
{
    if (const std::optional<std::int16_t> bound = Plivarn::boundIfNumber(boundForDraw(boundText)))
        m_row->prepare(*bound);
}

void Form1::dispatchClick()
{
    try {
        Command1_Click();
    } catch (const Plivarn::DrawError& error) {
        showError(errorText(error.kind()));
    } catch (const std::exception&) {
        showError(unexpectedErrorText());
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
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("אישור"));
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
