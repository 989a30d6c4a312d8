#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

namespace zuna {

// The rows of a wheel that exist while they are in view: made when first
// asked for, dropped by the next sweep unless asked for again since the last.
template <typename Key, typename Row>
class LazyRows {
public:
    Row& obtain(const Key& key, const std::function<std::unique_ptr<Row>()>& make) {
        Entry& entry = rows_[key];
        if (!entry.row) entry.row = make();
        entry.used = true;
        return *entry.row;
    }
    void sweep() {
        for (auto it = rows_.begin(); it != rows_.end();) {
            if (!it->second.used) {
                it = rows_.erase(it);
            } else {
                it->second.used = false;
                ++it;
            }
        }
    }
    void clear() { rows_.clear(); }
    template <typename F>
    void forEach(F&& f) {
        for (auto& [key, entry] : rows_)
            f(key, *entry.row);
    }

private:
    struct Entry {
        std::unique_ptr<Row> row;
        bool used = true;
    };
    std::unordered_map<Key, Entry> rows_;
};

}  // namespace zuna
