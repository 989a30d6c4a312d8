/*
 * Shows a dialog panel on a ModalRoute's surface, while the element itself takes no room in the
 * page. apply resolves the look, reports an error when asked to open with nothing to show, and
 * passes "open" to the handshake, which calls showRoute to open the route. buildParts reconciles
 * the icon, title, content and actions into the panel. placeDialog stacks the parts, lays out the
 * actions in a row, a column or iOS cells, then places and decorates the panel within the inset by
 * its alignment. Route resizes and layouts both rerun placement.
 */
#include "alert_dialog_control.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <limits>

#include "controls/core/build_context.h"
#include "controls/core/control_host.h"
#include "controls/dialogs/cupertino_colors.h"
#include "controls/dialogs/modal_handshake.h"
#include "controls/dialogs/modal_route.h"
#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {

// Material's width range for the dialog.
constexpr double kMinWidth = 280;
constexpr double kMaxWidth = 560;
// The space between adjacent actions in a row.
constexpr double kActionSpacing = 8;
constexpr double kIconSize = 24;
// iOS's alert.
constexpr double kCupertinoWidth = 270;
constexpr double kCupertinoRadius = 14;
// The height of each iOS action cell.
constexpr double kCellHeight = 44;

const char* const kNothingToDisplay =
    "AlertDialog has nothing to display. Provide at minimum one of the following: title, content, actions.";

}  // namespace

AlertDialogControl::AlertDialogControl(ControlPtr control, const BuildContext& context, DialogDesign design)
    : DeclaredElement(std::move(control), context),
      design_(design),
      root_(std::make_unique<QQuickItem>()),
      route_(std::make_unique<ModalRoute>()),
      panel_(new QQuickItem(route_->surface())),
      surface_(new DecorationItem(panel_)),
      outline_(new DecorationItem(panel_)),
      handshake_(std::make_unique<ModalHandshake>(*this, *route_, "AlertDialog", [this] { showRoute(); })) {
    // The surface draws behind the parts and the outline in front of them.
    surface_->setZ(-1);
    outline_->setZ(1);
    // Escape and, unless modal, a press outside close the dialog.
    route_->onDismissRequest = [this] { route_->close(); };
    // A resized route area moves and resizes the panel again.
    route_->onResized = [this] { placeDialog(); };
}

AlertDialogControl::~AlertDialogControl() = default;

QQuickItem* AlertDialogControl::item() const {
    return root_.get();
}

void AlertDialogControl::apply() {
    const AlertDialogProps& p = props();
    look_ = resolveLook();
    // The error shows only when the dialog is opening with no title, content or actions; the
    // layout is marked so the error gets sized.
    if (handshake_->opening(p.open) && p.title.isNil() && !p.content && p.actions.empty()) {
        error_.show(*this, root_.get(), kNothingToDisplay);
        markNeedsLayout();
        return;
    }
    handshake_->follow(p.open);
    error_.clear();
    // A modal dialog ignores presses outside.
    route_->setDismissible(!p.modal);
    // Parts are built only while the dialog is shown; showRoute builds them when it opens.
    if (handshake_->shown()) buildParts();
    markNeedsLayout();
}

void AlertDialogControl::showRoute() {
    // If the route fails to open, nothing is built or placed.
    if (!route_->open(root_->window(), {look_.barrier, !props().modal})) return;
    buildParts();
    placeDialog();
}

AlertDialogControl::Look AlertDialogControl::resolveLook() const {
    const AlertDialogProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::DialogTheme& given = t.components->dialog;
    const theme::DialogTheme d = theme::materialDefaults(t, std::type_identity<theme::DialogTheme>{});
    Look look;
    // Each value takes the control's property first, then the dialog theme, then the Material
    // defaults.
    look.surface.color = p.bgcolor.value_or(given.bgcolor.value_or(*d.bgcolor));
    look.surface.shadowColor = p.shadowColor.value_or(given.shadowColor.value_or(*d.shadowColor));
    look.surface.elevation = p.elevation.value_or(given.elevation.value_or(*d.elevation));
    look.surface.shape = p.shape.value_or(given.shape.value_or(*d.shape));
    look.barrier = p.barrierColor.value_or(given.barrierColor.value_or(*d.barrierColor));
    look.iconColor = p.iconColor.value_or(given.iconColor.value_or(*d.iconColor));
    look.titleStyle = given.titleTextStyle.value_or(*d.titleTextStyle);
    // The control's title style is merged over the theme's, so it changes only what it sets.
    if (p.titleTextStyle) look.titleStyle = look.titleStyle.mergedWith(*p.titleTextStyle);
    look.contentStyle = given.contentTextStyle.value_or(*d.contentTextStyle);
    if (p.contentTextStyle) look.contentStyle = look.contentStyle.mergedWith(*p.contentTextStyle);
    look.alignment = p.alignment.value_or(given.alignment.value_or(*d.alignment));
    look.inset = p.insetPadding.value_or(given.insetPadding.value_or(*d.insetPadding));
    // Material 3 spacing: 24 round the dialog, 16 between the parts.
    const bool icon = !p.icon.isNil(), title = !p.title.isNil();
    look.iconPadding = p.iconPadding.value_or(EdgeInsets{24, 24, 24, 16});
    // With an icon the title's top padding is 0, because the icon's bottom padding of 16 already
    // separates them; its bottom is 16 before content and 24 otherwise.
    look.titlePadding = p.titlePadding.value_or(EdgeInsets{24, icon ? 0.0 : 24.0, 24, p.content ? 16.0 : 24.0});
    look.contentPadding = p.contentPadding.value_or(EdgeInsets{24, icon || title ? 0.0 : 24.0, 24, 24});
    look.actionsPadding = p.actionsPadding.value_or(given.actionsPadding.value_or(*d.actionsPadding));
    look.actionPadding = p.actionButtonPadding.value_or(EdgeInsets{});
    look.actionsAlignment = p.actionsAlignment.value_or(MainAxisAlignment::End);
    look.overflowSpacing = p.actionsOverflowButtonSpacing.value_or(0);
    // The iOS alert replaces colours, shape and text styles with fixed values: no elevation,
    // corner radius 14, a 17 pt title and 13 pt content.
    if (design_ == DialogDesign::Cupertino) {
        const bool dark = t.cupertino.brightness == Brightness::Dark;
        const Color label = dark ? Color::fromArgb(0xffffffff) : Color::fromArgb(0xff000000);
        look.surface.color = p.bgcolor.value_or(dark ? Color::fromArgb(0xf2252525) : Color::fromArgb(0xf2f9f9f9));
        look.surface.elevation = 0;
        look.surface.shape = OutlinedBorder{};
        look.surface.shape.radius = BorderRadius::all(Radius::circular(kCupertinoRadius));
        look.barrier = p.barrierColor.value_or(cupertino::kBarrier);
        look.titleStyle = TextStyle{};
        look.titleStyle.fontSize = 17;
        look.titleStyle.fontWeight = 600;
        look.titleStyle.color = label;
        look.contentStyle = TextStyle{};
        look.contentStyle.fontSize = 13;
        look.contentStyle.color = label;
        look.titlePadding = EdgeInsets{16, 20, 16, p.content ? 2.0 : 20.0};
        look.contentPadding = EdgeInsets{16, title ? 2.0 : 20.0, 16, 20};
        look.hairline = cupertino::hairline(dark);
    }
    return look;
}

void AlertDialogControl::buildParts() {
    const AlertDialogProps& p = props();
    const BuildContext& c = context();
    // Only the Material design shows the icon.
    if (design_ == DialogDesign::Material) icon_.buildIconOrWidget(*this, panel_, "icon", look_.iconColor, kIconSize);
    title_.buildTextOrWidget(*this, panel_, "title", look_.titleStyle);
    // A plain-text content is the program's Text control; its style is its own.
    content_.reconcile(p.content, c, panel_, host());
    actions_.reconcile(p.actions, c, panel_, host());
    if (route_->isOpen()) placeDialog();
}

Size AlertDialogControl::layout(const BoxConstraints& constraints) {
    // Nothing here but an error: the dialog itself lies on its route.
    if (error_) return error_.layout(loosen(constraints));
    if (route_->isOpen()) placeDialog();
    // The element takes the smallest size allowed, because the dialog lies on the route.
    return smallest(constraints);
}

void AlertDialogControl::placeDialog() {
    const QSizeF area = route_->surface()->size();
    const EdgeInsets& in = look_.inset;
    // An 800-wide area with insets of 40 each side gives min(560, 720) = 560.
    const double maxWidth = std::max(0.0, std::min(kMaxWidth, area.width() - in.left - in.right));
    const double maxHeight = std::max(0.0, area.height() - in.top - in.bottom);
    const bool rtl = context().rtl;

    struct Part {
        LayoutBox* box;
        EdgeInsets pad;
        bool centred;
    };
    std::vector<Part> parts;
    if (!icon_.empty()) parts.push_back({&icon_, look_.iconPadding, true});
    const bool ios = design_ == DialogDesign::Cupertino;
    // The title is centred on iOS or under an icon, and starts at the leading edge otherwise.
    if (!title_.empty()) parts.push_back({&title_, look_.titlePadding, ios || !icon_.empty()});
    if (content_) parts.push_back({content_.get(), look_.contentPadding, ios});

    // As wide as its widest part wants, within Material's 280 to 560.
    double wanted = 0;
    for (const Part& part : parts)
        wanted = std::max(wanted, part.box->maxIntrinsicWidth(kUnbounded) + part.pad.left + part.pad.right);
    const EdgeInsets& ap = look_.actionsPadding;
    const EdgeInsets& bp = look_.actionPadding;
    double row = ap.left + ap.right;
    for (size_t i = 0; i < actions_.size(); ++i)
        row += actions_[i].maxIntrinsicWidth(kUnbounded) + bp.left + bp.right + (i ? kActionSpacing : 0);
    if (!actions_.hosts().empty()) wanted = std::max(wanted, row);
    // Material clamps the wanted width to 280..560: 200 gives 280 and 700 gives 560. If maxWidth
    // is 250, the lower bound falls to 250 too. iOS uses 270 unless the area is narrower.
    const double width = ios ? std::min(kCupertinoWidth, maxWidth)
                             : std::clamp(wanted, std::min(kMinWidth, maxWidth), maxWidth);

    double y = 0;
    for (const Part& part : parts) {
        const double inner = std::max(0.0, width - part.pad.left - part.pad.right);
        const Size size = part.box->layout(BoxConstraints{0, inner, 0, kUnbounded});
        // A centred part sits in the middle of its inner width; in RTL a non-centred part aligns
        // to the right padding.
        double x = part.centred ? part.pad.left + (inner - size.width) / 2 : part.pad.left;
        if (rtl && !part.centred) x = width - part.pad.right - size.width;
        part.box->setOffset(Offset{x, y + part.pad.top});
        y += part.pad.top + size.height + part.pad.bottom;
    }

    // All hairlines are hidden first; hairline() shows the ones placement uses again.
    for (DecorationItem* line : hairlines_) line->setVisible(false);
    if (ios) {
        y = placeActionCells(width, y);
    } else if (!actions_.hosts().empty()) {
        // The actions in a row at the foot, or one above the other when they do not fit.
        const double avail = std::max(0.0, width - ap.left - ap.right);
        // Each action may take the row's width minus its own padding.
        const double each = std::max(0.0, avail - bp.left - bp.right);
        std::vector<Size> sizes;
        double total = 0;
        for (size_t i = 0; i < actions_.size(); ++i) {
            sizes.push_back(actions_[i].layout(BoxConstraints{0, each, 0, kUnbounded}));
            total += sizes.back().width + bp.left + bp.right + (i ? kActionSpacing : 0);
        }
        y += ap.top;
        // The actions stay in one row only if their total width fits.
        if (total <= avail) {
            double height = 0;
            for (const Size& s : sizes) height = std::max(height, s.height + bp.top + bp.bottom);
            const double free = avail - total;
            double x = 0, gap = kActionSpacing;
            switch (look_.actionsAlignment) {
                case MainAxisAlignment::Start: break;
                // With End, a 300 row and actions totalling 200 start at x 100.
                case MainAxisAlignment::End: x = free; break;
                case MainAxisAlignment::Center: x = free / 2; break;
                case MainAxisAlignment::SpaceBetween:
                    // A single action under SpaceBetween keeps the plain gap and stays at the
                    // start.
                    if (sizes.size() > 1) gap += free / double(sizes.size() - 1);
                    break;
                case MainAxisAlignment::SpaceAround:
                    gap += free / double(sizes.size());
                    // With 90 free and three actions, SpaceAround widens each gap by 30 and starts
                    // at 15.
                    x = free / double(sizes.size()) / 2;
                    break;
                case MainAxisAlignment::SpaceEvenly:
                    gap += free / double(sizes.size() + 1);
                    x = free / double(sizes.size() + 1);
                    break;
            }
            for (size_t i = 0; i < sizes.size(); ++i) {
                const double left = x + bp.left;
                // In RTL each slot is mirrored within the row.
                const double at = rtl ? avail - left - sizes[i].width : left;
                // Each action is centred vertically in the row's tallest height.
                actions_[i].setOffset(Offset{ap.left + at, y + bp.top + (height - bp.top - bp.bottom - sizes[i].height) / 2});
                x += sizes[i].width + bp.left + bp.right + gap;
            }
            y += height;
        } else {
            for (size_t i = 0; i < sizes.size(); ++i) {
                if (i) y += look_.overflowSpacing;
                // When stacked, actions align to the trailing edge: right, or left in RTL.
                const double at = rtl ? bp.left : avail - bp.right - sizes[i].width;
                actions_[i].setOffset(Offset{ap.left + at, y + bp.top});
                y += sizes[i].height + bp.top + bp.bottom;
            }
        }
        y += ap.bottom;
    }

    // The panel is capped at the space inside the inset.
    const double height = std::min(y, maxHeight);
    const double roomX = std::max(0.0, area.width() - in.left - in.right - width);
    const double roomY = std::max(0.0, area.height() - in.top - in.bottom - height);
    // Alignment -1..1 maps to a share of the spare room: 0 centres, -1 hugs the inset's top left.
    panel_->setPosition(QPointF(in.left + roomX * (look_.alignment.x + 1) / 2, in.top + roomY * (look_.alignment.y + 1) / 2));
    panel_->setSize(QSizeF(width, height));
    const Size size{width, height};
    surface_->setDecoration(surfaceDecoration(look_.surface, size));
    surface_->setBox(QRectF(0, 0, width, height));
    outline_->setDecoration(surfaceOutline(look_.surface.shape, size));
    outline_->setBox(QRectF(0, 0, width, height));
}

DecorationItem* AlertDialogControl::hairline(size_t i) {
    while (hairlines_.size() <= i) hairlines_.push_back(new DecorationItem(panel_));
    hairlines_[i]->setDecoration(flatBox(look_.hairline));
    hairlines_[i]->setVisible(true);
    return hairlines_[i];
}

// iOS puts two actions side by side when both fit half the width, and any
// other number one under the other, each in a cell of 44 under a hairline.
double AlertDialogControl::placeActionCells(double width, double y) {
    const size_t n = actions_.size();
    if (n == 0) return y;
    const double half = width / 2;
    bool sideBySide = n == 2;
    // Two actions go side by side only when each one's natural width at cell height fits in half
    // the width.
    for (size_t i = 0; sideBySide && i < n; ++i) sideBySide = actions_[i].maxIntrinsicWidth(kCellHeight) <= half;
    const double line = 0.5;
    // A hairline separates the content from the first row of cells.
    hairline(0)->setBox(QRectF(0, y, width, line));
    if (sideBySide) {
        const bool rtl = context().rtl;
        for (size_t i = 0; i < n; ++i) {
            actions_[i].layout(tight(Size{half, kCellHeight}));
            // In RTL the two cells swap sides.
            const size_t slot = rtl ? n - 1 - i : i;
            actions_[i].setOffset(Offset{half * double(slot), y});
        }
        // A vertical hairline splits the two cells.
        hairline(1)->setBox(QRectF(half - line / 2, y, line, kCellHeight));
        return y + kCellHeight;
    }
    for (size_t i = 0; i < n; ++i) {
        // Every stacked cell after the first gets its own hairline above it; the first uses the
        // one at the top.
        if (i) hairline(i)->setBox(QRectF(0, y, width, line));
        actions_[i].layout(tight(Size{width, kCellHeight}));
        actions_[i].setOffset(Offset{0, y});
        y += kCellHeight;
    }
    return y;
}

}  // namespace zuna
