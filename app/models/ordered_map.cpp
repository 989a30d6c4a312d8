/*
 * Implements Map, an insertion-ordered vector of key/value entries. Maps of up to kIndexThreshold
 * entries are searched linearly. Larger ones use an open-addressing hash table of entry positions:
 * it is built on the first lookup, extended by append, and dropped by erase, clear and assignment.
 * set keeps an existing key's position and appends new keys at the end.
 */
#include "value.h"

namespace zuna {
namespace {

bool keyEquals(const Value& a, const Value& b) { return Map::sameKey(a, b); }
bool keyEquals(const Value& a, std::string_view b) { return a.isText() && a.text() == b; }
size_t keyHash(const Value& k) { return k.hash(); }
// Text lookups hash a string_view with hashText, so a text key's hash() must give the same number
// for both lookup paths to agree.
size_t keyHash(std::string_view k) { return hashText(k); }

const Value& nilValue() {
    static const Value nil;
    return nil;
}

}  // namespace

Map::Map(std::initializer_list<Entry> entries) {
    entries_.reserve(entries.size());
    for (const auto& [k, v] : entries) set(k, v);
}

Map::Map(const Map& other) : entries_(other.entries_) {}

Map& Map::operator=(const Map& other) {
    if (this != &other) {
        entries_ = other.entries_;
        index_.reset();
    }
    return *this;
}

Map::~Map() = default;

template <typename K>
int64_t Map::indexOf(const K& key) const {
    // Slots hold an entry's position plus one, with 0 for an empty slot. Linear probing ends at
    // the first empty slot, which always exists because the table stays at most half full.
    if (entries_.size() <= kIndexThreshold) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (keyEquals(entries_[i].first, key)) return static_cast<int64_t>(i);
        }
        return -1;
    }
    if (!index_) rebuildIndex();
    const auto& slots = *index_;
    const size_t mask = slots.size() - 1;
    for (size_t s = keyHash(key) & mask;; s = (s + 1) & mask) {
        const uint32_t slot = slots[s];
        if (slot == 0) return -1;
        if (keyEquals(entries_[slot - 1].first, key)) return slot - 1;
    }
}

// The capacity is the smallest power of two that is at least 32 and at least twice the entry
// count, so 40 entries give 128 slots.
void Map::rebuildIndex() const {
    size_t capacity = 32;
    while (capacity < entries_.size() * 2) capacity <<= 1;
    index_ = std::make_unique<std::vector<uint32_t>>(capacity, 0);
    for (size_t i = 0; i < entries_.size(); ++i) indexInsert(i);
}

void Map::indexInsert(size_t entry) const {
    auto& slots = *index_;
    // Entry 32 in 64 slots gives 66 > 64, so the table grows. rebuildIndex sizes for all entries,
    // so its own inserts never take this branch.
    if ((entry + 1) * 2 > slots.size()) {
        rebuildIndex();  // also inserts this entry
        return;
    }
    const size_t mask = slots.size() - 1;
    size_t s = keyHash(entries_[entry].first) & mask;
    while (slots[s] != 0) s = (s + 1) & mask;
    slots[s] = static_cast<uint32_t>(entry + 1);
}

void Map::dropIndex() const { index_.reset(); }

Value* Map::find(const Value& key) {
    const int64_t i = indexOf(key);
    return i < 0 ? nullptr : &entries_[i].second;
}
const Value* Map::find(const Value& key) const {
    const int64_t i = indexOf(key);
    return i < 0 ? nullptr : &entries_[i].second;
}
Value* Map::find(std::string_view key) {
    const int64_t i = indexOf(key);
    return i < 0 ? nullptr : &entries_[i].second;
}
const Value* Map::find(std::string_view key) const {
    const int64_t i = indexOf(key);
    return i < 0 ? nullptr : &entries_[i].second;
}

const Value& Map::get(const Value& key) const {
    const Value* v = find(key);
    return v ? *v : nilValue();
}
const Value& Map::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : nilValue();
}

void Map::set(Value key, Value value) {
    if (Value* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    append(std::move(key), std::move(value));
}

// Expects a new entry just pushed at the end with no duplicate check, so there is at least one
// entry. A repeated key drops the new entry and returns the earlier value's slot, still in its old
// position, for the caller to overwrite.
Value& Map::settleDecodedKey() {
    const size_t last = entries_.size() - 1;
    if (last < kIndexThreshold) {
        const Value& key = entries_[last].first;
        for (size_t i = 0; i < last; ++i) {
            if (sameKey(entries_[i].first, key)) {
                entries_.pop_back();
                return entries_[i].second;
            }
        }
        if (index_) indexInsert(last);
        return entries_[last].second;
    }
    // Large maps look the key up through the index, which must not see it yet.
    Entry entry = std::move(entries_.back());
    entries_.pop_back();
    if (Value* existing = find(entry.first)) return *existing;
    append(std::move(entry.first), Value());
    return entries_.back().second;
}

void Map::append(Value key, Value value) {
    entries_.emplace_back(std::move(key), std::move(value));
    if (index_) indexInsert(entries_.size() - 1);
}

bool Map::erase(const Value& key, Value* removed) {
    const int64_t i = indexOf(key);
    if (i < 0) return false;
    if (removed) *removed = std::move(entries_[i].second);
    // Erasing shifts the later entries, so the index's positions go stale. It is dropped, and the
    // next large lookup rebuilds it.
    entries_.erase(entries_.begin() + i);
    dropIndex();
    return true;
}

bool Map::erase(std::string_view key, Value* removed) { return erase(Value(key), removed); }

void Map::clear() {
    entries_.clear();
    dropIndex();
}

// Order is ignored, so {a: 1, b: 2} equals {b: 2, a: 1}. When keys are unique, the size check
// makes this exact.
bool operator==(const Map& a, const Map& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [k, v] : a) {
        const Value* other = b.find(k);
        if (!other || !(*other == v)) return false;
    }
    return true;
}

}  // namespace zuna
