#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Included from value.h, after Value is complete.

namespace zuna {

// An insertion-ordered map from Value keys to Values. Keys are usually texts
// (property names, plain map keys) but path trees also use list indexes.
//
// Entries live in one vector. Small maps are searched linearly; a map that
// grows past kIndexThreshold entries gets an open-addressing hash index, so
// lookups stay constant-time and decoding a huge map cannot turn quadratic.
class Map {
public:
    using Entry = std::pair<Value, Value>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    Map() = default;
    Map(std::initializer_list<Entry> entries);
    Map(const Map& other);
    Map(Map&&) noexcept = default;
    Map& operator=(const Map& other);
    Map& operator=(Map&&) noexcept = default;
    ~Map();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(size_t n) { entries_.reserve(n); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    Value* find(const Value& key);
    const Value* find(const Value& key) const;
    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;
    Value* find(const char* key) { return find(std::string_view(key)); }
    const Value* find(const char* key) const { return find(std::string_view(key)); }
    Value* find(const std::string& key) { return find(std::string_view(key)); }
    const Value* find(const std::string& key) const { return find(std::string_view(key)); }
    bool contains(const Value& key) const { return find(key) != nullptr; }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool contains(const char* key) const { return find(std::string_view(key)) != nullptr; }

    // The value under key, or a nil value when absent.
    const Value& get(const Value& key) const;
    const Value& get(std::string_view key) const;
    const Value& get(const char* key) const { return get(std::string_view(key)); }

    // Stores value under key: an existing entry keeps its position.
    void set(Value key, Value value);
    // Appends without looking for an existing entry; the caller guarantees the
    // key is new (or accepts a duplicate, which later lookups will not see).
    void append(Value key, Value value);
    // For decoders, in two steps so that every value is built where it ends
    // up: appendDecodedKey adds an entry whose key is built in place (a list
    // or map key may still be filling up), then settleDecodedKey, once the key
    // is complete, returns the slot for its value: the entry's own, or an
    // earlier entry's with an equal key (which keeps its first position while
    // the later value replaces it).
    template <typename... Args>
    void appendDecodedKey(Args&&... keyArgs) {
        entries_.emplace_back(std::piecewise_construct,
                              std::forward_as_tuple(std::forward<Args>(keyArgs)...),
                              std::forward_as_tuple());
    }
    Value& settleDecodedKey();

    // Removes the entry; returns whether there was one and moves its value out.
    bool erase(const Value& key, Value* removed = nullptr);
    bool erase(std::string_view key, Value* removed = nullptr);
    bool erase(const char* key, Value* removed = nullptr) {
        return erase(std::string_view(key), removed);
    }
    bool erase(const std::string& key, Value* removed = nullptr) {
        return erase(std::string_view(key), removed);
    }
    void clear();

    // Key equality, with the common case of two texts inline.
    static bool sameKey(const Value& a, const Value& b) {
        if (a.isText() && b.isText()) return Value::sameText(a, b);
        return a == b;
    }

    // Entries compared regardless of order.
    friend bool operator==(const Map& a, const Map& b);
    // Independent of the order, like the equality.
    size_t hash() const;

    static constexpr size_t kIndexThreshold = 16;

private:
    template <typename K>
    int64_t indexOf(const K& key) const;
    void rebuildIndex() const;
    void indexInsert(size_t entry) const;
    void dropIndex() const;

    std::vector<Entry> entries_;
    // Slots hold entry position + 1 (0 = empty). Built lazily, dropped on erase.
    mutable std::unique_ptr<std::vector<uint32_t>> index_;
};

}  // namespace zuna
