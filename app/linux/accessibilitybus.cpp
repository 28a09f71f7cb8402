/*
 * Settles the environment variable that decides whether Qt joins the accessibility bus, which has
 * to happen before the QApplication is constructed.
 */
#include "accessibilitybus.h"

#include <QtGlobal>

namespace {

const char* const alwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

} // namespace

std::optional<QByteArray> accessibilityAlwaysOn(const std::optional<QByteArray>& userValue)
{
    if (!userValue)
        return QByteArray("1");
    // toInt gives 0 for text that is no number too: isNumber tells "0" from "yes" or an empty
    // value, which are returned as set.
    bool isNumber = false;
    if (userValue->trimmed().toInt(&isNumber) == 0 && isNumber)
        return std::nullopt;
    return userValue;
}

void keepOnTheAccessibilityBus()
{
    const std::optional<QByteArray> userValue
        = qEnvironmentVariableIsSet(alwaysOn) ? std::optional(qgetenv(alwaysOn)) : std::nullopt;
    if (const std::optional<QByteArray> value = accessibilityAlwaysOn(userValue))
        qputenv(alwaysOn, *value);
    else
        qunsetenv(alwaysOn);
}
