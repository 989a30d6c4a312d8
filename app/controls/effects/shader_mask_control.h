#pragma once

#include <memory>

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/effects/effects_props.h"

namespace zuna {

class GradientMask;

// "ShaderMask": its content with the "shader" gradient laid over the
// content's box and combined by "blend_mode", clipped to "border_radius".
class ShaderMaskControl final : public DeclaredElement<ShaderMaskProps, SingleChildControl> {
public:
    ShaderMaskControl(ControlPtr control, const BuildContext& context);
    ~ShaderMaskControl() override;

    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    std::unique_ptr<GradientMask> mask_;
};

}  // namespace zuna
