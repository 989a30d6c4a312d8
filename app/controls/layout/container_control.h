#pragma once

#include <memory>

#include "container_animation.h"
#include "container_ink.h"
#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/layout/layout_props.h"
#include "utils/parsers/animation.h"
#include "utils/parsers/decoration.h"

namespace zuna {

class BoxEffects;
class DecorationItem;
class PointerItem;

// A box with a decoration (colour, gradient, border, corners, shadows), a
// padding and alignment for its content, and pointer events.
class ContainerControl final : public DeclaredElement<ContainerProps> {
public:
    ContainerControl(ControlPtr control, const BuildContext& context);
    ~ContainerControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    const ImplicitAnimation* boxAnimation() const override { return animate_ ? &*animate_ : nullptr; }

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    EdgeInsets contentInsets() const;
    void updatePointer();
    bool wantsInk() const;
    void animateLook(bool ink);
    void showLook();

    std::unique_ptr<PointerItem> root_;
    std::unique_ptr<BoxEffects> effects_;  // clip, colour filter, blur, blend mode
    DecorationItem* decorationItem_;
    DecorationItem* foregroundItem_;  // "foreground_decoration", over the content
    ChildHost content_;
    std::optional<BoxDecoration> decoration_;
    EdgeInsets padding_{};
    std::optional<Alignment> alignment_;
    ContainerInk ink_;
    // "animate": the look moves to each new one; the members above show it.
    std::optional<ImplicitAnimation> animate_;
    ContainerAnimation animation_;
};

}  // namespace zuna
