#include "container_animation.h"

#include "controls/core/implicit_value.h"
#include "controls/paint/decoration_lerp.h"

namespace zuna {

// Found by ImplicitValue. Padding, alignment and decoration blend (a
// decoration on one end only from or to an empty one); an alignment on one
// end only jumps. The host's values are carried along only to tell changes.
ContainerLook lerp(const ContainerLook& a, const ContainerLook& b, double t) {
    ContainerLook look = b;
    look.padding = lerp(a.padding, b.padding, t);
    if (a.alignment && b.alignment) look.alignment = lerp(*a.alignment, *b.alignment, t);
    if (a.decoration || b.decoration) {
        look.decoration = lerp(a.decoration.value_or(BoxDecoration{}), b.decoration.value_or(BoxDecoration{}), t);
    }
    return look;
}

struct ContainerAnimation::Moving : ImplicitValue<ContainerLook> {};

ContainerAnimation::ContainerAnimation() = default;
ContainerAnimation::~ContainerAnimation() = default;

void ContainerAnimation::setTarget(const ContainerLook& look, const std::optional<ImplicitAnimation>& animation,
                                   std::function<void()> onTick, std::function<void()> onEnd) {
    if (!value_ && !animation) {
        shown_ = look;
        if (onTick) onTick();
        return;
    }
    if (!value_) {
        // The first animated change starts from what was shown.
        value_ = std::make_unique<Moving>();
        if (shown_) value_->setTarget(*shown_, std::nullopt, nullptr, nullptr);
        shown_.reset();
    }
    value_->setTarget(look, animation, std::move(onTick), std::move(onEnd));
}

const ContainerLook& ContainerAnimation::look() const {
    return value_ ? value_->value() : *shown_;
}

}  // namespace zuna
