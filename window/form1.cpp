#include "form1.h"

#include "boundtext.h"
#include "drawannouncement.h"
#include "fittingfont.h"
#include "resultbox.h"
#include "sixdraw.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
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

// The platform's interface font, at no more than 9 points, whether given in points or pixels:
// the layout is fixed, and at larger sizes the labels' texts would run into the button or out of
// the window.
QFont interfaceFont()
{
    QFont font = QApplication::font();
    if (QFontInfo(font).pointSizeF() > 9)
        font.setPointSizeF(9);
    return font;
}

// Shrinks label's font until the label, sized to its text, fits room: a wide interface font
// must not push it into the button or out of the window.
void fitLabel(QLabel* label, const QSize& room)
{
    const auto tooLarge = [&] {
        const QSize size = label->sizeHint();
        return size.width() > room.width() || size.height() > room.height();
    };
    QFont font = label->font();
    // Counted here, not read back: the matched font rounds to whole pixels.
    for (qreal size = QFontInfo(font).pointSizeF(); tooLarge() && size > 1;) {
        size -= 0.25;
        font.setPointSizeF(size);
        label->setFont(font);
    }
    label->adjustSize();
}

// Labels whose Hebrew text must read from right to left, while the window itself is not mirrored.
void makeRightToLeftText(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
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
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_source(std::move(source))
{
    setWindowTitle(QStringLiteral("Plivarn"));
    setLayoutDirection(Qt::LeftToRight);
    setFont(interfaceFont());
    createControls();
    placeControls();
    centreOnScreen();
    Text1->setFocus();
    // As when Tab reaches the box: typing replaces the preset bound.
    Text1->selectAll();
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
    Text1 = new QLineEdit(QStringLiteral("45"), this);
    Label7 = new QLabel(QStringLiteral("מספרים בין 1 ל"), this);
    Command1 = new QPushButton(QStringLiteral("בחר"), this);
    Label8 = new QLabel(QStringLiteral("נבנה ע\"י Tamsivor"), this);
    m_announcement = new DrawAnnouncement(this);
    nameControls();

    const auto boxes = resultBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ResultBox* box = boxes[i];
        box->setFont(resultBoxFont());
        box->shareInks(&m_inks);
        // No accessible name: a label's name is its text, so a screen reader reads the number.
        box->setAccessibleDescription(QStringLiteral("תוצאה %1 מתוך 6").arg(i + 1));
    }

    Text1->setMaxLength(3);
    Text1->installEventFilter(this);

    makeRightToLeftText(Label7);
    Label7->setBuddy(Text1); // names Text1 for screen readers

    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Form1::dispatchClick);

    // The same border as the result boxes'.
    Label8->setFrameStyle(QFrame::Panel | QFrame::Sunken);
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
    Command1->setGeometry(216, 96, 81, 33);
    setFixedSize(446, 157);
    Label7->move(120, 104);
    fitLabel(Label7, QSize(Command1->x() - Label7->x(), height() - Label7->y()));
    Label8->move(320, 136);
    fitLabel(Label8, QSize(width() - Label8->x(), height() - Label8->y()));
}

// The whole window, frame included, in the middle of the screen. Until a window manager has
// framed it, the frame is the window itself.
void Form1::centreOnScreen()
{
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

bool Form1::event(QEvent* event)
{
    // By the time the window is first active, a window manager has framed it: centre it again
    // with its frame.
    if (event->type() == QEvent::WindowActivate && !m_centredWithFrame) {
        m_centredWithFrame = true;
        if (frameGeometry() != geometry())
            centreOnScreen();
    }
    return QWidget::event(event);
}

// The window's size is fixed, but a window manager may resize it all the same (Weston's, for X
// windows): the window takes its size back, once for each size imposed, so that one that insists
// is not fought for ever.
void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() == minimumSize() || event->size() == m_sizeResisted)
        return;
    m_sizeResisted = event->size();
    QMetaObject::invokeMethod(
        this, [this] { resize(minimumSize()); }, Qt::QueuedConnection);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::ContextMenu) {
        showTextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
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

// The text box's own menu, in the application's direction: right to left with Qt's Hebrew texts.
// Left to itself the menu takes the direction of the box, which the unmirrored window keeps left
// to right, while Qt paints its texts in the application's: Hebrew laid out from the left, and
// the shortcuts cut off at the right edge.
void Form1::showTextMenu(const QPoint& where)
{
    QMenu* menu = Text1->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    menu->popup(where);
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
    const Plivarn::DrawResult draw = Plivarn::drawFromText(*m_source, boundForDraw(Text1->text()));
    QStringList texts;
    for (const std::string& text : draw.texts)
        texts << QString::fromStdString(text);
    const QFont font = fontForBound(draw.bound);
    const auto boxes = resultBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setFont(font);
        boxes[i]->setText(texts[qsizetype(i)]);
    }
    m_announcement->announce(texts.join(u' '));
}

// One size for every draw of a bound, the largest at which every number that the bound can draw
// fits its box: the row keeps its size from click to click, and most clicks measure nothing.
QFont Form1::fontForBound(std::int16_t bound)
{
    const qreal scale = Label1->devicePixelRatio();
    const auto key = std::pair(bound, scale);
    if (const auto found = m_fontForBound.constFind(key); found != m_fontForBound.constEnd())
        return *found;
    QStringList texts;
    const std::int32_t lowest = Plivarn::lowestValue(bound);
    for (std::int32_t value = lowest; value < lowest + Plivarn::distinctValueCount(bound); ++value)
        texts << QString::fromStdString(Plivarn::numberText(std::int16_t(value)));
    return *m_fontForBound.insert(
        key, fittingFont(resultBoxFont(), texts, Label1->inkSpace().size(), Label1, scale, m_inks));
}

void Form1::showError(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setLayoutDirection(Qt::RightToLeft);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("אישור"));
    box.exec();
    // Not every window system hands the focus back when the box closes. The bound selected, as
    // at start: what is typed next replaces it.
    activateWindow();
    Text1->setFocus();
    Text1->selectAll();
}

std::array<ResultBox*, 6> Form1::resultBoxes() const
{
    return { Label1, Label2, Label3, Label4, Label5, Label6 };
}
