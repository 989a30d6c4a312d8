#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/progress/progress_props.h"
#include "progress_look.h"

namespace zuna {

class IndicatorItem;

// "ProgressRing": a Material circular indicator; a value draws that
// fraction of the circle from twelve o'clock, none spins.
class ProgressRingControl final : public DeclaredElement<ProgressRingProps> {
public:
    ProgressRingControl(ControlPtr control, const BuildContext& context);
    ~ProgressRingControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    std::unique_ptr<QQuickItem> root_;
    IndicatorItem* ring_;  // drawn past the box where the line reaches outside it
    RingLayout look_;
};

}  // namespace zuna
