// What an element update pays to read a typical container's properties:
// a colour by theme name, padding, corner radii, and a decoration with a
// gradient and a shadow. Target: at most 2 µs.
#include <benchmark/benchmark.h>

#include "models/control.h"
#include "support/literal.h"
#include "support/plain_backend.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/gradients.h"
#include "utils/parsers/shadows.h"
#include "utils/theme/theme_parse.h"

namespace zuna::bench {
namespace {

// The container and the theme are built once, before the timed loop. Each iteration therefore
// measures only the five property reads against the same control and theme.
void BM_ResolveContainerProperties(benchmark::State& state) {
    // Kept for the whole benchmark because the control is given its address.
    test::PlainBackend backend;
    const ControlPtr container = Control::fromMap(
        test::lit(R"({"_c": "Container", "_i": 3, "bgcolor": "primarycontainer",
            "padding": {"left": 12, "top": 8, "right": 12, "bottom": 8},
            "border_radius": {"top_left": 8, "top_right": 8, "bottom_left": 0, "bottom_right": 0},
            "gradient": {"_type": "linear", "begin": {"x": -1, "y": 0}, "end": {"x": 1, "y": 0},
                         "colors": ["primary", "#80ff5722"], "stops": [0.0, 1.0]},
            "shadow": [{"blur_radius": 8, "spread_radius": 1, "color": "shadow,0.3",
                        "offset": {"x": 0, "y": 2}}]})")
            .map(),
        &backend);
    // A light theme from a seed colour. The colour, gradient and shadow readers take it so that
    // theme names such as "primarycontainer" and "shadow,0.3" can be resolved.
    const auto theme = theme::parseTheme(test::lit(R"({"color_scheme_seed": "#4caf50"})"),
                                         AssetLocation{}, Brightness::Light);
    for (auto _ : state) {
        benchmark::DoNotOptimize(getColor(*container, "bgcolor", theme.get()));
        benchmark::DoNotOptimize(getEdgeInsets(*container, "padding"));
        benchmark::DoNotOptimize(getBorderRadius(*container, "border_radius"));
        benchmark::DoNotOptimize(getGradient(*container, "gradient", theme.get()));
        benchmark::DoNotOptimize(getBoxShadows(*container, "shadow", theme.get()));
    }
}
// Reported in microseconds to compare directly with the 2 µs target.
BENCHMARK(BM_ResolveContainerProperties)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuna::bench
