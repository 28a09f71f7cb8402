#pragma once

#include <QIcon>

// The window's icon, at the sizes that resources/icontool made of the program's art.
QIcon windowIcon();
