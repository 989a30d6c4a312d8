/*
 * Implements BuiltPicture, the picture part image controls share, behind a pimpl. build()
 * classifies the request's src, shows it in a PictureView with the requested raster and draw
 * options, sets up an optional placeholder view and then calls refresh() to settle the error
 * display and the fade. Each later load change of either view calls refresh() again and then the
 * owner's change callback. On failure, either the caller's error control (through a ChildHost) or
 * a built-in message (through an ErrorSlot) takes the picture's place, and layout and intrinsic
 * measurement follow whichever of error control, error message or picture is shown.
 */
#include "image_building.h"

#include <QQuickItem>

#include "controls/core/child_hosts.h"
#include "controls/core/control_host.h"
#include "controls/core/element.h"
#include "controls/core/error_slot.h"
#include "controls/core/implicit_value.h"
#include "layout/box_constraints.h"
#include "picture_size.h"
#include "picture_view.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

constexpr ImplicitAnimation kFadeIn = kPictureFadeIn;
constexpr ImplicitAnimation kFadeOut = kPictureFadeOut;

// Without a session there is no page or assets folder, so the location stays empty and imageCache
// below gives null.
AssetLocation assetLocation(const Element& owner) {
    if (!owner.context().session) return {};
    const ZunaBackendOptions& options = owner.context().session->options();
    return {options.pageUri.toStdString(), options.assetsDir.toStdString()};
}

ImageCache* imageCache(const Element& owner) {
    return owner.context().session ? owner.context().session->options().imageCache.get() : nullptr;
}

// Whether the caller's error control may stand in for a failed source: not
// for pictures decoded from bytes, nor for SVG files.
bool replaceable(const PictureSource& source) {
    switch (source.origin) {
        case PictureSource::Origin::Bytes:
            return false;
        case PictureSource::Origin::InlineSvg:
        case PictureSource::Origin::Network:
            return true;
        case PictureSource::Origin::File:
            return !source.svg;
    }
    // Reached only for an origin value outside the listed cases.
    return false;
}

}  // namespace

// Fills the gaps in a parsed fade from the fallback. A map keeps its own duration and curve only
// where it has those keys, and any non-map value always takes the fallback's curve. For example,
// {"duration": 300} keeps 300 but uses the fallback curve, and an unparseable value gives nothing.
std::optional<ImplicitAnimation> PictureFade::animation(const Value& value, ImplicitAnimation fallback) {
    const std::optional<ImplicitAnimation> parsed = parseAnimation(value);
    if (!parsed) return std::nullopt;
    ImplicitAnimation a = *parsed;
    const bool record = value.isMap();
    if (record && !value.map().find("duration")) a.duration = fallback.duration;
    if (!record || !value.map().find("curve")) a.curve = fallback.curve;
    return a;
}

class BuiltPicture::Impl {
public:
    Impl(const Element& owner, QQuickItem* parent)
        : owner_(owner), root_(std::make_unique<QQuickItem>(parent)) {}

    void build(const PictureRequest& request) {
        request_ = request;
        const ClassifiedPicture classified = classifyPicture(request.src, assetLocation(owner_));
        sourceError_ = classified.error;
        const PictureLook& look = request.look;
        std::optional<ColorFilter> tint;
        // A colour tints the picture with SrcIn blending unless a blend mode is given.
        if (look.color) tint = ColorFilter{*look.color, look.colorBlendMode.value_or(BlendMode::SrcIn)};
        RasterOptions raster{look.cacheWidth, look.cacheHeight, tint};
        PictureView::Look drawn{look.fit, look.repeat, look.filterQuality != FilterQuality::None, tint};
        if (classified.source && classified.source->svg) raster = RasterOptions{};  // raster options are not the SVG's
        picture_.show(classified.source, raster, drawn, imageCache(owner_), look.gaplessPlayback);
        // The placeholder is rebuilt on every build and removed when the new request has no
        // placeholder src.
        buildPlaceholder();
        refresh();
    }

    // Brings the error display and the fade in step with the loads.
    void refresh() {
        updateError();
        updateFade();
    }

    BuiltPicture::Status status() const {
        // A src that could not be classified counts as failed even before any load.
        if (sourceError_) return Status::Failed;
        switch (picture_.status()) {
            case PictureView::Status::None: return Status::Empty;
            case PictureView::Status::Loading: return Status::Loading;
            case PictureView::Status::Loaded: return Status::Loaded;
            case PictureView::Status::Failed: return Status::Failed;
        }
        return Status::Empty;
    }

    QString error() const {
        // The details are shown in preference to the message when they are present.
        if (sourceError_) return QString::fromStdString(sourceError_->details.value_or(sourceError_->message));
        return picture_.error();
    }

    Size layout(const BoxConstraints& constraints) {
        const Size size = place(constraints);
        root_->setSize(QSizeF(size.width, size.height));
        return size;
    }

    // The order of precedence is error control, then error message, then picture; the placeholder
    // always shares the picture's box.
    Size place(const BoxConstraints& constraints) {
        if (errorHost_) {
            const Size size = errorHost_->layout(constraints);
            errorHost_->setOffset(Offset{});
            return size;
        }
        if (error_) {
            const Size size = error_.layout(constraints);
            error_.setOffset(Offset{});
            return size;
        }
        const Size size = pictureSize(constraints);
        picture_.setGeometry(Offset{}, size);
        if (placeholder_) placeholder_->setGeometry(Offset{}, size);
        return size;
    }

    Size pictureSize(const BoxConstraints& constraints) const {
        std::optional<Size> natural = picture_.naturalSize();
        // Until the picture knows its own size, the placeholder's natural size sizes the box.
        if (!natural && placeholder_) natural = placeholder_->naturalSize();
        return pictureBoxSize(constraints, request_.look.width, request_.look.height, natural);
    }

    double intrinsic(IntrinsicKind kind, double extent) {
        const BoxConstraints c = intrinsicConstraints(kind, extent);
        // Follows the same precedence as place(), so measurement matches what layout will show.
        if (errorHost_) return intrinsicOf(*errorHost_.get(), kind, extent);
        if (error_) return measuredOf(kind, error_.layout(c));
        return measuredOf(kind, pictureSize(c));
    }

    void setOffset(Offset offset) { root_->setPosition(QPointF(offset.x, offset.y)); }

    // Held by reference, so the owning element must outlive this object.
    const Element& owner_;
    std::unique_ptr<QQuickItem> root_;
    std::function<void()> changed_;
    PictureRequest request_;

private:
    void loaded() {
        refresh();
        if (changed_) changed_();
    }

    void buildPlaceholder() {
        const bool wanted = request_.fade && !request_.fade->placeholderSrc.isNil();
        if (!wanted) {
            placeholder_.reset();
            return;
        }
        if (!placeholder_) {
            placeholder_ = std::make_unique<PictureView>(root_.get(), [this] { loaded(); });
            // stackBefore puts the placeholder under the picture, so the fading-in picture draws
            // over it.
            placeholder_->item()->stackBefore(picture_.item());
        }
        const ClassifiedPicture classified = classifyPicture(request_.fade->placeholderSrc, assetLocation(owner_));
        const PictureLook& look = request_.look;
        PictureView::Look drawn{request_.fade->placeholderFit ? request_.fade->placeholderFit : look.fit, look.repeat,
                                look.filterQuality != FilterQuality::None, std::nullopt};
        placeholder_->show(classified.source, RasterOptions{}, drawn, imageCache(owner_), false);
    }

    void updateError() {
        const std::optional<PictureSource>& source = picture_.source();
        std::optional<PictureSourceError> shown = sourceError_;
        // Of the classification errors, only a failure to decode the src lets the caller's error
        // control stand in; any other shows the built-in message.
        bool useContent = sourceError_ && sourceError_->message == "Error decoding src";
        // Load failures count only when the src itself was valid. Bytes get a base64 message, and
        // other origins get a generic message with the loader's reason as details.
        if (!shown && picture_.status() == PictureView::Status::Failed && source) {
            useContent = replaceable(*source);
            const std::string why = picture_.error().toStdString();
            shown = source->origin == PictureSource::Origin::Bytes
                        ? PictureSourceError{"Error decoding base64: " + why, std::nullopt}
                        : PictureSourceError{"Error loading image", why};
        }
        // Without an error or a replaceable source, the host is reconciled against null.
        const ControlPtr content = shown && useContent ? request_.errorContent : nullptr;
        errorHost_.reconcile(content, owner_.context(), root_.get(), owner_.host());
        if (shown && !content) {
            error_.show(owner_, root_.get(), shown->message, shown->details);
        } else {
            error_.clear();
        }
        const bool failed = shown.has_value();
        // Both views are hidden while an error shows, so only the error appears in the box.
        picture_.item()->setVisible(!failed);
        if (placeholder_) placeholder_->item()->setVisible(!failed);
    }

    // Raster pictures with a fade configured: the placeholder (or nothing)
    // until the picture has loaded, then a cross-fade.
    void updateFade() {
        // SVGs and requests without a fade snap at once to picture fully shown and placeholder
        // hidden, with no animation.
        const bool fading = request_.fade && !picture_.svg();
        if (!fading) {
            pictureOpacity_.setTarget(1.0, std::nullopt, [this] { applyOpacity(); }, {});
            placeholderOpacity_.setTarget(0.0, std::nullopt, [this] { applyOpacity(); }, {});
            return;
        }
        const PictureFade& fade = *request_.fade;
        const ImplicitAnimation in = fade.fadeIn.value_or(kFadeIn);
        const ImplicitAnimation out = fade.fadeOut.value_or(kFadeOut);
        const bool showPicture = picture_.status() == PictureView::Status::Loaded;
        // Into the picture: the fade-in's duration, its curve for the picture
        // and the fade-out's for the placeholder; back the other way round.
        const Duration duration = showPicture ? in.duration : out.duration;
        // With fadeIn 300 ms easeIn and fadeOut 100 ms easeOut, a load animates both over 300 ms
        // (picture easeIn, placeholder easeOut). Going back to loading animates both over 100 ms,
        // the picture with easeOut and the placeholder with easeIn.
        const ImplicitAnimation incoming{duration, in.curve}, outgoing{duration, out.curve};
        pictureOpacity_.setTarget(showPicture ? 1.0 : 0.0, showPicture ? incoming : outgoing, [this] { applyOpacity(); }, {});
        placeholderOpacity_.setTarget(showPicture ? 0.0 : 1.0, showPicture ? outgoing : incoming, [this] { applyOpacity(); }, {});
    }

    // Runs on each animation step and sets both views from their current animated values.
    void applyOpacity() {
        picture_.item()->setOpacity(pictureOpacity_.value());
        if (placeholder_) placeholder_->item()->setOpacity(placeholderOpacity_.value());
    }

    // Declared after root_, so root_ already exists when this initialiser takes it as the parent.
    PictureView picture_{root_.get(), [this] { loaded(); }};
    std::unique_ptr<PictureView> placeholder_;
    std::optional<PictureSourceError> sourceError_;
    ErrorSlot error_;
    ChildHost errorHost_;
    ImplicitValue<double> pictureOpacity_, placeholderOpacity_;
};

BuiltPicture::BuiltPicture(const Element& owner, QQuickItem* parent) : impl_(std::make_unique<Impl>(owner, parent)) {}

BuiltPicture::~BuiltPicture() = default;

// The callback runs after each load change, once the error display and the fade are up to date.
void BuiltPicture::setOnChange(std::function<void()> changed) {
    impl_->changed_ = std::move(changed);
}

void BuiltPicture::build(const PictureRequest& request) {
    impl_->build(request);
}

BuiltPicture::Status BuiltPicture::status() const {
    return impl_->status();
}

QString BuiltPicture::error() const {
    return impl_->error();
}

// The label of the request last passed to build().
const std::optional<std::string>& BuiltPicture::semanticsLabel() const {
    return impl_->request_.semanticsLabel;
}

QQuickItem* BuiltPicture::item() const {
    return impl_->root_.get();
}

Size BuiltPicture::layout(const BoxConstraints& constraints) {
    return impl_->layout(constraints);
}

void BuiltPicture::setOffset(Offset offset) {
    impl_->setOffset(offset);
}

double BuiltPicture::intrinsic(IntrinsicKind kind, double extent) {
    return impl_->intrinsic(kind, extent);
}

}  // namespace zuna
