/*
 * Builds a row of an iOS action sheet from ButtonParts, which holds the item and state-dependent
 * looks, and an IconLabel, which renders and measures the label. apply binds the parts, installs a
 * look function and rebuilds the label; whenever the parts report a new look, the label is rebuilt
 * again and a relayout is requested if needed.
 */
#include "cupertino_action_sheet_action_control.h"

#include "controls/buttons/button_parts.h"
#include "controls/dialogs/cupertino_colors.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kRowHeight = 57;
constexpr double kFontSize = 20;
constexpr Color kInactiveLabel = Color::fromArgb(0xff999999);

// The returned function captures the theme and a copy of the props and is evaluated per set of
// widget states. A destructive action uses the destructive colour, otherwise the primary colour,
// and the disabled state overrides both. The icon is 3 larger than the 20 font, so 23.
ButtonLooks::Base actionLook(std::shared_ptr<const theme::Theme> theme, const CupertinoActionSheetActionProps& p) {
    return [theme, p](WidgetStates states) {
        const bool dark = theme->cupertino.brightness == Brightness::Dark;
        ButtonLook look;
        Color fg = p.isDestructiveAction ? cupertino::kDestructive : theme->cupertino.primaryColor;
        if (states.contains(WidgetState::Disabled)) fg = kInactiveLabel;
        look.foreground = look.icon = fg;
        // iOS lights or darkens the row under the finger instead of fading it.
        if (states.contains(WidgetState::Pressed))
            look.background = dark ? Color::fromArgb(0x1fffffff) : Color::fromArgb(0x1a000000);
        look.padding = EdgeInsets{10, 0, 10, 0};
        look.minimumSize = Size{0, kRowHeight};
        look.iconSize = kFontSize + 3;
        look.textStyle.fontSize = kFontSize;
        if (p.isDefaultAction) look.textStyle.fontWeight = 600;
        return look;
    };
}

}  // namespace

CupertinoActionSheetActionControl::CupertinoActionSheetActionControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items, "CupertinoActionSheetAction")),
      content_(std::make_unique<IconLabel>()) {
    // The label depends on the current look, so each look change rebuilds it. Layout is redone
    // only when the parts ask for it.
    parts_->onLookChanged([this](bool relayout) {
        content_->build(*this, *parts_);
        if (relayout) markNeedsLayout();
    });
}

CupertinoActionSheetActionControl::~CupertinoActionSheetActionControl() = default;

QQuickItem* CupertinoActionSheetActionControl::item() const {
    return parts_->item();
}

void CupertinoActionSheetActionControl::apply() {
    const CupertinoActionSheetActionProps& p = props();
    const theme::ThemePtr& theme = context().theme;
    markNeedsLayout();
    // Binds with default Events and the control's disabled state.
    parts_->bind(ButtonParts::Events{}, control()->disabled());
    // Only the base look is supplied, and the other look slots are left empty.
    parts_->setLooks(std::make_unique<ButtonLooks>(theme, actionLook(theme, p), nullptr, nullptr, std::nullopt),
                     false, theme->cupertino.primaryColor);
    parts_->setCursor(parseMouseCursor(p.mouseCursor));
    parts_->autofocus(p.autofocus);
    content_->build(*this, *parts_);
}

Size CupertinoActionSheetActionControl::layout(const BoxConstraints& constraints) {
    return content_->layout(*parts_, constraints, 0, context().rtl);
}

double CupertinoActionSheetActionControl::intrinsic(IntrinsicKind kind, double extent) {
    return content_->intrinsic(*parts_, 0, kind, extent);
}

}  // namespace zuna
