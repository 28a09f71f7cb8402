/*
 * Caps the line edit's length and opens its context menu without blocking.
 */
#include "boundedit.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

BoundEdit::BoundEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setMaxLength(3);
}

void BoundEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu must delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    menu->popup(event->globalPos());
}
