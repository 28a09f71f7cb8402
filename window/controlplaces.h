#pragma once

#include <QSize>
#include <array>
#include <string_view>

// Where the window's controls stand, by name: left, top, width and height in logical pixels,
// counted from the client area's top left, never mirrored. Label7 and Label8 then size themselves
// to their texts from where they stand. The tests check them against a layout of their own
// (tests/window/windowlayout.json).
struct ControlPlace {
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
};

inline constexpr std::array<ControlPlace, 10> controlPlaces { {
    { "Label1", 8, 16, 60, 67 },
    { "Label2", 80, 16, 60, 67 },
    { "Label3", 152, 16, 60, 67 },
    { "Label4", 224, 16, 60, 67 },
    { "Label5", 296, 16, 60, 67 },
    { "Label6", 368, 16, 60, 67 },
    { "Text1", 80, 104, 33, 19 },
    { "Label7", 120, 104, 78, 13 },
    { "Command1", 216, 96, 81, 33 },
    { "Label8", 320, 136, 114, 17 },
} };

// The place of the control called name; a name without one does not compile.
consteval ControlPlace controlPlace(std::string_view name)
{
    for (const ControlPlace& place : controlPlaces) {
        if (place.name == name)
            return place;
    }
    throw "no control of that name has a place";
}

// The window's client area, which is its fixed size.
inline constexpr QSize clientSize(446, 157);
