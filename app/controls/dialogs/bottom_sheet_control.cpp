/*
 * Keeps a zero-size root in its parent's layout and shows the sheet on a ModalRoute, inside a
 * SheetPanel that slides up from the bottom. A ModalHandshake decides when to open and calls
 * showRoute, which opens the route on the root's window, reconciles the content, places the sheet
 * and slides it in. apply resolves the look, refuses to open without content, and passes the
 * dismiss, drag, transparency and motion settings to the route and panel. placeSheet sizes and
 * positions the panel within the route's surface, and runs again on every resize and layout while
 * the route is open. Closing goes through the route, whose onClosing starts the panel's slide-out.
 */
#include "bottom_sheet_control.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "controls/core/control_host.h"
#include "controls/dialogs/cupertino_colors.h"
#include "controls/dialogs/modal_handshake.h"
#include "controls/dialogs/modal_route.h"
#include "controls/dialogs/sheet_panel.h"
#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {

// Cap on a non-scrollable Material sheet's height: an 800-high area allows at most 450.
constexpr double kMaxHeightShare = 9.0 / 16.0;
// Material 3's drag handle: a 32 by 4 pill, 22 from the top of a 48 high strip.
constexpr Size kHandleSize{32, 4};
constexpr double kHandleTop = 22;
constexpr double kHandleStrip = 48;
constexpr double kHandleOpacity = 0.4;

// Shown in place of the sheet when it is about to open without content.
const char* const kContentMissing = "BottomSheet.content must be visible";

// A program's duration, kept within what an animation can run: none to a minute.
int milliseconds(const std::optional<Duration>& d, int fallback) {
    // Converts microseconds to whole milliseconds, clamped to 0 through 60000, so 250000 becomes
    // 250 and negative values become 0. An absent duration gives the fallback.
    return d ? int(std::clamp<int64_t>(d->microseconds / 1000, 0, 60'000)) : fallback;
}

}  // namespace

// handshake_ is declared last, so it is built after the route and panel its callback uses, and
// destroyed before them.
BottomSheetControl::BottomSheetControl(ControlPtr control, const BuildContext& context, SheetDesign design)
    : DeclaredElement(std::move(control), context),
      design_(design),
      root_(std::make_unique<QQuickItem>()),
      route_(std::make_unique<ModalRoute>()),
      panel_(new SheetPanel(route_->surface())),
      surface_(new DecorationItem(panel_)),
      outline_(new DecorationItem(panel_)),
      handle_(new DecorationItem(panel_)),
      handshake_(std::make_unique<ModalHandshake>(*this, *route_,
                                                  design == SheetDesign::Cupertino ? "CupertinoBottomSheet"
                                                                                   : "BottomSheet",
                                                  [this] { showRoute(); })) {
    // The surface paints under the content (default z 0), the outline over it, and the handle on
    // top of both.
    surface_->setZ(-1);
    outline_->setZ(1);
    handle_->setZ(2);
    // The route's dismiss request, a downward drag on the panel and the route's resize and closing
    // signals all funnel through the route's close and through placeSheet.
    route_->onDismissRequest = [this] { route_->close(); };
    route_->onResized = [this] { placeSheet(); };
    route_->onClosing = [this] { panel_->slideOut(); };
    panel_->onDragDismiss = [this] { route_->close(); };
    // A press on the panel's bare area closes the sheet only when it is dismissible.
    panel_->onBarePress = [this] {
        if (props().dismissible) route_->close();
    };
}

BottomSheetControl::~BottomSheetControl() = default;

QQuickItem* BottomSheetControl::item() const {
    return root_.get();
}

void BottomSheetControl::apply() {
    const BottomSheetProps& p = props();
    look_ = resolveLook();
    // When this apply would open the sheet but there is no content, the error is shown and follow
    // is skipped, so the route is not opened.
    if (handshake_->opening(p.open) && !p.content) {
        error_.show(*this, root_.get(), kContentMissing);
        markNeedsLayout();
        return;
    }
    handshake_->follow(p.open);
    error_.clear();
    route_->setDismissible(p.dismissible);
    // A visible handle makes the sheet draggable even without "draggable", but only if it is
    // dismissible.
    panel_->setDraggable(p.dismissible && (p.draggable || look_.showHandle));
    // A sheet with no colour or a fully transparent one is marked see-through. This is how the
    // Cupertino action-sheet case comes out.
    panel_->setSeeThrough(!look_.surface.color || look_.surface.color->a == 0);
    // The Motion defaults stay unless the style overrides them. outMs prefers reverseDuration,
    // then duration, so a 300 ms duration alone gives 300 both ways.
    const AnimationStyle style = parseAnimationStyle(p.animationStyle).value_or(AnimationStyle{});
    SheetPanel::Motion motion;
    motion.curve = style.curve.value_or(motion.curve);
    motion.reverseCurve = style.reverseCurve.value_or(motion.reverseCurve);
    motion.inMs = milliseconds(style.duration, motion.inMs);
    motion.outMs = milliseconds(style.reverseDuration, milliseconds(style.duration, motion.outMs));
    panel_->setMotion(motion);
    // The content follows the program's changes while the sheet is up.
    if (handshake_->shown()) {
        content_.reconcile(p.content, context(), panel_, host());
        if (route_->isOpen()) placeSheet();
    }
    markNeedsLayout();
}

void BottomSheetControl::showRoute() {
    const BottomSheetProps& p = props();
    // The barrier fades out while the sheet slides away.
    if (!route_->open(root_->window(), {look_.barrier, p.dismissible, panel_->motion().outMs})) return;
    content_.reconcile(p.content, context(), panel_, host());
    placeSheet();
    panel_->slideIn();
}

// In the Cupertino design the look comes only from props and iOS defaults: no handle, default
// limits, and clipping always on. In the Material design each value comes from the prop, then the
// theme's bottom-sheet settings, then the Material defaults. The shadow colour and handle colour
// have no prop.
BottomSheetControl::Look BottomSheetControl::resolveLook() const {
    const BottomSheetProps& p = props();
    const theme::Theme& t = *context().theme;
    Look look;
    if (design_ == SheetDesign::Cupertino) {
        const bool dark = t.cupertino.brightness == Brightness::Dark;
        // An action sheet brings its own blocks: nothing is painted behind them.
        const bool actionSheet = p.content && p.content->type() == "CupertinoActionSheet";
        look.surface.color = p.bgcolor.value_or(actionSheet ? Color{} : cupertino::systemBackground(dark));
        look.barrier = p.barrierColor.value_or(cupertino::kBarrier);
        look.padding = p.padding.value_or(EdgeInsets{});
        look.clip = true;
        return look;
    }
    const theme::BottomSheetTheme& given = t.components->bottomSheet;
    const theme::BottomSheetTheme d = theme::materialDefaults(t, std::type_identity<theme::BottomSheetTheme>{});
    look.surface.color = p.bgcolor.value_or(given.bgcolor.value_or(*d.bgcolor));
    look.surface.shadowColor = given.shadowColor.value_or(*d.shadowColor);
    look.surface.elevation = p.elevation.value_or(given.elevation.value_or(*d.elevation));
    look.surface.shape = p.shape.value_or(given.shape.value_or(*d.shape));
    look.barrier = p.barrierColor.value_or(given.barrierColor.value_or(*d.barrierColor));
    // The default handle colour keeps its hue but keeps only 0.4 of its own alpha.
    look.handle = given.dragHandleColor.value_or(d.dragHandleColor->withAlpha(d.dragHandleColor->a * kHandleOpacity));
    look.showHandle = p.showDragHandle.value_or(given.showDragHandle.value_or(*d.showDragHandle));
    look.clip = p.clipBehavior.value_or(given.clipBehavior.value_or(*d.clipBehavior)) != ClipBehavior::None;
    // Limits come from the parsed sizeConstraints prop, then the theme, then the defaults.
    look.limits = parseBoxConstraints(p.sizeConstraints).value_or(given.sizeConstraints.value_or(*d.sizeConstraints));
    return look;
}

// Only the error takes room here, laid out loosely. The sheet itself sits on its route.
Size BottomSheetControl::layout(const BoxConstraints& constraints) {
    // Nothing here but an error: the sheet itself lies on its route.
    if (error_) return error_.layout(loosen(constraints));
    if (route_->isOpen()) placeSheet();
    return smallest(constraints);
}

void BottomSheetControl::placeSheet() {
    const BottomSheetProps& p = props();
    const QSizeF area = route_->surface()->size();
    const double areaW = area.width(), areaH = area.height();
    const EdgeInsets& pad = look_.padding;
    // A visible handle reserves a 48-high strip at the top, and the content starts below it.
    const double top = look_.showHandle ? kHandleStrip : 0;
    const double extraW = pad.left + pad.right, extraH = pad.top + pad.bottom + top;

    double width = areaW, minHeight = 0, maxHeight = areaH;
    std::optional<double> fixedHeight;
    if (design_ == SheetDesign::Cupertino) {
        // The Cupertino sheet spans the full area width. Its height is fixed only when "height" is
        // given, clamped to the area.
        if (p.height) fixedHeight = std::clamp(*p.height, 0.0, areaH);
    } else if (p.fullscreen) {
        fixedHeight = areaH;
    } else {
        const BoxConstraints& lim = look_.limits;
        // Width lies between the limits, each capped by the area. Limits 0 to 640 give 640 in a
        // 1000-wide area and 500 in a 500-wide one.
        width = std::max(std::min(areaW, lim.minWidth), std::min(areaW, lim.maxWidth));
        // Scrollable sheets may use the full height, others 9/16 of it, and both are capped by the
        // limit. minHeight never exceeds maxHeight.
        maxHeight = std::min(p.scrollable ? areaH : areaH * kMaxHeightShare, lim.maxHeight);
        minHeight = std::min(lim.minHeight, maxHeight);
    }

    const double innerW = std::max(0.0, width - extraW);
    double height = 0;
    if (content_) {
        // Content gets exactly the inner width and up to the remaining height. A fixed height
        // forces an exact inner height.
        BoxConstraints c{innerW, innerW, 0, std::max(0.0, maxHeight - extraH)};
        if (fixedHeight) c.minHeight = c.maxHeight = std::max(0.0, *fixedHeight - extraH);
        const Size size = content_->layout(c);
        content_->setOffset(Offset{pad.left, top + pad.top});
        height = size.height + extraH;
    }
    // Without content the height is 0 clamped up to minHeight, unless a fixed height applies.
    height = fixedHeight ? *fixedHeight : std::clamp(height, minHeight, maxHeight);

    panel_->setSize(QSizeF(width, height));
    // The resting position is centred and bottom-aligned: a 640 by 300 sheet in a 1000 by 800 area
    // rests at (180, 500).
    panel_->setRest((areaW - width) / 2, areaH - height);
    panel_->setClip(look_.clip);
    const Size size{width, height};
    surface_->setDecoration(surfaceDecoration(look_.surface, size));
    surface_->setBox(QRectF(0, 0, width, height));
    outline_->setDecoration(surfaceOutline(look_.surface.shape, size));
    outline_->setBox(QRectF(0, 0, width, height));
    handle_->setVisible(look_.showHandle);
    // Half the pill's height as the radius rounds its ends fully.
    handle_->setDecoration(flatBox(look_.handle, kHandleSize.height / 2));
    handle_->setBox(QRectF((width - kHandleSize.width) / 2, kHandleTop, kHandleSize.width, kHandleSize.height));
}

}  // namespace zuna
