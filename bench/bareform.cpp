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
    }
    auto* text = new QLineEdit(QStringLiteral("45"), this);
    text->setGeometry(80, 104, 33, 19);
    auto* label = new QLabel(QStringLiteral("מספרים בין 1 ל"), this);
    label->move(120, 104);
    label->adjustSize();
    auto* button = new QPushButton(QStringLiteral("בחר"), this);
    button->setGeometry(216, 96, 81, 33);
    auto* credit = new QLabel(QStringLiteral("נבנה ע\"י Tamsivor"), this);
    credit->setFrameStyle(QFrame::Box | QFrame::Plain);
    credit->move(320, 136);
    credit->adjustSize();
    setFixedSize(446, 157);
}
