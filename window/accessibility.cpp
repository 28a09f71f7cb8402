#include "accessibility.h"

#include "boundedit.h"
#include "boundeditinterface.h"
#include "drawannouncement.h"
#include "fixedwindow.h"

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object)
{
    if (className == u"DrawAnnouncement")
        return new QAccessibleWidget(
            static_cast<DrawAnnouncement*>(object), QAccessible::Notification);
    // A window to screen readers (a frame), as other programs' are, not a plain container.
    if (className == u"FixedWindow")
        return new QAccessibleWidget(static_cast<FixedWindow*>(object), QAccessible::Window);
    if (className == u"BoundEdit")
        return new BoundEditInterface(static_cast<BoundEdit*>(object));
    return nullptr;
}
