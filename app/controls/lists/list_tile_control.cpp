#include "list_tile_control.h"

#include <QQuickItem>

#include "controls/buttons/button_parts.h"
#include "controls/core/control_host.h"
#include "controls/core/open_link.h"
#include "controls/core/toggle_input.h"
#include "layout/box_constraints.h"
#include "utils/parsers/links.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
const std::optional<ButtonStyle> kNoThemedStyle;
}  // namespace

ListTileControl::ListTileControl(ControlPtr control, const BuildContext& context, TileDesign design)
    : DeclaredElement(std::move(control), context),
      design_(design),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items,
                                           design == TileDesign::Cupertino ? "CupertinoListTile" : "ListTile")) {}

ListTileControl::~ListTileControl() {
    // The slots' items live in the parts' content.
    leading_.clear();
    title_.clear();
    subtitle_.clear();
    trailing_.clear();
}

QQuickItem* ListTileControl::item() const {
    return parts_->item();
}

bool ListTileControl::reactsToTaps() const {
    const ListTileProps& p = props();
    return p.onClick || p.toggleInputs || parseUrl(p.url).has_value();
}

void ListTileControl::apply() {
    const ListTileProps& p = props();
    const bool disabled = control()->disabled();
    const bool hasSubtitle = !p.subtitle.isNil();
    const int lines = p.isThreeLine.value_or(false) ? 3 : hasSubtitle ? 2 : 1;
    look_ = listTileLook(design_, p, *context().theme, disabled, lines, context().rtl);

    const ListTileLook look = look_;
    auto looks = std::make_unique<ButtonLooks>(
        context().theme,
        [look](WidgetStates states) {
            ButtonLook b;
            b.background = look.background;
            b.shape = look.shape;
            b.overlay = states.contains(WidgetState::Pressed)   ? look.splash
                        : states.contains(WidgetState::Focused) ? look.focus
                        : states.contains(WidgetState::Hovered) ? look.hover
                                                                : Color::fromArgb(0);
            return b;
        },
        &kNoThemedStyle, nullptr, std::nullopt);
    ButtonParts::Events events;
    events.longPress = p.onLongPress;
    events.onClick = [this] { tap(); };
    parts_->bind(events, disabled || !(reactsToTaps() || p.onLongPress));
    parts_->setLooks(std::move(looks), true, context().theme->scheme(ColorRole::Secondary));
    parts_->setCursor(parseMouseCursor(p.mouseCursor));
    parts_->autofocus(p.autofocus);
    buildContent();
    markNeedsLayout();
}

void ListTileControl::buildContent() {
    QQuickItem* content = parts_->content();
    leading_.buildIconOrWidget(*this, content, "leading", look_.icon);
    trailing_.buildIconOrWidget(*this, content, "trailing", look_.icon);
    title_.buildTextOrWidget(*this, content, "title", look_.title);
    subtitle_.setMaxLines(props().isThreeLine.value_or(false) ? 2 : 1);
    subtitle_.buildTextOrWidget(*this, content, "subtitle", look_.subtitle);
    const Value& title = control()->property("title");
    const std::string_view name = title.isText() ? title.text() : std::string_view();
    parts_->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

void ListTileControl::tap() {
    const ListTileProps& p = props();
    if (p.toggleInputs) {
        for (ContentSlot* slot : {&leading_, &title_, &subtitle_, &trailing_}) {
            ControlHost* host = slot->host();
            if (auto* input = host ? dynamic_cast<ToggleInput*>(host->element()) : nullptr) input->toggleInput();
        }
    }
    if (const std::optional<Url> url = parseUrl(p.url)) openLink(*url);
    if (p.onClick) control()->triggerEvent("click");
}

Size ListTileControl::layout(const BoxConstraints& c) {
    const ListTileLook& l = look_;
    const double padX = l.padding.left + l.padding.right;
    const double padY = l.padding.top + l.padding.bottom;
    const double width =
        hasBoundedWidth(c) ? c.maxWidth : constrainWidth(c, intrinsic(IntrinsicKind::MaxWidth, kUnbounded));
    const double inner = std::max(0.0, width - padX);
    const Size lead = leading_.layout(loose(Size{inner, kUnbounded}));
    const Size trail = trailing_.layout(loose(Size{inner, kUnbounded}));
    const double before = leading_ ? std::max(l.minLeadingWidth, lead.width) + l.gap : 0;
    const double after = trailing_ ? trail.width + l.gap : 0;
    const double textWidth = std::max(0.0, inner - before - after);
    const Size title = title_.layout(loose(Size{textWidth, kUnbounded}));
    const Size subtitle = subtitle_.layout(loose(Size{textWidth, kUnbounded}));
    const double text = title.height + subtitle.height;
    const double height = constrainHeight(
        c, std::max({l.minHeight, text + 2 * l.minVerticalPadding + padY, lead.height + padY, trail.height + padY}));
    const double inside = height - padY;

    const bool rtl = context().rtl;
    auto x = [&](double left, double w) { return rtl ? width - left - w : left; };
    auto sideY = [&](double h) {
        if (l.leadingAtTop) return l.padding.top + l.minVerticalPadding;
        if (l.trailingAtBottom) return height - l.padding.bottom - l.minVerticalPadding - h;
        return l.padding.top + (inside - h) / 2;
    };
    const double start = rtl ? l.padding.right : l.padding.left;
    leading_.setOffset(Offset{x(start, lead.width), sideY(lead.height)});
    trailing_.setOffset(Offset{x(start + inner - trail.width, trail.width), sideY(trail.height)});
    const double textTop = l.padding.top + (inside - text) / 2;
    title_.setOffset(Offset{x(start + before, title.width), textTop});
    subtitle_.setOffset(Offset{x(start + before, subtitle.width), textTop + title.height});
    const Size size{width, height};
    parts_->place(size);
    return size;
}

double ListTileControl::intrinsic(IntrinsicKind kind, double extent) {
    const ListTileLook& l = look_;
    const bool widthKind = kind == IntrinsicKind::MinWidth || kind == IntrinsicKind::MaxWidth;
    if (widthKind) {
        const double before = leading_ ? std::max(l.minLeadingWidth, intrinsicOf(leading_, kind, extent)) + l.gap : 0;
        const double after = trailing_ ? intrinsicOf(trailing_, kind, extent) + l.gap : 0;
        const double text = std::max(intrinsicOf(title_, kind, extent), intrinsicOf(subtitle_, kind, extent));
        return l.padding.left + l.padding.right + before + text + after;
    }
    const double padY = l.padding.top + l.padding.bottom;
    const double text = intrinsicOf(title_, kind, extent) + intrinsicOf(subtitle_, kind, extent);
    return std::max({l.minHeight, text + 2 * l.minVerticalPadding + padY, intrinsicOf(leading_, kind, extent) + padY,
                     intrinsicOf(trailing_, kind, extent) + padY});
}

}  // namespace zuna
