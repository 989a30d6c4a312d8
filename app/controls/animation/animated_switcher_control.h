#pragma once

#include <memory>

#include "controls/animation/animation_props.h"
#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"

namespace zuna {

class SwitchStage;

// "AnimatedSwitcher": its content, animated from how it looked to how it
// looks on every build. The content notifies the switcher instead of
// itself, so that any change of it rebuilds the switcher, which freezes
// the old picture, rebuilds the content and lets the two cross over.
class AnimatedSwitcherControl final
    : public DeclaredElement<AnimatedSwitcherProps, SingleChildControl> {
public:
    AnimatedSwitcherControl(ControlPtr control, const BuildContext& context);
    ~AnimatedSwitcherControl() override;

    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    // Pictures shown now: the content's and those still going out.
    size_t views() const;

protected:
    // A change inside the content leaves the switcher's own properties as
    // they were, and still switches.
    bool alwaysApply() const override { return true; }

private:
    std::unique_ptr<SwitchStage> stage_;
    bool built_ = false;
};

}  // namespace zuna
