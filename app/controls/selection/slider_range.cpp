/*
 * Validates a slider's numeric range and fills the label template with the value.
 */
#include "slider_range.h"

#include <algorithm>
#include <cmath>

namespace zuna {

SliderRange SliderRange::of(double min, double max, std::optional<int64_t> divisions) {
    SliderRange r;
    // A non-finite min or max keeps 0 .. 1. Reversed ends are swapped, so min 10 and max 2 give 2
    // .. 10.
    if (std::isfinite(min) && std::isfinite(max)) {
        r.lo = std::min(min, max);
        r.hi = std::max(min, max);
    }
    // More steps than pixels only cost tick marks; a thousand is plenty.
    r.divisions = std::clamp<int64_t>(divisions.value_or(0), 0, 1000);
    return r;
}

double SliderRange::clamp(double value) const {
    return std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
}

double SliderRange::fraction(double value) const {
    // An empty range, where lo equals hi, always gives 0, which avoids a division by zero.
    return hi > lo ? (clamp(value) - lo) / (hi - lo) : 0.0;
}

QString sliderLabel(const std::optional<std::string>& label, double value, int64_t decimals) {
    if (!label) return {};
    QString text = QString::fromStdString(*label);
    // Decimals are clamped to 0 .. 12, and every "{value}" is replaced. For example, "{value} %"
    // with 3.14159 and 2 decimals gives "3.14 %".
    const int places = int(std::clamp<int64_t>(decimals, 0, 12));
    return text.replace(QStringLiteral("{value}"), QString::number(value, 'f', places));
}

}  // namespace zuna
