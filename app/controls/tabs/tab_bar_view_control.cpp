/*
 * Shows a Tabs control's pages in a horizontal scroll view and keeps the view and the tab
 * controller in step in both directions. While the controller drives, follow jumps the scroll
 * position to the controller's value times the page extent. While a drag drives (userDriven_),
 * each scroll step reports pixels divided by extent back to the controller through dragTo. A
 * release picks a target page and animates there; the end notification, or a direct call when
 * nothing moves, runs settled, which hands control back and jumps the controller to that page.
 * Layout lays the pages in a row, mirrored for right to left.
 */
#include "tab_bar_view_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/control_host.h"
#include "controls/scrolling/scroll_view_item.h"
#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {
// Length of the settling animation in microseconds, that is 0.3 s.
constexpr int64_t kSettleUs = 300'000;
// A release faster than this (pixels per second) turns to the next page.
constexpr double kFlingVelocity = 50;
}  // namespace

// A replaced link and a changed controller value both put the pages back where the controller
// says.
TabBarViewControl::TabBarViewControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      tabs_({.replaced = [this] { follow(); }, .value = [this] { follow(); }}),
      root_(std::make_unique<ScrollViewItem>()),
      content_(new QQuickItem(root_.get())) {
    root_->setHorizontal(true);
    // Every position change moves the content and, during a user-driven move, updates the
    // controller.
    position_.onChanged = [this] { scrolled(); };
    position_.onNotification = [this](const ScrollNotification& n) {
        // Only an end that comes while no drag is in progress finishes a settling.
        if (n.kind == ScrollNotificationKind::End && !position_.isDragging()) settled();
    };
}

TabBarViewControl::~TabBarViewControl() {
    // The animation stops and the callbacks are dropped before the follower detaches, so no
    // callback runs into a control being destroyed.
    position_.stop();
    position_.onChanged = nullptr;
    position_.onNotification = nullptr;
    tabs_.follow(nullptr);
}

QQuickItem* TabBarViewControl::item() const {
    return root_.get();
}

TabController* TabBarViewControl::controller() const {
    return tabs_.controller();
}

void TabBarViewControl::apply() {
    const TabBarViewProps& p = props();
    TabsControl* tabs = TabsControl::enclosing(*this);
    // The link is followed, or dropped, before anything else, so a view with no Tabs around it is
    // no longer driven by a previous one.
    tabs_.follow(tabs ? tabs->link() : nullptr);
    if (!tabs) {
        // Without a Tabs the pages are dropped and only the error shows.
        pages_.clear();
        error_.show(*this, root_.get(), "TabBarView must be used within a Tabs control");
        markNeedsLayout();
        return;
    }
    error_.clear();
    root_->setClip(p.clipBehavior != ClipBehavior::None);
    pages_.reconcile(p.controls, context(), content_, host());
    // Swiped by a finger or the mouse, unless disabled.
    const bool swipes = !control()->disabled();
    root_->setMouseDrags(swipes);
    if (swipes) {
        // A drag start takes control from the controller and cancels a pending settle. Deltas and
        // the release velocity are negated for right to left, so the position counts the same way
        // in both directions.
        root_->onDrag = {
            [this] {
                userDriven_ = true;
                settleTo_.reset();
                position_.beginDrag();
            },
            [this](double delta) { position_.dragBy(context().rtl ? -delta : delta); },
            [this](double velocity) { released(context().rtl ? -velocity : velocity); }};
    } else {
        root_->onDrag = {};
    }
    markNeedsLayout();
}

double TabBarViewControl::extent() const {
    // A share of the view's width: a sliver at least, ten views at most.
    const double fraction = props().viewportFraction;
    // For example, a width of 400 at a fraction of 0.8 gives 320; a non-finite fraction counts as
    // 1.
    return size_.width * (std::isfinite(fraction) ? std::clamp(fraction, 0.01, 10.0) : 1.0);
}

Size TabBarViewControl::layout(const BoxConstraints& constraints) {
    // Unbounded height is reported only while a Tabs is followed; otherwise the error from apply
    // stays.
    if (tabs_.following() && !std::isfinite(constraints.maxHeight)) {
        error_.show(*this, root_.get(), "Error displaying TabBarView: height is unbounded.",
                    "Set a fixed height, a non-zero expand, or place it inside a control with "
                    "bounded height.");
    } else if (tabs_.following()) {
        error_.clear();
    }
    content_->setVisible(!error_);
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        root_->setSize(QSizeF(size.width, size.height));
        return size;
    }
    size_ = constrain(constraints, biggest(constraints));
    // An unbounded width falls back to the minimum width.
    if (!std::isfinite(size_.width)) size_.width = constraints.minWidth;
    root_->setSize(QSizeF(size_.width, size_.height));
    const double e = extent();
    const BoxConstraints page = tight(Size{e, size_.height});
    const bool rtl = context().rtl;
    // Pages are centred in the view. With a width of 400 and an extent of 320, padding is 40 and
    // page 1 starts at 360; right to left, it sits at 400 − 360 − 320 = −280.
    const double padding = (size_.width - e) / 2;
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i].layout(page);
        const double lead = padding + double(i) * e;
        pages_[i].setOffset(Offset{rtl ? size_.width - lead - e : lead, 0});
    }
    // The scroll range runs from 0 to (pages − 1) × extent and is never negative, so zero pages or
    // one page leave a range of zero.
    position_.applyDimensions(size_.width, std::max(0.0, double(pageCount() - 1) * e));
    // Skipped during a drag and its settling, where jumping would fight the finger.
    if (!userDriven_) follow();
    placePages();
    return size_;
}

void TabBarViewControl::follow() {
    const TabController* c = controller();
    // Returns without moving when there is no controller, during a user-driven move, or when the
    // position has no dimensions yet; layout calls this again once it has set them.
    if (!c || userDriven_ || !position_.hasDimensions()) return;
    position_.jumpTo(c->value() * extent());
    placePages();
}

void TabBarViewControl::placePages() {
    const double pixels = position_.pixels();
    // Right to left, later pages lie further left, so the content moves right instead of left.
    content_->setX(context().rtl ? pixels : -pixels);
}

void TabBarViewControl::scrolled() {
    placePages();
    if (!userDriven_) return;
    TabController* c = controller();
    const double e = extent();
    // Reports the position as a fractional page, so the bar's indicator moves with the finger. For
    // example, 480 pixels at an extent of 320 gives 1.5.
    if (c && e > 0) c->dragTo(position_.pixels() / e);
}

// The settling ended on its page: that page becomes the selected tab.
void TabBarViewControl::settled() {
    // An end with no pending target does nothing.
    if (!settleTo_) return;
    const int to = *settleTo_;
    settleTo_.reset();
    userDriven_ = false;
    if (TabController* c = controller()) c->jumpTo(to);
}

void TabBarViewControl::released(double velocity) {
    const double e = extent();
    const double page = e > 0 ? position_.pixels() / e : 0;
    // A fling faster than the threshold in either direction adds half a page before rounding. At
    // page 1.3, a fast forward release gives 1.8, which rounds to 2, while a slow one rounds to 1;
    // the result is kept between 0 and the last page.
    const double nudge = velocity > kFlingVelocity ? 0.5 : velocity < -kFlingVelocity ? -0.5 : 0;
    const int to = roundedInt(page + nudge, 0, std::max(0, pageCount() - 1));
    settleTo_ = to;
    position_.endDragAt(double(to) * e, kSettleUs, Curve::EaseOut);
    // Already there: nothing moves, so nothing would end the settling.
    if (!position_.isAnimating()) settled();
}

}  // namespace zuna
