#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/core/toggle_input.h"
#include "controls/selection/selection_design.h"
#include "controls/selection/selection_props.h"

namespace zuna {

class EventWatch;

class RadioItem;
class ToggleRow;

// "Radio" and "CupertinoRadio": one choice of the nearest enclosing
// RadioGroup, selected while its value is the group's; a press makes it the
// group's value. Drawn in the design's look.
class RadioControl final : public DeclaredElement<RadioProps>, public ToggleInput {
public:
    RadioControl(ControlPtr control, const BuildContext& context, SelectionDesign design);
    ~RadioControl() override;

    QQuickItem* item() const override;
    void toggleInput() override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The group's value decides the look as much as the radio's own properties.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void watch(const ControlPtr& group);
    void pick();
    void showStates();
    bool selected() const;
    // An arrow key moves the choice (and the focus) to the next or the
    // previous radio of the group; false for other keys.
    bool arrow(int key);

    SelectionDesign design_;
    std::unique_ptr<ToggleRow> row_;
    RadioItem* radio_;
    ContentSlot label_;
    std::weak_ptr<Control> group_;
    Control::ListenerId listening_ = 0;
    std::unique_ptr<EventWatch> keys_;
};

}  // namespace zuna
