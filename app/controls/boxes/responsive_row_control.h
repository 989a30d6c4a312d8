#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/boxes/boxes_props.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/core/page_size.h"
#include "controls/scrolling/scrollable_control.h"
#include "layout/responsive_row.h"

namespace zuna {

// "ResponsiveRow": a grid of "columns" columns in which each child spans
// its "col" columns; every number may differ by the page width's
// breakpoint. Children that do not fit flow into further runs. It scrolls
// down when "scroll" or "auto_scroll" asks for it.
class ResponsiveRowControl final : public DeclaredElement<ResponsiveRowProps> {
public:
    ResponsiveRowControl(ControlPtr control, const BuildContext& context);
    ~ResponsiveRowControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    // A grid shares out whatever width it gets: it asks for none; it is as
    // tall as its runs at that width.
    double intrinsic(IntrinsicKind kind, double extent) override {
        return measuresWidth(kind) ? 0 : heightFor(extent);
    }

private:
    class Grid;
    // The grid, or the error in its place, inside the scroll view.
    Size layoutContent(const BoxConstraints& constraints);
    // Resolves the numbers for the page width and lays the children out, or
    // only measures them. Raises for numbers that do not resolve.
    ResponsiveRowResult arrange(const BoxConstraints& constraints, bool measuring = false);
    double heightFor(double width);
    Size showError(const BoxConstraints& constraints, const std::string& message,
                   const std::string& details);

    std::unique_ptr<SessionSelector<PageSizeViewModel>> pageSize_;
    ScrollableControl scroll_;
    QQuickItem* grid_;  // holds the children; hidden while the error shows
    ChildHosts children_;
    ErrorSlot error_;
    MainAxisAlignment alignment_ = MainAxisAlignment::Start;
    CrossAxisAlignment crossAlignment_ = CrossAxisAlignment::Start;
};

}  // namespace zuna
