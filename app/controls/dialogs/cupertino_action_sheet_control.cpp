/*
 * Lays out an iOS action sheet within its own constraints: the title and message, then the action
 * rows split by hairlines, all in one rounded block, and the cancel button in a second block
 * below. apply builds the header text styles, reconciles the children under root_ and colours both
 * blocks for the current brightness. layout places everything top-down and sizes the blocks around
 * what they hold; intrinsic repeats the same arithmetic without placing. Hairline items are pooled
 * across layouts: all are hidden first and only those handed out again are shown.
 */
#include "cupertino_action_sheet_control.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <algorithm>

#include "controls/core/control_host.h"
#include "controls/dialogs/cupertino_colors.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "layout/box_constraints.h"

namespace zuna {
namespace {

constexpr double kMargin = 8;  // from the sides and the foot, and between the blocks
constexpr double kMaxWidth = 600;
constexpr double kRadius = 13;
constexpr double kRowHeight = 57;
constexpr double kHairline = 0.5;
constexpr double kHeaderSide = 16, kHeaderTop = 14, kHeaderGap = 6, kHeaderFoot = 14;
constexpr double kHeaderFontSize = 13;
// Width when the sheet stands where any width goes (a row, say).
constexpr double kUnboundedWidth = 400;

// The group block, cancel block and header text colours for one brightness.
struct Colors {
    Color group, cancel, header;
};

Colors colorsFor(bool dark) {
    if (dark) return {Color::fromArgb(0xc7252525), Color::fromArgb(0xff2c2c2e), Color::fromArgb(0xff8d8d92)};
    return {Color::fromArgb(0xc7f9f9f9), Color::fromArgb(0xffffffff), Color::fromArgb(0xff8f8f8f)};
}

// A block keeps the presses that land on it between its rows, so that a
// popup holding the sheet tells them from presses beside it.
class Block final : public DecorationItem {
public:
    // Accepting the left button lets the press reach the block, and accepting the event there
    // keeps it from passing to items underneath.
    explicit Block(QQuickItem* parent) : DecorationItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
};

}  // namespace

CupertinoActionSheetControl::CupertinoActionSheetControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      group_(new Block(root_.get())),
      cancelBlock_(new Block(root_.get())) {
    // Both blocks sit below the header and rows, which keep the default z of 0.
    group_->setZ(-1);
    cancelBlock_->setZ(-1);
}

CupertinoActionSheetControl::~CupertinoActionSheetControl() = default;

QQuickItem* CupertinoActionSheetControl::item() const {
    return root_.get();
}

void CupertinoActionSheetControl::apply() {
    const CupertinoActionSheetProps& p = props();
    const BuildContext& c = context();
    const bool dark = c.theme->cupertino.brightness == Brightness::Dark;
    const Colors colors = colorsFor(dark);
    hairlineColor_ = cupertino::hairline(dark);
    // The title is 13 and semibold in the header colour; the message copies it at weight 400.
    TextStyle title;
    title.fontSize = kHeaderFontSize;
    title.fontWeight = 600;
    title.color = colors.header;
    TextStyle message = title;
    message.fontWeight = 400;
    title_.buildTextOrWidget(*this, root_.get(), "title", title);
    message_.buildTextOrWidget(*this, root_.get(), "message", message);
    actions_.reconcile(p.actions, c, root_.get(), host());
    cancel_.reconcile(p.cancel, c, root_.get(), host());
    group_->setDecoration(flatBox(colors.group, kRadius));
    cancelBlock_->setDecoration(flatBox(colors.cancel, kRadius));
    markNeedsLayout();
}

// The title gets 14 above it. The message gets 14 when it comes first, or 6 when it follows the
// title.
std::vector<std::pair<LayoutBox*, double>> CupertinoActionSheetControl::headerParts() {
    std::vector<std::pair<LayoutBox*, double>> parts;
    if (!title_.empty()) parts.push_back({&title_, kHeaderTop});
    if (!message_.empty()) parts.push_back({&message_, parts.empty() ? kHeaderTop : kHeaderGap});
    return parts;
}

// The pool grows to the index asked for and never shrinks. Each call resets the colour, since the
// brightness may have changed, and shows the line.
DecorationItem* CupertinoActionSheetControl::hairline(size_t i) {
    while (hairlines_.size() <= i) hairlines_.push_back(new DecorationItem(root_.get()));
    hairlines_[i]->setDecoration(flatBox(hairlineColor_));
    hairlines_[i]->setVisible(true);
    return hairlines_[i];
}

Size CupertinoActionSheetControl::layout(const BoxConstraints& constraints) {
    // An unbounded width falls back to 400. The sheet is 16 narrower than the outer width but at
    // most 600, and centred: outer 400 gives width 384 at left 8, outer 1000 gives 600 at left
    // 200.
    const double outer = std::isfinite(constraints.maxWidth) ? constraints.maxWidth : kUnboundedWidth;
    const double width = std::max(0.0, std::min(kMaxWidth, outer - 2 * kMargin));
    const double left = (outer - width) / 2;
    for (DecorationItem* line : hairlines_) line->setVisible(false);

    // The header, then the actions in rows split by hairlines, in one block.
    double y = 0;
    size_t lines = 0;
    const auto parts = headerParts();
    for (const auto& [box, above] : parts) {
        // Header text wraps within the block width minus 16 on each side and is centred.
        const Size size = box->layout(BoxConstraints{0, std::max(0.0, width - 2 * kHeaderSide), 0, kUnbounded});
        y += above;
        box->setOffset(Offset{left + (width - size.width) / 2, y});
        y += size.height;
    }
    if (!parts.empty()) y += kHeaderFoot;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A hairline goes above a row only when something is above it. A header with 2 actions
        // draws 2 lines, while 3 actions without a header draw 2.
        if (y > 0) hairline(lines++)->setBox(QRectF(left, y, width, kHairline));
        // Each row takes the exact width and is at least 57 high.
        const Size size = actions_[i].layout(BoxConstraints{width, width, kRowHeight, kUnbounded});
        actions_[i].setOffset(Offset{left, y});
        y += size.height;
    }
    // The group block spans the header and actions and is hidden when both are empty.
    group_->setVisible(y > 0);
    group_->setBox(QRectF(left, 0, width, y));

    cancelBlock_->setVisible(bool(cancel_));
    if (cancel_) {
        // The 8 gap before the cancel block appears only if the group is above it.
        if (y > 0) y += kMargin;
        const Size size = cancel_->layout(BoxConstraints{width, width, kRowHeight, kUnbounded});
        cancel_->setOffset(Offset{left, y});
        cancelBlock_->setBox(QRectF(left, y, width, size.height));
        y += size.height;
    }
    // The height adds an 8 foot margin. Two 57-high actions plus cancel give 57 + 57 + 8 + 57 + 8
    // = 187.
    return constrain(constraints, Size{outer, y + kMargin});
}

double CupertinoActionSheetControl::intrinsic(IntrinsicKind kind, double extent) {
    // Widest of the header parts plus their side padding, the actions and the cancel button,
    // capped at 600, plus the side margins.
    if (measuresWidth(kind)) {
        double widest = 0;
        for (const auto& [box, above] : headerParts())
            widest = std::max(widest, intrinsicOf(*box, kind, extent) + 2 * kHeaderSide);
        for (size_t i = 0; i < actions_.size(); ++i) widest = std::max(widest, intrinsicOf(actions_[i], kind, extent));
        if (cancel_) widest = std::max(widest, intrinsicOf(*cancel_.get(), kind, extent));
        return std::min(kMaxWidth, widest) + 2 * kMargin;
    }
    // Height is measured at the same width as in layout and starts with the foot margin. Each row
    // counts at least 57, and hairlines add nothing.
    const double width = std::max(0.0, std::min(kMaxWidth, extent - 2 * kMargin));
    double height = kMargin;
    const auto parts = headerParts();
    for (const auto& [box, above] : parts) height += above + intrinsicOf(*box, kind, width - 2 * kHeaderSide);
    if (!parts.empty()) height += kHeaderFoot;
    for (size_t i = 0; i < actions_.size(); ++i)
        height += std::max(kRowHeight, intrinsicOf(actions_[i], kind, width));
    if (cancel_) height += kMargin + std::max(kRowHeight, intrinsicOf(*cancel_.get(), kind, width));
    return height;
}

}  // namespace zuna
