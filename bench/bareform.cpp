/*
 * Builds a plain window of labels, a text field and a button, placed by the shared table of
 * control places, and fills its six boxes from a running counter on each click.
 */
#include "bareform.h"

#include "controlplaces.h"
#include "windowtexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void place(QWidget* control, const ControlPlace& place)
{
    control->setGeometry(place.left, place.top, place.width, place.height);
}

} // namespace

// The controls are children of the window, which deletes them with itself; m_boxes only points to
// them.
BareForm::BareForm(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(WindowTexts::title());
    QFont boxFont(QStringLiteral("David"), 48);
    boxFont.setWeight(QFont::Weight(350));
    // A reference to the pointer, so that the new label is stored in m_boxes.
    for (QLabel*& box : m_boxes) {
        box = new QLabel(this);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(boxFont);
    }
    auto* text = new QLineEdit(WindowTexts::presetBound(), this);
    auto* label = new QLabel(WindowTexts::boundLabel(), this);
    auto* button = new QPushButton(WindowTexts::drawButton(), this);
    button->setObjectName(QStringLiteral("Command1"));
    connect(button, &QPushButton::clicked, this, &BareForm::showNumbers);
    auto* credit = new QLabel(WindowTexts::credit(), this);
    credit->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    constexpr std::array boxPlaces { controlPlace("Label1"), controlPlace("Label2"),
        controlPlace("Label3"), controlPlace("Label4"), controlPlace("Label5"),
        controlPlace("Label6") };
    // boxPlaces must have at least as many entries as m_boxes, in the same order.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        place(m_boxes[i], boxPlaces[i]);
    place(text, controlPlace("Text1"));
    place(label, controlPlace("Label7"));
    place(button, controlPlace("Command1"));
    place(credit, controlPlace("Label8"));
    // After place, so that the text's own size replaces the table's width and height while the
    // position stays.
    label->adjustSize();
    credit->adjustSize();
    setFixedSize(clientSize);
}

// Six numbers of 1..45, different from the last six, with no draw behind them.
void BareForm::showNumbers()
{
    for (QLabel* box : m_boxes) {
        box->setText(QString::number(m_next));
        // Goes from 45 back to 1: the eighth click shows 43, 44, 45, 1, 2, 3.
        m_next = m_next % 45 + 1;
    }
}
