#pragma once

#include <QByteArray>
#include <optional>

// Qt 6.4 asks at start only whether a screen reader is on, and stays off the accessibility bus
// for good if none is yet: a screen reader started later would never see the window. Setting
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON keeps Qt on the bus, whatever its value, where a user who
// sets it to 0 means off. Given what the user set (nothing: not set), what it should be (nothing:
// not set).
std::optional<QByteArray> accessibilityAlwaysOn(const std::optional<QByteArray>& userValue);

// Sets QT_LINUX_ACCESSIBILITY_ALWAYS_ON so.
void keepOnTheAccessibilityBus();
