/*
 * Builds a scaffold item tree under root: a background decoration and a clipped body item under
 * the scaffold, with the slots' bars, floating button and drawers beside them. apply reconciles
 * the content and the slots from the props and shows the error element when no content is given.
 * layout then fills the biggest size the constraints allow, places the body in the rect the slots
 * leave, and sizes the content tight to it. While an error shows, the scaffold is hidden and the
 * error element takes the constraints instead.
 */
#include "pagelet_control.h"

#include <QQuickItem>
#include <cmath>

#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr const char* kNoContent = "Pagelet.content must be provided and visible";
}

PageletControl::PageletControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      scaffold_(new QQuickItem(root_.get())),
      background_(new DecorationItem(scaffold_)),
      bodyItem_(new QQuickItem(scaffold_)),
      methods_(this->control(), slots_.drawers().methods(),
               {.unknown = "Unknown Pagelet method: "}) {
    // Content is clipped to the body so it can't paint over the bars.
    bodyItem_->setClip(true);
}

PageletControl::~PageletControl() = default;

QQuickItem* PageletControl::item() const {
    return root_.get();
}

void PageletControl::apply() {
    const PageletProps& p = props();
    BoxDecoration background;
    background.color = p.bgcolor;
    // An unset bgcolor falls back to the theme's scaffold background; with no theme the decoration
    // has no color.
    if (!background.color && context().theme) {
        background.color = context().theme->color(theme::ThemeColor::ScaffoldBackground);
    }
    background_->setDecoration(background);
    content_.reconcile(p.content, context(), bodyItem_, host());
    slots_.reconcile(ScaffoldParts::of(p), context(), scaffold_, host());
    // A drawer slides in from the pagelet's edge, not the window's.
    root_->setClip(slots_.drawers().any());
    // This error stays until content arrives; layout may replace it with the unbounded-height
    // error.
    if (!content_) {
        error_.show(*this, root_.get(), kNoContent);
    } else {
        error_.clear();
    }
}

Size PageletControl::layout(const BoxConstraints& constraints) {
    debugLog("Pagelet constraints.maxWidth: " + std::to_string(constraints.maxWidth));
    debugLog("Pagelet constraints.maxHeight: " + std::to_string(constraints.maxHeight));
    // An infinite max height with content is an error, because the scaffold takes the biggest size
    // the constraints allow.
    if (content_ && !std::isfinite(constraints.maxHeight)) {
        // The host's "height" already made the height bounded when it is set.
        error_.show(*this, root_.get(), "Error displaying Pagelet: height is unbounded.",
                    "Either set a fixed \"height\" or nest Pagelet inside expanded control or control with a "
                    "fixed height.");
    } else if (content_) {
        error_.clear();
    }
    // Hiding the scaffold keeps the bars and body from showing under the error element.
    scaffold_->setVisible(!error_);
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        return size;
    }
    const Size size = constrain(constraints, biggest(constraints));
    scaffold_->setSize(QSizeF(size.width, size.height));
    background_->setBox(QRectF(0, 0, size.width, size.height));
    // slots_.layout places the bars, the button and the drawers, and returns the body rect left
    // between the bars.
    const QRectF body = slots_.layout(size);
    bodyItem_->setPosition(body.topLeft());
    bodyItem_->setSize(body.size());
    content_->layout(tight(Size{body.width(), body.height()}));
    content_->setOffset(Offset{0, 0});
    return size;
}

}  // namespace zuna
