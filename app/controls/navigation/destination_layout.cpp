/*
 * Places a cell's icon and label, or its whole host, in a box given by the owner and returns the
 * state layer's rectangle in the box's coordinates, for DestinationCell::place. Stacked placement
 * centres the icon over the label, and inline placement puts the label after the icon.
 * stackedHeight measures with the same rules, so owners can size rows before placing them.
 */
#include "destination_layout.h"

#include <algorithm>

#include "controls/core/control_host.h"
#include "destination_cell.h"
#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {

QRectF wholeDestination(DestinationCell& cell, Size box) {
    ControlHost* whole = cell.whole();
    // The host may be smaller than the box and is centred in it: a 40 by 20 control in a 100 by 60
    // box sits at (30, 20).
    const Size s = whole->layout(loose(box));
    whole->setOffset(Offset{(box.width - s.width) / 2, (box.height - s.height) / 2});
    return QRectF(0, 0, box.width, box.height);
}

}  // namespace

EdgeInsets sanePadding(const EdgeInsets& e) {
    // Each side goes through lengthOr, with 0 as the fallback.
    return {lengthOr(e.left, 0), lengthOr(e.top, 0), lengthOr(e.right, 0), lengthOr(e.bottom, 0)};
}

double stackedHeight(DestinationCell& cell, double width, Size indicator, double gap) {
    // A whole destination is measured at the width with no height bound.
    if (cell.whole()) return cell.whole()->layout(loose(Size{width, kUnbounded})).height;
    if (!cell.hasLabel()) return indicator.height;
    return indicator.height + gap + cell.label().layout(loose(Size{width, kUnbounded})).height;
}

QRectF stackDestination(DestinationCell& cell, Size box, Size indicator, double gap) {
    if (cell.whole()) return wholeDestination(cell, box);
    const double labelHeight =
        cell.hasLabel() ? cell.label().layout(loose(Size{box.width, kUnbounded})).height : 0;
    const double group = indicator.height + (cell.hasLabel() ? gap + labelHeight : 0);
    // The icon-and-label group is centred vertically, never above the top. With a box 50 high, an
    // indicator 30, a gap of 2 and a label 12, the group is 44 and top is 3; the layer runs from 3
    // to 33 and the label starts at 35.
    const double top = std::max(0.0, (box.height - group) / 2);
    const QRectF layer((box.width - indicator.width) / 2, top, indicator.width, indicator.height);
    // The icon is centred in the layer and may be smaller than the indicator.
    const Size icon = cell.icon().layout(loose(indicator));
    cell.icon().setOffset(
        Offset{layer.center().x() - icon.width / 2, layer.center().y() - icon.height / 2});
    if (cell.hasLabel()) {
        const double w = cell.label().layout(loose(Size{box.width, kUnbounded})).width;
        cell.label().setOffset(Offset{(box.width - w) / 2, layer.bottom() + gap});
    }
    return layer;
}

QRectF inlineDestination(DestinationCell& cell, Size box, const QRectF& layer, double inset,
                         double gap, bool rtl) {
    if (cell.whole()) return wholeDestination(cell, box);
    const Size icon = cell.icon().layout(loose(Size{layer.width(), layer.height()}));
    const double iconStart = inset;
    const double labelStart = iconStart + icon.width + gap;
    // The label gets the layer's width less both insets, the icon and the gap, never negative.
    // With a layer of 300, inset 16, icon 24 and gap 12, the label starts at 52 with 232 of room.
    const double room = std::max(0.0, layer.width() - labelStart - inset);
    const Size label =
        cell.hasLabel() ? cell.label().layout(loose(Size{room, layer.height()})) : Size{};
    // x from the layer's start edge, in the box's coordinates.
    auto at = [&](double fromStart, double width) {
        // Right to left, x is measured back from the right edge: in a layer from 0 to 300, an icon
        // at 16 with width 24 lands at 260.
        return rtl ? layer.right() - fromStart - width : layer.left() + fromStart;
    };
    const double mid = layer.center().y();
    cell.icon().setOffset(Offset{at(iconStart, icon.width), mid - icon.height / 2});
    if (cell.hasLabel())
        cell.label().setOffset(Offset{at(labelStart, label.width), mid - label.height / 2});
    return layer;
}

}  // namespace zuna
