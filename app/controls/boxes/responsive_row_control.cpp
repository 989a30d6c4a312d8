/*
 * Lays children out in a grid whose column count, spacing and per-child "col" span are chosen by
 * the page width's breakpoint. The grid sits inside a vertical scroll view; apply() stores the
 * alignments, updates the scroll settings and reconciles children under the grid item. arrange()
 * resolves the responsive numbers afresh on every layout or measurement and hands children to
 * layoutResponsiveRow. Failures show an error in the grid's place; measuring failures count as
 * zero height.
 */
#include "responsive_row_control.h"

#include <QQuickItem>
#include <cmath>
#include <vector>

#include "controls/core/control_host.h"
#include "layout/box_constraints.h"
#include "layout/single_child.h"
#include "utils/parsers/record.h"
#include "utils/parsers/responsive_number.h"

namespace zuna {
namespace {

// The row's own "breakpoints" (entries that are not numbers left out), else
// the page's.
Breakpoints breakpointsOf(const Value& value, const Breakpoints& page) {
    // Any map replaces the page's list, so a map with no numeric entries gives an empty list
    // rather than falling back.
    if (!value.isMap()) return page;
    Breakpoints own;
    for (const auto& [name, minWidth] : value.map()) {
        if (minWidth.isNumber()) own.emplace_back(textOf(name), minWidth.asNumber());
    }
    return own;
}

}  // namespace

// The grid as a box of its own, for sizing it to its tallest child.
class ResponsiveRowControl::Grid final : public IntrinsicsByKind {
public:
    // Only lives for one layout call; it holds a reference to the row and sends layout and
    // measuring back to it.
    explicit Grid(ResponsiveRowControl& row) : row_(row) {}
    Size layout(const BoxConstraints& constraints) override {
        return row_.arrange(constraints).size;
    }
    // The grid item already sits at the origin of the scroll content, so nothing is moved.
    void setOffset(Offset) override {}
    double intrinsic(IntrinsicKind kind, double extent) override {
        return measuresWidth(kind) ? 0 : row_.heightFor(extent);
    }

private:
    ResponsiveRowControl& row_;
};

// Member order matters: scroll_ must be built before grid_, which is created under its content
// item.
ResponsiveRowControl::ResponsiveRowControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      pageSize_(withPageSize(*this)),
      scroll_(this->control(), ScrollableControl::Mode::WrapContent),
      grid_(new QQuickItem(scroll_.contentItem())) {}

ResponsiveRowControl::~ResponsiveRowControl() = default;

QQuickItem* ResponsiveRowControl::item() const {
    return scroll_.item();
}

void ResponsiveRowControl::apply() {
    const ResponsiveRowProps& p = props();
    alignment_ = p.alignment;
    crossAlignment_ = p.verticalAlignment;
    scroll_.update(context(), ScrollableControl::settingsOf(p), Axis::Vertical);
    children_.reconcile(p.controls, context(), grid_, host());
}

ResponsiveRowResult ResponsiveRowControl::arrange(const BoxConstraints& constraints,
                                                  bool measuring) {
    const ResponsiveRowProps& p = props();
    const PageSizeViewModel& page = pageSize_->value();
    const Breakpoints breakpoints = breakpointsOf(p.breakpoints, page.breakpoints);
    // Breakpoints follow the page's width, not the width this row is given.
    const double width = page.size.width;
    auto resolve = [&](const Value& value, double defaultValue) {
        return getBreakpointNumber(parseResponsiveNumber(value, defaultValue), breakpoints, width);
    };
    ResponsiveRowParams params;
    // Defaults: 12 columns, 10 spacing between children and 10 between runs.
    params.columns = resolve(p.columns, 12);
    params.spacing = resolve(p.spacing, 10);
    params.runSpacing = resolve(p.runSpacing, 10);
    params.alignment = alignment_;
    // Children measured for their natural height must not stretch to the
    // unbounded height they are measured in.
    params.crossAlignment = measuring && crossAlignment_ == CrossAxisAlignment::Stretch
                              ? CrossAxisAlignment::Start
                              : crossAlignment_;
    params.rtl = context().rtl;
    // A child's "col" is read here rather than in update(): changing it
    // rebuilds only the child, whose new layout then reaches this row.
    std::vector<ResponsiveRowItem> items;
    items.reserve(children_.size());
    for (const auto& child : children_.hosts()) {
        // Each child spans 12 columns unless it says otherwise; a span of zero or less hides it
        // but it is still passed to the layout.
        const double col = resolve(propertyValue(*child->control(), "col"), 12);
        if (QQuickItem* item = child->item()) item->setVisible(col > 0);
        items.push_back(ResponsiveRowItem{child.get(), col});
    }
    return layoutResponsiveRow(params, items, constraints);
}

Size ResponsiveRowControl::layout(const BoxConstraints& constraints) {
    return scroll_.layout([this](const BoxConstraints& c) { return layoutContent(c); },
                          constraints);
}

Size ResponsiveRowControl::layoutContent(const BoxConstraints& constraints) {
    // Without a bounded width the columns have nothing to divide, so an error is laid out instead.
    if (!hasBoundedWidth(constraints)) {
        return showError(constraints, "Error displaying ResponsiveRow: width is unbounded.",
                         "Set a fixed width, a non-zero expand, or place it inside a control with "
                         "bounded width.");
    }
    try {
        Size size;
        // Scrolling down leaves no height to stretch children to: the row is
        // as tall as its tallest child instead.
        if (scroll_.scrolls() && crossAlignment_ == CrossAxisAlignment::Stretch) {
            Grid grid(*this);
            size = layoutIntrinsicHeight(&grid, constraints);
        } else {
            size = arrange(constraints).size;
        }
        // A successful layout clears any earlier error and shows the grid again.
        error_.clear();
        grid_->setVisible(true);
        return size;
    } catch (const std::exception& e) {
        return showError(constraints, "Error displaying ResponsiveRow", e.what());
    }
}

Size ResponsiveRowControl::showError(const BoxConstraints& constraints, const std::string& message,
                                     const std::string& details) {
    // The grid is hidden and the error is laid out at the origin of the scroll content in its
    // place.
    grid_->setVisible(false);
    error_.show(*this, scroll_.contentItem(), message, details);
    const Size size = error_.layout(constraints);
    error_.setOffset(Offset{0, 0});
    return size;
}

double ResponsiveRowControl::heightFor(double width) {
    // Unbounded widths measure as zero height.
    if (!std::isfinite(width)) return 0;
    try {
        // Measuring uses an unbounded height and start alignment; an exception gives zero so
        // intrinsic queries never throw.
        return arrange(BoxConstraints{0, width, 0, kUnbounded}, true).size.height;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zuna
