/*
 * Builds and lays out one pop-up menu row inside an item that reports the pointer. show() fills
 * three content slots (a start icon, the label or the option's content, and an end icon) from a
 * MenuEntry and the look, or turns the row into a divider line. naturalWidth() adds up what those
 * slots need side by side, and layout() places them within a given width and answers the row's
 * height. show() has to run before the other two, because they read the divider and checkable
 * flags and the slots that it sets.
 */
#include "menu_row.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/core/builtin_icons.h"
#include "controls/core/element.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/pointer_item.h"
#include "layout/box_constraints.h"
#include "menu_look.h"
#include "menu_popup.h"

namespace zuna {
namespace {
// The size of the tick, of the submenu arrow and of any icon a row shows; an unchecked checkable
// row also keeps this much room.
constexpr double kIconSize = 24;
constexpr double kGap = 12;  // between an icon and the label
constexpr double kDividerHeight = 16;  // a divider row: a line with room above and below
}  // namespace

MenuRow::MenuRow(QQuickItem* parent) : item_(std::make_unique<PointerItem>(parent)) {}

MenuRow::~MenuRow() = default;

// Rebuilds the whole row each time, so a row item can be reused for a different entry.
void MenuRow::show(const Element& owner, const MenuEntry& entry, const MenuLook& look) {
    QQuickItem* parent = item_.get();
    divider_ = entry.divider;
    checkable_ = entry.checked.has_value();
    height_ = entry.height;
    if (divider_) {
        leading_.clear();
        label_.clear();
        trailing_.clear();
        // Made once and kept; when the row later shows an ordinary entry, the line is only hidden.
        if (!line_) line_ = new DecorationItem(parent);
        BoxDecoration line;
        line.color = look.divider;
        line_->setDecoration(line);
        line_->setVisible(true);
        // The opacity is reset because the entry shown before may have been a disabled one that
        // faded the item.
        item_->setOpacity(1);
        return;
    }
    if (line_) line_->setVisible(false);
    TextStyle style = entry.style ? look.label.mergedWith(*entry.style) : look.label;
    if (!entry.enabled) style.color = look.disabled;
    const Color iconColor = entry.enabled ? look.icon : look.disabled;
    if (entry.source) {
        // Each slot reads its properties from the source before any of them is built.
        for (ContentSlot* slot : {&leading_, &label_, &trailing_}) slot->readFrom(entry.source);
        // A checked row shows the tick in place of its icon. An unchecked one clears it, and
        // layout() then keeps the tick's room through checkable_.
        if (entry.checked == true) leading_.showIcon(owner, parent, Value(kCheckIcon), iconColor, kIconSize);
        else if (entry.checked == false) leading_.clear();
        else leading_.buildIconOrWidget(owner, parent, entry.leadingName, iconColor, kIconSize);
        // The end icon is built first, so that the submenu arrow is added only when the source
        // gives no icon of its own.
        trailing_.buildIconOrWidget(owner, parent, entry.trailingName, iconColor, kIconSize);
        // A row that opens a menu points the way it opens.
        if (entry.submenu && trailing_.empty())
            trailing_.showIcon(owner, parent, Value(owner.context().rtl ? kChevronLeftIcon : kChevronRightIcon),
                               iconColor, kIconSize);
    } else {
        // Rows without a source show only their label text.
        leading_.clear();
        trailing_.clear();
    }
    // A content child takes the place of the label text and is styled with the merged (or
    // disabled) style.
    if (entry.source && entry.source->child("content")) label_.buildTextOrWidget(owner, parent, "content", style);
    else label_.showText(owner, parent, entry.label, style);
    // A control of the program's cannot take the disabled colour: it fades instead.
    item_->setOpacity(!entry.enabled && label_.host() ? 0.38 : 1.0);
}

// For example, with a row padding of 12, a label of 80 and a start icon of 24, the width is 24 +
// 80 + 24 + 12 = 140.
double MenuRow::naturalWidth(const MenuLook& look) {
    if (divider_) return 0;
    double width = 2 * look.rowPadding + label_.maxIntrinsicWidth(look.rowHeight);
    if (!leading_.empty()) width += leading_.maxIntrinsicWidth(look.rowHeight) + kGap;
    else if (checkable_) width += kIconSize + kGap;
    // The end icon's gap is counted only when there is an icon; a divider answers 0, so it never
    // widens the menu.
    if (!trailing_.empty()) width += trailing_.maxIntrinsicWidth(look.rowHeight) + kGap;
    return width;
}

double MenuRow::layout(double width, const MenuLook& look, bool rtl) {
    if (divider_) {
        // A 1-pixel line centred in the 16-high row: its top is at 8 − 0.5 = 7.5.
        line_->setBox(QRectF(0, kDividerHeight / 2 - 0.5, width, 1));
        item_->setSize(QSizeF(width, kDividerHeight));
        return kDividerHeight;
    }
    // Clamped so that a width smaller than both paddings gives zero room, not a negative one.
    const double room = std::max(0.0, width - 2 * look.rowPadding);
    const Size lead = leading_.layout(loose(Size{room, kUnbounded}));
    const Size trail = trailing_.layout(loose(Size{room, kUnbounded}));
    // An unchecked row keeps the tick's room, so that labels line up.
    const double leadWidth = lead.width > 0 ? lead.width : checkable_ ? kIconSize : 0;
    const double before = leadWidth > 0 ? leadWidth + kGap : 0;
    const double after = trail.width > 0 ? trail.width + kGap : 0;
    // The label gets what the icons leave. With a width of 200 and padding of 12, the room is 176;
    // a 24 start icon and a 24 end icon each take 36 with their gaps, so the label gets 104.
    const Size text = label_.layout(loose(Size{std::max(0.0, room - before - after), kUnbounded}));
    // The row grows to its tallest part but never drops below the entry's own height or, failing
    // that, the look's.
    const double height = std::max({height_.value_or(look.rowHeight), lead.height, trail.height, text.height});
    // Positions from the start edge, mirrored right to left.
    auto put = [&](ContentSlot& slot, Size size, double x) {
        // In right-to-left layout, an offset from the start edge is measured from the right. With
        // a width of 200, x of 12 and a size of 24, left = 164.
        const double left = rtl ? width - x - size.width : x;
        slot.setOffset(Offset{left, (height - size.height) / 2});
    };
    put(leading_, lead, look.rowPadding);
    put(label_, text, look.rowPadding + before);
    // The end icon's start edge is set so that its far side sits one padding inside the row's end.
    put(trailing_, trail, width - look.rowPadding - trail.width);
    item_->setSize(QSizeF(width, height));
    return height;
}

}  // namespace zuna
