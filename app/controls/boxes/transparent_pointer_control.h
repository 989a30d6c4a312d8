#pragma once

#include "controls/boxes/boxes_props.h"
#include "controls/core/declared_element.h"
#include "single_child_control.h"

namespace zuna {

class PassThroughItem;

// "TransparentPointer": its content, which gets pointer input as usual
// while what lies below it gets the same input too.
class TransparentPointerControl final : public DeclaredElement<TransparentPointerProps, SingleChildControl> {
public:
    TransparentPointerControl(ControlPtr control, const BuildContext& context);
    ~TransparentPointerControl() override;

    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    QQuickItem* contentItem_;
    PassThroughItem* passThrough_;
};

}  // namespace zuna
