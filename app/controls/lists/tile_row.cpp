/*
 * Sizes and places a list tile's row. apply() stores the look, wires the pressable ButtonParts
 * frame and builds the four slots inside the frame's content item. layout() later measures those
 * slots under the stored look and sets their offsets. The leading and trailing slots are measured
 * first, because the text gets only the width they leave. intrinsic() makes the same sums without
 * placing anything, and layout() calls it when the width is unbounded, so apply() must run before
 * either.
 */
#include "tile_row.h"

#include <QQuickItem>

#include "controls/core/element.h"
#include "layout/box_constraints.h"
#include "utils/theme/theme.h"

namespace zuna {

TileRow::TileRow(ControlPtr control, ItemFactory& items, const std::string& methodOwner)
    : parts_(std::make_unique<ButtonParts>(std::move(control), items, methodOwner)) {}

// Clearing the slots in the body releases their items before any member is destroyed, while the
// parts that own the content item still exist.
TileRow::~TileRow() {
    // The slots' items live in the parts' content.
    leading_.clear();
    title_.clear();
    subtitle_.clear();
    trailing_.clear();
}

QQuickItem* TileRow::item() const {
    return parts_->item();
}

void TileRow::apply(const Element& owner, const ListTileLook& look, const Behaviour& behaviour) {
    look_ = look;
    const theme::Theme& theme = *owner.context().theme;
    auto looks = stateLayerLooks(owner.context().theme,
                                 StateLayers{look.background, look.shape, look.hover, look.focus, look.splash});
    parts_->bind(behaviour.events, behaviour.inert);
    parts_->setLooks(std::move(looks), true, theme.scheme(ColorRole::Secondary));
    parts_->setCursor(behaviour.cursor);
    parts_->autofocus(behaviour.autofocus);

    QQuickItem* content = parts_->content();
    leading_.buildIconOrWidget(owner, content, "leading", look.icon);
    trailing_.buildIconOrWidget(owner, content, "trailing", look.icon);
    // The default icon only fills a trailing place that the owner's own "trailing" left empty.
    if (trailing_.empty() && behaviour.defaultTrailingIcon)
        trailing_.showIcon(owner, content, Value(*behaviour.defaultTrailingIcon), look.icon);
    title_.buildTextOrWidget(owner, content, "title", look.title);
    subtitle_.setMaxLines(behaviour.subtitleLines);
    subtitle_.buildTextOrWidget(owner, content, "subtitle", look.subtitle);
    const Value& title = owner.control()->property("title");
    // A title that is not text gives an empty accessible name instead of reading text from it.
    const std::string_view name = title.isText() ? title.text() : std::string_view();
    parts_->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

Size TileRow::layout(const BoxConstraints& c, bool rtl) {
    const ListTileLook& l = look_;
    const double padX = l.padding.left + l.padding.right;
    const double padY = l.padding.top + l.padding.bottom;
    // A bounded width fills the maximum. An unbounded width takes the row's own widest content,
    // clamped to the constraints.
    const double width =
        hasBoundedWidth(c) ? c.maxWidth : constrainWidth(c, intrinsic(IntrinsicKind::MaxWidth, kUnbounded));
    const double inner = std::max(0.0, width - padX);
    const Size lead = leading_.layout(loose(Size{inner, kUnbounded}));
    const Size trail = trailing_.layout(loose(Size{inner, kUnbounded}));
    // Example: with padding 16 on each side of a 360 width, inner is 328. A 24-wide leading icon
    // with minLeadingWidth 40 and gap 16 takes 56, and a 24-wide trailing one takes 40, leaving
    // 232 for the text.
    const double before = leading_ ? std::max(l.minLeadingWidth, lead.width) + l.gap : 0;
    const double after = trailing_ ? trail.width + l.gap : 0;
    const double textWidth = std::max(0.0, inner - before - after);
    const Size title = title_.layout(loose(Size{textWidth, kUnbounded}));
    const Size subtitle = subtitle_.layout(loose(Size{textWidth, kUnbounded}));
    const double text = title.height + subtitle.height;
    // Example: a title and subtitle each 20 high, minVerticalPadding 8 and padding 8 top and
    // bottom give 40 + 16 + 16 = 72. That is above a minHeight of 56, so the row is 72 high.
    const double height = constrainHeight(
        c, std::max({l.minHeight, text + 2 * l.minVerticalPadding + padY, lead.height + padY, trail.height + padY}));
    const double inside = height - padY;

    // Mirrors a left offset for right-to-left: in a 360-wide row, a 24-wide item at 16 lands at
    // 360 - 16 - 24 = 320.
    auto x = [&](double left, double w) { return rtl ? width - left - w : left; };
    // Both side slots are placed by this one rule. leadingAtTop is checked first, so it wins when
    // both flags are set; with neither set, the slot is centred in the height inside the padding.
    auto sideY = [&](double h) {
        if (l.leadingAtTop) return l.padding.top + l.minVerticalPadding;
        if (l.trailingAtBottom) return height - l.padding.bottom - l.minVerticalPadding - h;
        return l.padding.top + (inside - h) / 2;
    };
    const double start = rtl ? l.padding.right : l.padding.left;
    leading_.setOffset(Offset{x(start, lead.width), sideY(lead.height)});
    trailing_.setOffset(Offset{x(start + inner - trail.width, trail.width), sideY(trail.height)});
    // Title and subtitle are centred together as one block, with the subtitle directly under the
    // title.
    const double textTop = l.padding.top + (inside - text) / 2;
    title_.setOffset(Offset{x(start + before, title.width), textTop});
    subtitle_.setOffset(Offset{x(start + before, subtitle.width), textTop + title.height});
    const Size size{width, height};
    // A row inside another element is sized here; a ListTile's host sizes it too.
    parts_->item()->setSize(QSizeF(width, height));
    parts_->place(size);
    return size;
}

double TileRow::intrinsic(IntrinsicKind kind, double extent) {
    const ListTileLook& l = look_;
    const bool widthKind = kind == IntrinsicKind::MinWidth || kind == IntrinsicKind::MaxWidth;
    if (widthKind) {
        // Width kinds add the parts side by side, as layout() does, using the wider of title and
        // subtitle. Height kinds stack title on subtitle and compare that, and each side slot,
        // against minHeight.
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
