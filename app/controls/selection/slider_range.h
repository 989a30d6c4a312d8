#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace zuna {

// The numbers a slider's thumbs move over, from its "min", "max" and
// "divisions". Bad numbers from the program fall back to 0 .. 1 rather than
// reaching the template.
struct SliderRange {
    double lo = 0, hi = 1;
    int64_t divisions = 0;  // 0: moves freely

    static SliderRange of(double min, double max, std::optional<int64_t> divisions);
    double step() const { return divisions > 0 ? (hi - lo) / double(divisions) : 0.0; }
    // A value held inside the range; a non-finite one is the start.
    double clamp(double value) const;
    // 0 .. 1 along the track.
    double fraction(double value) const;
};

// The label template with "{value}" as the value with that many decimals.
QString sliderLabel(const std::optional<std::string>& label, double value, int64_t decimals);

}  // namespace zuna
