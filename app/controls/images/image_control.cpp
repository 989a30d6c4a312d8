/*
 * Hosts one BuiltPicture under its own root item and turns the Image control's properties into a
 * picture request on each apply, or shows an error element instead when "src" is absent. Layout
 * then either measures that error element or sizes the picture, matches the root item to it and
 * hands the box and any rounded-corner mask to a ShapedLayer wrapped around the picture's item. A
 * picture that arrives later calls markNeedsLayout, so layout runs again.
 */
#include "image_control.h"

#include <QQuickItem>

#include "controls/core/item_factory.h"
#include "controls/effects/shaped_layer.h"
#include "image_building.h"

namespace zuna {

ImageControl::ImageControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<QQuickItem>()) {
    picture_ = std::make_unique<BuiltPicture>(*this, root_.get());
    picture_->setOnChange([this] { markNeedsLayout(); });
    clip_ = std::make_unique<ShapedLayer>(*context.items, picture_->item());
}

ImageControl::~ImageControl() {
    clip_.reset();  // its layer goes before the picture it shows
}

QQuickItem* ImageControl::item() const {
    return root_.get();
}

void ImageControl::apply() {
    const ImageProps& p = props();
    // With no source the picture item is hidden rather than built, and the missing slot takes over
    // layout and intrinsics until a later apply brings a source.
    if (p.src.isNil()) {
        missing_.show(*this, root_.get(), "Image must have \"src\" specified.");
        picture_->item()->setVisible(false);
        markNeedsLayout();
        return;
    }
    missing_.clear();
    picture_->item()->setVisible(true);

    PictureRequest request;
    request.src = p.src;
    // Excluding from semantics drops the label entirely, even when one was given.
    request.semanticsLabel = p.excludeFromSemantics ? std::nullopt : p.semanticsLabel;
    request.errorContent = p.errorContent;
    PictureLook& look = request.look;
    look.width = p.width;
    look.height = p.height;
    look.fit = p.fit;
    look.repeat = p.repeat;
    look.color = p.color;
    look.colorBlendMode = p.colorBlendMode;
    look.filterQuality = p.filterQuality;
    look.cacheWidth = p.cacheWidth;
    look.cacheHeight = p.cacheHeight;
    look.antiAlias = p.antiAlias;
    look.gaplessPlayback = p.gaplessPlayback;
    const auto fadeIn = PictureFade::animation(p.fadeInAnimation, kPictureFadeIn);
    const auto fadeOut = PictureFade::animation(p.placeholderFadeOutAnimation, kPictureFadeOut);
    // A fade goes into the request only when a placeholder is set or either animation() call
    // yields a value.
    if (!p.placeholderSrc.isNil() || fadeIn || fadeOut) {
        request.fade = PictureFade{p.placeholderSrc, p.placeholderFit, fadeIn, fadeOut};
    }
    picture_->build(request);
    markNeedsLayout();
}

Size ImageControl::layout(const BoxConstraints& constraints) {
    if (missing_) {
        const Size size = missing_.layout(constraints);
        missing_.setOffset(Offset{});
        return size;
    }
    const Size size = picture_->layout(constraints);
    picture_->setOffset(Offset{});
    root_->setSize(QSizeF(size.width, size.height));
    const QRectF box(0, 0, size.width, size.height);
    std::optional<ShapeMask> mask;
    // An all-zero radius counts as none and leaves the mask unset.
    if (props().borderRadius && !(*props().borderRadius == BorderRadius{})) {
        mask = boxMask(box, false, *props().borderRadius, true);
    }
    clip_->set(box, mask, std::nullopt);
    return size;
}

double ImageControl::intrinsic(IntrinsicKind kind, double extent) {
    if (missing_) return Element::intrinsic(kind, extent);
    return intrinsicOf(*picture_, kind, extent);
}

}  // namespace zuna
