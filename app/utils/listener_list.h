#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zuna {

// Listeners that are told synchronously, in the order they were added.
// A listener may add or remove listeners (itself included) while being told:
// removed ones are not called again, added ones wait for the next round.
template <typename... Args>
class ListenerList {
public:
    using Id = uint64_t;
    using Listener = std::function<void(Args...)>;

    Id add(Listener listener) {
        const Id id = nextId_++;
        entries_.emplace_back(id, std::move(listener));
        return id;
    }

    void remove(Id id) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const auto& e) { return e.first == id; });
        if (it == entries_.end()) return;
        if (depth_ > 0) {
            it->second = nullptr;  // compacted when the outermost round ends
        } else {
            entries_.erase(it);
        }
    }

    bool empty() const {
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const auto& e) { return bool(e.second); });
    }

    void clear() {
        if (depth_ > 0) {
            for (auto& e : entries_) e.second = nullptr;
        } else {
            entries_.clear();
        }
    }

    // The caller keeps the owner of this list alive for the duration.
    void notify(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!entries_[i].second) continue;
            Listener call = entries_[i].second;  // the entry may go while it runs
            call(args...);
        }
        if (--depth_ == 0) {
            std::erase_if(entries_, [](const auto& e) { return !e.second; });
        }
    }

private:
    std::vector<std::pair<Id, Listener>> entries_;
    Id nextId_ = 1;
    int depth_ = 0;
};

}  // namespace zuna
