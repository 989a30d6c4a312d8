#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/navigation/navigation_props.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class PointerItem;
class DestinationSet;

// "NavigationBar": the Material 3 bottom bar. Its destinations share the
// width; the selected one's icon sits on the indicator pill, which slides
// to each new selection. A NavigationBarDestination is drawn by the bar
// (icon, selected icon, label, tooltip); any other control is shown whole.
// A pick writes "selected_index" back, then raises "change"; a disabled bar
// or destination takes none.
class NavigationBarControl final : public DeclaredElement<NavigationBarProps> {
public:
    NavigationBarControl(ControlPtr control, const BuildContext& context);
    ~NavigationBarControl() override;

    QQuickItem* item() const override;
    std::optional<std::string> buildLogName() const override { return "NavigationBarControl"; }
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The destinations' own properties draw it.
    bool alwaysApply() const override { return true; }

private:
    std::unique_ptr<PointerItem> root_;  // the surface: takes the presses that miss a destination
    DecorationItem* surface_;
    std::unique_ptr<DestinationSet> destinations_;
    double height_ = 80;
    double labelGap_ = 4;
    double elevation_ = 0;
    Color bgcolor_, shadow_;
};

}  // namespace zuna
