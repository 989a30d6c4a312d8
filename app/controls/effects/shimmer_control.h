#pragma once

#include <memory>

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/effects/effects_props.h"
#include "shimmer_sweep.h"

namespace zuna {

class FrameTicker;
class GradientMask;

// "Shimmer": its content's shape filled with a gradient whose highlight
// sweeps across it, once per "period", "loop" times or without end. The
// sweep moves with the window's frames while the control is enabled and
// shown; disabled, it stands where it is and goes on when enabled again.
class ShimmerControl final : public DeclaredElement<ShimmerProps, SingleChildControl> {
public:
    ShimmerControl(ControlPtr control, const BuildContext& context);
    ~ShimmerControl() override;

    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    // The sweep as it is now.
    SweepState sweep() const;

protected:
    // "disabled" may change above the control too: read on every build.
    bool alwaysApply() const override { return true; }

private:
    void place();

    std::unique_ptr<GradientMask> mask_;
    std::unique_ptr<FrameTicker> ticker_;
    int64_t periodMs_ = 1500;
    QSizeF size_;
};

}  // namespace zuna
