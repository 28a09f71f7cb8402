#include "platformannouncement.h"

// Orca speaks the notification as it is shown: nothing more to raise. (A value change, as on
// Windows, would find no value interface here, and Qt would warn of it.)
void announceToPlatform(QWidget* /*announcement*/, const QString& /*text*/) { }
