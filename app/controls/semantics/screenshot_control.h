#pragma once

#include <memory>

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/semantics/semantics_props.h"

namespace zuna {

class MethodListener;

// "Screenshot": its content, of which the program takes PNG pictures with
// the method "capture".
class ScreenshotControl final : public DeclaredElement<ScreenshotProps, SingleChildControl> {
public:
    ScreenshotControl(ControlPtr control, const BuildContext& context);
    ~ScreenshotControl() override;

    Wrapper wrapper() const override { return Wrapper::Base; }
    Size layout(const BoxConstraints& constraints) override {
        return layoutContentAsIs(constraints);
    }

protected:
    void apply() override { updateContent(); }

private:
    std::unique_ptr<MethodListener> methods_;
};

}  // namespace zuna
