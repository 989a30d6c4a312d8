/*
 * Lays out a Row's or Column's children either as one flex line or, with "wrap", as runs, from the
 * parameters set by update. layout calls arrange directly, or, when the cross axis sizes to the
 * largest child, wraps this in an Arrangement so layoutIntrinsicHeight or layoutIntrinsicWidth can
 * measure and then lay out the same children. arrange keeps the line's baseline and clears it for
 * runs. update must run before layout or intrinsic so that line_ and wrap_ match the props.
 */
#include "flex_content.h"

#include "controls/core/control_host.h"
#include "controls/layout/layout_props.h"
#include "layout/single_child.h"
#include "utils/debug_log.h"

namespace zuna {

// The intrinsic sizing lays out a child box: this one stands for the line
// or the runs.
class FlexContent::Arrangement final : public IntrinsicsByKind {
public:
    explicit Arrangement(FlexContent& owner) : owner_(owner) {}
    // Goes straight to arrange, not to the owner's layout, so the intrinsic sizing measures the
    // line or runs without entering the intrinsic cross sizing again.
    Size layout(const BoxConstraints& constraints) override { return owner_.arrange(constraints); }
    void setOffset(Offset) override {}
    double intrinsic(IntrinsicKind kind, double extent) override {
        // Likewise skips the owner's own promotion of min to max intrinsics.
        return owner_.arrangementIntrinsic(kind, extent);
    }

private:
    FlexContent& owner_;
};

namespace {

std::vector<FlexItem> flexItems(const ChildHosts& children) {
    std::vector<FlexItem> items;
    items.reserve(children.size());
    for (const auto& host : children.hosts()) {
        const auto flex = host->flex();
        // A child without flex counts as flex 0, not loose.
        items.push_back(FlexItem{host.get(), flex ? flex->flex : 0, flex ? flex->loose : false});
    }
    return items;
}

std::vector<LayoutBox*> boxes(const ChildHosts& children) {
    std::vector<LayoutBox*> list;
    list.reserve(children.size());
    for (const auto& host : children.hosts())
        list.push_back(host.get());
    return list;
}

// Whether the first `count` wire names of two enumerations agree, in order.
template <typename A, typename B>
constexpr bool sameNames(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (EnumNames<A>::names[i] != EnumNames<B>::names[i]) return false;
    }
    return true;
}
// The cast in update turns a MainAxisAlignment into a WrapAlignment by value, which holds only
// because both lists have the same names in the same order and count; the next check covers the
// cross names that runs share with a line.
static_assert(std::size(EnumNames<MainAxisAlignment>::names) == std::size(EnumNames<WrapAlignment>::names) &&
              sameNames<MainAxisAlignment, WrapAlignment>(std::size(EnumNames<WrapAlignment>::names)));
static_assert(sameNames<CrossAxisAlignment, WrapCrossAlignment>(std::size(EnumNames<WrapCrossAlignment>::names)));

}  // namespace

FlexContent::FlexContent(Axis axis, const ChildHosts& children)
    : axis_(axis), children_(children) {}

void FlexContent::update(const FlexProps& p, int64_t id, bool rtl) {
    const bool row = axis_ == Axis::Horizontal;
    const CrossAxisAlignment cross = row ? p.verticalAlignment : p.horizontalAlignment;
    id_ = id;
    line_.direction = axis_;
    line_.spacing = p.spacing;
    line_.main = p.alignment;
    line_.cross = cross;
    line_.shrinkWrap = p.tight;
    line_.rtl = rtl;
    if (p.wrap) {
        // The main alignments have the same names, in the same order, in a
        // line and in runs (checked above); of the cross ones, runs know
        // start, end and centre.
        const bool runCross = cross == CrossAxisAlignment::Start || cross == CrossAxisAlignment::End ||
                              cross == CrossAxisAlignment::Center;
        // Any other cross alignment falls back to centre in a row and start in a column.
        const WrapCrossAlignment crossDefault = row ? WrapCrossAlignment::Center : WrapCrossAlignment::Start;
        wrap_ = WrapParams{axis_,
                         static_cast<WrapAlignment>(p.alignment),
                         p.spacing,
                         p.runAlignment,
                         p.runSpacing,
                         runCross ? static_cast<WrapCrossAlignment>(cross) : crossDefault,
                         rtl};
    } else {
        wrap_.reset();
    }
    // The option read is the one for this axis's cross direction: height for a Row, width for a
    // Column.
    intrinsicCross_ = row ? p.intrinsicHeight : p.intrinsicWidth;
}

Size FlexContent::arrange(const BoxConstraints& constraints) {
    if (wrap_) {
        // Runs report no baseline.
        baseline_.reset();
        const auto list = boxes(children_);
        return layoutWrap(*wrap_, list, constraints).size;
    }
    const auto items = flexItems(children_);
    const FlexResult result = layoutFlex(line_, items, constraints);
    // Flex children met an unbounded main axis; this is only logged, and the sizes layoutFlex
    // chose are kept.
    if (result.flexIgnored) {
        debugLog("Expanded children of control " + std::to_string(id_) +
                 " met an unbounded main axis and were sized by their content");
    }
    baseline_ = result.baseline;
    return result.size;
}

Size FlexContent::layout(const BoxConstraints& constraints) {
    // Without intrinsic cross sizing, layout is arrange alone.
    if (!intrinsicCross_) return arrange(constraints);
    Arrangement arrangement(*this);
    // A Row sizes its height to the tallest child, a Column its width to the widest.
    return axis_ == Axis::Horizontal ? layoutIntrinsicHeight(&arrangement, constraints)
                                     : layoutIntrinsicWidth(&arrangement, constraints);
}

double FlexContent::arrangementIntrinsic(IntrinsicKind kind, double extent) {
    if (wrap_) {
        const auto list = boxes(children_);
        return wrapIntrinsic(*wrap_, list, kind, extent);
    }
    const auto items = flexItems(children_);
    return flexIntrinsic(line_, items, kind, extent);
}

double FlexContent::intrinsic(IntrinsicKind kind, double extent) {
    // Sized to its largest child across, the least it can be is that too.
    const bool cross = measuresWidth(kind) == (axis_ == Axis::Vertical);
    if (intrinsicCross_ && cross && !isMaxIntrinsic(kind)) {
        // For example MinHeight of a Row becomes MaxHeight, since layout sizes that axis to the
        // tallest child anyway.
        kind = measuresWidth(kind) ? IntrinsicKind::MaxWidth : IntrinsicKind::MaxHeight;
    }
    return arrangementIntrinsic(kind, extent);
}

}  // namespace zuna
