/*
 * Reads a page-transition record into the per-platform table by matching each platform key's text
 * value against the known transition names.
 */
#include "page_transitions.h"

#include <optional>
#include <string_view>

#include "models/value.h"
#include "utils/parsers/record.h"

namespace zuna::theme {
namespace {

// Kept in TransitionPlatform order, so index i here fills byPlatform[i].
constexpr std::string_view kPlatformKeys[] = {"android", "ios", "linux", "macos", "windows"};

// Lower case, in the order of PageTransition.
constexpr std::string_view kTransitionNames[] = {
    "fadeupwards", "openupwards", "cupertino", "zoom", "none", "predictive", "fadeforwards",
};

std::optional<PageTransition> transitionNamed(const Value& value) {
    if (!value.isText()) return std::nullopt;
    const std::string name = toLowerAscii(value.text());
    for (size_t i = 0; i < std::size(kTransitionNames); ++i) {
        // The position in kTransitionNames becomes the enum value, so the two orders must stay in
        // step. Matching is exact after ASCII lower-casing.
        if (kTransitionNames[i] == name) return PageTransition(i);
    }
    return std::nullopt;
}

}  // namespace

PageTransitions parsePageTransitions(const Value& record) {
    PageTransitions out;
    for (size_t i = 0; i < std::size(kPlatformKeys); ++i) {
        if (auto t = transitionNamed(field(record, kPlatformKeys[i]))) out.byPlatform[i] = *t;
    }
    return out;
}

}  // namespace zuna::theme
