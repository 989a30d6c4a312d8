/*
 * Builds TextSpan trees from span controls by reading each span's properties and parsing its
 * "spans" children recursively, in order. Unless a span is disabled, it also gets event callbacks
 * that reach its control through a weak pointer.
 */
#include "text_spans.h"

#include "models/control.h"
#include "numbers.h"
#include "record.h"

namespace zuna {

TextSpan parseInlineSpan(Control& span, const SpanContext& context) {
    // Runs on every parse, and for children through the recursive parseTextSpans call below.
    span.setNotifyParent(true);

    TextSpan out;
    out.text = span.get<std::string>("text", "");
    out.style = getTextStyle(span, "style", context.theme);
    out.spellOut = getBool(span, "spell_out", false);
    // Only a label that is present is kept; any kind converts through textOf, so a number becomes
    // its text.
    if (const Value label = propertyValue(span, "semantics_label"); !label.isNil()) {
        out.semanticsLabel = textOf(label);
    }
    out.url = getUrl(span, "url");
    out.children = parseTextSpans(span, "spans", context);

    if (span.disabled()) return out;
    // The callbacks outlive this parse; a span that is gone by then is ignored.
    std::weak_ptr<Control> weak = span.weak_from_this();
    // The builder captures span by reference, but each callback it returns copies only the weak
    // pointer, the sender and the event name.
    auto event = [&](std::string_view name) -> std::function<void()> {
        if (!context.sendEvent || !span.hasEventHandler(name)) return nullptr;
        return [weak, send = context.sendEvent, name = std::string(name)] {
            if (auto s = weak.lock()) send(*s, name);
        };
    };
    out.onEnter = event("enter");
    out.onExit = event("exit");
    std::function<void()> click = event("click");
    // A URL alone still makes the span tappable. A tap opens the link first, when openUrl is set,
    // and then sends the click event.
    if (click || out.url) {
        out.onTap = [url = out.url, open = context.openUrl, click] {
            if (url && open) open(*url);
            if (click) click();
        };
    }
    return out;
}

std::vector<TextSpan> parseTextSpans(const Control& owner, std::string_view name,
                                     const SpanContext& context) {
    std::vector<TextSpan> spans;
    for (const ControlPtr& span : owner.children(name)) {
        spans.push_back(parseInlineSpan(*span, context));
    }
    return spans;
}

}  // namespace zuna
