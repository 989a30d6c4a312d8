#pragma once

#include <cstddef>

namespace zuna {

// How free space along a line goes before the first item and between items.
struct Spread {
    double leading = 0;
    double between = 0;
};

// Works for MainAxisAlignment and WrapAlignment, which name the same choices.
// Negative free space (overflow) spreads nothing, so items start at the start.
template <typename Alignment>
Spread spreadFreeSpace(Alignment alignment, double freeSpace, std::size_t count) {
    const double free = freeSpace > 0 ? freeSpace : 0;
    const double n = static_cast<double>(count);
    switch (alignment) {
        case Alignment::Start: return {0, 0};
        case Alignment::End: return {free, 0};
        case Alignment::Center: return {free / 2, 0};
        case Alignment::SpaceBetween: return {0, count > 1 ? free / (n - 1) : 0};
        case Alignment::SpaceAround:
            return count > 0 ? Spread{free / n / 2, free / n} : Spread{free / 2, 0};
        case Alignment::SpaceEvenly: return {free / (n + 1), free / (n + 1)};
    }
    return {};
}

// Where an extent sits in a larger one: -1 at the start, 0 centred, 1 at the end.
inline double alignWithin(double outer, double inner, double alignment) {
    return (outer - inner) * (1 + alignment) / 2;
}

}  // namespace zuna
