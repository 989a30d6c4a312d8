/*
 * Shows a Material snack bar for a control. The bar is drawn on a MessagePresence layer over the
 * page, while root_, the item in the page tree, only gives the window and shows errors. apply
 * compares the "open" wish with the local "_open" record and schedules show or removal for after
 * the frame. show puts the presence up and builds the content, action and close parts, and place
 * sets their geometry inside the layer. A timer, started once the bar is fully in, makes it leave
 * unless it persists.
 */
#include "snack_bar_control.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "controls/core/build_context.h"
#include "controls/core/builtin_icons.h"
#include "controls/dialogs/open_flags.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/pointer_item.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/parsers/colors.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {

constexpr int kEnterMs = 250;
constexpr int kLeaveMs = 150;
constexpr double kRise = 12;         // how far it slides up as it enters
constexpr double kSnackBarZ = 5e6;   // over the page and its overlay, under dialogs
constexpr double kMinHeight = 48;
constexpr double kActionHeight = 36;
constexpr double kActionPadding = 12;
constexpr double kCloseBox = 40;
constexpr double kIconSize = 24;

const char* const kContentError = "SnackBar.content must be provided and visible";

std::string yesNo(bool b) {
    return b ? "true" : "false";
}

}  // namespace

// surface_ is made before body_ in the same layer, so the painted background lies beneath the
// bar's parts.
SnackBarControl::SnackBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      presence_(std::make_unique<MessagePresence>(this->control(), MessageSlot::Kind::SnackBar, "SnackBar",
                                                  MessagePresence::Motion{kSnackBarZ, kEnterMs, kLeaveMs, kRise})),
      surface_(new DecorationItem(presence_->layer())),
      body_(new PointerItem(presence_->layer())),
      action_(new PointerItem(body_)),
      actionHover_(new DecorationItem(action_)),
      close_(new PointerItem(body_)) {
    // The bar itself stops presses; the rest of the layer lets them through.
    PointerItem::Handlers stop;
    stop.tap = [] {};
    body_->setHandlers(stop);
    PointerItem::Handlers action;
    action.tap = [this] { pressAction(); };
    action.hover = [this](bool inside) {
        // While the pointer is over the action, it gets a faint tint of the action's text colour.
        // The tint is removed when the pointer leaves.
        actionHover_->setDecoration(inside ? std::optional(flatBox(look_.actionText.withAlpha(0.08), 18)) : std::nullopt);
    };
    action_->setHandlers(action);
    action_->setClickCursor(true);
    PointerItem::Handlers close;
    // The close button and the timer both go out with the fade, each giving its own reason to
    // dismissed.
    close.tap = [this] { presence_->leave("dismiss"); };
    close_->setHandlers(close);
    close_->setClickCursor(true);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { presence_->leave("timeout"); });
    presence_->onEntered = [this] {
        // A negative duration is clamped to 0, so the bar starts leaving as soon as the timer
        // runs.
        if (!persists()) timer_.start(std::max<int64_t>(0, props().duration));
        this->control()->triggerEvent("visible");
    };
    // The countdown stops however the bar goes out, so it cannot fire during or after the fade.
    presence_->onLeaving = [this](const std::string&) { timer_.stop(); };
}

SnackBarControl::~SnackBarControl() = default;

QQuickItem* SnackBarControl::item() const {
    return root_.get();
}

bool SnackBarControl::persists() const {
    // An explicit persist wins. Otherwise a bar with an action persists: with persist unset and an
    // action given, no timer runs.
    return props().persist.value_or(!props().action.isNil());
}

void SnackBarControl::apply() {
    const SnackBarProps& p = props();
    const std::string id = std::to_string(control()->id());
    debugLog("SnackBar build: " + id + ", open: " + yesNo(p.open) + ", _open: " + yesNo(openFlag(*control(), "_open")));
    look_ = resolveLook();
    // Once dismissed, a rebuild neither shows nor hides anything; it only drops any error.
    if (openFlag(*control(), "_dismissed")) {
        error_.clear();
        markNeedsLayout();
        return;
    }
    // Before anything is shown, the content must be text or a "content" child. Without it the
    // error appears in root_ and "_open" stays false, so a later apply tries again.
    if (p.open && !openFlag(*control(), "_open")) {
        const bool content = p.content.isText() || control()->child("content");
        if (!content) {
            debugLog(std::string("SnackBar: ErrorControl, not showing dialog: ") + kContentError);
            error_.show(*this, root_.get(), kContentError);
            markNeedsLayout();
            return;
        }
        // "_open" is set now, so a second apply in the same frame does not schedule a second show.
        setLocalOpenFlag(*control(), "_open", true);
        // Shown once the frame that built it is over.
        QTimer::singleShot(0, this, [this] { show(); });
    } else if (!p.open && openFlag(*control(), "_open")) {
        // If the bar is up, removing it dismisses it, which also clears "_open". If the scheduled
        // show has not run yet, clearing "_open" makes that show return early.
        QTimer::singleShot(0, this, [this] {
            if (!presence_->hidden()) presence_->removeNow("remove");
            else setLocalOpenFlag(*control(), "_open", false);
        });
    }
    error_.clear();
    // While the bar is up, a rebuild refreshes its parts in place.
    if (!presence_->hidden()) buildParts();
    markNeedsLayout();
}

SnackBarControl::Look SnackBarControl::resolveLook() const {
    const SnackBarProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::SnackBarTheme& given = t.components->snackBar;
    const theme::SnackBarTheme d = theme::materialDefaults(t, std::type_identity<theme::SnackBarTheme>{});
    Look look;
    // Each value is taken from the control's property, then the SnackBar theme, then the Material
    // defaults, in that order.
    look.floating = p.behavior.value_or(given.behavior.value_or(*d.behavior)) == SnackBarBehavior::Floating;
    look.surface.color = p.bgcolor.value_or(given.bgcolor.value_or(*d.bgcolor));
    look.surface.shadowColor = t.scheme(ColorRole::Shadow);
    // A fixed message lies flat along the foot, square; a floating one is lifted and rounded.
    look.surface.elevation = look.floating ? p.elevation.value_or(given.elevation.value_or(*d.elevation)) : 0;
    look.surface.shape = look.floating ? p.shape.value_or(given.shape.value_or(*d.shape)) : p.shape.value_or(OutlinedBorder{});
    // A floating bar with a width is centred by place and keeps only the 10 px margin from the
    // foot.
    look.width = look.floating ? (p.width ? p.width : given.width) : std::nullopt;
    look.margin = look.floating ? (look.width ? EdgeInsets{0, 0, 0, 10} : p.margin.value_or(given.insetPadding.value_or(*d.insetPadding)))
                                : EdgeInsets{};
    // An action or a close icon at the end shrinks the end padding from 16 to 8.
    const bool end = !p.action.isNil() || p.showCloseIcon.value_or(given.showCloseIcon.value_or(*d.showCloseIcon));
    look.padding = p.padding.value_or(EdgeInsets{16, 14, end ? 8.0 : 16.0, 14});
    look.contentStyle = given.contentTextStyle.value_or(*d.contentTextStyle);
    look.actionText = given.actionTextColor.value_or(*d.actionTextColor);
    look.actionBg = given.actionBgcolor.value_or(Color::fromArgb(0));
    // An "action" child's own colours win over the theme's. A disabled child reads its disabled
    // colour properties, and failing those the theme's disabled text colour.
    if (ControlPtr a = control()->child("action")) {
        const ThemeLookup* lookup = &t;
        const bool disabled = a->disabled();
        if (auto c = parseColor(a->property(disabled ? "disabled_text_color" : "text_color"), lookup)) look.actionText = *c;
        else if (disabled) look.actionText = given.disabledActionTextColor.value_or(*d.disabledActionTextColor);
        if (auto c = parseColor(a->property(disabled ? "disabled_bgcolor" : "bgcolor"), lookup)) look.actionBg = *c;
    }
    look.closeColor = p.closeIconColor.value_or(given.closeIconColor.value_or(*d.closeIconColor));
    look.overflowThreshold = p.actionOverflowThreshold.value_or(given.actionOverflowThreshold.value_or(*d.actionOverflowThreshold));
    look.closeIcon = p.showCloseIcon.value_or(given.showCloseIcon.value_or(*d.showCloseIcon));
    return look;
}

void SnackBarControl::show() {
    // Nothing happens if "_open" was cleared after this call was scheduled, or if the bar is
    // already up.
    if (!openFlag(*control(), "_open") || !presence_->hidden()) return;
    // A timer of an earlier showing must not cut this one short.
    timer_.stop();
    // show returns false when root_ is in no window, and then nothing is built.
    if (presence_->show(root_->window())) buildParts();
}

void SnackBarControl::pressAction() {
    // The action works only while the bar is entering or shown. A disabled action child leaves the
    // bar where it is.
    if (!presence_->present()) return;
    if (ControlPtr a = control()->child("action")) {
        if (a->disabled()) return;
        // An action child hears "click"; a plain text action makes the snack bar itself send
        // "action".
        a->triggerEvent("click");
    } else {
        control()->triggerEvent("action");
    }
    presence_->leave("action");
}

void SnackBarControl::buildParts() {
    const SnackBarProps& p = props();
    content_.buildTextOrWidget(*this, body_, "content", look_.contentStyle);
    TextStyle label = context().theme->textStyle(TextThemeSlot::LabelLarge);
    label.color = look_.actionText;
    ControlPtr actionControl = control()->child("action");
    hasAction_ = p.action.isText() || actionControl;
    action_->setVisible(hasAction_);
    if (actionControl) {
        const Value& text = actionControl->property("label");
        // The child's "label" is used when it is text, and "Action" otherwise.
        actionLabel_.showText(*this, action_, text.isText() ? QString::fromUtf8(text.text().data(), qsizetype(text.text().size())) : QStringLiteral("Action"), label);
    } else if (p.action.isText()) {
        actionLabel_.showText(*this, action_, QString::fromUtf8(p.action.text().data(), qsizetype(p.action.text().size())), label);
    } else {
        actionLabel_.clear();
    }
    // (The items' own visibility also says whether the whole bar shows.)
    close_->setVisible(look_.closeIcon);
    if (look_.closeIcon) closeIcon_.showIcon(*this, close_, Value(kCloseIcon), look_.closeColor, kIconSize);
    else closeIcon_.clear();
    // The parts are placed at once, without waiting for the next layout pass.
    place();
}

Size SnackBarControl::layout(const BoxConstraints& constraints) {
    // The bar lives in the presence layer, not in the page's layout, so root_ takes the smallest
    // size it is allowed.
    if (error_) return error_.layout(loosen(constraints));
    if (!presence_->hidden()) place();
    return smallest(constraints);
}

void SnackBarControl::place() {
    QQuickItem* layer = presence_->layer();
    // The layer has no parent until the first show puts it under the window's content item, so
    // nothing is placed before that.
    QQuickItem* page = layer->parentItem();
    if (!page) return;
    const QSizeF area = page->size();
    const bool rtl = context().rtl;
    layer->setSize(area);
    const EdgeInsets& m = look_.margin;
    // On a 400 wide page, a width of 344 gives a bar 344 wide at left 28. With no width and
    // margins of 15 on each side, the bar is 370 wide at left 15.
    double width = look_.width ? std::min(*look_.width, area.width()) : std::max(0.0, area.width() - m.left - m.right);
    const double left = look_.width ? (area.width() - width) / 2 : m.left;
    const EdgeInsets& pad = look_.padding;

    // The action beside the content, or under it when it takes too much of the width.
    Size actionSize{};
    if (hasAction_) {
        // The label may take at most half the bar's width; the action is the label plus 12 on each
        // side, and 36 high.
        const Size label = actionLabel_.layout(loose(Size{width / 2, kActionHeight}));
        actionSize = Size{label.width + 2 * kActionPadding, kActionHeight};
        actionLabel_.setOffset(Offset{kActionPadding, (kActionHeight - label.height) / 2});
    }
    // With a width of 344 and a threshold of 0.25, an action wider than 86 moves under the
    // content.
    const bool below = actionSize.width > look_.overflowThreshold * width;
    const double closeWidth = look_.closeIcon ? kCloseBox : 0;
    const double besideWidth = (below ? 0 : actionSize.width) + closeWidth;
    const double contentWidth = std::max(0.0, width - pad.left - pad.right - besideWidth);
    const Size content = content_.layout(BoxConstraints{0, contentWidth, 0, kUnbounded});
    // The row is at least 48 high, whatever the content.
    double height = std::max(kMinHeight, content.height + pad.top + pad.bottom);
    const double rowHeight = height;
    // An action moved below adds its 36 height and a 4 px gap under the row.
    if (below && hasAction_) height += actionSize.height + 4;

    // Positions are measured from the start edge. In right-to-left layout they are mirrored across
    // the bar's width.
    auto x = [&](double at, double w) { return rtl ? width - at - w : at; };
    content_.setOffset(Offset{x(pad.left, content.width), (rowHeight - content.height) / 2});
    // end walks back from the end padding: the close box is placed first, and a beside action goes
    // just before it.
    double end = width - pad.right;
    if (look_.closeIcon) {
        end -= kCloseBox;
        close_->setPosition(QPointF(x(end, kCloseBox), (rowHeight - kCloseBox) / 2));
        close_->setSize(QSizeF(kCloseBox, kCloseBox));
        closeIcon_.layout(loose(Size{kIconSize, kIconSize}));
        closeIcon_.setOffset(Offset{(kCloseBox - kIconSize) / 2, (kCloseBox - kIconSize) / 2});
    }
    if (hasAction_) {
        // An action placed below is aligned to the end padding and starts where the row ends.
        const double ax = below ? width - pad.right - actionSize.width : end - actionSize.width;
        const double ay = below ? rowHeight : (rowHeight - actionSize.height) / 2;
        action_->setPosition(QPointF(x(ax, actionSize.width), ay));
        action_->setSize(QSizeF(actionSize.width, actionSize.height));
        actionHover_->setBox(QRectF(0, 0, actionSize.width, actionSize.height));
    }

    // The bar's foot sits m.bottom above the page's foot, and the bar grows upward with its
    // height.
    const double top = area.height() - m.bottom - height;
    body_->setPosition(QPointF(left, top));
    body_->setSize(QSizeF(width, height));
    const Size size{width, height};
    surface_->setDecoration(surfaceDecoration(look_.surface, size));
    // The surface is given the same rectangle as body_, since both lie in the layer's coordinates.
    surface_->setBox(QRectF(left, top, width, height));
}

}  // namespace zuna
