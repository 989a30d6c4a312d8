#pragma once

#include <memory>
#include <vector>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/navigation/navigation_props.h"
#include "controls/paint/material_surface.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class PointerItem;
class DestinationSet;
class WheelScroll;

// "NavigationDrawer": the Material 3 drawer sheet, usually a view's
// "drawer". Its NavigationDrawerDestination children are rows of an icon
// and a label, the selected one on the indicator, numbered among
// themselves; any other child (a heading, a divider) is shown as it is
// between them. A pick logs "Selected index: <i>", writes "selected_index"
// back, then raises "change".
class NavigationDrawerControl final : public DeclaredElement<NavigationDrawerProps> {
public:
    NavigationDrawerControl(ControlPtr control, const BuildContext& context);
    ~NavigationDrawerControl() override;

    QQuickItem* item() const override;
    Wrapper wrapper() const override { return Wrapper::Base; }
    std::optional<std::string> buildLogName() const override { return "NavigationDrawerControl"; }
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }

private:
    // One child in order: a destination (its index among them) or a control shown whole.
    struct Row {
        int destination = -1;
        ControlPtr control;
    };

    std::unique_ptr<PointerItem> root_;  // the surface: takes the presses that miss a destination
    DecorationItem* surface_;
    QQuickItem* content_;   // clips the rows to the sheet
    QQuickItem* scrolled_;  // moves as the wheel scrolls
    std::unique_ptr<DestinationSet> destinations_;
    std::unique_ptr<WheelScroll> scroll_;
    ChildHosts others_;
    std::vector<Row> rows_;
    EdgeInsets tilePadding_;
    SurfaceLook sheetLook_;
};

}  // namespace zuna
