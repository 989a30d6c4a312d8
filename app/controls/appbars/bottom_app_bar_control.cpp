/*
 * Builds a bar along the foot of a view. A body item holds the notched surface, drawn below the
 * content, and the content itself; a shaped layer masks the body when the corners are rounded.
 * Layout sizes the bar, lays out the content inside the padding and then paints. paint draws the
 * outline with a notch around the docked button rectangle that setDockedButton supplies, and
 * repaints whenever that rectangle changes.
 */
#include "bottom_app_bar_control.h"

#include <QQuickItem>
#include <cmath>

#include "controls/core/control_host.h"
#include "controls/effects/shaped_layer.h"
#include "controls/paint/material_surface.h"
#include "layout/box_constraints.h"
#include "notched_outline.h"
#include "notched_surface.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_defaults.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// True when any corner has a positive x or y radius, so an all-zero radius means a plain
// rectangle.
bool rounded(const BorderRadius& r) {
    for (const Radius& c : {r.topLeft, r.topRight, r.bottomLeft, r.bottomRight}) {
        if (c.x > 0 || c.y > 0) return true;
    }
    return false;
}
}  // namespace

BottomAppBarControl::BottomAppBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      body_(new QQuickItem(root_.get())),
      surface_(new NotchedSurface(body_)),
      clip_(std::make_unique<ShapedLayer>(*this->context().items, body_)) {
    // Below the content, which shares body_ with it.
    surface_->setZ(-1);
}

BottomAppBarControl::~BottomAppBarControl() {
    // The clip layer, made on body_, is released before root_ destroys the body.
    clip_.reset();
}

double BottomAppBarControl::barHeight() const {
    const theme::Theme& t = *context().theme;
    // The theme's bar height, else 80.
    return lengthOr(t.components->bottomAppBar.height, 80.0);
}

void BottomAppBarControl::setDockedButton(std::optional<QRectF> button) {
    // An unchanged rectangle, or nullopt twice, leaves the painting as it is.
    if (button == button_) return;
    button_ = button;
    paint();
}

void BottomAppBarControl::apply() {
    content_.reconcile(props().content, context(), body_, host());
    markNeedsLayout();
}

Size BottomAppBarControl::layout(const BoxConstraints& constraints) {
    const BottomAppBarProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::BottomAppBarTheme d = theme::withDefaults(t, t.components->bottomAppBar);
    // A "height" of its own has already made the constraints tight.
    size_ = constrain(constraints, Size{constraints.maxWidth, barHeight()});
    if (!std::isfinite(size_.width)) size_.width = constraints.minWidth;
    root_->setSize(QSizeF(size_.width, size_.height));
    body_->setSize(QSizeF(size_.width, size_.height));
    surface_->setSize(QSizeF(size_.width, size_.height));
    if (content_) {
        const EdgeInsets pad = p.padding.value_or(*d.padding);
        const double w = std::max(0.0, size_.width - pad.left - pad.right);
        const double h = std::max(0.0, size_.height - pad.top - pad.bottom);
        // The content gets the full padded width and up to the padded height, and is centred
        // vertically. Example: height 80, padding 12 top and bottom gives h 56, and content 40
        // high lands at y 20.
        const Size s = content_->layout(BoxConstraints{w, w, 0, h});
        content_->setOffset(Offset{pad.left, pad.top + (h - s.height) / 2});
    }
    paint();
    return size_;
}

void BottomAppBarControl::paint() {
    const BottomAppBarProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::BottomAppBarTheme& given = t.components->bottomAppBar;
    const theme::BottomAppBarTheme d = theme::withDefaults(t, given);
    const BorderRadius radius = p.borderRadius.value_or(BorderRadius{});
    const std::optional<NotchedShape> shape =
        p.shape.isNil() ? given.shape : parseNotchedShape(p.shape, &t);
    const QRectF box(0, 0, size_.width, size_.height);
    const QPainterPath outline =
        notchedOutline(box, radius, shape, button_, lengthOr(p.notchMargin, 4, 100));
    // Material 3 lifts the bar by its colour: a shadow only where one is asked for.
    const double elevation = lengthOr(p.elevation, *d.elevation, 100);
    // A shadow is drawn only when an elevation or shadow colour was given on the bar or in the
    // theme.
    const bool askedShadow = p.elevation || given.elevation || p.shadowColor || given.shadowColor;
    const Color shadowColor = p.shadowColor.value_or(*d.shadowColor);
    surface_->set(
        outline, p.bgcolor.value_or(*d.color),
        askedShadow ? elevationShadows(elevation, shadowColor) : std::vector<BoxShadow>{});
    // A rounded bar clips its content to its corners, anti-aliased unless told otherwise.
    const bool clip = rounded(radius);
    // Rounded bars default to AntiAlias, square ones to None.
    const ClipBehavior behaviour =
        p.clipBehavior.value_or(clip ? ClipBehavior::AntiAlias : ClipBehavior::None);
    if (clip) {
        // The mask is anti-aliased unless HardEdge is asked for.
        clip_->set(box, boxMask(box, false, radius, behaviour != ClipBehavior::HardEdge),
                   std::nullopt);
    } else {
        // Square bars drop the mask and clip the body as a rectangle unless the behaviour is None.
        clip_->set(box, std::nullopt, std::nullopt);
        body_->setClip(behaviour != ClipBehavior::None);
    }
}

double BottomAppBarControl::intrinsic(IntrinsicKind kind, double) {
    return measuresWidth(kind) ? 0 : barHeight();
}

}  // namespace zuna
