/*
 * Decides whether the environment describes an order pop-up. isOrderPopup checks the pop-up
 * variable's prefix and id, using isGuid for the GUID shape, then accepts the return variable only
 * when it is absent or a well-formed GUID.
 */
#include "order_popup.h"

namespace kovira {

bool isGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Positions 8, 13, 18 and 23 are the four hyphens of the 8-4-4-4-12 layout. Every other
        // position must be a hexadecimal digit of either case.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

bool isOrderPopup(const EnvironmentValue& popup, const EnvironmentValue& returnId) {
    // The values are read into buffers of 64 characters: 63 fit with the terminator.
    constexpr size_t kBuffer = 64;
    if (popup.state != EnvironmentValue::State::present) return false;
    const std::string_view value = popup.value;
    if (value.empty() || value.size() >= kBuffer) return false;

    std::string_view id;
    if (value.starts_with("sale:")) {
        id = value.substr(5);
    } else if (value.starts_with("purchase:")) {
        id = value.substr(9);
    } else {
        return false;
    }
    // After "sale:" the id starts at offset 5, and after "purchase:" at offset 9. For example,
    // "purchase:new" leaves "new", which is accepted without a GUID check.
    if (id != "new" && !isGuid(id)) return false;

    switch (returnId.state) {
        case EnvironmentValue::State::absent:
            return true;
        case EnvironmentValue::State::unreadable:
            return false;
        case EnvironmentValue::State::present:
            return returnId.value.size() < kBuffer && isGuid(returnId.value);
    }
    return false;
}

}  // namespace kovira
