/*
 * Drives the scrolling shared by scrollable controls. update() takes the props once per build and
 * wires the viewport's wheel and drag handlers and the scrollbar's jumps into the one
 * ScrollPosition. layout() or setDimensions() gives that position the viewport size and the range.
 * Every position change then moves the content item, refreshes and flashes the scrollbar, and
 * tells the auto-scroller. The position's notifications become "scroll" events only when the owner
 * listens for them, and the "scroll_to" method animates the position to a key, an offset or a
 * delta.
 */
#include "scrollable_control.h"

#include <QQuickItem>
#include <chrono>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "controls/paint/qt_types.h"
#include "layout/axis.h"
#include "layout/box_constraints.h"
#include "layout/scroll_viewport.h"
#include "scroll_view_item.h"
#include "scrollbar_item.h"
#include "utils/parsers/animation.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

const ImplicitAnimation kAutoScrollAnimation{Duration{1'000'000}, Curve::Ease};

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The content as layoutScrollViewport sees it. The scrollable places the
// content item itself, so that scrolling needs no layout.
class ContentBox final : public IntrinsicsByKind {
public:
    // Holds a reference to the caller's layout function, so a ContentBox must not outlive the
    // layout() call that makes it on the stack.
    explicit ContentBox(const std::function<Size(const BoxConstraints&)>& layout)
        : layout_(layout) {}
    Size layout(const BoxConstraints& c) override { return layout_(c); }
    void setOffset(Offset) override {}
    // An intrinsic size is found by laying the content out under the constraints for that kind and
    // measuring the result, so each query runs a full content layout.
    double intrinsic(IntrinsicKind kind, double extent) override {
        return measuredOf(kind, layout_(intrinsicConstraints(kind, extent)));
    }

private:
    const std::function<Size(const BoxConstraints&)>& layout_;
};

}  // namespace

// Members initialise in declaration order: viewItem_ exists before contentItem_ is parented to it,
// and position_ exists before autoScroller_ takes it.
ScrollableControl::ScrollableControl(ControlPtr control, Mode mode)
    : control_(std::move(control)),
      mode_(mode),
      viewItem_(std::make_unique<ScrollViewItem>()),
      contentItem_(new QQuickItem(viewItem_.get())),
      autoScroller_(position_),
      methods_(control_,
               {{"scroll_to", MethodListener::now([this](const Value& args) { scrollTo(args); })}},
               {.logAs = "ScrollableControl"}) {
    position_.onChanged = [this] { positionChanged(); };
    position_.onNotification = [this](const ScrollNotification& n) { notified(n); };
}

// Stops the position and drops its callbacks first, so nothing it does while the members are
// destroyed calls back into this control.
ScrollableControl::~ScrollableControl() {
    position_.stop();
    position_.onChanged = nullptr;
    position_.onNotification = nullptr;
}

QQuickItem* ScrollableControl::item() const {
    return viewItem_.get();
}

QQuickItem* ScrollableControl::contentItem() const {
    return contentItem_;
}

// An own viewport always scrolls; wrapped content scrolls only when "scroll" parses to a
// configuration or auto-scroll is on.
bool ScrollableControl::scrolls() const {
    return mode_ == Mode::OwnViewport || config_ || autoScroll_;
}

void ScrollableControl::update(const BuildContext& context, const Settings& settings, Axis axis,
                               bool reverse) {
    context_ = context;
    axis_ = axis;
    reverse_ = reverse;
    config_ = parseScrollbarConfig(settings.scroll);
    autoScroll_ = settings.autoScroll;
    autoScroller_.configure(autoScroll_, parseAnimation(settings.autoScrollAnimation).value_or(kAutoScrollAnimation));
    notifier_.setIntervalMs(settings.scrollInterval);
    sendsEvents_ = settings.sendsEvents;

    const bool on = scrolls();
    // Wrapped content always clips while it scrolls; an own viewport clips unless its clip
    // behaviour is None.
    const bool clip = mode_ == Mode::WrapContent || settings.clip != ClipBehavior::None;
    viewItem_->setClip(on && clip);
    viewItem_->setHorizontal(axis == Axis::Horizontal);
    if (on) {
        // With reverse set, deltas and velocities are negated, since reversed content grows from
        // the far end; while off, the handlers are cleared so the viewport passes wheel steps on
        // and drags nothing.
        viewItem_->onWheel = [this](double delta) {
            return position_.scrollByUser(reverse_ ? -delta : delta);
        };
        viewItem_->onDrag = {[this] { position_.beginDrag(); },
                             [this](double delta) { position_.dragBy(reverse_ ? -delta : delta); },
                             [this](double velocity) { position_.endDrag(reverse_ ? -velocity : velocity); }};
    } else {
        viewItem_->onWheel = nullptr;
        viewItem_->onDrag = {};
    }
    // The bar is made the first time the control scrolls and is then kept, only hidden while it
    // does not; z 1 keeps it above the content.
    if (on && !scrollbar_) {
        scrollbar_ = new ScrollbarItem(viewItem_.get());
        scrollbar_->setZ(1);
        scrollbar_->onScrollTo = [this](double pixels) { position_.jumpTo(pixels); };
    }
    if (scrollbar_) {
        scrollbar_->setVisible(on);
        styleScrollbar();
    }
    placeContent();
    autoScroller_.built();
}

void ScrollableControl::styleScrollbar() {
    // Without a configuration a scrollable shows the platform's usual bar.
    const ScrollbarConfig config = config_.value_or(scrollbarForMode(ScrollMode::Auto));
    scrollbar_->setStyle(config, axis_, context_.rtl, scrollbarColors(context_.theme.get()));
}

Size ScrollableControl::layout(const std::function<Size(const BoxConstraints&)>& layoutContent,
                               const BoxConstraints& constraints) {
    // Without scrolling the content takes the constraints as given and the viewport is exactly its
    // size.
    if (!scrolls()) {
        const Size size = layoutContent(constraints);
        viewport_ = size;
        viewItem_->setSize(QSizeF(size.width, size.height));
        return size;
    }
    // The viewport is laid out at the current offset, and setDimensions then hands its size and
    // range to the position.
    ContentBox content(layoutContent);
    const ScrollViewportResult result =
        layoutScrollViewport(content, axis_, position_.pixels(), constraints);
    setDimensions(result.viewport, result.maxScrollExtent);
    return result.viewport;
}

void ScrollableControl::setDimensions(Size viewport, double maxScrollExtent) {
    viewport_ = viewport;
    viewItem_->setSize(QSizeF(viewport.width, viewport.height));
    // A clamp here happens inside the owner's layout, which places what it
    // shows afterwards anyway.
    layingOut_ = true;
    // layingOut_ keeps positionChanged from firing onScrolled for such a clamp, for example a max
    // extent shrinking below the current offset.
    position_.applyDimensions(mainOf(axis_, viewport), maxScrollExtent);
    layingOut_ = false;
    placeContent();
    // The bar gets the settled metrics here without a flash, since a layout is not a scroll.
    if (scrollbar_) scrollbar_->setMetrics(viewport, position_.metrics(), reverse_);
    autoScroller_.dimensionsChanged();
}

void ScrollableControl::placeContent() {
    if (!scrolls()) {
        contentItem_->setPosition(QPointF(0, 0));
        return;
    }
    const double pixels = position_.pixels();
    // A reversed content hangs from the far end of the viewport.
    const double main = reverse_ ? mainOf(axis_, viewport_) + pixels : -pixels;
    // Example: vertical, pixels 120 puts the content at y −120; reversed in a 400-high viewport it
    // goes to y 520.
    contentItem_->setPosition(axis_ == Axis::Horizontal ? QPointF(main, 0) : QPointF(0, main));
}

void ScrollableControl::positionChanged() {
    placeContent();
    if (scrollbar_) {
        scrollbar_->setMetrics(viewport_, position_.metrics(), reverse_);
        // Each position change flashes the bar and restarts its fade timer.
        scrollbar_->flash();
    }
    autoScroller_.positionChanged();
    if (!layingOut_ && onScrolled) onScrolled();
}

void ScrollableControl::notified(const ScrollNotification& notification) {
    // Notifications are stamped with steady-clock milliseconds and sent only when the owner
    // listens; the notifier's interval is set in update().
    if (sendsEvents_) notifier_.notify(*control_, notification, steadyMs());
}

void ScrollableControl::scrollTo(const Value& args) {
    const Map none;
    // Arguments that are not a map count as empty, which sets no target and leaves the view where
    // it is; duration defaults to zero and curve to ease.
    const Map& a = args.isMap() ? args.map() : none;
    const Duration duration = parseDuration(a.get("duration"), Duration{});
    const Curve curve = parseCurve(a.get("curve"), Curve::Ease);
    std::optional<double> target;
    // A scroll key wins over "offset", which wins over "delta".
    if (const Value& key = a.get("scroll_key"); !key.isNil()) {
        // A key that names nothing shown leaves the view where it is.
        const auto parsed = parseKey(key);
        ControlHost* host =
            parsed && context_.owner ? context_.owner->scrollKeyHost(parsed->toString()) : nullptr;
        if (host) target = offsetToReveal(host->item());
    } else if (const auto offset = parseDouble(a.get("offset"))) {
        // A negative offset counts back from the end: with a max extent of 500, −1 gives 500 and
        // −11 gives 490.
        target = *offset < 0 ? position_.metrics().maxScrollExtent + *offset + 1 : *offset;
    } else if (const auto delta = parseDouble(a.get("delta"))) {
        target = position_.pixels() + *delta;
    }
    if (target) position_.animateTo(*target, duration.microseconds, curve);
}

std::optional<double> ScrollableControl::offsetToReveal(QQuickItem* target) const {
    // Only an item inside the content can be revealed; anything else gives no target.
    if (!target || !contentItem_->isAncestorOf(target)) return std::nullopt;
    const QRectF r =
        target->mapRectToItem(viewItem_.get(), QRectF(0, 0, target->width(), target->height()));
    const bool horizontal = axis_ == Axis::Horizontal;
    // lead is how far the item's leading edge lies from the viewport's. Example: not reversed, an
    // item whose top is at 80 while pixels is 100 gives 180; reversed in a 400-high viewport, an
    // item whose bottom is at 350 gives pixels + 50.
    const double lead = reverse_ ? mainOf(axis_, viewport_) - (horizontal ? r.right() : r.bottom())
                                 : (horizontal ? r.left() : r.top());
    return position_.pixels() + lead;
}

}  // namespace zuna
