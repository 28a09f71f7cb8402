#include "form1.h"

#include "fittingfont.h"
#include "sixdraw.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

QFont resultBoxFont()
{
    QFont font(QStringLiteral("David"), 48);
    // David CLM by its own name: the David that the Windows program carries.
    font.setFamilies({ QStringLiteral("David"), QStringLiteral("David CLM") });
    font.setWeight(QFont::Weight(350));
    font.setStyleHint(QFont::Serif); // where David is missing, the numbers show in some serif
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// The platform's interface font, at no more than 9 points: the layout is fixed, and at larger
// sizes the labels' texts would run into the button or out of the window.
QFont interfaceFont()
{
    QFont font = QApplication::font();
    if (font.pointSizeF() > 9)
        font.setPointSizeF(9);
    return font;
}

// Labels whose Hebrew text must read from right to left, while the window itself is not mirrored.
void makeRightToLeftText(QLabel* label)
{
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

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

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Plivarn"));
    setLayoutDirection(Qt::LeftToRight);
    setFont(interfaceFont());
    createControls();
    placeControls();
    centreOnScreen();
    Text1->setFocus();
}

void Form1::createControls()
{
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    Label6 = new QLabel(this);
    Text1 = new QLineEdit(QStringLiteral("45"), this);
    Label7 = new QLabel(QStringLiteral("מספרים בין 1 ל"), this);
    Command1 = new QPushButton(QStringLiteral("בחר"), this);
    Label8 = new QLabel(QStringLiteral("נבנה ע\"י Tamsivor"), this);
    nameControls();

    const auto boxes = resultBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QLabel* box = boxes[i];
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setLineWidth(1);
        box->setAlignment(Qt::AlignCenter);
        box->setIndent(0);
        box->setFont(resultBoxFont());
        // No accessible name: a label's name is its text, so a screen reader reads the number.
        box->setAccessibleDescription(QStringLiteral("תוצאה %1 מתוך 6").arg(i + 1));
    }

    Text1->setMaxLength(3);

    makeRightToLeftText(Label7);
    Label7->setBuddy(Text1); // names Text1 for screen readers

    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Form1::dispatchClick);

    Label8->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label8->setLineWidth(1);
    makeRightToLeftText(Label8);

    setTabOrder(Text1, Command1);
}

// Object names as the controls are called here, for tests and for inspecting the running program.
void Form1::nameControls()
{
    const std::array<QWidget*, 10> controls { Label1, Label2, Label3, Label4, Label5, Label6, Text1,
        Label7, Command1, Label8 };
    const std::array<const char*, 10> names { "Label1", "Label2", "Label3", "Label4", "Label5",
        "Label6", "Text1", "Label7", "Command1", "Label8" };
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->setObjectName(QLatin1String(names[i]));
}

void Form1::placeControls()
{
    const auto boxes = resultBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setGeometry(8 + 72 * static_cast<int>(i), 16, 60, 67);
    Text1->setGeometry(80, 104, 33, 19);
    Label7->move(120, 104);
    Label7->adjustSize();
    Command1->setGeometry(216, 96, 81, 33);
    Label8->move(320, 136);
    Label8->adjustSize();
    setFixedSize(446, 157);
}

void Form1::centreOnScreen()
{
    move(screen()->availableGeometry().center() - rect().center());
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Enter presses the focused button, as on Windows, though it is no default button.
    if (watched == Command1 && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            Command1->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::dispatchClick()
{
    try {
        Command1_Click();
    } catch (const Plivarn::DrawError& error) {
        showDrawError(error);
    }
}

void Form1::Command1_Click()
{
    const Plivarn::DrawResult draw
        = Plivarn::drawFromText(m_generator, Text1->text().toStdString());
    const auto boxes = resultBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QString text = QString::fromStdString(draw.texts[i]);
        // Three characters do not fit at the usual size; that box alone gets a smaller one.
        boxes[i]->setFont(fittingFont(resultBoxFont(), text, boxes[i]->contentsRect().width()));
        boxes[i]->setText(text);
    }
}

void Form1::showDrawError(const Plivarn::DrawError& error)
{
    QMessageBox box(
        QMessageBox::Warning, windowTitle(), errorText(error.kind()), QMessageBox::Ok, this);
    box.setLayoutDirection(Qt::RightToLeft);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("אישור"));
    box.exec();
    // Not every window system hands the focus back when the box closes.
    activateWindow();
    Text1->setFocus();
}

std::array<QLabel*, 6> Form1::resultBoxes() const
{
    return { Label1, Label2, Label3, Label4, Label5, Label6 };
}
