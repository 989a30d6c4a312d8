#pragma once

#include <QQuickItem>
#include <memory>
#include <vector>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/wheels/wheels_props.h"
#include "lazy_rows.h"
#include "wheel.h"
#include "wheel_frame.h"

namespace zuna {

class ControlHost;

// "CupertinoPicker": its controls as the rows of one wheel over the band
// (or the program's own band control). The row the user turns the wheel to
// is written back to "selected_index" before "change".
class CupertinoPickerControl final : public DeclaredElement<CupertinoPickerProps>,
                                     private WheelRows {
public:
    CupertinoPickerControl(ControlPtr control, const BuildContext& context);
    ~CupertinoPickerControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // Disabled may come from an ancestor, which its own properties do not show.
    bool alwaysApply() const override { return true; }

private:
    // A row: the control's host inside a slot item that the wheel turns.
    struct Row;

    int rowCount() const override { return int(controls_.size()); }
    QQuickItem* row(int index, QQuickItem* parent, double width, double extent) override;
    void sweepRows() override;
    void settled(int index);
    // Rows read text in the iOS picker's size, as their default style.
    BuildContext rowContext();

    WheelFrame frame_;
    ChildHost overlay_;
    std::vector<ControlPtr> controls_;
    LazyRows<const Control*, Row> rows_;
    theme::ThemePtr rowTheme_, rowThemeFrom_;
    std::unique_ptr<Wheel> wheel_;
};

}  // namespace zuna
