#pragma once

#include <memory>

#include "controls/core/element.h"

namespace zuna {

class IconItem;

// "Icon": a glyph of an icon set in a square of the icon's size, coloured
// and sized by the icon theme unless the control says otherwise.
class IconControl final : public Element {
public:
    IconControl(ControlPtr control, const BuildContext& context);
    ~IconControl() override;

    QQuickItem* item() const override;
    void update() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    std::unique_ptr<IconItem> icon_;
};

}  // namespace zuna
