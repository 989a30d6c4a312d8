#pragma once

#include "controls/boxes/boxes_props.h"
#include "controls/core/declared_element.h"
#include "single_child_control.h"

namespace zuna {

// "RotatedBox": its content turned by quarter turns clockwise, laid out in
// the turned space so that it takes the room it shows in.
class RotatedBoxControl final : public DeclaredElement<RotatedBoxProps, SingleChildControl> {
public:
    RotatedBoxControl(ControlPtr control, const BuildContext& context);
    ~RotatedBoxControl() override;

    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<double> baseline() const override { return std::nullopt; }

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    bool sideways() const { return quarterTurns_ % 2 == 1; }

    // Turns the content's own item would be overwritten by its host's
    // "rotate"; this item between them carries the turn instead.
    QQuickItem* turned_;
    int quarterTurns_ = 0;  // 0..3
};

}  // namespace zuna
