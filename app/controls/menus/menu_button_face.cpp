/*
 * Draws a menu bar's submenu button as a menu entry. ButtonParts handles the press states and
 * looks, and a MenuRow inside its content shows the entry. apply() stores the entry with the
 * control's content text as its label. It then gives ButtonParts looks built from the Material
 * text-button look, the theme's text-button style, menuEntryLook and the control's parsed style.
 * show() restyles the row from the current look. When the press states change the look, show()
 * runs again and onRelayout asks the owner to lay out again. The button's width follows the row's
 * natural width.
 */
#include "menu_button_face.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/core/element.h"
#include "controls/paint/pointer_item.h"
#include "layout/box_constraints.h"
#include "menu_look.h"
#include "menu_row.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kHeight = 40;  // desktop density: a 48-px Material entry, 8 px tighter
constexpr double kSidePadding = 12;

// A menu entry's press area: no surface of its own, square, its label and
// icons on the surface colours, a state layer of the label's colour.
void menuEntryLook(const theme::Theme& t, ButtonLook& look, WidgetStates states) {
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const bool disabled = states.contains(WidgetState::Disabled);
    // Disabled entries draw their label and icon at 38 % alpha of the on-surface colour.
    look.foreground = disabled ? onSurface.withAlpha(0.38) : onSurface;
    look.icon = disabled ? onSurface.withAlpha(0.38) : t.scheme(ColorRole::OnSurfaceVariant);
    look.shape = OutlinedBorder{};
    look.shape.kind = OutlinedBorder::Kind::RoundedRectangle;
    look.padding = EdgeInsets{kSidePadding, 0, kSidePadding, 0};
    look.minimumSize = Size{48, kHeight};
    look.iconSize = 24;
    // Disabled entries get no state layer. Pressed or focused gets 10 % and hovered 8 %, so an
    // entry that is both pressed and hovered shows 10 %.
    const double layer = disabled                                                                        ? 0
                         : states.contains(WidgetState::Pressed) || states.contains(WidgetState::Focused) ? 0.10
                         : states.contains(WidgetState::Hovered)                                          ? 0.08
                                                                                                          : 0;
    look.overlay = onSurface.withAlpha(layer);
    // An open submenu's button stays lit while its menu is up.
    look.background = states.contains(WidgetState::Selected) ? onSurface.withAlpha(0.10) : Color{};
}

}  // namespace

MenuButtonFace::MenuButtonFace(const Element& owner, const std::string& methodOwner)
    : owner_(owner),
      parts_(std::make_unique<ButtonParts>(owner.control(), *owner.context().items, methodOwner)),
      row_(std::make_unique<MenuRow>(parts_->content())) {
    parts_->onLookChanged([this](bool) {
        show();
        if (onRelayout) onRelayout();
    });
}

MenuButtonFace::~MenuButtonFace() {
    // The row lives in the content item of parts_ and is released before it.
    row_.reset();
}

void MenuButtonFace::apply(MenuEntry entry, const Value& style, const ButtonParts::Events& events) {
    entry_ = std::move(entry);
    // The source is always the owner's control, whatever source the caller set.
    entry_.source = owner_.control();
    const Value& content = owner_.control()->property("content");
    const std::string_view text = content.isText() ? content.text() : std::string_view();
    // Content that is not text gives an empty label.
    entry_.label = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const theme::ThemePtr& theme = owner_.context().theme;
    auto own = [theme](ButtonLook& look, WidgetStates states) { menuEntryLook(*theme, look, states); };
    auto looks = std::make_unique<ButtonLooks>(theme, materialButtonLook(theme, ButtonVariant::Text, false),
                                               &theme->components->textButton.style, own,
                                               parseButtonStyle(style, theme.get(), ButtonStyleDefaults{}));
    parts_->bind(events, owner_.control()->disabled());
    parts_->setLooks(std::move(looks), false, theme->scheme(ColorRole::Secondary));
    parts_->setAccessibleName(entry_.label);
    show();
}

void MenuButtonFace::show() {
    const ButtonLook& look = parts_->look();
    rowLook_ = menuBarLook(owner_.context(), std::nullopt);
    rowLook_.label = rowLook_.label.mergedWith(look.textStyle);
    rowLook_.label.color = look.foreground;
    rowLook_.icon = look.icon;
    rowLook_.rowPadding = 0;  // the button's padding is round the row
    // The row takes the button's minimum height less its vertical padding: 40 high with no
    // vertical padding gives a row 40 high.
    rowLook_.rowHeight = std::max(0.0, look.minimumSize.height - look.padding.top - look.padding.bottom);
    // The press states colour the row: it is never shown as a disabled row.
    MenuEntry entry = entry_;
    entry.enabled = true;
    row_->show(owner_, entry, rowLook_);
}

Size MenuButtonFace::sizeFor(const BoxConstraints& constraints, double rowWidth) {
    const ButtonLook& look = parts_->look();
    const EdgeInsets& pad = look.padding;
    double width = rowWidth + pad.left + pad.right;
    // A finite fixed width replaces the natural width. The result is then held between the minimum
    // and maximum widths, and the max keeps the range valid when the maximum is below the minimum.
    if (look.fixedSize && std::isfinite(look.fixedSize->width)) width = look.fixedSize->width;
    width = std::clamp(width, look.minimumSize.width, std::max(look.minimumSize.width, look.maximumSize.width));
    // The height is the minimum height for now; layout() grows it when the row needs more.
    return constrain(constraints, Size{width, look.minimumSize.height});
}

Size MenuButtonFace::layout(const BoxConstraints& constraints) {
    const ButtonLook& look = parts_->look();
    const EdgeInsets& pad = look.padding;
    // The natural width is the row plus the side padding: a row 100 wide with sides of 12 asks for
    // 124, which is kept at 48 or more.
    Size size = sizeFor(constraints, row_->naturalWidth(rowLook_));
    const double rowWidth = std::max(0.0, size.width - pad.left - pad.right);
    const double rowHeight = row_->layout(rowWidth, rowLook_, owner_.context().rtl);
    // A row taller than the minimum makes the button taller: a row 52 high with no vertical
    // padding gives a button 52 high.
    size = constrain(constraints, Size{size.width, std::max(size.height, rowHeight + pad.top + pad.bottom)});
    row_->item()->setPosition(QPointF(pad.left, pad.top + (size.height - pad.top - pad.bottom - rowHeight) / 2));
    parts_->place(size);
    return size;
}

// The extent is ignored. The width is measured as layout() first sizes the button, and the height
// reported is only the minimum height, before any growth for a taller row.
double MenuButtonFace::intrinsic(IntrinsicKind kind, double) {
    const Size size = sizeFor(BoxConstraints{}, row_->naturalWidth(rowLook_));
    return measuresWidth(kind) ? size.width : size.height;
}

}  // namespace zuna
