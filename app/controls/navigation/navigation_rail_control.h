#pragma once

#include <memory>
#include <vector>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/navigation/navigation_props.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class PointerItem;
class DestinationSet;
class WheelScroll;

// "NavigationRail": the Material 3 side rail beside a view's content. A
// column of NavigationRailDestination parts (icon on the indicator, label
// under it by "label_type"; extended: label beside the icon on a wide pill)
// between an optional leading and trailing control, grouped at the top,
// middle or bottom. It fills the height it is given, so an unbounded one is
// an error. A pick logs "NavigationRail selected_index: <i>", writes
// "selected_index" back, then raises "change".
class NavigationRailControl final : public DeclaredElement<NavigationRailProps> {
public:
    NavigationRailControl(ControlPtr control, const BuildContext& context);
    ~NavigationRailControl() override;

    QQuickItem* item() const override;
    std::optional<std::string> buildLogName() const override { return "NavigationRailControl"; }
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }

private:
    // Destination i's height at that width (inside its own padding).
    double cellHeight(size_t i, double width);
    double destinationsHeight(double width);
    void placeDestinations(double width, double top);

    std::unique_ptr<PointerItem> root_;  // the surface: takes the presses that miss a destination
    DecorationItem* surface_;
    QQuickItem* content_;  // clips what does not fit
    QQuickItem* rows_;     // moves as the wheel scrolls a scrollable rail
    std::unique_ptr<DestinationSet> destinations_;
    std::unique_ptr<WheelScroll> scroll_;
    ChildHost leading_, trailing_;
    ErrorSlot unbounded_;
    std::vector<EdgeInsets> paddings_;  // each destination's own
    bool labels_ = true;                // labels under the icons (some or all)
    bool useIndicator_ = true;
    double minWidth_ = 80, extendedWidth_ = 256, groupAlignment_ = -1, elevation_ = 0;
    Color bgcolor_, shadow_;
};

}  // namespace zuna
