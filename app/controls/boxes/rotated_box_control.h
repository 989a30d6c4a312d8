#pragma once

#include "single_child_control.h"

namespace zuna {

// "RotatedBox": its content turned by quarter turns clockwise, laid out in
// the turned space so that it takes the room it shows in.
class RotatedBoxControl final : public SingleChildControl {
public:
    RotatedBoxControl(ControlPtr control, const BuildContext& context);
    ~RotatedBoxControl() override;

    void update() override;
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
