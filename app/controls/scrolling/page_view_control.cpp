/*
 * Runs a pager on a single ScrollPosition. apply reads the props and chooses the starting page or
 * a newly selected one. layout shows an error when the main axis is unbounded; otherwise
 * layoutPages sizes the viewport, keeps the shown page, builds only the pages in the window and
 * reports the page. Each offset change comes back through position_.onChanged to scrolled, which
 * lays the pages out again unless a layout is already running. Wheel, drag and the page methods
 * record targetPage_, so that a further step counts from the page being headed for.
 */
#include "page_view_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/control_host.h"
#include "layout/axis.h"
#include "layout/box_constraints.h"
#include "scroll_view_item.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {
// A wheel step turns one page over this long; so does a released drag settle.
constexpr int64_t kWheelPageUs = 300'000;
// A release faster than this (pixels per second) turns to the next page.
constexpr double kFlingVelocity = 50;
}  // namespace

PageViewControl::PageViewControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<ScrollViewItem>()),
      content_(new QQuickItem(root_.get())),
      methods_(this->control(), methods(), {.unknown = "Unknown PageView method: "}) {
    // Every move of the offset, whether from animation, drag or jump, re-lays the pages and
    // reports the page.
    position_.onChanged = [this] { scrolled(); };
    root_->onWheel = [this](double delta) {
        // A positive wheel delta goes to the next page.
        const int to = pageFrom(delta > 0 ? 1 : -1);
        // A step that cannot change the target, such as a forward step on the last page, leaves
        // the position alone and answers false.
        if (to == std::lround(targetPage_.value_or(page()))) return false;
        targetPage_ = to;
        position_.animateTo(pixelsOfPage(to), kWheelPageUs, Curve::EaseInOut);
        return true;
    };
    // A finger drags the pages; the release settles on the nearest page, or
    // on the next one in the direction of a quick release. Without "snap" the
    // pages glide freely like any scrolled content.
    root_->onDrag = {[this] {
                         // The drag stops any running animation, so the page it was heading for no
                         // longer holds.
                         targetPage_.reset();
                         position_.beginDrag();
                     },
                     [this](double delta) { position_.dragBy(reverse_ ? -delta : delta); },
                     [this](double velocity) {
                         // In a reversed view the velocity is flipped, matching the flipped drag
                         // deltas.
                         if (reverse_) velocity = -velocity;
                         if (!snap_) {
                             position_.endDrag(velocity);
                             return;
                         }
                         // Worked example: at page 2.3, a release at 120 px/s gives 2.8, which
                         // rounds to 3; a slow release rounds 2.3 to 2.
                         const double nudge = velocity > kFlingVelocity ? 0.5 : velocity < -kFlingVelocity ? -0.5 : 0;
                         const int to = roundedInt(page() + nudge, 0, std::max(0, pageCount() - 1));
                         targetPage_ = to;
                         // The settle animation still belongs to the drag, so the drag's end is
                         // reported when it finishes.
                         position_.endDragAt(pixelsOfPage(to), kWheelPageUs, Curve::EaseOut);
                     }};
}

PageViewControl::~PageViewControl() {
    // The animation is stopped before the callback is cleared, so no offset change reaches
    // scrolled during destruction.
    position_.stop();
    position_.onChanged = nullptr;
}

QQuickItem* PageViewControl::item() const {
    return root_.get();
}

void PageViewControl::apply() {
    const PageViewProps& p = props();
    horizontal_ = p.horizontal;
    reverse_ = p.reverse;
    padEnds_ = p.padEnds;
    implicitScrolling_ = p.implicitScrolling;
    snap_ = p.snap;
    const bool keepPage = p.keepPage;
    // The fraction has a floor of 0.01, so a fraction of 0 still gives a page extent above zero.
    const double fraction = std::max(0.01, p.viewportFraction);
    animationDuration_ = parseDuration(p.animationDuration, Duration{1'000'000});
    animationCurve_ = parseCurve(p.animationCurve, Curve::Ease);
    root_->setHorizontal(horizontal_);
    root_->setClip(true);

    controls_ = p.controls;
    pages_.setContext(context());
    const int index = int(p.selectedIndex);
    // Changing "keep_page" or "viewport_fraction" after the first apply counts as a new
    // controller, which restarts at the selected index.
    const bool newController = appliedIndex_ && (keepPage != keepPage_ || fraction != fraction_);
    keepPage_ = keepPage;
    fraction_ = fraction;
    if (!appliedIndex_ || newController) {
        // A new controller starts at the selected page.
        pendingPage_ = index;
        reportedPage_ = index;
    } else if (index != *appliedIndex_ && position_.hasDimensions()) {
        reportedPage_ = index;
        // A changed index from the program jumps at once, but only after a layout has given the
        // position its dimensions.
        position_.jumpTo(pixelsOfPage(index));
    }
    appliedIndex_ = index;
}

double PageViewControl::pageExtent() const {
    // For example, a viewport of 400 with a fraction of 0.8 gives pages 320 long.
    return viewport_ * fraction_;
}

// With padded ends every page, the first and last too, can sit in the
// middle of the view; page i is then at i page extents.
double PageViewControl::pixelsOfPage(double page) const {
    return page * pageExtent();
}

double PageViewControl::page() const {
    const double extent = pageExtent();
    // Negative offsets count as page 0, and a zero extent gives page 0 rather than a division by
    // zero.
    return extent > 0 ? std::max(0.0, position_.pixels()) / extent : 0;
}

int PageViewControl::pageFrom(int step) const {
    const double from = targetPage_.value_or(std::round(page()));
    // The result is clamped to the pages that exist: with 5 pages, a step of +1 from page 4 stays
    // on 4.
    return std::clamp(roundedInt(from, -1, pageCount()) + step, 0, std::max(0, pageCount() - 1));
}

Size PageViewControl::layout(const BoxConstraints& constraints) {
    constraints_ = constraints;
    const Axis axis = horizontal_ ? Axis::Horizontal : Axis::Vertical;
    if (!std::isfinite(maxMainOf(axis, constraints))) {
        const std::string dimension = horizontal_ ? "width" : "height";
        error_.show(*this, root_.get(),
                    "Error displaying PageView: " + dimension + " is unbounded.",
                    "Set a fixed " + dimension +
                        ", a non-zero expand, or place it inside a control with bounded " +
                        dimension + ".");
    } else {
        error_.clear();
    }
    content_->setVisible(!error_);
    if (error_) {
        // While the error shows, no pages stay built.
        pages_.clear();
        return error_.layout(constraints);
    }
    return layoutPages(constraints);
}

Size PageViewControl::layoutPages(const BoxConstraints& constraints) {
    const Axis axis = horizontal_ ? Axis::Horizontal : Axis::Vertical;
    // Guards scrolled: applyDimensions may move the offset during this layout, and that must not
    // start a nested layout.
    layingOut_ = true;
    // Read before viewport_ changes, because page() divides by the old page extent.
    const double oldPage = page();
    viewport_ = maxMainOf(axis, constraints);
    const double extent = pageExtent();
    const int n = pageCount();
    // A resized view keeps the page it showed.
    const double wanted = pixelsOfPage(pendingPage_.value_or(oldPage));
    pendingPage_.reset();
    // Worked example: a viewport that grows from 400 to 800 with an offset of 800 at fraction 1 is
    // on page 2, so the offset is corrected to 1600 without any notification.
    position_.correctBy(wanted - position_.pixels());
    // The padding centres a page: a viewport of 400 with an extent of 320 gives 40.
    const double padding = padEnds_ ? (viewport_ - extent) / 2 : 0;
    // With 5 pages of 320 in a viewport of 400, the padded range ends at 1280 (the last page's
    // start) and the unpadded one at 1600 − 400 = 1200.
    const double maxScroll =
        padEnds_ ? std::max(0.0, (n - 1) * extent) : std::max(0.0, n * extent - viewport_);
    position_.applyDimensions(viewport_, maxScroll);

    const double maxCross = maxCrossOf(axis, constraints);
    const bool crossBounded = std::isfinite(maxCross);
    const BoxConstraints pageConstraints =
        constraintsAlong(axis, extent, extent, crossBounded ? maxCross : 0, maxCross);
    // Neighbours are built ahead with implicit scrolling.
    const double cache = implicitScrolling_ ? viewport_ : 0;
    const double start = position_.pixels() - cache - padding;
    const double end = position_.pixels() + viewport_ + cache - padding;
    int first = 0, last = 0;
    if (extent > 0 && n > 0) {
        // Worked example: pixels 640, extent 320, padding 40 and no cache give a window of 600 to
        // 1000, so pages floor(1.875) = 1 through ceil(3.125) = 4 (exclusive) are built.
        first = roundedInt(std::floor(start / extent), 0, n);
        last = roundedInt(std::ceil(end / extent), first, n);
    }
    double widest = 0;
    for (int i = first; i < last; ++i) {
        ControlHost* host = pages_.obtain(controls_[size_t(i)], context(), content_, this->host());
        widest = std::max(widest, crossOf(axis, host->layout(pageConstraints)));
        const double lead = padding + i * extent;
        // Reversed pages are laid out backwards from the content origin, which placeContent moves
        // to the far end.
        host->setOffset(offsetAlong(axis, reverse_ ? -(lead + extent) : lead, 0));
    }
    // Swept only after every page in this window has been obtained in this pass.
    pages_.sweep();
    layingOut_ = false;
    placeContent();
    reportPage();
    // A bounded cross axis takes its full size; an unbounded one takes the widest built page.
    return constrain(constraints, sizeAlong(axis, viewport_, crossBounded ? maxCross : widest));
}

void PageViewControl::placeContent() {
    const double pixels = position_.pixels();
    // A reversed view hangs its pages from the far end.
    const double main = reverse_ ? viewport_ + pixels : -pixels;
    content_->setPosition(horizontal_ ? QPointF(main, 0) : QPointF(0, main));
}

void PageViewControl::scrolled() {
    // A page target holds only while its animation runs; any other move clears it.
    if (!position_.isAnimating()) targetPage_.reset();
    if (layingOut_) return;
    // Pages are laid out again only after a layout has stored constraints, and never while the
    // error shows.
    if (constraints_ && !error_) layoutPages(*constraints_);
    reportPage();
}

void PageViewControl::reportPage() {
    if (pageCount() == 0 || pageExtent() <= 0) return;
    // The page is rounded, so 1.6 reports page 2.
    const int now = roundedInt(page(), 0, pageCount() - 1);
    if (now == reportedPage_) return;
    reportedPage_ = now;
    // Matching appliedIndex_ keeps apply from treating the written-back index as a request from
    // the program.
    appliedIndex_ = now;
    // Stored on our side first, so that a rebuild does not jump back.
    control()->updateProperties(Map{{"selected_index", int64_t(now)}}, false, false);
    control()->triggerEvent("change", Value(int64_t(now)));
}

void PageViewControl::animateToPage(double page, const Value& args) {
    // A missing "duration" or "curve" argument falls back to the control's "animation_duration"
    // and "animation_curve".
    const Duration duration = parseDuration(argument(args, "duration"), animationDuration_);
    const Curve curve = parseCurve(argument(args, "curve"), animationCurve_);
    targetPage_ = page;
    position_.animateTo(pixelsOfPage(page), duration.microseconds, curve);
}

MethodListener::Methods PageViewControl::methods() {
    // A missing "index" means page 0.
    auto index = [](const Value& args) { return double(parseInt(argument(args, "index"), 0)); };
    return {
        {"go_to_page", MethodListener::now([this, index](const Value& args) {
             animateToPage(index(args), args);
         })},
        {"jump_to_page", MethodListener::now([this, index](const Value& args) {
             position_.jumpTo(pixelsOfPage(index(args)));
         })},
        {"jump_to", MethodListener::now([this](const Value& args) {
             // Unlike "jump_to_page", this takes raw pixels, defaulting to 0.
             position_.jumpTo(parseDouble(argument(args, "value"), 0.0));
         })},
        {"next_page",
         MethodListener::now([this](const Value& args) { animateToPage(pageFrom(1), args); })},
        {"previous_page",
         MethodListener::now([this](const Value& args) { animateToPage(pageFrom(-1), args); })},
    };
}

}  // namespace zuna
