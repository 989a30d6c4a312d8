/*
 * Builds the CircleAvatar control from a circular DecorationItem disc, a content layer for the
 * text or child control, and two PictureViews, background under the content and foreground over
 * it, each clipped to the disc by its own ShapedLayer. apply() restyles the disc and content from
 * the props and theme and hands each picture its source. A failed source is reported once through
 * "image_error", whether it fails on classification or later on load. layout() sizes the disc from
 * the radius props and the incoming constraints, centres the content and reshapes both clips, and
 * intrinsic measurement uses the same disc size.
 */
#include "circle_avatar_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/effects/shaped_layer.h"
#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "picture_view.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

// Used when none of radius, minRadius and maxRadius is set, giving a 40 by 40 disc.
constexpr double kDefaultRadius = 20;

}  // namespace

CircleAvatarControl::CircleAvatarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<QQuickItem>()) {
    // Creation order sets stacking, with later siblings drawing over earlier ones: disc,
    // background picture, content layer, foreground picture.
    disc_ = new DecorationItem(root_.get());
    background_.name = "background";
    foreground_.name = "foreground";
    background_.view = std::make_unique<PictureView>(root_.get(), [this] { loaded(background_); });
    contentLayer_ = new QQuickItem(root_.get());
    foreground_.view = std::make_unique<PictureView>(root_.get(), [this] { loaded(foreground_); });
    // Each clip wraps its view's item and gets its circular shape in layout(), once the box is
    // known.
    for (Layer* layer : {&background_, &foreground_}) {
        layer->clip = std::make_unique<ShapedLayer>(*context.items, layer->view->item());
    }
}

CircleAvatarControl::~CircleAvatarControl() {
    // The clipping layers go before the pictures they show.
    background_.clip.reset();
    foreground_.clip.reset();
}

QQuickItem* CircleAvatarControl::item() const {
    return root_.get();
}

void CircleAvatarControl::apply() {
    const CircleAvatarProps& p = props();
    const theme::Theme& theme = *context().theme;
    BoxDecoration disc;
    // Without bgcolor the disc takes the theme's primary-container colour, and text defaults to
    // the matching on-colour below.
    disc.color = p.bgcolor.value_or(theme.scheme(ColorRole::PrimaryContainer));
    disc.shape = BoxShape::Circle;
    disc_->setDecoration(disc);

    TextStyle style = theme.textStyle(TextThemeSlot::TitleMedium);
    style.color = p.color.value_or(theme.scheme(ColorRole::OnPrimaryContainer));
    content_.buildTextOrWidget(*this, contentLayer_, "content", style);

    showPicture(background_, p.backgroundImageSrc);
    showPicture(foreground_, p.foregroundImageSrc);
    // Colour, content or pictures may have changed size, so layout has to run again.
    markNeedsLayout();
}

void CircleAvatarControl::showPicture(Layer& layer, const Value& src) {
    const ZunaBackendOptions& options = context().session->options();
    // Only a picture that is set can fail; nil shows none.
    const ClassifiedPicture classified =
        src.isNil() ? ClassifiedPicture{}
                    : classifyPicture(src, AssetLocation{options.pageUri.toStdString(), options.assetsDir.toStdString()});
    const std::optional<PictureSource>& source = classified.source;
    // A new source clears the flag so its own failure can be reported, while re-applying the same
    // failing src keeps the flag and sends no second event.
    if (source != layer.view->source()) layer.reported = false;
    // A src that cannot be classified is reported here at once; load failures arrive later through
    // loaded().
    if (classified.error && !layer.reported) {
        layer.reported = true;
        control()->triggerEvent("image_error", Value(layer.name));
    }
    layer.view->show(source, RasterOptions{}, PictureView::Look{BoxFit::Cover, ImageRepeat::NoRepeat, true, std::nullopt},
                     options.imageCache.get(), false);
}

// Called on each load change of the layer's view, and shares the reported flag with showPicture so
// each source fails at most once.
void CircleAvatarControl::loaded(Layer& layer) {
    if (layer.view->status() == PictureView::Status::Failed && !layer.reported) {
        layer.reported = true;
        control()->triggerEvent("image_error", Value(layer.name));
    }
}

BoxConstraints CircleAvatarControl::discConstraints(const BoxConstraints& constraints) const {
    const CircleAvatarProps& p = props();
    // With radius 15 the range is 30 to 30 whatever min and max say; with only minRadius 10 it is
    // 20 to unbounded; with nothing set it is 40 to 40.
    const bool none = !p.radius && !p.minRadius && !p.maxRadius;
    const double minDiameter = none ? 2 * kDefaultRadius : 2 * p.radius.value_or(p.minRadius.value_or(0));
    const double maxDiameter = none ? 2 * kDefaultRadius : 2 * p.radius.value_or(p.maxRadius.value_or(kUnbounded));
    return enforce(BoxConstraints{minDiameter, maxDiameter, minDiameter, maxDiameter}, constraints);
}

// The disc takes the largest room it may, as a box with a child centred in
// it does; unbounded room leaves it at its least.
Size CircleAvatarControl::discSize(const BoxConstraints& constraints) const {
    const BoxConstraints c = discConstraints(constraints);
    // A bounded maximum wins, so minRadius 10 under a 100 wide limit gives a 100 by 100 disc;
    // under unbounded room the same props give 20 by 20.
    return Size{std::isfinite(c.maxWidth) ? c.maxWidth : c.minWidth, std::isfinite(c.maxHeight) ? c.maxHeight : c.minHeight};
}

Size CircleAvatarControl::layout(const BoxConstraints& constraints) {
    const Size size = discSize(constraints);
    const QRectF box(0, 0, size.width, size.height);
    disc_->setBox(box);
    contentLayer_->setSize(box.size());
    const Size inner = content_.layout(loose(size));
    // The content is laid out loosely inside the disc and centred, so a 30 by 20 text on a 40 disc
    // sits at (5, 10).
    content_.setOffset(Offset{(size.width - inner.width) / 2, (size.height - inner.height) / 2});
    for (Layer* layer : {&background_, &foreground_}) {
        layer->view->setGeometry(Offset{}, size);
        // Both clips are reshaped on every layout because the disc's box may have changed size.
        layer->clip->set(box, boxMask(box, true, BorderRadius{}, true), std::nullopt);
    }
    return size;
}

double CircleAvatarControl::intrinsic(IntrinsicKind kind, double extent) {
    // The same disc sizing as layout(), so measured and laid-out sizes agree.
    return measuredOf(kind, discSize(intrinsicConstraints(kind, extent)));
}

}  // namespace zuna
