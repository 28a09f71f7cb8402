#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The program's own accessible interfaces, for QAccessible::installFactory once the application
// exists (the factory installed last is asked first): a FixedWindow is a window; a
// DrawAnnouncement is a notification; a BoundEdit has a BoundEditInterface.
QAccessibleInterface* accessibleInterface(const QString& className, QObject* object);
