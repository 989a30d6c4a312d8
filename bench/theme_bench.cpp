// Figures for the theme: generating a colour scheme from a seed colour and
// building whole themes from records. The target for a full theme from a
// seed is at most 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "models/value.h"
#include "utils/theme/color_scheme.h"
#include "utils/theme/theme_parse.h"

namespace zuna::theme::bench {
namespace {

// Seeds spread over hues and chromas, so that no single path of the solver
// (reachable chroma or the gamut edge) dominates the figure.
constexpr Argb kSeeds[] = {0xff2196f3, 0xffff0000, 0xff00ff00, 0xffffeb3b,
                           0xff6750a4, 0xff0a1f44, 0xff808080, 0xffe91e63};

std::string hex(Argb argb) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        out += digits[(argb >> shift) & 0xf];
    return out;
}

void schemeFromSeed(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        const Argb seed = kSeeds[i++ % std::size(kSeeds)];
        benchmark::DoNotOptimize(colorSchemeFromSeed(seed, Brightness::Light));
    }
}
BENCHMARK(schemeFromSeed)->Unit(benchmark::kMicrosecond);

void themeFromSeedRecord(benchmark::State& state) {
    std::vector<Value> records;
    for (const Argb seed : kSeeds)
        records.emplace_back(Map{{"color_scheme_seed", hex(seed)}});
    size_t i = 0;
    for (auto _ : state) {
        const Value& record = records[i++ % records.size()];
        benchmark::DoNotOptimize(parseTheme(record, AssetLocation{}, Brightness::Light));
    }
}
BENCHMARK(themeFromSeedRecord)->Unit(benchmark::kMicrosecond);

// Light and dark themes of a page whose record also overrides roles, text
// styles and a few component themes.
void lightAndDarkFromRichRecord(benchmark::State& state) {
    const Value record(Map{
        {"color_scheme_seed", "#00897b"},
        {"color_scheme", Value(Map{{"primary", "#004d40"}, {"surface_tint", "primary"}})},
        {"text_theme", Value(Map{{"body_large", Value(Map{{"size", 18}, {"weight", "w500"}})}})},
        {"card_theme", Value(Map{{"color", "surface_container_high"}, {"elevation", 2}})},
        {"appbar_theme", Value(Map{{"bgcolor", "primary"}, {"center_title", true}})},
        {"divider_theme", Value(Map{{"thickness", 2}, {"color", "outline"}})},
    });
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseTheme(record, AssetLocation{}, Brightness::Light));
        benchmark::DoNotOptimize(parseTheme(record, AssetLocation{}, Brightness::Dark));
    }
}
BENCHMARK(lightAndDarkFromRichRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuna::theme::bench
