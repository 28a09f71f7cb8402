#include "bareform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

BareForm::BareForm(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Plivarn"));
    QFont boxFont(QStringLiteral("David"), 48);
    boxFont.setWeight(QFont::Weight(350));
    for (int i = 0; i < 6; ++i) {
        auto* box = new QLabel(this);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(boxFont);
        box->setGeometry(8 + 72 * i, 16, 60, 67);
        m_boxes[std::size_t(i)] = box;
    }
    auto* text = new QLineEdit(QStringLiteral("45"), this);
    text->setGeometry(80, 104, 33, 19);
    auto* label = new QLabel(QStringLiteral("מספרים בין 1 ל"), this);
    label->move(120, 104);
    label->adjustSize();
    auto* button = new QPushButton(QStringLiteral("בחר"), this);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(216, 96, 81, 33);
    connect(button, &QPushButton::clicked, this, &BareForm::showNumbers);
    auto* credit = new QLabel(QStringLiteral("נבנה ע\"י Tamsivor"), this);
    credit->setFrameStyle(QFrame::Box | QFrame::Plain);
    credit->move(320, 136);
    credit->adjustSize();
    setFixedSize(446, 157);
}

// Six numbers of 1..45, different from the last six, with no draw behind them.
void BareForm::showNumbers()
{
    for (QLabel* box : m_boxes) {
        box->setText(QString::number(m_next));
        m_next = m_next % 45 + 1;
    }
}
