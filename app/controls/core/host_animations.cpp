/*
 * Drives a control's animated common properties. update() reads each "animate_*" key and hands
 * every property its new target, with repaint for visual values and relayout for layout ones. The
 * getters then return either the moving value or the stored property. naturalBox() is driven from
 * layout when a control animates its natural size.
 */
#include "host_animations.h"

#include "models/control.h"

namespace zuna {

void HostAnimations::update(const Control& c, const CommonProps& props, const Hooks& hooks,
                            const ImplicitAnimation* box) {
    props_ = props;
    // The ended hook is copied into each closure, so the closure outlives hooks and reports its
    // own name.
    auto ended = [&hooks](const char* what) -> std::function<void()> {
        return [ended = hooks.ended, what] { ended(what); };
    };
    const auto opacity = getAnimation(c, "animate_opacity");
    opacity_.setTarget(props.opacity.value_or(1.0), opacity, hooks.repaint, ended("opacity"));
    const auto rotation = getAnimation(c, "animate_rotation");
    rotation_.setTarget(props.rotate ? props.rotate->angle : 0.0, rotation, hooks.repaint, ended("rotation"));
    const auto scale = getAnimation(c, "animate_scale");
    // A uniform "scale" wins, else scaleX, else 1: scaleX 2 with no scale gives 2.
    const double factor = props.scale ? props.scale->scale.value_or(props.scale->scaleX.value_or(1.0)) : 1.0;
    scale_.setTarget(factor, scale, hooks.repaint, ended("scale"));
    offset_.setTarget(props.offset ? props.offset->offset : Offset{}, getAnimation(c, "animate_offset"),
                      hooks.relayout, ended("offset"));

    const auto align = getAnimation(c, "animate_align");
    animatesAlign_ = align.has_value();
    align_.setTarget(props.align.value_or(Alignment::center()), align, hooks.relayout, ended("align"));
    auto margin = getAnimation(c, "animate_margin");
    // Remembers that the box stands in, so the margin's end hook is left null.
    const bool boxMargin = !margin && box;
    if (boxMargin) margin = *box;
    animatesMargin_ = margin.has_value();
    margin_.setTarget(props.margin.value_or(EdgeInsets{}), margin, hooks.relayout,
                      boxMargin ? nullptr : ended("margin"));

    const auto position = getAnimation(c, "animate_position");
    animatesPosition_ = position.has_value();
    // Animated to no edge at all: the top left corner.
    const bool none = !props.positioned();
    // The edges that moved finish together: one report when the last stops.
    auto positionEnded = [this, report = ended("position")] {
        if (!left_.running() && !top_.running() && !right_.running() && !bottom_.running()) report();
    };
    // Unset edges move towards 0, yet position() still returns nothing for them.
    left_.setTarget(props.left.value_or(0), position, hooks.relayout, positionEnded);
    top_.setTarget(props.top.value_or(0), position, hooks.relayout, positionEnded);
    right_.setTarget(props.right.value_or(0), position, hooks.relayout, positionEnded);
    bottom_.setTarget(props.bottom.value_or(0), position, hooks.relayout, positionEnded);
    // With no edge set but an animated position, left and top become set, so position() returns
    // their moving values instead of nothing.
    if (none && animatesPosition_) props_.left = props_.top = 0.0;

    auto size = getAnimation(c, "animate_size");
    // Only "animate_size" follows the natural size: an animated box moves
    // between the sizes it is given.
    naturalAnimation_ = size && !props.width && !props.height ? size : std::nullopt;
    // naturalAnimation_ is decided before the box fallback, so the box never animates the natural
    // size.
    if (!size && box) size = *box;
    // With neither width nor height set, width() and height() simply return the unset property.
    animatesSize_ = size.has_value() && (props.width || props.height);
    width_.setTarget(props.width.value_or(0), size, hooks.relayout, nullptr);
    height_.setTarget(props.height.value_or(0), size, hooks.relayout, nullptr);
    // Kept for naturalBox(), which runs later from layout.
    relayout_ = hooks.relayout;
}

std::optional<Size> HostAnimations::naturalBox(Size natural) {
    if (!naturalAnimation_) return std::nullopt;
    // Called from layout: only the moving frames and the last one ask for
    // another; a new target that jumps is shown by this very layout.
    auto tick = [this] {
        if (naturalWidth_.running() || naturalHeight_.running()) relayout_();
    };
    // On finish the tick sees nothing running, so the end hook asks for the final layout.
    naturalWidth_.setTarget(natural.width, naturalAnimation_, tick, relayout_);
    naturalHeight_.setTarget(natural.height, naturalAnimation_, tick, relayout_);
    return Size{naturalWidth_.value(), naturalHeight_.value()};
}

std::optional<Alignment> HostAnimations::align() const {
    if (animatesAlign_) return align_.value();
    return props_.align;
}

std::optional<EdgeInsets> HostAnimations::margin() const {
    if (animatesMargin_) return margin_.value();
    return props_.margin;
}

std::optional<double> HostAnimations::width() const {
    // An unset width stays unset even while an animation runs.
    if (animatesSize_ && props_.width) return width_.value();
    return props_.width;
}

std::optional<double> HostAnimations::height() const {
    if (animatesSize_ && props_.height) return height_.value();
    return props_.height;
}

HostAnimations::Edges HostAnimations::position() const {
    if (!animatesPosition_) return {props_.left, props_.top, props_.right, props_.bottom};
    auto pick = [](const std::optional<double>& set, const ImplicitValue<double>& v) -> std::optional<double> {
        // An unset edge stays unset, whatever value it is moving to.
        if (!set) return std::nullopt;
        return v.value();
    };
    return {pick(props_.left, left_), pick(props_.top, top_), pick(props_.right, right_),
            pick(props_.bottom, bottom_)};
}

}  // namespace zuna
