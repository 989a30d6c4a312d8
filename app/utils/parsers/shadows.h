#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "color.h"
#include "enums.h"
#include "geometry.h"

namespace zuna {

class Control;
class ThemeLookup;
class Value;

struct BoxShadow {
    Color color = Color::fromArgb(0xff000000);
    Offset offset{};
    double blurRadius = 0;
    double spreadRadius = 0;
    BlurStyle blurStyle = BlurStyle::Normal;
    friend bool operator==(const BoxShadow&, const BoxShadow&) = default;
};

// A record with "color" (opaque black), "offset" (zero), "blur_radius",
// "spread_radius" (0) and "blur_style" (normal); nothing for other kinds.
std::optional<BoxShadow> parseBoxShadow(const Value& value, const ThemeLookup* theme);

// A list of shadow records (other elements are left out) or a single record.
std::optional<std::vector<BoxShadow>> parseBoxShadows(const Value& value, const ThemeLookup* theme);
std::optional<std::vector<BoxShadow>> getBoxShadows(const Control& control, std::string_view name,
                                                    const ThemeLookup* theme);

}  // namespace zuna
