#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/display/display_props.h"

namespace zuna {

class IconItem;

// "Icon": a glyph of an icon set in a square of the icon's size, coloured
// and sized by the icon theme unless the control says otherwise.
class IconControl final : public DeclaredElement<IconProps> {
public:
    IconControl(ControlPtr control, const BuildContext& context);
    ~IconControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    std::unique_ptr<IconItem> icon_;
};

}  // namespace zuna
