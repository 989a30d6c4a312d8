#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/progress/progress_props.h"

namespace zuna {

class IndicatorItem;

// "ProgressBar": a Material bar as wide as it may be; a value fills that
// fraction, none moves two lines along it for as long as it is shown.
class ProgressBarControl final : public DeclaredElement<ProgressBarProps> {
public:
    ProgressBarControl(ControlPtr control, const BuildContext& context);
    ~ProgressBarControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    std::unique_ptr<IndicatorItem> bar_;
    double height_ = 0;
};

}  // namespace zuna
