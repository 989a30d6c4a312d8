/*
 * Declares the Card control, which draws its single child on a surface item inside its margin,
 * with an outline item that can lie over or under the content.
 */
#pragma once

#include "card_look.h"
#include "controls/boxes/boxes_props.h"
#include "controls/core/declared_element.h"
#include "single_child_control.h"

namespace zuna {

class DecorationItem;

// "Card": its content on a Material surface, inside the card's margin.
class CardControl final : public DeclaredElement<CardProps, SingleChildControl> {
public:
    CardControl(ControlPtr control, const BuildContext& context);
    ~CardControl() override;

    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    // Painted at z -2, beneath both the content and the outline.
    DecorationItem* surface_;
    // Holds the content at the margin offset and clips it to the box when the look asks for
    // clipping.
    QQuickItem* contentItem_;
    // Its z is 1 or -1, so it lies above or below the content.
    DecorationItem* outline_;
    CardLook look_;
};

}  // namespace zuna
