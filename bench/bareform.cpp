#include "bareform.h"

#include "controlplaces.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

BareForm::BareForm(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Plivarn"));
    QFont boxFont(QStringLiteral("David"), 48);
    boxFont.setWeight(QFont::Weight(350));
    for (QLabel*& box : m_boxes) {
        box = new QLabel(this);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(boxFont);
    }
    auto* text = new QLineEdit(QStringLiteral("45"), this);
    auto* label = new QLabel(QStringLiteral("מספרים בין 1 ל"), this);
    auto* button = new QPushButton(QStringLiteral("בחר"), this);
    button->setObjectName(QStringLiteral("Command1"));
    connect(button, &QPushButton::clicked, this, &BareForm::showNumbers);
    auto* credit = new QLabel(QStringLiteral("נבנה ע\"י Tamsivor"), this);
    credit->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    const std::array<QWidget*, controlPlaces.size()> controls { m_boxes[0], m_boxes[1], m_boxes[2],
        m_boxes[3], m_boxes[4], m_boxes[5], text, label, button, credit };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlPlace& place = controlPlaces[i];
        controls[i]->setGeometry(place.left, place.top, place.width, place.height);
    }
    label->adjustSize();
    credit->adjustSize();
    setFixedSize(clientSize);
}

// Six numbers of 1..45, different from the last six, with no draw behind them.
void BareForm::showNumbers()
{
    for (QLabel* box : m_boxes) {
        box->setText(QString::number(m_next));
        m_next = m_next % 45 + 1;
    }
}
