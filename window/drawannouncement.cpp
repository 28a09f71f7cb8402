#include "drawannouncement.h"

#include "platformannouncement.h"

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
    // Shown anew, so that the screen readers of Linux's AT-SPI speak it (Orca).
    hide();
    setAccessibleName(text);
    show();
    announceToPlatform(this, text);
}
