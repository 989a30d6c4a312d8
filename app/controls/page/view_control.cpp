/*
 * Builds one view of the page: a root item holding the background and decoration layers, the body
 * clipped to the scaffold's body rectangle, the overlay layer, the foreground decoration and the
 * scaffold slots. apply() turns the props into decorations, body flex settings and reconciled
 * children. On the top view it also hosts the page's overlay and dialog controls and listens to
 * them, so that their changes schedule a rebuild. layout() takes the largest allowed size and puts
 * the body where the slots leave room. confirmPop() and answerPop() share pendingPop_ to wait for
 * the program's answer to a refused back.
 */
#include "view_control.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "utils/one_shot.h"
#include "controls/layout/stack_control.h"
#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/parsers/decoration.h"
#include "utils/theme/theme.h"
#include "zuna_backend.h"

namespace zuna {
namespace {
// On timeout the wait yields false and the view stays.
constexpr auto kConfirmPopTimeout = std::chrono::seconds(300);
}  // namespace

struct ViewControl::PendingPop {
    // Shared so that the waiting coroutine, answerPop and the destructor all release the same
    // signal.
    std::shared_ptr<OneShot> answered = std::make_shared<OneShot>();
    bool shouldPop = false;
    bool aborted = false;
};

ViewControl::ViewControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      background_(new DecorationItem(root_.get())),
      decoration_(new DecorationItem(root_.get())),
      foreground_(new DecorationItem(root_.get())),
      bodyItem_(new QQuickItem(root_.get())),
      bodyScroll_(this->control(), ScrollableControl::Mode::WrapContent),
      overlayItem_(new QQuickItem(root_.get())),
      methods_(this->control(), methods()) {
    // Clipping keeps a body column longer than the body rectangle from drawing over the bars.
    bodyItem_->setClip(true);
    bodyScroll_.item()->setParentItem(bodyItem_);
    // Z 1 puts the foreground decoration over the body and overlay items, which keep z 0.
    foreground_->setZ(1);
    // The app bar's back button and its look while the body scrolls under it.
    slots_.setBack([this] { return hasViewBelow(); }, [this] {
        if (navigation_) navigation_->back();
    });
    // Any positive offset counts as scrolled under; back at 0 the top bar returns to its resting
    // look.
    bodyScroll_.onScrolled = [this] { slots_.setScrolledUnder(bodyScroll_.position().pixels() > 0); };
    debugLog("View.initState: " + std::to_string(this->control()->id()));
}

ViewControl::~ViewControl() {
    debugLog("View.dispose: " + std::to_string(control()->id()));
    *alive_ = false;
    // Releasing with aborted set lets a waiting confirmPop resume and return without popping.
    if (pendingPop_) {
        pendingPop_->aborted = true;
        pendingPop_->answered->release();
    }
    // Passing nullptr removes both listeners, so later changes of the overlay or dialogs no longer
    // reach this element.
    watch(overlayControl_, overlayListener_, nullptr);
    watch(dialogsControl_, dialogsListener_, nullptr);
}

QQuickItem* ViewControl::item() const {
    return root_.get();
}

std::string ViewControl::routeKey(const Control& view) {
    const Value& route = view.property("route");
    // A view without a route uses its id: id 7 gives "7".
    return route.isNil() ? std::to_string(view.id()) : view.get<std::string>("route", "");
}

bool ViewControl::hasViewBelow() const {
    const ControlPtr& page = context().session->page();
    if (!page) return false;
    const auto views = page->children("views");
    const auto at = std::find(views.begin(), views.end(), control());
    // The first view in the list is the bottom one, so only a view found past the start has one
    // below; a view not in the list has none.
    return at != views.end() && at != views.begin();
}

void ViewControl::setTop(bool top) {
    if (top == top_) return;
    top_ = top;
    // Becoming top or leaving it changes what apply hosts above the body, so the view asks for an
    // update and a new layout.
    update();
    markNeedsLayout();
}

// Other names are ignored, not failed: the body's scrolling answers
// "scroll_to" on the same control.
MethodListener::Methods ViewControl::methods() {
    // The drawer methods come first; emplace leaves an existing entry named confirm_pop in place.
    MethodListener::Methods methods = slots_.drawers().methods();
    methods.emplace("confirm_pop",
                    MethodListener::now([this](const Value& args) { answerPop(args); }));
    return methods;
}

void ViewControl::answerPop(const Value& args) {
    // An answer with nothing pending, or after it completed, is ignored.
    if (!pendingPop_ || pendingPop_->answered->isReleased()) return;
    const Value& answer = argument(args, "should_pop");
    // Only a boolean true pops; a missing or non-boolean answer counts as false.
    pendingPop_->shouldPop = answer.isBool() && answer.asBool();
    pendingPop_->answered->release();
}

QCoro::Task<void> ViewControl::confirmPop() {
    debugLog("Page.onPopInvokedWithResult()");
    // A new request ends the older one: its waiter resumes, sees aborted and returns.
    if (pendingPop_) {
        debugLog("confirm_pop: Aborted");
        pendingPop_->aborted = true;
        pendingPop_->answered->release();
    }
    auto pending = std::make_shared<PendingPop>();
    pendingPop_ = pending;
    // Copied into the coroutine frame, so the check after co_await does not go through this.
    const std::shared_ptr<bool> alive = alive_;
    control()->triggerEvent("confirm_pop");
    const bool answered = co_await pending->answered->wait(
        std::chrono::duration_cast<std::chrono::milliseconds>(kConfirmPopTimeout));
    if (!*alive || pending->aborted) co_return;
    // Only the current request clears pendingPop_.
    if (pendingPop_ == pending) pendingPop_.reset();
    if (answered && pending->shouldPop && navigation_) navigation_->popConfirmed(*control());
}

void ViewControl::watch(ControlPtr& watched, uint64_t& listener, ControlPtr now) {
    // Watching the same control again keeps its listener.
    if (watched == now) return;
    if (watched && listener) watched->removeListener(listener);
    watched = std::move(now);
    listener = 0;
    if (watched) {
        listener = watched->addListener([this] {
            // Changes rebuild the view only while it has a host.
            if (host()) context().owner->scheduleRebuild(host());
        });
    }
}

void ViewControl::apply() {
    const ViewProps& p = props();
    debugLog("View.build: " + std::to_string(control()->id()));
    const ThemeLookup* theme = context().theme.get();
    BoxDecoration background;
    background.color = p.bgcolor;
    // Without bgcolor the theme's scaffold background is used; with neither, the colour stays
    // unset.
    if (!background.color && context().theme) {
        background.color = context().theme->color(theme::ThemeColor::ScaffoldBackground);
    }
    background_->setDecoration(background);
    const auto& options = context().session->options();
    const DecorationContext decorations{theme, {options.pageUri.toStdString(), options.assetsDir.toStdString()}};
    decoration_->setDecoration(parseBoxDecoration(p.decoration, decorations));
    foreground_->setDecoration(parseBoxDecoration(p.foregroundDecoration, decorations));

    bodyParams_.direction = Axis::Vertical;
    bodyParams_.main = p.verticalAlignment;
    bodyParams_.cross = p.horizontalAlignment;
    bodyParams_.spacing = p.spacing;
    bodyParams_.rtl = context().rtl;
    // Without padding the body gets 10 on every side.
    padding_ = p.padding.value_or(EdgeInsets::all(10));
    bodyScroll_.update(context(), ScrollableControl::settingsOf(p), Axis::Vertical);
    body_.reconcile(p.controls, context(), bodyScroll_.contentItem(), host());

    slots_.reconcile(ScaffoldParts::of(p), context(), root_.get(), host());

    // The page's overlay and open dialogs live on the top view only.
    const ControlPtr& page = context().session->page();
    ControlPtr overlay = top_ && page ? page->child("_overlay") : nullptr;
    ControlPtr dialogs = top_ && page ? page->child("_dialogs") : nullptr;
    // The overlay and dialogs are hosted together or not at all: if either child is missing, both
    // are dropped and their listeners removed.
    if (!overlay || !dialogs) overlay = dialogs = nullptr;
    watch(overlayControl_, overlayListener_, overlay);
    watch(dialogsControl_, dialogsListener_, dialogs);
    std::vector<ControlPtr> above;
    // Open dialogs follow the overlay controls in the list.
    if (overlay) above = overlay->children("controls");
    if (dialogs) {
        auto open = dialogs->children("controls");
        above.insert(above.end(), open.begin(), open.end());
    }
    overlay_.reconcile(above, context(), overlayItem_, host());
    // Hiding the empty layer keeps it from taking pointer input.
    overlayItem_->setVisible(!above.empty());
}

Size ViewControl::layout(const BoxConstraints& constraints) {
    // The view takes the largest size its constraints allow.
    const Size size = constrain(constraints, biggest(constraints));
    background_->setBox(QRectF(0, 0, size.width, size.height));
    decoration_->setBox(QRectF(0, 0, size.width, size.height));
    foreground_->setBox(QRectF(0, 0, size.width, size.height));
    // The slots place the bars and the floating button and return the rectangle left over, which
    // the body and overlay items both take.
    const QRectF body = slots_.layout(size);
    const Size bodySize{body.width(), body.height()};
    bodyItem_->setPosition(body.topLeft());
    bodyItem_->setSize(body.size());
    overlayItem_->setPosition(body.topLeft());
    overlayItem_->setSize(body.size());

    std::vector<FlexItem> items;
    items.reserve(body_.size());
    for (const auto& h : body_.hosts()) {
        const auto flex = h->flex();
        // A child without flex gets 0 and is not loose.
        items.push_back(FlexItem{h.get(), flex ? flex->flex : 0, flex ? flex->loose : false});
    }
    // The body column fills the scaffold body inside the padding; where it
    // runs longer the body clips it, unless it scrolls.
    const BoxConstraints inner = deflate(tight(bodySize), padding_);
    // The scroll item sits at the padding's top-left inside the clipped body item.
    bodyScroll_.item()->setPosition(QPointF(padding_.left, padding_.top));
    bodyScroll_.layout([&](const BoxConstraints& c) { return layoutFlex(bodyParams_, items, c).size; }, inner);
    // The overlay stacks its children over the whole body rectangle, not inside the padding.
    if (!overlay_.hosts().empty()) layoutStack(StackParams{}, stackItems(overlay_), tight(bodySize));
    return size;
}

}  // namespace zuna
