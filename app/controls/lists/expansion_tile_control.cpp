/*
 * Drives an expandable list tile: a TileRow heading above a clipping body whose column holds the
 * child controls. apply checks the title and cross alignment. It builds the heading's look, the
 * surface and the padding from props, then the theme, then fixed fallbacks, choosing the open or
 * collapsed variant by "expanded". It then retargets the openness animation. layout places the
 * heading, turns the default arrow and shows openness times the padded column's height under it;
 * intrinsic follows the same sums. toggle stores the new "expanded" and then sends "change".
 */
#include "expansion_tile_control.h"

#include <QQuickItem>

#include "controls/core/builtin_icons.h"
#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "list_tile_look.h"
#include "tile_row.h"
#include "utils/error.h"
#include "utils/parsers/animation.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr Duration kExpandTime{200'000};

// The heading is a list tile whose colours follow the open state.
ListTileProps headingProps(const ExpansionTileProps& p, const theme::ExpansionTileTheme& themed,
                           const theme::Theme& t, bool expanded) {
    ListTileProps h;
    h.title = p.title;
    h.subtitle = p.subtitle;
    h.dense = p.dense;
    // Padding falls back from the prop to the theme, then to 16 left and right.
    h.contentPadding = p.tilePadding ? p.tilePadding : themed.tilePadding ? themed.tilePadding : EdgeInsets{16, 0, 16, 0};
    h.minHeight = p.minTileHeight;
    // Colours come from the prop, then the theme, and may stay unset.
    h.textColor = expanded ? (p.textColor ? p.textColor : themed.textColor)
                           : (p.collapsedTextColor ? p.collapsedTextColor : themed.collapsedTextColor);
    // An open tile's icons fall back to Primary, a collapsed tile's to OnSurfaceVariant.
    h.iconColor = expanded ? p.iconColor.value_or(themed.iconColor.value_or(t.scheme(ColorRole::Primary)))
                           : p.collapsedIconColor.value_or(
                                 themed.collapsedIconColor.value_or(t.scheme(ColorRole::OnSurfaceVariant)));
    return h;
}

// A title counts when it is text or a child control stored under "title".
bool hasTitle(const Control& control) {
    const Value& title = control.property("title");
    if (title.isText()) return true;
    return control.child("title") != nullptr;
}

}  // namespace

ExpansionTileControl::ExpansionTileControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      background_(new DecorationItem(root_.get())),
      heading_(std::make_unique<TileRow>(this->control(), *context.items, "ExpansionTile")),
      body_(new QQuickItem(root_.get())),
      column_(new QQuickItem(body_)) {
    heading_->item()->setParentItem(root_.get());
    body_->setClip(true);
}

ExpansionTileControl::~ExpansionTileControl() {
    children_.clear();
}

QQuickItem* ExpansionTileControl::item() const {
    return root_.get();
}

void ExpansionTileControl::apply() {
    const ExpansionTileProps& p = props();
    // Both checks throw before anything is changed.
    if (!hasTitle(*control())) throw ZunaError("ExpansionTile.title must be provided and visible");
    const CrossAxisAlignment cross = p.expandedCrossAxisAlignment.value_or(CrossAxisAlignment::Center);
    if (cross == CrossAxisAlignment::Baseline)
        throw ZunaError(
            "CrossAxisAlignment.BASELINE is not supported since the expanded controls are aligned in a column, not a "
            "row. Try aligning the controls differently.");
    const theme::Theme& t = *context().theme;
    const theme::ExpansionTileTheme& themed = t.components->expansionTile;
    const bool expanded = p.expanded;
    const bool disabled = control()->disabled();

    TileRow::Behaviour behaviour;
    behaviour.events.onClick = [this] { toggle(); };
    behaviour.inert = disabled;
    behaviour.cursor = parseMouseCursor(Value());
    // The expand arrow is offered as the default trailing icon only when "show_trailing_icon" is
    // set.
    if (p.showTrailingIcon) behaviour.defaultTrailingIcon = kExpandMoreIcon;
    const ListTileProps heading = headingProps(p, themed, t, expanded);
    // The heading has two lines with a subtitle and one without.
    heading_->apply(*this, listTileLook(TileDesign::Material, heading, t, disabled, p.subtitle.isNil() ? 1 : 2,
                                        context().rtl),
                    behaviour);

    surface_.shape = expanded ? p.shape.value_or(themed.shape.value_or(OutlinedBorder{}))
                              : p.collapsedShape.value_or(themed.collapsedShape.value_or(OutlinedBorder{}));
    surface_.color = expanded ? (p.bgcolor ? p.bgcolor : themed.bgcolor)
                              : (p.collapsedBgcolor ? p.collapsedBgcolor : themed.collapsedBgcolor);
    const EdgeInsets padding = p.controlsPadding.value_or(themed.controlsPadding.value_or(EdgeInsets{}));
    padding_ = EdgeInsets{lengthOr(padding.left, 0), lengthOr(padding.top, 0), lengthOr(padding.right, 0),
                          lengthOr(padding.bottom, 0)};
    alignment_ = p.expandedAlignment.value_or(themed.expandedAlignment.value_or(Alignment::center()));
    column_params_ = FlexParams{Axis::Vertical, MainAxisAlignment::Start, cross, 0, true, context().rtl};

    const AnimationStyle style =
        parseAnimationStyle(p.animationStyle).value_or(themed.expansionAnimationStyle.value_or(AnimationStyle{}));
    // Expanding uses the forward duration and curve. Collapsing uses the reverse ones, falling
    // back to the forward ones, then to kExpandTime and Ease.
    const ImplicitAnimation animation =
        expanded ? ImplicitAnimation{style.duration.value_or(kExpandTime), style.curve.value_or(Curve::Ease)}
                 : ImplicitAnimation{style.reverseDuration.value_or(style.duration.value_or(kExpandTime)),
                                     style.reverseCurve.value_or(style.curve.value_or(Curve::Ease))};
    // The first callback only relayouts; the second also drops collapsed children.
    openness_.setTarget(
        expanded ? 1.0 : 0.0, animation, [this] { markNeedsLayout(); },
        [this] {
            // Collapsed controls go once hidden, unless kept.
            if (!props().expanded && !props().maintainState) children_.clear();
            markNeedsLayout();
        });
    // This runs after setTarget, so a tile that has started closing still has openness above 0 and
    // keeps its children while they slide.
    showChildren();
    markNeedsLayout();
}

void ExpansionTileControl::showChildren() {
    const ExpansionTileProps& p = props();
    // Children are kept while expanded, kept by "maintain_state" or still partly shown. At
    // openness 0.6 while closing they stay; at 0 they are cleared.
    if (p.expanded || p.maintainState || openness() > 0)
        children_.reconcile(p.controls, context(), column_, host());
    else
        children_.clear();
}

void ExpansionTileControl::toggle() {
    const bool next = !props().expanded;
    // Stored and reported first, so the program reads the new state in its handler.
    control()->updateProperties(Map{{"expanded", next}}, true, true);
    // "change" carries only the new expanded state.
    control()->triggerEvent("change", Value(next));
}

std::vector<FlexItem> ExpansionTileControl::columnItems() const {
    std::vector<FlexItem> items;
    items.reserve(children_.size());
    for (const auto& child : children_.hosts()) items.push_back(FlexItem{child.get(), 0, true});
    return items;
}

Size ExpansionTileControl::layout(const BoxConstraints& c) {
    // The heading's width fixes the tile's width, and the body and background use it.
    const Size heading = heading_->layout(BoxConstraints{c.minWidth, c.maxWidth, 0, kUnbounded}, context().rtl);
    const double width = heading.width;
    // Only the built-in arrow turns; a trailing control the developer supplied is left as is.
    if (ContentSlot& arrow = heading_->trailing(); !heading_->trailing().host() && arrow.item())
        arrow.item()->setRotation(openness() * 180);

    const double open = openness();
    double shown = 0;
    body_->setVisible(open > 0);
    // With no children the body shows nothing, even while open.
    if (open > 0 && children_.size() > 0) {
        const double inner = std::max(0.0, width - padding_.left - padding_.right);
        const std::vector<FlexItem> items = columnItems();
        const FlexResult column = layoutFlex(column_params_, items, BoxConstraints{0, inner, 0, kUnbounded});
        // alignment_.x maps -1 to the left and 1 to the right of the free width. With inner 300, a
        // column 200 wide and x 0, the column starts at padding.left + 50.
        const double x = padding_.left + (inner - column.size.width) * (alignment_.x + 1) / 2;
        column_->setPosition(QPointF(x, padding_.top));
        // The padded column's height is scaled by openness, and body_ clips the rest.
        shown = (column.size.height + padding_.top + padding_.bottom) * open;
    }
    body_->setPosition(QPointF(0, heading.height));
    body_->setSize(QSizeF(width, shown));
    const Size size{width, constrainHeight(c, heading.height + shown)};
    root_->setSize(QSizeF(size.width, size.height));
    background_->setDecoration(surfaceDecoration(surface_, size));
    background_->setBox(QRectF(0, 0, size.width, size.height));
    return size;
}

double ExpansionTileControl::intrinsic(IntrinsicKind kind, double extent) {
    const double heading = heading_->intrinsic(kind, extent);
    const bool widthKind = kind == IntrinsicKind::MinWidth || kind == IntrinsicKind::MaxWidth;
    // A closed tile, or one without children, measures as its heading alone.
    if (openness() <= 0 || children_.size() == 0) return heading;
    const std::vector<FlexItem> items = columnItems();
    if (widthKind)
        return std::max(heading, flexIntrinsic(column_params_, items, kind, extent) + padding_.left + padding_.right);
    // Heights measure the column in the width left inside the padding, then scale the padded
    // column by openness.
    const double inner = std::max(0.0, extent - padding_.left - padding_.right);
    return heading + (flexIntrinsic(column_params_, items, kind, inner) + padding_.top + padding_.bottom) * openness();
}

}  // namespace zuna
