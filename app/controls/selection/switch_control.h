#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/core/toggle_input.h"
#include "controls/selection/selection_design.h"
#include "controls/selection/selection_props.h"
#include "layout/layout_box.h"

namespace zuna {

class ProvidedImage;
class SwitchItem;
class ToggleRow;

// "Switch" and "CupertinoSwitch": a track with a thumb the user turns on
// and off, with a label beside it that switches it too, drawn in the
// design's look (the iOS one may carry a picture on its thumb).
class SwitchControl final : public DeclaredElement<SwitchProps>, public ToggleInput {
public:
    SwitchControl(ControlPtr control, const BuildContext& context, SelectionDesign design);
    ~SwitchControl() override;

    QQuickItem* item() const override;
    void toggleInput() override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void toggle();
    void showStates();
    void loadThumbImages();
    Size indicatorSize() const;

    SelectionDesign design_;
    std::unique_ptr<ToggleRow> row_;
    SwitchItem* switch_;
    ContentSlot label_;
    Size track_;
    std::unique_ptr<ProvidedImage> thumbImages_[2];  // off, on
};

}  // namespace zuna
