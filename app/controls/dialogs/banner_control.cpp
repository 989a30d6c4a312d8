/*
 * Keeps a zero-size root item in its parent's layout and draws the banner itself on a layer owned
 * by a MessagePresence. apply resolves the look and compares the "open" prop with the local
 * "_open" flag, then defers any show or leave to a zero-delay timer; once "_dismissed" is set,
 * nothing opens or closes again. show hands the root's window to the presence and builds the parts
 * when that succeeds. buildParts reconciles the leading control, the message and the actions into
 * body_ and calls place. place sizes the layer to its parent page and positions the parts, the
 * surface and the divider.
 */
#include "banner_control.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

#include "controls/core/build_context.h"
#include "controls/core/control_host.h"
#include "controls/dialogs/open_flags.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/pointer_item.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {

// Enter and leave durations, in milliseconds, passed to MessagePresence::Motion.
constexpr int kEnterMs = 200;
constexpr int kLeaveMs = 150;
constexpr double kBannerZ = 5e6 + 1;  // with the snack bar: over the page, under dialogs
// Gap between neighbouring actions, and the padding that separates the action group from the
// message and from the banner's end edge.
constexpr double kActionSpacing = 8;
constexpr double kActionsPadding = 8;

}  // namespace

// Members are created in their declaration order, so presence_ exists before surface_, divider_
// and body_ are parented to its layer. Because these siblings share one z, the surface is drawn
// under the divider and the body on top.
BannerControl::BannerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      presence_(std::make_unique<MessagePresence>(this->control(), MessageSlot::Kind::Banner, "Banner",
                                                  MessagePresence::Motion{kBannerZ, kEnterMs, kLeaveMs, 0})),
      surface_(new DecorationItem(presence_->layer())),
      divider_(new DecorationItem(presence_->layer())),
      body_(new PointerItem(presence_->layer())) {
    // The banner stops presses; the rest of the layer lets them through.
    PointerItem::Handlers stop;
    stop.tap = [] {};
    body_->setHandlers(stop);
    // "visible" is sent only once the presence reports that its entry has finished, not when show
    // is first called.
    presence_->onEntered = [this] { this->control()->triggerEvent("visible"); };
    // Leaving only logs the reason. The close path in apply passes "hide".
    presence_->onLeaving = [this](const std::string& reason) {
        debugLog("Closing Banner(" + std::to_string(this->control()->id()) + ") with reason: " + reason);
    };
}

BannerControl::~BannerControl() = default;

QQuickItem* BannerControl::item() const {
    return root_.get();
}

// The look is resolved even when the banner is dismissed, so the stored look_ always follows the
// current props and theme.
void BannerControl::apply() {
    const BannerProps& p = props();
    const bool dismissed = openFlag(*control(), "_dismissed");
    debugLog("Banner build: " + std::to_string(control()->id()) + ", _dismissed=" + (dismissed ? "true" : "false"));
    look_ = resolveLook();
    if (dismissed) return;
    // "_open" records what has already been requested, so only a change of "open" causes work.
    // Repeated applies with open=true schedule a single show.
    if (p.open && !openFlag(*control(), "_open")) {
        setLocalOpenFlag(*control(), "_open", true);
        // Shown once the frame that built it is over.
        QTimer::singleShot(0, this, [this] { show(); });
    } else if (!p.open && openFlag(*control(), "_open")) {
        // The flag is cleared inside the deferred call, so it still reads true until the timer
        // runs.
        QTimer::singleShot(0, this, [this] {
            setLocalOpenFlag(*this->control(), "_open", false);
            presence_->leave("hide");
        });
    }
    // While visible, every apply rebuilds the parts so prop changes reach the screen. While
    // hidden, show builds them later.
    if (!presence_->hidden()) buildParts();
    markNeedsLayout();
}

// Each value comes from the prop, then from the theme's banner settings, then from the colour
// scheme. For example, with neither bgcolor set, the surface uses SurfaceContainerLow. The text
// style starts as BodyMedium in OnSurface, then merges the theme style and finally the prop style,
// so the prop wins. The margin has no theme layer and defaults to empty insets.
BannerControl::Look BannerControl::resolveLook() const {
    const BannerProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::BannerTheme& given = t.components->banner;
    Look look;
    look.surface.color = p.bgcolor.value_or(given.bgcolor.value_or(t.scheme(ColorRole::SurfaceContainerLow)));
    look.surface.shadowColor = p.shadowColor.value_or(given.shadowColor.value_or(t.scheme(ColorRole::Shadow)));
    look.surface.elevation = p.elevation.value_or(given.elevation.value_or(0));
    look.divider = p.dividerColor.value_or(given.dividerColor.value_or(t.scheme(ColorRole::OutlineVariant)));
    look.contentStyle = t.textStyle(TextThemeSlot::BodyMedium);
    look.contentStyle.color = t.scheme(ColorRole::OnSurface);
    if (given.contentTextStyle) look.contentStyle = look.contentStyle.mergedWith(*given.contentTextStyle);
    if (p.contentTextStyle) look.contentStyle = look.contentStyle.mergedWith(*p.contentTextStyle);
    look.margin = p.margin.value_or(EdgeInsets{});
    look.leadingPadding = p.leadingPadding.value_or(given.leadingPadding.value_or(EdgeInsets{16, 0, 0, 0}));
    look.contentPadding = p.contentPadding.value_or(given.padding.value_or(EdgeInsets{16, 24, 16, 16}));
    return look;
}

// Runs from the timer, so the state is checked again: "open" may have turned false meanwhile, or
// the presence may already be showing. Parts are built only if the presence agrees to show.
void BannerControl::show() {
    if (!openFlag(*control(), "_open") || !presence_->hidden()) return;
    if (presence_->show(root_->window())) buildParts();
}

void BannerControl::buildParts() {
    const BannerProps& p = props();
    leading_.reconcile(p.leading, context(), body_, host());
    content_.buildTextOrWidget(*this, body_, "content", look_.contentStyle);
    actions_.reconcile(p.actions, context(), body_, host());
    place();
}

// The banner claims no room in its parent and returns the smallest size the constraints allow. A
// relayout still re-places the visible banner on its layer.
Size BannerControl::layout(const BoxConstraints& constraints) {
    if (!presence_->hidden()) place();
    return smallest(constraints);
}

void BannerControl::place() {
    QQuickItem* layer = presence_->layer();
    QQuickItem* page = layer->parentItem();
    // The layer must already sit under a page; without one there is no area to fill.
    if (!page) return;
    const QSizeF area = page->size();
    const bool rtl = context().rtl;
    layer->setSize(area);
    const EdgeInsets& m = look_.margin;
    // Usable width is the page width minus the horizontal margins, never below zero.
    const double width = std::max(0.0, area.width() - m.left - m.right);
    // Mirrors a start-based position in right-to-left layouts. For example, with width 400, a part
    // 24 wide at 16 lands at 400 - 16 - 24 = 360.
    auto x = [&](double at, double w) { return rtl ? width - at - w : at; };

    // The leading control, then the message; the actions beside it when they
    // take at most a third of the width, else in a row of their own below.
    const EdgeInsets& lp = look_.leadingPadding;
    double start = 0;
    Size lead{};
    if (leading_) {
        // The leading control may take up to a third of the width. start then covers it plus its
        // padding on both sides.
        lead = leading_->layout(loose(Size{width / 3, kUnbounded}));
        start = lp.left + lead.width + lp.right;
    }
    std::vector<Size> sizes;
    double actionsWidth = 0;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Each action is measured loosely against the full width. actionsWidth adds the gaps, so
        // actions 80 and 64 wide give 80 + 8 + 64 = 152.
        sizes.push_back(actions_[i].layout(loose(Size{width, kUnbounded})));
        actionsWidth += sizes.back().width + (i ? kActionSpacing : 0);
    }
    // With width 600 the threshold is 200, so those 152 stay beside the message. 210 would drop
    // them to their own row.
    const bool below = props().forceActionsBelow || actionsWidth > width / 3;
    // Room is reserved for the actions beside the message only when there are actions and they are
    // not placed below.
    const double beside = !sizes.empty() && !below ? actionsWidth + kActionsPadding : 0;
    const EdgeInsets& cp = look_.contentPadding;
    const double contentWidth = std::max(0.0, width - start - cp.left - cp.right - beside);
    const Size text = content_.layout(BoxConstraints{0, contentWidth, 0, kUnbounded});
    // One row is the message height plus its vertical padding. The leading control is aligned with
    // the message's top padding.
    const double row = cp.top + text.height + cp.bottom;
    content_.setOffset(Offset{x(start + cp.left, text.width), cp.top});
    if (leading_) leading_->setOffset(Offset{x(lp.left, lead.width), cp.top});

    double height = row;
    double actionsTop = 0, actionsHeight = 0;
    for (const Size& s : sizes) actionsHeight = std::max(actionsHeight, s.height);
    // Actions below get their own strip, which is at least minActionBarHeight tall and adds to the
    // banner's height.
    if (!sizes.empty() && below) {
        actionsTop = row;
        actionsHeight = std::max(actionsHeight, props().minActionBarHeight);
        height += actionsHeight;
    } else if (!sizes.empty()) {
        // Actions beside the message are centred on the row's height.
        actionsTop = (row - actionsHeight) / 2;
    }
    // Actions are packed against the end edge: the last one ends kActionsPadding before it, and
    // each earlier one sits 8 before the next. Each is centred within actionsHeight, and x() moves
    // the whole group to the left edge in right-to-left layouts.
    double end = width - kActionsPadding;
    for (size_t i = sizes.size(); i-- > 0;) {
        end -= sizes[i].width;
        actions_[i].setOffset(Offset{x(end, sizes[i].width), actionsTop + (actionsHeight - sizes[i].height) / 2});
        end -= kActionSpacing;
    }

    // The body, surface and divider share one rectangle offset by the margin. The divider is a
    // 1-high line along its bottom.
    body_->setPosition(QPointF(m.left, m.top));
    body_->setSize(QSizeF(width, height));
    surface_->setDecoration(surfaceDecoration(look_.surface, Size{width, height}));
    surface_->setBox(QRectF(m.left, m.top, width, height));
    divider_->setDecoration(flatBox(look_.divider));
    divider_->setBox(QRectF(m.left, m.top + height - 1, width, 1));
}

}  // namespace zuna
