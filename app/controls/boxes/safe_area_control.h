#pragma once

#include <memory>

#include "controls/core/session_selector.h"
#include "protocol/messages.h"
#include "controls/boxes/boxes_props.h"
#include "controls/core/declared_element.h"
#include "single_child_control.h"

namespace zuna {

// "SafeArea": its content, padded away from what intrudes into the page
// (system bars, notches, the on-screen keyboard) and by a minimum padding.
class SafeAreaControl final : public DeclaredElement<SafeAreaProps, SingleChildControl> {
public:
    SafeAreaControl(ControlPtr control, const BuildContext& context);
    ~SafeAreaControl() override;

    void apply() override;
    // The page's insets change without the control changing.
    bool alwaysApply() const override { return true; }
    Size layout(const BoxConstraints& constraints) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    std::unique_ptr<SessionSelector<PageMediaData>> media_;
    EdgeInsets padding_{};
};

}  // namespace zuna
