/*
 * Builds a Container from its props. A PointerItem root takes input; a BoxEffects layer under it
 * clips, filters and blurs; inside its body two DecorationItems paint the decoration under the
 * content and the foreground decoration over it. apply parses the props into decoration_, padding_
 * and alignment_, sets up pointer handlers and ink, then hands the look to ContainerAnimation,
 * whose showLook copies the current look back into those members and asks for a layout. layout
 * reads the same members to place the single child and size every layer, so it relies on apply
 * having run first.
 */
#include "container_control.h"

#include <QUrl>
#include <cmath>

#include "container_animation.h"
#include "controls/core/control_host.h"
#include "controls/core/open_link.h"
#include "controls/core/tap_details.h"
#include "controls/effects/box_effects.h"
#include "controls/paint/box_painter.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/pointer_item.h"
#include "layout/box_constraints.h"
#include "layout/single_child.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/decoration.h"
#include "utils/parsers/effects.h"
#include "utils/parsers/gradients.h"
#include "utils/parsers/links.h"
#include "utils/parsers/shadows.h"
#include "zuna_backend.h"

namespace zuna {

ContainerControl::ContainerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<PointerItem>()),
      effects_(std::make_unique<BoxEffects>(*context.items, root_.get())),
      decorationItem_(new DecorationItem(effects_->body())),
      foregroundItem_(new DecorationItem(effects_->body())) {
    // A z of 1 puts the foreground decoration above the content.
    foregroundItem_->setZ(1);
    // Both decoration items resolve images through the session's shared cache; context.session is
    // dereferenced here, so a container needs a session.
    ImageCache* images = context.session->options().imageCache.get();
    decorationItem_->setImageCache(images);
    foregroundItem_->setImageCache(images);
}

ContainerControl::~ContainerControl() = default;

QQuickItem* ContainerControl::item() const {
    return root_.get();
}

void ContainerControl::apply() {
    const ContainerProps& p = props();
    const ThemeLookup* theme = context().theme.get();
    BoxDecoration d;
    d.color = p.bgcolor;
    d.gradient = parseGradient(p.gradient, theme);
    d.border = parseBorder(p.border, theme);
    d.shadows = p.shadow.value_or(std::vector<BoxShadow>{});
    d.shape = p.shape;
    // A circle takes no corner radius.
    if (d.shape != BoxShape::Circle) d.borderRadius = p.borderRadius;
    // Blending needs something to blend.
    if (d.color || d.gradient) d.backgroundBlendMode = p.blendMode;
    const DecorationContext decorationContext{theme, {context().session->options().pageUri.toStdString(),
                                                      context().session->options().assetsDir.toStdString()}};
    d.image = parseDecorationImage(p.image, decorationContext);
    // A circle alone counts as decorated, so that decoration_ exists and carries the shape on to
    // the ink.
    const bool decorated =
        d.color || d.gradient || d.border || !d.shadows.empty() || d.image || d.shape == BoxShape::Circle;
    // With nothing to paint decoration_ stays empty, and the blend mode and overhang passed to the
    // effects below fall back to none and 0.
    decoration_ = decorated ? std::optional<BoxDecoration>(d) : std::nullopt;
    decorationItem_->setDecoration(decoration_);
    foregroundItem_->setDecoration(parseBoxDecoration(p.foregroundDecoration, decorationContext));

    padding_ = p.padding.value_or(EdgeInsets{});
    alignment_ = p.alignment;
    // The clip defaults to anti-aliased only when there are rounded corners; a box with square
    // corners and no clip_behavior is not clipped.
    effects_->setLook({p.clipBehavior.value_or(d.borderRadius ? ClipBehavior::AntiAlias : ClipBehavior::None),
                       d.shape == BoxShape::Circle, d.borderRadius.value_or(BorderRadius{}),
                       parseColorFilter(p.colorFilter, theme), parseBlur(p.blur),
                       decoration_ ? decoration_->backgroundBlendMode : std::nullopt, decorationItem_,
                       decoration_ ? decorationOverhang(*decoration_) : 0});
    root_->setEnabled(true);
    updatePointer();
    const bool ink = wantsInk();
    ink_.update(ink, p.inkColor, context().theme.get(), decoration_, *root_, decorationItem_);
    // Runs after the ink is decided, because a box with ink never animates.
    animateLook(ink);
    content_.reconcile(p.content, context(), effects_->content(), host());
}

void ContainerControl::updatePointer() {
    const ContainerProps& p = props();
    const auto url = parseUrl(p.url);
    PointerItem::Handlers h;
    // A disabled control, or one that ignores interactions, gets an empty handler set: no events
    // fire and the click cursor is off.
    const bool interactive = !control()->disabled() && !p.ignoreInteractions;
    if (interactive) {
        // Handlers hold only a weak pointer, so once the control is gone they send no event.
        const std::weak_ptr<Control> weak = control();
        if (p.onClick || url) {
            // A URL alone makes the box tappable; with both, the link opens before "click" is
            // triggered, and the link still opens after the control is gone.
            h.tap = [weak, url] {
                if (url) openLink(*url);
                if (auto ctl = weak.lock()) ctl->triggerEvent("click");
            };
        }
        if (p.onTapDown) {
            h.tapDown = [weak](QPointF local, QPointF global) {
                if (auto ctl = weak.lock()) ctl->triggerEvent("tap_down", tapDownData(local, global));
            };
        }
        if (p.onLongPress) {
            h.longPress = [weak] {
                if (auto ctl = weak.lock()) ctl->triggerEvent("long_press");
            };
        }
        if (p.onHover) {
            h.hover = [weak](bool inside) {
                if (auto ctl = weak.lock()) ctl->triggerEvent("hover", Value(inside));
            };
        }
    }
    // The hand cursor shows only for tap or tap-down; long press or hover alone keep the default
    // cursor.
    root_->setClickCursor(bool(h.tap) || bool(h.tapDown));
    root_->setHandlers(std::move(h));
}

bool ContainerControl::wantsInk() const {
    const ContainerProps& p = props();
    if (!p.ink || control()->disabled() || p.ignoreInteractions) return false;
    // Ink needs "ink" and at least one of the same handlers or URL that updatePointer wires up.
    return parseUrl(p.url) || p.onClick || p.onTapDown || p.onLongPress || p.onHover;
}

void ContainerControl::animateLook(bool ink) {
    const ContainerProps& p = props();
    // Only the plain box animates.
    animate_ = ink ? std::nullopt : parseAnimation(p.animate);
    // Followed even without "animate", so that a change that brings it
    // starts from what was shown, as the host's size and margin do.
    const ContainerLook target{padding_, alignment_, decoration_, p.width, p.height, p.margin};
    const std::weak_ptr<Control> weak = control();
    // onTick copies each new look into the members; onEnd fires "animation_end" only if a handler
    // is registered and the control still exists.
    animation_.setTarget(target, animate_, [this] { showLook(); }, [weak] {
        auto ctl = weak.lock();
        if (ctl && ctl->hasEventHandler("animation_end")) ctl->triggerEvent("animation_end", Value("container"));
    });
    // For an animated change this replaces the values apply just parsed with the animation's
    // current, starting look.
    showLook();
}

void ContainerControl::showLook() {
    const ContainerLook& look = animation_.look();
    decoration_ = look.decoration;
    padding_ = look.padding;
    alignment_ = look.alignment;
    decorationItem_->setDecoration(decoration_);
    markNeedsLayout();
}

EdgeInsets ContainerControl::contentInsets() const {
    EdgeInsets insets = padding_;
    // A border takes room inside the box, like padding.
    if (decoration_ && decoration_->border) {
        const Border& b = *decoration_->border;
        // A side with style None takes no room; for example a solid left border 2 wide with left
        // padding 8 gives a left inset of 10.
        insets.left += b.left.style == BorderStyle::None ? 0 : b.left.width;
        insets.top += b.top.style == BorderStyle::None ? 0 : b.top.width;
        insets.right += b.right.style == BorderStyle::None ? 0 : b.right.width;
        insets.bottom += b.bottom.style == BorderStyle::None ? 0 : b.bottom.width;
    }
    return insets;
}

Size ContainerControl::layout(const BoxConstraints& constraints) {
    const EdgeInsets insets = contentInsets();
    Size size;
    QRectF contentRect;  // where the content is laid out, for the effects' clip
    if (!content_) {
        // An empty box fills the space it may have, and is empty where that is unbounded.
        size = constrain(constraints, Size{std::isfinite(constraints.maxWidth) ? constraints.maxWidth : 0,
                                           std::isfinite(constraints.maxHeight) ? constraints.maxHeight : 0});
    } else {
        const BoxConstraints inner = deflate(constraints, insets);
        ControlHost& child = *content_.get();
        if (alignment_) {
            // An aligned child gets loose constraints and may be smaller; the box then fills the
            // bounded inner maximum, or wraps the child where it is unbounded.
            const Size childSize = child.layout(loosen(inner));
            const double w = std::isfinite(inner.maxWidth) ? inner.maxWidth : childSize.width;
            const double h = std::isfinite(inner.maxHeight) ? inner.maxHeight : childSize.height;
            const Size box = constrain(inner, Size{w, h});
            // The alignment maps through (1 + x) / 2: x of −1 puts the child at the start, 0 in
            // the middle, 1 at the end; a box 100 wide with a child 40 wide and x 0 places it at
            // insets.left + 30.
            const Offset at{insets.left + (box.width - childSize.width) * (1 + alignment_->x) / 2,
                            insets.top + (box.height - childSize.height) * (1 + alignment_->y) / 2};
            child.setOffset(at);
            contentRect = QRectF(at.x, at.y, childSize.width, childSize.height);
            size = constrain(constraints, Size{box.width + insets.left + insets.right,
                                               box.height + insets.top + insets.bottom});
        } else {
            // Without alignment the child takes the inner constraints as they are, and the box
            // wraps it plus the insets.
            const Size childSize = child.layout(inner);
            child.setOffset(Offset{insets.left, insets.top});
            contentRect = QRectF(insets.left, insets.top, childSize.width, childSize.height);
            size = constrain(constraints, Size{childSize.width + insets.left + insets.right,
                                               childSize.height + insets.top + insets.bottom});
        }
    }
    // Every layer covers the whole box, insets included.
    decorationItem_->setBox(QRectF(0, 0, size.width, size.height));
    foregroundItem_->setBox(QRectF(0, 0, size.width, size.height));
    effects_->setGeometry(QSizeF(size.width, size.height), contentRect);
    // The ink lies inside the border: the insets without the padding.
    ink_.place(QRectF(0, 0, size.width, size.height)
                   .adjusted(insets.left - padding_.left, insets.top - padding_.top, padding_.right - insets.right,
                             padding_.bottom - insets.bottom));
    return size;
}

double ContainerControl::intrinsic(IntrinsicKind kind, double extent) {
    // The same insets as layout, border included, so measured and laid-out sizes agree.
    return paddingIntrinsic(content_.get(), contentInsets(), kind, extent);
}

}  // namespace zuna
