/*
 * Builds a Material chip element on ButtonParts. An optional leading icon or check mark stands in
 * the icon place of layoutButton, and a ChipRow holding the label and an optional delete button
 * stands in the label place. apply checks the properties and shows an error in place of the chip
 * when they conflict or the label is missing. Otherwise it binds events, selection and looks, then
 * builds the content. The parts' look-change callback rebuilds the content in the new colours and
 * asks for layout only when sizes changed.
 */
#include "chip_control.h"

#include <QQuickItem>

#include "button_parts.h"
#include "chip_look.h"
#include "controls/core/builtin_icons.h"
#include "controls/paint/pointer_item.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// kDeleteIcon is the delete icon's size; the delete button's hit area adds 4 on each side.
constexpr double kGap = 8;          // between the leading part, the label and the delete button
constexpr double kDeleteIcon = 18;
// An empty themed style, so chips take no push-button theme entry. It lives as long as the
// program, so pointers to it stay valid.
const std::optional<ButtonStyle> kNoThemedStyle;
}  // namespace

// The label, then the delete button when there is one: the trailing part
// of the chip's button box.
class ChipRow final : public IntrinsicsByKind {
public:
    ChipRow(ContentSlot& label, PointerItem& button, ContentSlot& icon) : label_(label), button_(button), icon_(icon) {}
    bool rtl = false;
    EdgeInsets labelPadding;

    // The delete icon is laid out first, within 36 by 36, and its width plus the gap is kept out
    // of the label's room. With maxWidth 200, an 18-wide icon and label padding of 8 on each side,
    // the label gets at most 200 - 26 - 16 = 158. The height is the taller of the padded text and
    // the icon.
    Size layout(const BoxConstraints& c) override {
        const bool deletes = button_.isVisible();
        const Size icon = deletes ? icon_.layout(loose(Size{kDeleteIcon * 2, kDeleteIcon * 2})) : Size{};
        const double after = deletes ? icon.width + kGap : 0;
        const double padX = labelPadding.left + labelPadding.right;
        const double padY = labelPadding.top + labelPadding.bottom;
        const Size text = label_.layout(
            loose(Size{std::max(0.0, c.maxWidth - after - padX), std::max(0.0, c.maxHeight - padY)}));
        size_ = constrain(c, Size{text.width + padX + after, std::max(text.height + padY, icon.height)});
        textSize_ = text;
        iconSize_ = icon;
        return size_;
    }
    void setOffset(Offset o) override {
        const double textX = labelPadding.left;
        const double iconX = size_.width - iconSize_.width;
        // Right to left, an item at left l with width w moves to width - l - w. With a width of
        // 100 and an 18-wide icon at 82, the icon moves to 0, so the delete button sits at the
        // start edge.
        auto x = [&](double left, double width) { return rtl ? size_.width - left - width : left; };
        label_.setOffset(Offset{o.x + x(textX, textSize_.width), o.y + (size_.height - textSize_.height) / 2});
        // The button covers the icon with room around it for the finger.
        button_.setPosition(QPointF(o.x + x(iconX, iconSize_.width) - 4, o.y + (size_.height - iconSize_.height) / 2 - 4));
        button_.setSize(QSizeF(iconSize_.width + 8, iconSize_.height + 8));
        // The icon is parented to the delete button, so 4,4 centres it in the 8-larger hit area.
        icon_.setOffset(Offset{4, 4});
    }
    std::optional<double> baseline() const override { return label_.baseline(); }

protected:
    double intrinsic(IntrinsicKind kind, double extent) override {
        // Intrinsics use the nominal 18 for the delete icon, not its laid-out size.
        const double after = button_.isVisible() ? kDeleteIcon + kGap : 0;
        const double label = intrinsicOf(label_, kind, extent);
        const bool width = kind == IntrinsicKind::MinWidth || kind == IntrinsicKind::MaxWidth;
        return width ? label + after + labelPadding.left + labelPadding.right
                     : std::max(label + labelPadding.top + labelPadding.bottom, button_.isVisible() ? kDeleteIcon : 0.0);
    }

private:
    ContentSlot& label_;
    PointerItem& button_;
    ContentSlot& icon_;
    Size size_, textSize_, iconSize_;
};

// The delete button is created under the parts' content item, so it needs parts_. row_ holds
// references to the label slot, the delete button and the delete icon slot.
ChipControl::ChipControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items, "Chip")),
      deleteButton_(std::make_unique<PointerItem>(parts_->content())),
      row_(std::make_unique<ChipRow>(label_, *deleteButton_, deleteIcon_)) {
    PointerItem::Handlers handlers;
    // A tap sends "delete"; apply hides the button unless onDelete is set.
    handlers.tap = [this] { this->control()->triggerEvent("delete"); };
    deleteButton_->setHandlers(std::move(handlers));
    deleteButton_->setClickCursor(true);
    // Look changes such as hover or selection rebuild the content in the new colours, and relayout
    // only when sizes changed.
    parts_->onLookChanged([this](bool relayout) {
        buildContent();
        if (relayout) markNeedsLayout();
    });
}

ChipControl::~ChipControl() {
    // The slots' items and the delete button live in the parts' content.
    leading_.clear();
    label_.clear();
    deleteIcon_.clear();
    deleteButton_.reset();
}

QQuickItem* ChipControl::item() const {
    return parts_->item();
}

// Clears the content, drops the looks and binds with no events as disabled, so a chip in error
// takes no input and shows only the error element.
bool ChipControl::showsError(const std::string& message) {
    leading_.clear();
    label_.clear();
    deleteIcon_.clear();
    deleteButton_->setVisible(false);
    parts_->clearLooks();
    parts_->bind({}, true);
    error_.show(*this, parts_->item(), message);
    return true;
}

void ChipControl::apply() {
    const ChipProps& p = props();
    // Marked up front, so the error paths lay out again as well.
    markNeedsLayout();
    if (p.onSelect && p.onClick) {
        showsError("Chip cannot have both on_select and on_click events specified");
        return;
    }
    const Value& label = control()->property("label");
    // Either a text label or a "label" child passes this check.
    if (!label.isText() && !control()->child("label")) {
        showsError("Chip.label must be provided and visible");
        return;
    }
    error_.clear();
    const theme::ThemePtr& theme = context().theme;
    auto looks = std::make_unique<ButtonLooks>(theme, materialChipLook(theme), &kNoThemedStyle,
                                               ownChipLook(p, *theme), std::nullopt);
    ButtonParts::Events events;
    // With onSelect set, a click toggles the selection instead of sending "click".
    if (p.onSelect) events.onClick = [this] { toggle(); };
    parts_->bind(events, control()->disabled());
    // Selection is set before setLooks, so the first look already includes it.
    parts_->setSelected(p.selected);
    // Any clip behaviour other than None clips the content, and the focus ring uses the secondary
    // colour.
    parts_->setLooks(std::move(looks), p.clipBehavior.value_or(ClipBehavior::None) != ClipBehavior::None,
                     theme->scheme(ColorRole::Secondary));
    parts_->setCursor(parseMouseCursor(p.mouseCursor));
    parts_->autofocus(p.autofocus);
    deleteButton_->setVisible(p.onDelete);
    deleteButton_->setEnabled(!control()->disabled());
    buildContent();
}

void ChipControl::buildContent() {
    // Does nothing while the error shows, so a look change can't rebuild the content over it.
    if (error_) return;
    const ChipProps& p = props();
    const theme::Theme& t = *context().theme;
    const ButtonLook& look = parts_->look();
    QQuickItem* content = parts_->content();
    TextStyle style = look.textStyle;
    // A label style with its own colour keeps it; otherwise the label takes the look's foreground.
    if (!(p.labelTextStyle && p.labelTextStyle->color)) style.color = look.foreground;
    label_.buildTextOrWidget(*this, content, "label", style);
    // A selectable chip that is selected shows its check mark in the leading place.
    if (p.onSelect && p.selected && p.showCheckmark) {
        // The check colour is the chip's own, else the theme's chip check colour, else the
        // foreground.
        const Color check = p.checkColor ? *p.checkColor
                            : t.components->chip.checkColor ? *t.components->chip.checkColor
                                                            : look.foreground;
        leading_.showIcon(*this, content, Value(kCheckIcon), check, look.iconSize);
    } else {
        leading_.buildIconOrWidget(*this, content, "leading", look.icon, look.iconSize);
    }
    if (p.onDelete) {
        const Color color = p.deleteIconColor ? *p.deleteIconColor
                            : t.components->chip.deleteIconColor ? *t.components->chip.deleteIconColor
                                                                 : look.foreground;
        deleteIcon_.buildIconOrWidget(*this, deleteButton_.get(), "delete_icon", color, kDeleteIcon);
        // When no delete_icon is given, the built-in close icon is shown.
        if (deleteIcon_.empty()) deleteIcon_.showIcon(*this, deleteButton_.get(), Value(kCloseIcon), color, kDeleteIcon);
    } else {
        deleteIcon_.clear();
    }
    row_->labelPadding = p.labelPadding.value_or(EdgeInsets{});
    // The row reads rtl at layout and offset time.
    row_->rtl = context().rtl;
    const Value& text = control()->property("label");
    const std::string_view name = text.isText() ? text.text() : std::string_view();
    parts_->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

void ChipControl::toggle() {
    const bool selected = !props().selected;
    // Written back first, so the program reads the new flag in its handler.
    control()->updateProperties(Map{{"selected", selected}}, true, true);
    control()->triggerEvent("select", Value(selected));
}

Size ChipControl::layout(const BoxConstraints& constraints) {
    // Under an error only the error element is laid out, at the origin.
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        return size;
    }
    // The leading slot takes the icon place and the row the label place, 8 apart.
    const Size size = layoutButton(buttonBoxOf(parts_->look(), kGap), leading_ ? &leading_ : nullptr, row_.get(),
                                   constraints, context().rtl);
    parts_->place(size);
    return size;
}

double ChipControl::intrinsic(IntrinsicKind kind, double extent) {
    // A chip in error reports zero for every intrinsic.
    if (error_) return 0;
    return buttonIntrinsic(buttonBoxOf(parts_->look(), kGap), leading_ ? &leading_ : nullptr, row_.get(), kind,
                           extent);
}

}  // namespace zuna
