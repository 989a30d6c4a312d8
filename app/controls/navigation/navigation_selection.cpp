/*
 * Keeps the selected index between builds and carries a user's pick out to the program as a log
 * line, a property write and an event.
 */
#include "navigation_selection.h"

#include <string>

#include "utils/debug_log.h"

namespace zuna {

std::optional<int> NavigationSelection::within(size_t count) const {
    // Missing, negative or too large gives nullopt: with count 3, index 3 is out and 2 is kept.
    if (!index_ || *index_ < 0 || *index_ >= int64_t(count)) return std::nullopt;
    return int(*index_);
}

void NavigationSelection::pick(Control& control, int index, std::string_view logPrefix) {
    index_ = index;
    if (!logPrefix.empty()) debugLog(std::string(logPrefix) + std::to_string(index));
    control.updateProperties(Map{{"selected_index", int64_t(index)}}, true, true);
    control.triggerEvent("change", Value(int64_t(index)));
}

}  // namespace zuna
