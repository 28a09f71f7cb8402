/*
 * Picks the accessible interface by class name; null for other classes means this factory has
 * none, so Qt goes on to the others.
 */
#include "accessibility.h"

#include "boundedit.h"
#include "boundeditinterface.h"
#include "drawannouncement.h"

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object)
{
    if (className == u"DrawAnnouncement")
        return new QAccessibleWidget(
            static_cast<DrawAnnouncement*>(object), QAccessible::Notification);
    if (className == u"BoundEdit")
        return new BoundEditInterface(static_cast<BoundEdit*>(object));
    return nullptr;
}
