/*
 * Builds the Material top bar. apply reconciles the leading, title and action children under the
 * toolbar item, using a context themed with the bar's foreground colour. setScaffold brings in the
 * navigation and scroll state from the surrounding scaffold. The implied leading button and the
 * surface are recomputed from apply, from setScaffold and, for the surface, from layout, since its
 * decoration depends on size_. Layout places the leading slot first, then the actions from the end
 * edge, then the title in the room left between them, mirroring every x offset for right-to-left.
 */
#include "app_bar_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/builtin_icons.h"
#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_defaults.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr double kToolbarHeight = 56;
constexpr double kLeadingWidth = 56;
}  // namespace

AppBarControl::AppBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      surface_(new DecorationItem(root_.get())),
      toolbar_(new QQuickItem(root_.get())),
      implied_(toolbar_) {}

AppBarControl::~AppBarControl() = default;

double AppBarControl::toolbarHeight() const {
    // The bar's own height, else the app bar theme's, else 56.
    return lengthOr(props().toolbarHeight, context().theme->components->appBar.toolbarHeight,
                    kToolbarHeight);
}

void AppBarControl::setScaffold(const ScaffoldTopState& state) {
    // Only these three fields decide whether to repaint. The whole state, including the goBack and
    // openDrawer callbacks, is still stored first, so the implied button's later actions use the
    // newest callbacks.
    const bool changed = state.canGoBack != scaffold_.canGoBack ||
                         state.hasDrawer != scaffold_.hasDrawer ||
                         state.scrolledUnder != scaffold_.scrolledUnder;
    scaffold_ = state;
    if (!changed) return;
    showImpliedLeading();
    paintSurface();
    markNeedsLayout();
}

void AppBarControl::apply() {
    const AppBarProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::AppBarTheme d = theme::withDefaults(t, t.components->appBar);
    const Color foreground = p.color.value_or(*d.color);
    // Children get the bar's explicit colour, else the theme's bar colour. If both are absent,
    // contextFor hands back the context unchanged.
    const BuildContext children =
        foreground_.contextFor(context(), p.color ? p.color : t.components->appBar.color);

    // The title in the title style, in the bar's colour unless its own style has one.
    TextStyle style = *d.titleTextStyle;
    if (p.titleTextStyle) style = style.mergedWith(*p.titleTextStyle);
    // The bar colour wins over a style colour only when the bar has one. With no bar colour and a
    // title style colour of red, red is kept. With no style colour, the foreground is used.
    if (p.color || !p.titleTextStyle || !p.titleTextStyle->color) style.color = foreground;
    leading_.reconcile(control()->child("leading"), children, toolbar_, host());
    titleControl_.reconcile(control()->child("title"),
                            titleTheme_.contextFor(children, std::nullopt, style), toolbar_,
                            host());
    // A plain text title is drawn only when no title control was given, and it is cut to one line.
    if (!titleControl_ && control()->property("title").isText()) {
        titleText_.setMaxLines(1);
        titleText_.showText(*this, toolbar_,
                            QString::fromStdString(control()->get<std::string>("title", "")),
                            style);
    } else {
        titleText_.clear();
    }
    actions_.reconcile(p.actions, children, toolbar_, host());
    // NaN or infinite opacity gives 1, and other values are clamped, so 1.5 gives 1.
    toolbar_->setOpacity(std::isfinite(p.toolbarOpacity) ? std::clamp(p.toolbarOpacity, 0.0, 1.0)
                                                         : 1.0);
    // Any clip behaviour other than None clips the root. An absent one does not clip.
    root_->setClip(p.clipBehavior && *p.clipBehavior != ClipBehavior::None);
    showImpliedLeading();
    paintSurface();
    markNeedsLayout();
}

void AppBarControl::showImpliedLeading() {
    const AppBarProps& p = props();
    // Shown only when there is no leading control, implying is allowed, and the scaffold can go
    // back or has a drawer.
    const bool wanted =
        !leading_ && p.automaticallyImplyLeading && (scaffold_.canGoBack || scaffold_.hasDrawer);
    if (!wanted) {
        implied_.hide();
        return;
    }
    const theme::Theme& t = *context().theme;
    ImpliedButton::Look look;
    // The icon colour comes from the bar's colour, else the theme's bar colour, else the scheme's
    // on-surface colour. The ink takes the same colour.
    look.color =
        p.color.value_or(t.components->appBar.color.value_or(t.scheme(ColorRole::OnSurface)));
    look.ink = look.color;
    // Back wins over the drawer, as the view below is where the user came from.
    look.icon = scaffold_.canGoBack ? kArrowBackIcon : kMenuIcon;
    // The callback follows the same choice as the icon, so a back arrow always calls goBack.
    implied_.show(*this, look, scaffold_.canGoBack ? scaffold_.goBack : scaffold_.openDrawer);
}

void AppBarControl::paintSurface() {
    const AppBarProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::AppBarTheme& given = t.components->appBar;
    const theme::AppBarTheme d = theme::withDefaults(t, given);
    // A forced transparent bar drops the whole decoration, shadow included, and skips setting the
    // box.
    if (p.forceMaterialTransparency) {
        surface_->setDecoration(std::nullopt);
        return;
    }
    SurfaceLook look;
    const bool under = scaffold_.scrolledUnder;
    // A bgcolor from the props or the theme holds even while scrolled under. Only the built-in
    // default gives way to the surface-container colour.
    look.color = p.bgcolor.value_or(
        given.bgcolor.value_or(under ? t.scheme(ColorRole::SurfaceContainer) : *d.bgcolor));
    look.elevation = under ? p.elevationOnScroll.value_or(*d.elevationOnScroll)
                           : p.elevation.value_or(*d.elevation);
    // Material 3 lifts the bar by its colour alone: a shadow only where one is asked for.
    const bool askedShadow = p.elevation || given.elevation ||
                             (under && (p.elevationOnScroll || given.elevationOnScroll));
    // When no elevation was asked for, the shadow colour is a default-constructed Color rather
    // than the theme default.
    look.shadowColor =
        p.shadowColor.value_or(given.shadowColor.value_or(askedShadow ? *d.shadowColor : Color{}));
    if (p.shape)
        look.shape = *p.shape;
    else if (given.shape)
        look.shape = *given.shape;
    // The decoration depends on size_, which is why layout calls this again once the size is
    // known.
    surface_->setDecoration(surfaceDecoration(look, size_));
    surface_->setBox(QRectF(0, 0, size_.width, size_.height));
}

Size AppBarControl::layout(const BoxConstraints& constraints) {
    const AppBarProps& p = props();
    const theme::AppBarTheme& given = context().theme->components->appBar;
    const double height = toolbarHeight();
    // The bar takes all the width it may have and the toolbar height. An unbounded maxWidth falls
    // back to minWidth.
    size_ = constrain(constraints, Size{constraints.maxWidth, height});
    if (!std::isfinite(size_.width)) size_.width = constraints.minWidth;
    const double width = size_.width;
    const bool rtl = context().rtl;
    root_->setSize(QSizeF(width, size_.height));
    toolbar_->setSize(QSizeF(width, size_.height));
    // start is measured from the leading edge and mirrored in right-to-left. Example: width 400,
    // start 10, w 24 gives x 366. Boxes are centred vertically in the bar height.
    auto put = [&](double start, double w, double h, auto& box) {
        box.setOffset(Offset{rtl ? width - start - w : start, (height - h) / 2});
    };

    // The leading place: the leading control or the implied button in the middle of it.
    double leadingWidth = 0;
    if (leading_ || implied_.shown()) {
        // The leading slot is 56 wide unless leading_width says otherwise. Its content is centred
        // within the slot.
        leadingWidth = lengthOr(p.leadingWidth, kLeadingWidth);
        if (leading_) {
            const Size s = leading_->layout(BoxConstraints{0, leadingWidth, 0, height});
            put((leadingWidth - s.width) / 2, s.width, s.height, *leading_.get());
        } else {
            const Size s = implied_.layout(height);
            put((leadingWidth - s.width) / 2, s.width, s.height, implied_);
        }
    }

    // The actions at the end, inside their padding.
    const EdgeInsets pad = p.actionsPadding.value_or(given.actionsPadding.value_or(EdgeInsets{}));
    // Actions go from the last to the first, each ending where the previous began. Example: width
    // 400, end padding 8, two actions 48 wide gives end 392, then 344, then 296.
    double end = width - (rtl ? pad.left : pad.right);
    for (size_t i = actions_.size(); i-- > 0;) {
        ControlHost& action = actions_[i];
        const Size s = action.layout(loose(Size{std::max(0.0, end), height}));
        end -= s.width;
        put(end, s.width, s.height, action);
    }
    // The start-side padding counts only when there are actions, so a bar without actions leaves
    // its full width to the title.
    if (!actions_.hosts().empty()) end -= rtl ? pad.right : pad.left;
    const double trailingWidth = width - end;

    // The title between them, or in the middle of the bar when it fits there.
    const double spacing = lengthOr(p.titleSpacing, given.titleSpacing, 16);
    // The title may use what is left after both sides and a spacing on each side, never less than
    // zero.
    const double room = std::max(0.0, width - leadingWidth - trailingWidth - 2 * spacing);
    LayoutBox* title = titleControl_ ? static_cast<LayoutBox*>(titleControl_.get()) : &titleText_;
    const Size s = title->layout(loose(Size{room, height}));
    const double startMargin = leadingWidth + spacing;
    double start = startMargin;
    const bool centre = p.centerTitle.value_or(given.centerTitle.value_or(false));
    // Example: width 400, title 120 gives start 140. If that would run into the trailing side, the
    // title is pulled back, and it never starts before the leading slot plus spacing.
    if (centre) {
        start = (width - s.width) / 2;
        if (start + s.width > width - trailingWidth - spacing)
            start = width - trailingWidth - spacing - s.width;
        start = std::max(start, startMargin);
    }
    title->setOffset(Offset{rtl ? width - start - s.width : start, (height - s.height) / 2});
    // Repainted here because size_ has only now been set for this layout.
    paintSurface();
    return size_;
}

double AppBarControl::intrinsic(IntrinsicKind kind, double) {
    // The bar has no intrinsic width of its own. Its intrinsic height is the toolbar height,
    // whatever extent is given.
    return measuresWidth(kind) ? 0 : toolbarHeight();
}

}  // namespace zuna
