/*
 * Turns a raw property value into the entries of a per-state value. State names are matched
 * against a fixed table after ASCII lower-casing, and splitWidgetStates decides whether a map is a
 * state map or one plain value. A map counts as a state map only when every key reads as a state
 * or the default entry; a single foreign key makes the whole value one default entry.
 */
#include "widget_state.h"

#include <string>
#include <string_view>

#include "record.h"

namespace zuna {

namespace {

constexpr std::pair<std::string_view, WidgetState> kStateNames[] = {
    {"hovered", WidgetState::Hovered},   {"focused", WidgetState::Focused},
    {"pressed", WidgetState::Pressed},   {"dragged", WidgetState::Dragged},
    {"selected", WidgetState::Selected}, {"scrolledunder", WidgetState::ScrolledUnder},
    {"disabled", WidgetState::Disabled}, {"error", WidgetState::Error},
};

// Expects an already lower-cased name, and the match is exact, so "scrolledUnder" matches after
// lowering but "scrolled_under" does not.
std::optional<WidgetState> stateNamed(std::string_view lowerName) {
    for (const auto& [name, state] : kStateNames) {
        if (name == lowerName) return state;
    }
    return std::nullopt;
}

// Nothing for a key that is neither a state nor the default entry.
std::optional<std::optional<WidgetState>> stateKey(const Value& key) {
    // A non-text key, such as a number, disqualifies the whole map.
    if (!key.isText()) return std::nullopt;
    const std::string lower = toLowerAscii(key.text());
    // The outer optional says whether the key is usable at all; an engaged but empty inner
    // optional marks the default entry.
    if (lower.empty() || lower == "default") return std::optional<WidgetState>();
    if (auto state = stateNamed(lower)) return state;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<RawStateEntry>> splitWidgetStates(const Value& value,
                                                            PlainRecordTest isPlainRecord) {
    if (value.isNil()) return std::nullopt;
    // A non-map, an empty map, a record accepted by isPlainRecord and a map with a foreign key all
    // fall back to this one default entry holding the whole value.
    std::vector<RawStateEntry> single{{std::nullopt, value}};
    if (!value.isMap() || value.map().empty()) return single;
    const Map& map = value.map();
    if (isPlainRecord && isPlainRecord(map)) return single;

    std::vector<RawStateEntry> entries;
    entries.reserve(map.size());
    for (const auto& [key, v] : map) {
        auto state = stateKey(key);
        if (!state) return single;  // a record such as a shape, not a state map
        // A second default ("" and "default") replaces the first.
        if (!*state) {
            // Only a default already collected is overwritten, in place, so the later value wins
            // but keeps the first one's position; for example, {"default": a, "hovered": b, "": c}
            // gives [default c, hovered b].
            bool replaced = false;
            for (RawStateEntry& e : entries) {
                if (!e.state) e.value = v, replaced = true;
            }
            if (replaced) continue;
        }
        entries.push_back({*state, v});
    }
    return entries;
}

}  // namespace zuna
