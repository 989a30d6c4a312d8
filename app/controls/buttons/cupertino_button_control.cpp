/*
 * Turns a variant and CupertinoButtonProps into a state-dependent ButtonLook and hands it to
 * ButtonParts, which provides the item, binds the events and renders the look. IconLabel builds
 * the icon and label and lays them out inside the parts. apply binds events, installs the looks
 * and then builds the content. After that, ButtonParts' look-change callback rebuilds the content
 * and asks for a new layout when told to. A press fades the button through opacity instead of
 * adding an overlay.
 */
#include "cupertino_button_control.h"

#include "button_parts.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kIconGap = 8;
constexpr Color kInactiveLabel = Color::fromArgb(0xff999999);
constexpr Color kDisabledFill = Color::fromArgb(0x2e787880);  // iOS's quaternary fill
constexpr double kTint = 0.14;
constexpr Color kDestructive = Color::fromArgb(0xffff3b30);  // iOS's system red
constexpr double kActionHeight = 44;

struct SizeLook {
    double height, horizontal, radius, fontSize;
};

// The fields are height, horizontal padding, corner radius and font size. Large, and any value the
// switch does not list, falls through to the 44-high row.
SizeLook sizeLook(CupertinoButtonSize size) {
    switch (size) {
        case CupertinoButtonSize::Small: return {28, 10, 6, 13};
        case CupertinoButtonSize::Medium: return {32, 12, 8, 15};
        case CupertinoButtonSize::Large: break;
    }
    return {44, 20, 8, 17};
}

ButtonLooks::Base cupertinoLook(std::shared_ptr<const theme::Theme> theme, CupertinoButtonVariant variant,
                                const CupertinoButtonProps& p) {
    // The props are captured by value, so a later change to them takes effect only once apply()
    // builds a new look.
    return [theme, variant, p](WidgetStates states) {
        const theme::CupertinoTheme& ios = theme->cupertino;
        const SizeLook size = sizeLook(p.size);
        ButtonLook look;
        Color fg = ios.primaryColor;
        Color bg{};
        if (variant == CupertinoButtonVariant::Filled) {
            bg = ios.primaryColor;
            fg = ios.primaryContrastingColor;
        } else if (variant == CupertinoButtonVariant::Tinted) {
            // Tinted keeps the primary hue and scales its alpha by kTint; for example, an opaque
            // primary gives a fill with alpha 0.14.
            bg = ios.primaryColor.withAlpha(ios.primaryColor.a * kTint);
        }
        if (p.bgcolor) bg = *p.bgcolor;
        if (p.color) fg = *p.color;
        // When disabled, the fill is replaced only if there was one to begin with or a disabled
        // colour was given, so a plain button stays transparent.
        if (states.contains(WidgetState::Disabled)) {
            fg = kInactiveLabel;
            if (bg.a > 0 || p.disabledBgcolor) bg = p.disabledBgcolor.value_or(kDisabledFill);
        }
        look.foreground = look.icon = fg;
        look.background = bg;
        look.shape.kind = OutlinedBorder::Kind::RoundedRectangle;
        look.shape.radius = p.borderRadius.value_or(BorderRadius::all(Radius::circular(size.radius)));
        look.padding = p.padding.value_or(EdgeInsets{size.horizontal, 0, size.horizontal, 0});
        // The minimum size is a square of the row's height, for example 32×32 for Medium.
        look.minimumSize = Size{size.height, size.height};
        // The icon is 3 larger than the text; for example, Medium's 15 gives 18.
        look.iconSize = size.fontSize + 3;
        look.textStyle.fontSize = size.fontSize;
        if (variant != CupertinoButtonVariant::Plain) look.textStyle.fontWeight = 600;
        // The dialog action overrides the size-based radius, padding and height set above, so it
        // must come after them.
        if (variant == CupertinoButtonVariant::DialogAction) {
            // A cell of the dialog's foot: square, as tall as iOS makes it.
            if (p.isDestructiveAction && !p.color && !states.contains(WidgetState::Disabled))
                look.foreground = look.icon = kDestructive;
            if (p.isDefaultAction) look.textStyle.fontWeight = 600;
            look.shape.radius = p.borderRadius.value_or(BorderRadius{});
            look.padding = p.padding.value_or(EdgeInsets{8, 0, 8, 0});
            look.minimumSize = Size{kActionHeight, kActionHeight};
            if (p.textStyle) look.textStyle = look.textStyle.mergedWith(*p.textStyle);
        }
        if (p.alignment) look.alignment = *p.alignment;
        // The pressed fade is the only state change besides disabled; hover and focus leave the
        // look as it is.
        if (states.contains(WidgetState::Pressed)) look.opacity = p.opacityOnClick;
        return look;
    };
}

}  // namespace

CupertinoButtonControl::CupertinoButtonControl(ControlPtr control, const BuildContext& context,
                                               CupertinoButtonVariant variant)
    : DeclaredElement(std::move(control), context),
      variant_(variant),
      parts_(std::make_unique<ButtonParts>(this->control(), *context.items, "CupertinoButton")),
      content_(std::make_unique<IconLabel>()) {
    // ButtonParts reports look changes here. The content is rebuilt every time, and a layout is
    // requested only when the change can affect size.
    parts_->onLookChanged([this](bool relayout) {
        buildContent();
        if (relayout) markNeedsLayout();
    });
}

CupertinoButtonControl::~CupertinoButtonControl() = default;

QQuickItem* CupertinoButtonControl::item() const {
    return parts_->item();
}

void CupertinoButtonControl::apply() {
    const CupertinoButtonProps& p = props();
    const theme::ThemePtr& theme = context().theme;
    // Layout is requested unconditionally, because any prop can change the size.
    markNeedsLayout();
    ButtonParts::Events events;
    events.url = parseUrl(p.url);
    events.longPress = p.onLongPress;
    parts_->bind(events, control()->disabled());
    parts_->setLooks(std::make_unique<ButtonLooks>(theme, cupertinoLook(theme, variant_, p), nullptr, nullptr,
                                                   std::nullopt),
                     false, p.focusColor.value_or(theme->cupertino.primaryColor));
    parts_->autofocus(p.autofocus);
    buildContent();
}

void CupertinoButtonControl::buildContent() {
    // The props' icon colour is passed along with the parts.
    content_->build(*this, *parts_, props().iconColor);
}

Size CupertinoButtonControl::layout(const BoxConstraints& constraints) {
    return content_->layout(*parts_, constraints, kIconGap, context().rtl);
}

double CupertinoButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    return content_->intrinsic(*parts_, kIconGap, kind, extent);
}

}  // namespace zuna
