#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/progress/progress_props.h"

namespace zuna {

class IndicatorItem;

// "CupertinoActivityIndicator": the iOS spinner, a square twice its radius.
// Without "progress" it spins while "animating"; with it, it shows that
// fraction of its ticks and stands still.
class ActivityIndicatorControl final : public DeclaredElement<CupertinoActivityIndicatorProps> {
public:
    ActivityIndicatorControl(ControlPtr control, const BuildContext& context);
    ~ActivityIndicatorControl() override;

    QQuickItem* item() const override;
    std::optional<std::string> buildLogName() const override {
        return "CupertinoActivityIndicatorControl";
    }
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    std::unique_ptr<IndicatorItem> spinner_;
    double radius_ = -1;
};

}  // namespace zuna
