#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/images/images_props.h"

class QQuickItem;

namespace zuna {

class BuiltPicture;
class ShapedLayer;

// "Image": a picture from any image source, built as image_building.h
// describes, clipped to "border_radius" when set.
class ImageControl final : public DeclaredElement<ImageProps> {
public:
    ImageControl(ControlPtr control, const BuildContext& context);
    ~ImageControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    const BuiltPicture& picture() const { return *picture_; }

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<BuiltPicture> picture_;
    std::unique_ptr<ShapedLayer> clip_;
    ErrorSlot missing_;  // no "src" at all
};

}  // namespace zuna
