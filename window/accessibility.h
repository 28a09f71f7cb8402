#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The program's own accessible interfaces, for QAccessible::installFactory once the application
// exists (the factory installed last is asked first):
// - a DrawAnnouncement is a notification;
// - a line edit reports its text as one run of attributes. Qt 6.4's own interface reports an
//   empty run at every offset, and Orca, joining them, reads "45" as "4".
QAccessibleInterface* accessibleInterface(const QString& className, QObject* object);
