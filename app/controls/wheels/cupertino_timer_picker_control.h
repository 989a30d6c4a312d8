#pragma once

#include <memory>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/text/text_box.h"
#include "controls/wheels/wheels_props.h"
#include "wheel_columns.h"
#include "wheel_frame.h"

namespace zuna {

// "CupertinoTimerPicker": hour, minute and second wheels as the mode says,
// each with its unit beside the band, stepping by the intervals. When a
// wheel comes to rest the duration is written back to "value" before
// "change".
class CupertinoTimerPickerControl final : public DeclaredElement<CupertinoTimerPickerProps> {
public:
    CupertinoTimerPickerControl(ControlPtr control, const BuildContext& context);
    ~CupertinoTimerPickerControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }

private:
    enum class Field { Hours, Minutes, Seconds };
    int stepOf(Field field) const;
    int rowOf(Field field) const;
    void settled(size_t column, int index);

    WheelFrame frame_;
    WheelColumns columns_;
    std::vector<Field> fields_;
    std::vector<std::unique_ptr<TextBox>> units_;
    int minuteStep_ = 1, secondStep_ = 1;
    int64_t seconds_ = 0;  // shown, whole seconds
};

}  // namespace zuna
