#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "links.h"
#include "text_style.h"

namespace zuna {

class Control;
class ThemeLookup;

// One run of rich text, built from a span control of a Text control.
struct TextSpan {
    std::string text;
    std::optional<TextStyle> style{};
    bool spellOut = false;
    std::optional<std::string> semanticsLabel{};
    std::vector<TextSpan> children;
    std::optional<Url> url{};

    // Set only while the span reacts: onTap when it has a click handler or a
    // URL, onEnter and onExit when it has handlers for them; none of them
    // when the span is disabled.
    std::function<void()> onTap;
    std::function<void()> onEnter;
    std::function<void()> onExit;

    // Clickable spans show the click cursor; others leave the surrounding one.
    bool showsClickCursor() const { return static_cast<bool>(onTap); }
};

// What the owning Text element supplies.
struct SpanContext {
    const ThemeLookup* theme = nullptr;
    // Sends an event of a span control; without it spans raise no events.
    std::function<void(Control& span, std::string_view event)> sendEvent;
    // Opens a span's link; without it links are not followed.
    std::function<void(const Url& url)> openUrl;
};

// The span control as a span, its "spans" children parsed in order. Marks the
// span control (and its children) so that their changes notify the owning
// Text control, which draws them.
TextSpan parseInlineSpan(Control& span, const SpanContext& context);

// The visible span controls listed under the property, in order.
std::vector<TextSpan> parseTextSpans(const Control& owner, std::string_view name,
                                     const SpanContext& context);

}  // namespace zuna
