#pragma once

#include <optional>
#include <string_view>

#include "borders.h"

namespace zuna {

class Control;
class ThemeLookup;
class Value;

// The notch a bottom bar cuts around a floating button.
struct NotchedShape {
    enum class Kind { Circular, Auto };
    Kind kind = Kind::Circular;
    bool inverted = false;  // circular
    // Auto: the bar's own outline, and the guest's outline the notch follows.
    OutlinedBorder host{OutlinedBorder::Kind::ContinuousRectangle};
    std::optional<OutlinedBorder> guest{};
};

// A tagged record: "circular" with "inverted" (false), or "auto" with "host"
// (a continuous rectangle when absent) and "guest" shapes. Nothing otherwise.
std::optional<NotchedShape> parseNotchedShape(const Value& value, const ThemeLookup* theme);
std::optional<NotchedShape> getNotchedShape(const Control& control, std::string_view name,
                                            const ThemeLookup* theme);

}  // namespace zuna
