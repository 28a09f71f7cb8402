#include "drawannouncement.h"

DrawAnnouncement::DrawAnnouncement(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

void DrawAnnouncement::announce(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}
