#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/navigation/navigation_props.h"

class QQuickItem;

namespace zuna {

// "NavigationBarDestination" outside a navigation bar: its icon over its
// label in the unselected look. Inside a bar the bar draws it.
class NavigationBarDestinationControl final
    : public DeclaredElement<NavigationBarDestinationProps> {
public:
    NavigationBarDestinationControl(ControlPtr control, const BuildContext& context);
    ~NavigationBarDestinationControl() override;

    QQuickItem* item() const override;
    Wrapper wrapper() const override { return Wrapper::Base; }
    std::optional<std::string> buildLogName() const override { return "NavigationBarDestination"; }
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }

private:
    std::unique_ptr<QQuickItem> root_;
    ContentSlot icon_, label_;
};

}  // namespace zuna
