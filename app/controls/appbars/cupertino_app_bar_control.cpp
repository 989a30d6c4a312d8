/*
 * Builds the iOS-style navigation bar: a 44-high row with leading, centred title and trailing or
 * actions, plus a 52-high strip under it for a large title. apply reconciles the children and the
 * text title. setScaffold feeds in back navigation and scroll state. The implied back button and
 * the background are refreshed from apply, from setScaffold and, for the background, from layout.
 * Layout places the row's ends first, then fits the title either centred between them or at the
 * foot of the large strip.
 */
#include "cupertino_app_bar_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/builtin_icons.h"
#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "utils/parsers/borders.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr double kBarHeight = 44;
constexpr double kLargeTitleHeight = 52;
constexpr double kEdgePadding = 16;
constexpr double kBackIconSize = 28;
constexpr double kLargeTitleBottom = 8;
// The hairline under the bar.
constexpr Color kLightBorder = Color::fromArgb(0x4d000000);
constexpr Color kDarkBorder = Color::fromArgb(0x29ffffff);
}  // namespace

CupertinoAppBarControl::CupertinoAppBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      background_(new DecorationItem(root_.get())),
      implied_(root_.get()) {}

CupertinoAppBarControl::~CupertinoAppBarControl() = default;

double CupertinoAppBarControl::height() const {
    // Example: a large bar is 44 + 52 = 96 high.
    return kBarHeight + (props().large ? kLargeTitleHeight : 0);
}

bool CupertinoAppBarControl::opaque() const {
    const Color bg = props().bgcolor.value_or(context().theme->cupertino.barBgcolor);
    // Compared after rounding alpha to a byte, so an alpha of 0.999 counts as opaque.
    return std::lround(bg.a * 255) == 255;
}

void CupertinoAppBarControl::setScaffold(const ScaffoldTopState& state) {
    // Unlike the Material bar, a drawer never matters here: only a back button is implied.
    const bool changed =
        state.canGoBack != scaffold_.canGoBack || state.scrolledUnder != scaffold_.scrolledUnder;
    scaffold_ = state;
    if (!changed) return;
    showImpliedLeading();
    paintBackground();
    markNeedsLayout();
}

void CupertinoAppBarControl::apply() {
    const CupertinoAppBarProps& p = props();
    const theme::Theme& t = *context().theme;
    leading_.reconcile(control()->child("leading"), context(), root_.get(), host());
    // The middle title: 17 semibold; the large one: 34 bold.
    TextStyle style = t.textStyle(TextThemeSlot::BodyMedium);
    style.fontSize = p.large ? 34 : 17;
    style.fontWeight = p.large ? 700 : 600;
    // The title takes the theme's nav title colour, whatever the body style carries.
    style.color = t.cupertino.navTitleTextColor;
    titleControl_.reconcile(control()->child("title"),
                            titleTheme_.contextFor(context(), std::nullopt, style), root_.get(),
                            host());
    if (!titleControl_ && control()->property("title").isText()) {
        titleText_.setMaxLines(1);
        titleText_.showText(*this, root_.get(),
                            QString::fromStdString(control()->get<std::string>("title", "")),
                            style);
    } else {
        titleText_.clear();
    }
    trailing_.reconcile(control()->child("trailing"), context(), root_.get(), host());
    // A trailing control replaces the actions. Reconciling with an empty list removes any actions
    // hosted before.
    actions_.reconcile(trailing_ ? std::vector<ControlPtr>{} : p.actions, context(), root_.get(),
                       host());
    showImpliedLeading();
    paintBackground();
    markNeedsLayout();
}

void CupertinoAppBarControl::showImpliedLeading() {
    const CupertinoAppBarProps& p = props();
    // Implied only when there is no leading control, implying is allowed and the scaffold can go
    // back.
    if (leading_ || !p.automaticallyImplyLeading || !scaffold_.canGoBack) {
        implied_.hide();
        return;
    }
    const theme::Theme& t = *context().theme;
    ImpliedButton::Look look;
    look.icon = kCupertinoBackIcon;
    look.iconSize = kBackIconSize;
    look.color = t.cupertino.primaryColor;
    // The label beside the chevron is the previous page's title, or empty when none is given.
    look.text = QString::fromStdString(p.previousPageTitle.value_or(""));
    look.textStyle.fontSize = 17;
    implied_.show(*this, look, scaffold_.goBack);
}

void CupertinoAppBarControl::paintBackground() {
    const CupertinoAppBarProps& p = props();
    const theme::Theme& t = *context().theme;
    // Hidden until content scrolls under the bar, when the bar says so.
    const bool shown = !p.automaticBackgroundVisibility || scaffold_.scrolledUnder;
    if (!shown) {
        background_->setDecoration(std::nullopt);
        return;
    }
    BoxDecoration d;
    d.color = p.bgcolor.value_or(t.cupertino.barBgcolor);
    const Color hairline = t.brightness == Brightness::Dark ? kDarkBorder : kLightBorder;
    Border border = parseBorder(p.border, &t).value_or(Border{});
    // The hairline is added only when no border prop is given. An explicit border replaces it.
    if (p.border.isNil()) border.bottom = BorderSide{hairline, 1};
    d.border = border;
    background_->setDecoration(d);
    // Uses size_, so layout calls this again once the size is set.
    background_->setBox(QRectF(0, 0, size_.width, size_.height));
}

Size CupertinoAppBarControl::layout(const BoxConstraints& constraints) {
    const CupertinoAppBarProps& p = props();
    size_ = constrain(constraints, Size{constraints.maxWidth, height()});
    if (!std::isfinite(size_.width)) size_.width = constraints.minWidth;
    const double width = size_.width;
    const bool rtl = context().rtl;
    root_->setSize(QSizeF(width, size_.height));
    // By default 16 at the start and the end and none above or below. In right-to-left the two
    // sides swap.
    const EdgeInsets pad = p.padding.value_or(EdgeInsets{kEdgePadding, 0, kEdgePadding, 0});
    const double startPad = rtl ? pad.right : pad.left, endPad = rtl ? pad.left : pad.right;
    auto put = [&](double start, double w, double h, auto& box) {
        box.setOffset(Offset{rtl ? width - start - w : start, (kBarHeight - h) / 2});
    };

    double leadEnd = startPad;
    if (leading_) {
        // Leading and trailing controls may each take up to a third of the width.
        const Size s = leading_->layout(loose(Size{width / 3, kBarHeight}));
        put(startPad, s.width, s.height, *leading_.get());
        leadEnd += s.width;
    } else if (implied_.shown()) {
        // The chevron sits close to the edge, as on iOS.
        const Size s = implied_.layout(kBarHeight);
        // Example: with the default padding of 16 the chevron starts 8 from the edge, and the
        // leading end moves to 8 plus its width.
        put(startPad / 2, s.width, s.height, implied_);
        leadEnd = startPad / 2 + s.width;
    }

    double trailStart = width - endPad;
    if (trailing_) {
        const Size s = trailing_->layout(loose(Size{width / 3, kBarHeight}));
        trailStart -= s.width;
        put(trailStart, s.width, s.height, *trailing_.get());
    } else {
        // The actions in a row of its least width.
        for (size_t i = actions_.size(); i-- > 0;) {
            // Actions are laid out from the last to the first, each ending where the next began.
            const Size s = actions_[i].layout(loose(Size{std::max(0.0, trailStart), kBarHeight}));
            trailStart -= s.width;
            put(trailStart, s.width, s.height, actions_[i]);
        }
    }

    LayoutBox* title = titleControl_ ? static_cast<LayoutBox*>(titleControl_.get()) : &titleText_;
    if (p.large) {
        const Size s =
            title->layout(loose(Size{std::max(0.0, width - startPad - endPad), kLargeTitleHeight}));
        // Near the foot of its own strip under the row, never over the row.
        const double y = std::max(kBarHeight, size_.height - kLargeTitleBottom - s.height);
        title->setOffset(Offset{rtl ? width - startPad - s.width : startPad, y});
    } else {
        // In the middle of the bar, pushed aside only by what stands at the edges.
        const double room = std::max(0.0, width - 2 * std::max(leadEnd, width - trailStart) - 12);
        const Size s = title->layout(loose(Size{room, kBarHeight}));
        // Centred on the full width, so it needs no right-to-left mirroring.
        title->setOffset(Offset{(width - s.width) / 2, (kBarHeight - s.height) / 2});
    }
    paintBackground();
    return size_;
}

double CupertinoAppBarControl::intrinsic(IntrinsicKind kind, double) {
    // No intrinsic width of its own. Its height is 44, or 96 when large.
    return measuresWidth(kind) ? 0 : height();
}

}  // namespace zuna
