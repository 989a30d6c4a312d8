#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "models/value.h"

namespace zuna {

// The interaction states a UI element can be in.
enum class WidgetState : uint8_t {
    Hovered,
    Focused,
    Pressed,
    Dragged,
    Selected,
    ScrolledUnder,
    Disabled,
    Error,
};

class WidgetStates {
public:
    WidgetStates() = default;
    WidgetStates(std::initializer_list<WidgetState> states) {
        for (WidgetState s : states)
            add(s);
    }
    void add(WidgetState s) { bits_ |= bit(s); }
    void remove(WidgetState s) { bits_ &= uint8_t(~bit(s)); }
    bool contains(WidgetState s) const { return bits_ & bit(s); }

private:
    static uint8_t bit(WidgetState s) { return uint8_t(1u << uint8_t(s)); }
    uint8_t bits_ = 0;
};

// A property value that may differ per interaction state: the Python program
// writes either one plain value or a map from state names (and "default") to
// values. Entries keep the order in which they were written, since the first
// listed state that applies wins.
template <typename T>
class WidgetStateValue {
public:
    struct Entry {
        std::optional<WidgetState> state;  // nothing: the "default" entry
        std::optional<T> value;            // nothing: the entry did not parse
    };

    WidgetStateValue(std::vector<Entry> entries, std::optional<T> fallback)
        : entries_(std::move(entries)), fallback_(std::move(fallback)) {}

    // The value of the first listed state that applies; otherwise the
    // "default" entry; otherwise the fallback given when parsing. An entry
    // whose value did not parse counts as absent.
    std::optional<T> resolve(WidgetStates states) const {
        for (const Entry& e : entries_) {
            if (e.state && e.value && states.contains(*e.state)) return e.value;
        }
        for (const Entry& e : entries_) {
            if (!e.state && e.value) return e.value;
        }
        return fallback_;
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::optional<T> fallback_;
};

// One raw entry of a state map, before its value is parsed.
struct RawStateEntry {
    std::optional<WidgetState> state{};
    Value value{};
};

// Tells whether a map is one plain value even though its keys could name states.
using PlainRecordTest = bool (*)(const Map& map);

// Splits a raw property value into state entries: nil gives nothing; a map
// whose keys are all state names or "default" ("" counts as "default") is a
// state map; anything else, including a map with any other key or one that
// isPlainRecord accepts, is a single "default" entry.
std::optional<std::vector<RawStateEntry>> splitWidgetStates(
    const Value& value, PlainRecordTest isPlainRecord = nullptr);

// Parses every entry with parseOne (const Value& -> std::optional<T>).
template <typename T, typename ParseOne>
std::optional<WidgetStateValue<T>> parseWidgetState(const Value& value, ParseOne&& parseOne,
                                                    std::optional<T> fallback = std::nullopt,
                                                    PlainRecordTest isPlainRecord = nullptr) {
    auto raw = splitWidgetStates(value, isPlainRecord);
    if (!raw) return std::nullopt;
    std::vector<typename WidgetStateValue<T>::Entry> entries;
    entries.reserve(raw->size());
    for (const RawStateEntry& r : *raw)
        entries.push_back({r.state, parseOne(r.value)});
    return WidgetStateValue<T>(std::move(entries), std::move(fallback));
}

}  // namespace zuna
