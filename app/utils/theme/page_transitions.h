#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zuna {
class Value;
}

namespace zuna::theme {

// How a route enters and leaves.
enum class PageTransition : uint8_t {
    FadeUpwards,
    OpenUpwards,
    Cupertino,  // the iOS-style horizontal slide
    Zoom,
    None,
    Predictive,
    FadeForwards,
};

enum class TransitionPlatform : uint8_t { Android, Ios, Linux, Macos, Windows };

struct PageTransitions {
    std::array<PageTransition, 5> byPlatform = {PageTransition::FadeUpwards,
                                                PageTransition::Cupertino, PageTransition::Zoom,
                                                PageTransition::Zoom, PageTransition::Zoom};

    PageTransition operator[](TransitionPlatform p) const { return byPlatform[std::size_t(p)]; }
    friend bool operator==(const PageTransitions&, const PageTransitions&) = default;
};

// A "page_transitions" record: "android", "ios", "linux", "macos" and
// "windows", each a transition name in any letter case. The record replaces
// the whole table: platforms it leaves out, and unknown names, get their
// platform's default.
PageTransitions parsePageTransitions(const Value& record);

}  // namespace zuna::theme
