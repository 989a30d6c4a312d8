#pragma once

#include "single_child_control.h"

namespace zuna {

class PassThroughItem;

// "TransparentPointer": its content, which gets pointer input as usual
// while what lies below it gets the same input too.
class TransparentPointerControl final : public SingleChildControl {
public:
    TransparentPointerControl(ControlPtr control, const BuildContext& context);
    ~TransparentPointerControl() override;

    void update() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    QQuickItem* contentItem_;
    PassThroughItem* passThrough_;
};

}  // namespace zuna
