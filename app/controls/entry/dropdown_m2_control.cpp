/*
 * Drives a classic dropdown button: a pointer item holds the shown value, an arrow icon and an
 * input decorator frame, and a menu popup opens over the selected row. apply turns each option
 * part into a menu entry and a value, finds the selected one, styles the menu and ends with
 * decorate, which builds the value and the icon and sets the frame. layout then places the value
 * and the arrow inside the decorator's input box. Taps and opening keys call open; a choice writes
 * "value" back, then sends "change" on the dropdown and "click" on the option; the open menu
 * counts as focus of the button.
 */
#include "dropdown_m2_control.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>

#include "controls/core/builtin_icons.h"
#include "controls/core/focus_method.h"
#include "controls/core/method_listener.h"
#include "controls/menus/menu_popup.h"
#include "controls/paint/pointer_item.h"
#include "input_decorator.h"
#include "layout/box_constraints.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// Preferred width handed to constrainWidth.
constexpr double kDefaultWidth = 300;
constexpr double kGap = 8;  // between the value and the arrow

// An option's value: its key, else its text, else its id.
std::string optionValue(const Control& option) {
    // Empty text counts as missing, so an option falls from key to text to its numeric id, which
    // is never empty.
    for (const char* name : {"key", "text"}) {
        const Value& v = option.property(name);
        if (v.isText() && !v.text().empty()) return std::string(v.text());
    }
    return std::to_string(option.id());
}

// What the button and its row show: the option's text, else its value.
QString optionLabel(const Control& option, const std::string& value) {
    const Value& text = option.property("text");
    // Missing or empty text falls back to the value, which may be a key or an id.
    return QString::fromStdString(text.isText() && !text.text().empty() ? std::string(text.text()) : value);
}

}  // namespace

DropdownM2Control::DropdownM2Control(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<PointerItem>()) {
    decorator_ = std::make_unique<InputDecorator>(root_.get());
    menu_ = std::make_unique<MenuPopup>(*this);
    menu_->onChosen = [this](int index) { chosen(index); };
    // Closing only re-checks focus; the open menu counted as focus, so this can send blur.
    menu_->onClosed = [this] { focusChanged(); };
    // With no editor, the root item itself takes Tab focus.
    root_->setActiveFocusOnTab(true);
    root_->installEventFilter(this);
    PointerItem::Handlers handlers;
    // A tap focuses the button, sends click, then asks open, which does nothing when disabled or
    // without options.
    handlers.tap = [this] {
        root_->forceActiveFocus(Qt::MouseFocusReason);
        this->control()->triggerEvent("click");
        open();
    };
    handlers.hover = [this](bool inside) {
        hovered_ = inside;
        decorate();
    };
    root_->setHandlers(std::move(handlers));
    // The program's focus method targets the root item.
    methods_ = answerFocusMethod(this->control(), root_.get(), "DropdownM2");
}

DropdownM2Control::~DropdownM2Control() {
    root_->removeEventFilter(this);
    menu_.reset();
}

QQuickItem* DropdownM2Control::item() const {
    return root_.get();
}

void DropdownM2Control::apply() {
    const DropdownM2Props& p = props();
    options_.clear();
    values_.clear();
    std::vector<MenuEntry> entries;
    selected_ = -1;
    const bool disabled = control()->disabled();
    // Every option becomes an entry, so options_, values_ and the menu rows share indexes, which
    // chosen relies on.
    for (const ControlPtr& option : p.options) {
        option->setNotifyParent(true);
        const std::string value = optionValue(*option);
        // Only the first option with the program's value is selected. Example: values "a", "b",
        // "a" with value "a" select 0.
        if (p.value && *p.value == value && selected_ < 0) selected_ = int(options_.size());
        MenuEntry entry;
        entry.source = option;
        entry.label = optionLabel(*option, value);
        entry.enabled = !disabled && !option->disabled();
        // Each row may carry the option's own text style.
        entry.style = parseTextStyle(option->property("text_style"), context().theme.get());
        entries.push_back(std::move(entry));
        options_.push_back(option);
        values_.push_back(value);
    }
    MenuLook look = classicMenuLook(context());
    if (p.bgcolor) look.surface.color = *p.bgcolor;
    // Elevation is clamped to 0..24 before it becomes a double; 30 becomes 24.
    look.surface.elevation = double(std::clamp<int64_t>(p.elevation, 0, 24));
    if (p.borderRadius) look.surface.shape.radius = *p.borderRadius;
    // Rows are at least 48 high; 40 becomes 48.
    if (p.itemHeight) look.rowHeight = std::max(48.0, *p.itemHeight);
    if (p.maxMenuHeight) look.maxHeight = *p.maxMenuHeight;
    menu_->setLook(std::move(look));
    menu_->setEntries(std::move(entries), selected_);
    // A disabled dropdown closes an open menu on each apply.
    if (disabled) menu_->close();
    if (p.autofocus && !autofocused_) {
        autofocused_ = true;
        focusSoon(root_.get());
    }
    decorate();
}

void DropdownM2Control::decorate() {
    const DropdownM2Props& p = props();
    const BuildContext& c = context();
    const theme::Theme& t = *c.theme;
    const bool disabled = control()->disabled();
    root_->setEnabled(!disabled);

    // The shown value: the option's content, else its label in the text style.
    TextStyle style = InputDecorator::inputStyle(*this);
    if (p.textStyle) style = style.mergedWith(*p.textStyle);
    if (p.textSize) style.fontSize = *p.textSize;
    // While focused, focused_color wins over color; otherwise color; then the theme's on-surface;
    // a disabled button overrides all with on-surface at 0.38 alpha.
    if (focused_ && (p.focusedColor || p.color)) style.color = p.focusedColor ? p.focusedColor : p.color;
    else if (p.color) style.color = p.color;
    if (!style.color) style.color = t.scheme(ColorRole::OnSurface);
    if (disabled) style.color = t.scheme(ColorRole::OnSurface).withAlpha(0.38);
    QQuickItem* parent = root_.get();
    if (selected_ >= 0) {
        const ControlPtr& option = options_[size_t(selected_)];
        shown_.readFrom(option);
        if (option->child("content")) shown_.buildTextOrWidget(*this, parent, "content", style);
        else shown_.showText(*this, parent, optionLabel(*option, values_[size_t(selected_)]), style);
    } else {
        shown_.readFrom(nullptr);
        // With nothing selected, a disabled button prefers its disabled_hint child over hint; with
        // neither child the value slot is cleared.
        const char* hint = disabled && control()->child("disabled_hint") ? "disabled_hint" : "hint";
        if (control()->child(hint)) shown_.buildTextOrWidget(*this, parent, hint, style);
        else shown_.clear();
    }
    shown_.setMaxLines(1);

    const Color iconColor = disabled ? p.selectIconDisabledColor.value_or(t.scheme(ColorRole::OnSurface).withAlpha(0.38))
                                     : p.selectIconEnabledColor.value_or(t.scheme(ColorRole::OnSurfaceVariant));
    // Icon size is clamped to 0..1000.
    const double iconSize = std::clamp(p.selectIconSize, 0.0, 1000.0);
    // A nil select_icon shows the built-in drop-down arrow; anything else is built as an icon or a
    // widget.
    if (control()->property("select_icon").isNil()) icon_.showIcon(*this, parent, Value(kArrowDropDownIcon), iconColor, iconSize);
    else icon_.buildIconOrWidget(*this, parent, "select_icon", iconColor, iconSize);

    // The frame: the menu's colour and corners are not the frame's.
    InputDecoration decoration = InputDecoration::of(p);
    decoration.bgcolor.reset();
    decoration.borderRadius.reset();
    InputDecorator::State state;
    state.focused = focused_;
    state.hovered = hovered_ && !disabled;
    state.disabled = disabled;
    // A hint child counts as content, so the frame is empty only with no selection and no hint.
    state.empty = selected_ < 0 && !control()->child("hint");
    decorator_->apply(*this, decoration, state);
    markNeedsLayout();
}

Size DropdownM2Control::layout(const BoxConstraints& constraints) {
    const DropdownM2Props& p = props();
    const EdgeInsets padding = p.padding.value_or(EdgeInsets{});
    const double width = constrainWidth(constraints, kDefaultWidth);
    // Measures the content for a trial width: padding comes off, the icon is sized first, the
    // value gets what remains after the icon and the gap, and the taller of the two plus vertical
    // padding is the input height.
    auto inputHeight = [&](double w) {
        const double room = std::max(0.0, w - padding.left - padding.right);
        const Size icon = icon_.layout(loose(Size{room, kUnbounded}));
        const Size value = shown_.layout(loose(Size{std::max(0.0, room - icon.width - kGap), kUnbounded}));
        return std::max(value.height, icon.height) + padding.top + padding.bottom;
    };
    // The decorator fixes the size and input box; the icon and value are laid out again against
    // the box actually given.
    const Size size = decorator_->layout(width, constraints, inputHeight);
    const QRectF box = decorator_->inputBox();
    const QRectF inner = box.adjusted(padding.left, padding.top, -padding.right, -padding.bottom);
    const Size icon = icon_.layout(loose(Size{inner.width(), kUnbounded}));
    const double room = std::max(0.0, inner.width() - icon.width - kGap);
    const Size value = shown_.layout(loose(Size{room, kUnbounded}));
    // The value at the alignment's place in its room (centre start), the arrow at the end.
    const Alignment align = p.alignment.value_or(Alignment{-1, 0});
    const bool rtl = context().rtl;
    // align.x maps -1..1 onto the free room. Example: room 200, value 80 wide and x 0 put the
    // value 60 from the start; x -1 puts it at the start.
    const double along = (align.x + 1) / 2 * (room - value.width);
    // Right to left, the start is the right edge and the arrow moves to the left edge.
    const double valueX = rtl ? inner.right() - along - value.width : inner.left() + along;
    const double iconX = rtl ? inner.left() : inner.right() - icon.width;
    // align.y places the value vertically the same way; the arrow is always centred.
    shown_.setOffset(Offset{valueX, inner.top() + (align.y + 1) / 2 * (inner.height() - value.height)});
    icon_.setOffset(Offset{iconX, inner.top() + (inner.height() - icon.height) / 2});
    root_->setSize(QSizeF(size.width, size.height));
    return constrain(constraints, size);
}

void DropdownM2Control::open() {
    // Refused while disabled or with no menu rows.
    if (control()->disabled() || menu_->size() == 0) return;
    menu_->open(root_.get(), MenuPopup::Placement::OverSelected, true);
}

void DropdownM2Control::chosen(int index) {
    // index is a menu row, equal to the option index since every option is a row; rows out of
    // range are ignored.
    if (index < 0 || size_t(index) >= values_.size()) return;
    const ControlPtr option = options_[size_t(index)];
    const std::string value = values_[size_t(index)];
    // Written back (and shown) first, so the program reads it in its handler.
    control()->updateProperties(Map{{"value", value}}, true, true);
    control()->triggerEvent("change", Value(value));
    // The option gets its own click after the dropdown's change.
    option->triggerEvent("click");
}

void DropdownM2Control::focusChanged() {
    // The open menu is part of the button: moving into it is no blur.
    const bool focused = root_->hasActiveFocus() || menu_->isOpen();
    // Only a change of the combined state sends anything; a disabled button updates its look but
    // sends neither focus nor blur.
    if (focused == focused_) return;
    focused_ = focused;
    if (!control()->disabled()) control()->triggerEvent(focused ? "focus" : "blur");
    decorate();
}

bool DropdownM2Control::eventFilter(QObject* watched, QEvent* event) {
    if (watched != root_.get()) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: focusChanged(); return false;
        case QEvent::KeyPress:
            // Any of the menu's opening keys opens it and is consumed; other keys pass on.
            if (MenuPopup::opensOnKey(static_cast<QKeyEvent*>(event)->key())) {
                open();
                return true;
            }
            return false;
        default: return false;
    }
}

}  // namespace zuna
