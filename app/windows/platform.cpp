#include "platform.h"

#include "carriedfont.h"

// Qt would load plugins from beside the program and from the folder it was built for, places
// where anyone can put one on a Windows machine. The Qt that scripts/build-qt-windows makes has
// no QLibrary: its plugins are the built-in ones alone.
static_assert(!QT_CONFIG(library), "the Windows Qt must be built without QLibrary");

std::unique_ptr<QApplication> openPlatformApplication(int& argc, char** argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

void preparePlatformApplication()
{
    addCarriedDavid();
}

// Only the copy the program carries: Qt's own folder is the build machine's, a path that anyone
// can create on a Windows machine.
QString qtTranslationsFolder()
{
    return QStringLiteral(":/translations");
}
