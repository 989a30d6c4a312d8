#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/images/images_props.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class PictureView;
class ShapedLayer;

// "CircleAvatar": a disc in the background colour with an optional picture
// filling it, the content (a text, usually initials, or a control) centred
// on it and an optional picture over all of it. A picture that fails to
// load is reported with "image_error" ("foreground" or "background").
class CircleAvatarControl final : public DeclaredElement<CircleAvatarProps> {
public:
    CircleAvatarControl(ControlPtr control, const BuildContext& context);
    ~CircleAvatarControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    // One of the two pictures, with the failure already reported for its source.
    struct Layer {
        std::unique_ptr<PictureView> view;
        std::unique_ptr<ShapedLayer> clip;
        const char* name = nullptr;
        bool reported = false;
    };
    void showPicture(Layer& layer, const Value& src);
    void loaded(Layer& layer);
    BoxConstraints discConstraints(const BoxConstraints& constraints) const;
    Size discSize(const BoxConstraints& constraints) const;

    std::unique_ptr<QQuickItem> root_;
    DecorationItem* disc_;
    Layer background_;
    Layer foreground_;
    ContentSlot content_;
    QQuickItem* contentLayer_;
};

}  // namespace zuna
