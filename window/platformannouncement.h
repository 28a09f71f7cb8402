#pragma once

class QString;
class QWidget;

// What the platform's screen readers need beyond a notification shown anew for each draw, which
// is what those of Linux's AT-SPI speak (linux/, windows/).
void announceToPlatform(QWidget* announcement, const QString& text);
