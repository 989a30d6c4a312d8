/*
 * Lays out and measures a button holding up to two parts in a row. layoutButton clamps the
 * button's own min, max or fixed size into the parent's constraints. It lays out the leading part,
 * then the trailing part in the width left over, sizes the button around content plus padding, and
 * places both parts by alignment, swapping their sides for right to left. buttonIntrinsic sums the
 * parts' intrinsic widths, or takes the larger of their heights, adds padding, and clamps by the
 * button's own limits.
 */
#include "button_layout.h"

#include <algorithm>

namespace zuna {
namespace {

// The button's own limits inside the parent's.
BoxConstraints ownConstraints(const ButtonBox& box, const BoxConstraints& parent) {
    BoxConstraints own{box.minimumSize.width, box.maximumSize.width, box.minimumSize.height,
                       box.maximumSize.height};
    // A fixed size replaces both the minimum and the maximum.
    if (box.fixedSize) {
        own = BoxConstraints{box.fixedSize->width, box.fixedSize->width, box.fixedSize->height,
                             box.fixedSize->height};
    }
    // Raising each max to at least its min keeps the range valid before enforce() fits it into the
    // parent.
    own.maxWidth = std::max(own.minWidth, own.maxWidth);
    own.maxHeight = std::max(own.minHeight, own.maxHeight);
    return enforce(own, parent);
}

double gapBetween(const ButtonBox& box, LayoutBox* leading, LayoutBox* trailing) {
    return leading && trailing ? box.gap : 0;
}

}  // namespace

Size layoutButton(const ButtonBox& box, LayoutBox* leading, LayoutBox* trailing,
                  const BoxConstraints& constraints, bool rtl) {
    const BoxConstraints own = ownConstraints(box, constraints);
    const EdgeInsets& pad = box.padding;
    // Loosened so the parts can be smaller than the padded minimum; the alignment then places them
    // in the spare space.
    const BoxConstraints inner = loosen(deflate(own, pad));
    const double gap = gapBetween(box, leading, trailing);
    const Size lead = leading ? leading->layout(inner) : Size{};
    BoxConstraints rest = inner;
    // The trailing part gets the width left after the leading part and the gap. Example: an inner
    // max of 200, a lead of 24 and a gap of 8 leave 168.
    rest.maxWidth = std::max(0.0, shrinkExtent(inner.maxWidth, lead.width + gap));
    const Size trail = trailing ? trailing->layout(rest) : Size{};
    const Size content{lead.width + gap + trail.width, std::max(lead.height, trail.height)};
    const Size size = constrain(own, Size{content.width + pad.left + pad.right,
                                          content.height + pad.top + pad.bottom});
    const double freeX = size.width - pad.left - pad.right - content.width;
    const double freeY = size.height - pad.top - pad.bottom - content.height;
    // Alignment -1..1 maps to 0..1 of the free space. Example: freeX 40 with alignment.x 0 gives
    // pad.left + 20; with 1 it gives pad.left + 40.
    const double x = pad.left + freeX * (1 + box.alignment.x) / 2;
    const double y = pad.top + freeY * (1 + box.alignment.y) / 2;
    const double first = x;
    // The second slot starts after whichever part is drawn first: the trailing one when right to
    // left, otherwise the leading one.
    const double second = x + (rtl ? trail.width : lead.width) + gap;
    // Each part is centred across the content height, which is the taller of the two parts.
    if (leading) leading->setOffset(Offset{rtl ? second : first, y + (content.height - lead.height) / 2});
    if (trailing) trailing->setOffset(Offset{rtl ? first : second, y + (content.height - trail.height) / 2});
    return size;
}

double buttonIntrinsic(const ButtonBox& box, LayoutBox* leading, LayoutBox* trailing, IntrinsicKind kind,
                       double extent) {
    const EdgeInsets& pad = box.padding;
    // The parts have the extent that is left inside the padding.
    extent = shrinkExtent(extent, measuresWidth(kind) ? pad.top + pad.bottom : pad.left + pad.right);
    auto of = [&](LayoutBox* part) {
        if (!part) return 0.0;
        switch (kind) {
            case IntrinsicKind::MinWidth: return part->minIntrinsicWidth(extent);
            case IntrinsicKind::MaxWidth: return part->maxIntrinsicWidth(extent);
            case IntrinsicKind::MinHeight: return part->minIntrinsicHeight(extent);
            case IntrinsicKind::MaxHeight: return part->maxIntrinsicHeight(extent);
        }
        return 0.0;
    };
    double measured;
    if (measuresWidth(kind)) {
        measured = pad.left + of(leading) + gapBetween(box, leading, trailing) + of(trailing) + pad.right;
    } else {
        measured = pad.top + std::max(of(leading), of(trailing)) + pad.bottom;
    }
    // Checked against unbounded parent constraints, so only the button's own limits apply.
    const BoxConstraints own = ownConstraints(box, BoxConstraints{0, kUnbounded, 0, kUnbounded});
    return measuresWidth(kind) ? constrainWidth(own, measured) : constrainHeight(own, measured);
}

}  // namespace zuna
