#pragma once

#include <optional>
#include <string_view>

#include "models/control.h"

namespace zuna {

// The selected index a navigation control keeps between builds: the
// program's "selected_index" replaces it whenever the two differ, and a
// user's pick replaces it at once.
class NavigationSelection {
public:
    // Takes the program's index.
    void sync(std::optional<int64_t> index) { index_ = index; }
    // The selection when it names one of `count` destinations.
    std::optional<int> within(size_t count) const;
    // The user picked `index`: the log line (when given) comes first, then
    // {"selected_index": index} is written back with a rebuild, then
    // "change" carries the index, so the program's handler reads the new
    // property. A tap on the selected destination reports again: programs
    // take it as "back to the top of this section".
    void pick(Control& control, int index, std::string_view logPrefix = {});

private:
    std::optional<int64_t> index_;
};

}  // namespace zuna
