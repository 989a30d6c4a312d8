/*
 * Implements a declared text field, in a Material or Cupertino look, by joining a TextEditor
 * holding the text with an InputDecorator drawing the frame, hint, counter and action button
 * around it, all under one PointerItem root. apply runs three steps in order: showEditor turns
 * props and theme into the editor's look, roundTrip pushes rules, value, selection and focus
 * requests, and decorate rebuilds the frame state and asks for layout. User actions return through
 * the editor's callbacks: edits and selection moves are written into the control's properties
 * before their events fire, and appliedValue_ remembers the last value so a prop echoing the
 * user's text is not written back. While focused with a tap_outside handler, the window's presses
 * are watched.
 */
#include "text_field_control.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "controls/core/common_props.h"
#include "controls/core/focus_method.h"
#include "controls/core/method_listener.h"
#include "controls/paint/pointer_item.h"
#include "controls/paint/qt_types.h"
#include "controls/text/text_look.h"
#include "edit_rules.h"
#include "input_decorator.h"
#include "layout/box_constraints.h"
#include "text_editor.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kDefaultWidth = 300;
constexpr int kUnlimitedLines = 100000;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// Whether an iOS-style overlay shows: "editing" while there is text,
// "notEditing" while there is none.
bool overlayShown(std::optional<OverlayVisibilityMode> mode, OverlayVisibilityMode fallback, bool empty) {
    switch (mode.value_or(fallback)) {
        case OverlayVisibilityMode::Never: return false;
        case OverlayVisibilityMode::Editing: return !empty;
        case OverlayVisibilityMode::NotEditing: return empty;
        case OverlayVisibilityMode::Always: return true;
    }
    // Reached only by a value outside the four modes, which shows the overlay.
    return true;
}

}  // namespace

TextFieldControl::TextFieldControl(ControlPtr control, const BuildContext& context, Look look)
    : DeclaredElement(std::move(control), context), look_(look), root_(std::make_unique<PointerItem>()) {
    editor_ = std::make_unique<TextEditor>(*context.items, root_.get());
    decorator_ = std::make_unique<InputDecorator>(root_.get());
    decorator_->setStyle(look == Look::Cupertino ? InputDecorator::Style::Cupertino
                                                 : InputDecorator::Style::Material);
    PointerItem::Handlers handlers;
    // A press on the root also reports "click".
    handlers.tap = [this] {
        // A press on the frame around the text focuses the text.
        editor_->focus();
        this->control()->triggerEvent("click");
    };
    handlers.hover = [this](bool inside) {
        hovered_ = inside;
        restyle();
    };
    root_->setHandlers(std::move(handlers));
    editor_->onEdited = [this](const QString& text) { edited(text); };
    editor_->onSelectionMoved = [this] { selectionMoved(); };
    editor_->onFocusChanged = [this](bool focused) { focusChanged(focused); };
    editor_->onSubmit = [this] { submit(); };
    editor_->onPressed = [this] { this->control()->triggerEvent("click"); };
    decorator_->onAction = [this] { action(); };
    // The control's focus method focuses the editor.
    methods_ = answerFocusMethod(this->control(), [this] { editor_->focus(); }, "TextField");
}

// Removes the window filter and drops the focus callback, so no focus change during teardown calls
// focusChanged.
TextFieldControl::~TextFieldControl() {
    watchOutside(false);
    editor_->onFocusChanged = nullptr;
}

QQuickItem* TextFieldControl::item() const {
    return root_.get();
}

bool TextFieldControl::multiline() const {
    const TextFieldProps& p = props();
    // Shift+Enter submission also needs several lines; a password always keeps one.
    return (p.multiline || p.shiftEnter) && !p.password;
}

void TextFieldControl::apply() {
    // The editor's kind (one line or several) and rules before its text,
    // the frame after it.
    showEditor();
    roundTrip();
    decorate();
}

void TextFieldControl::restyle() {
    showEditor();
    decorate();
}

// The program's value, selection and focus requests.
void TextFieldControl::roundTrip() {
    const TextFieldProps& p = props();
    // The rules are rebuilt from props on every apply.
    EditRules rules;
    rules.filter = parseInputFilter(p.inputFilter);
    rules.capitalization = p.capitalization.value_or(TextCapitalization::None);
    rules.maxLength = p.maxLength;
    editor_->setRules(std::move(rules));
    // edited() sets appliedValue_ too, so a value echoing the user's text leaves the editor and
    // caret alone; any other value replaces the text with the caret at the end.
    if (p.value != appliedValue_) {
        editor_->setText(qText(p.value));
        appliedValue_ = p.value;
    }
    // Applied only when it differs from the editor's selection, and remembered so selectionMoved
    // does not report it back.
    if (auto selection = parseTextSelection(p.selection, editor_->text().size())) {
        const auto [base, extent] = editor_->selection();
        if (selection->baseOffset != base || selection->extentOffset != extent) {
            editor_->select(int(selection->baseOffset), int(selection->extentOffset));
            reportedSelection_ = *selection;
        }
    }
    // focus and blur are requests by value: only a change to a non-nil value acts, so repeating
    // one does nothing.
    if (!(p.focus == lastFocus_)) {
        lastFocus_ = p.focus;
        if (!p.focus.isNil()) editor_->focus();
    }
    if (!(p.blur == lastBlur_)) {
        lastBlur_ = p.blur;
        if (!p.blur.isNil()) editor_->blur();
    }
    // Autofocus acts once per control, through focusSoon.
    if (p.autofocus && !autofocused_) {
        autofocused_ = true;
        focusSoon(editor_->editor());
    }
}

void TextFieldControl::showEditor() {
    const TextFieldProps& p = props();
    const BuildContext& c = context();
    const bool disabled = control()->disabled();
    const bool focused = editor_->hasFocus();
    const theme::Theme* t = c.theme.get();
    auto role = [t](ColorRole r, uint32_t fallback) { return t ? t->scheme(r) : Color::fromArgb(fallback); };

    // Precedence: the input style, Cupertino's size 17, the props' textStyle, textSize, then
    // focusedColor or color; disabled overrides the colour with the on-surface role at 38% alpha.
    // Without a theme each role falls back to a fixed colour.
    TextStyle style = InputDecorator::inputStyle(*this);
    if (look_ == Look::Cupertino) style.fontSize = 17;
    if (p.textStyle) style = style.mergedWith(*p.textStyle);
    if (p.textSize) style.fontSize = *p.textSize;
    if (focused && p.focusedColor) style.color = p.focusedColor;
    else if (p.color) style.color = p.color;
    if (disabled) style.color = role(ColorRole::OnSurface, 0xff1d1b20).withAlpha(0.38);
    const TextBox::Look text = textLook(style, c);

    TextEditor::Look look;
    look.multiline = multiline();
    look.font = text.font;
    // Set only when both are known: height 1.5 at size 16 gives 24.
    if (style.height && style.fontSize) look.lineHeight = *style.height * *style.fontSize;
    look.color = text.color;
    const Color primary = role(ColorRole::Primary, 0xff6750a4);
    look.selectionColor = toQColor(p.selectionColor.value_or(primary.withAlpha(0.4)));
    look.selectedTextColor = text.color;
    look.horizontalAlignment = qtTextAlignment(p.textAlign, c.rtl);
    // A password shows obscured unless the action button revealed it.
    look.password = p.password && !revealed_;
    if (!p.obscuringCharacter.empty()) look.obscuringCharacter = qText(p.obscuringCharacter);
    look.readOnly = p.readOnly;
    look.selectByMouse = p.enableInteractiveSelection;
    look.focusable = p.canRequestFocus;
    look.enabled = !disabled;
    look.ignorePointers = p.ignorePointers;
    look.enterSubmits = p.shiftEnter;
    look.ignoreUpDown = p.ignoreUpDownKeys;
    look.maxLength = p.maxLength;
    look.showCursor = p.showCursor;
    // A non-nil "error" property switches the caret to the error colour.
    const bool error = !control()->property("error").isNil();
    const Color caret = error ? p.cursorErrorColor.value_or(role(ColorRole::Error, 0xffb3261e))
                              : p.cursorColor.value_or(primary);
    look.cursorColor = toQColor(caret);
    // Non-finite widths fall back to 2, others are clamped to 0–100; a non-finite height leaves
    // the cursor rectangle's height, and a missing, non-finite or negative radius becomes 0.
    look.cursorWidth = std::isfinite(p.cursorWidth) ? std::clamp(p.cursorWidth, 0.0, 100.0) : 2.0;
    if (p.cursorHeight && std::isfinite(*p.cursorHeight)) look.cursorHeight = std::clamp(*p.cursorHeight, 0.0, 1000.0);
    look.cursorRadius = p.cursorRadius && std::isfinite(*p.cursorRadius) ? std::max(0.0, *p.cursorRadius) : 0;
    editor_->setLook(look);
}

void TextFieldControl::decorate() {
    const TextFieldProps& p = props();
    const bool disabled = control()->disabled();
    const bool focused = editor_->hasFocus();
    const auto mouseCursor = parseMouseCursor(p.mouseCursor);
    // The I-beam unless the props name another cursor.
    root_->setCursor(mouseCursor ? toQtCursor(*mouseCursor) : Qt::IBeamCursor);
    root_->setEnabled(!disabled);

    InputDecoration decoration = InputDecoration::of(p);
    const QString value = editor_->text();
    InputDecorator::State state;
    state.focused = focused;
    state.hovered = hovered_ && !disabled;
    state.disabled = disabled;
    state.empty = value.isEmpty();
    state.multiline = multiline();
    state.length = value.size();
    state.maxLength = p.maxLength;
    state.textVerticalAlign = p.textVerticalAlign;
    // The reveal/conceal toggle only for passwords that allow it.
    if (p.password && p.canRevealPassword)
        state.action = revealed_ ? InputDecorator::State::Action::Conceal : InputDecorator::State::Action::Reveal;
    if (look_ == Look::Cupertino) {
        decoration.hintText = p.placeholderText;
        decoration.hintStyle = p.placeholderStyle;
        // Prefix and suffix show by default; the clear button shows by default never.
        state.showPrefix = overlayShown(p.prefixVisibilityMode, OverlayVisibilityMode::Always, state.empty);
        state.showSuffix = overlayShown(p.suffixVisibilityMode, OverlayVisibilityMode::Always, state.empty);
        // The clear button needs no reveal action, an editable field, its mode allowing it and
        // some text.
        if (state.action == InputDecorator::State::Action::None && !p.readOnly &&
            overlayShown(p.clearButtonVisibilityMode, OverlayVisibilityMode::Never, state.empty) && !state.empty)
            state.action = InputDecorator::State::Action::Clear;
    }
    decorator_->apply(*this, decoration, state);
    // A new frame may change the field's size.
    markNeedsLayout();
}

double TextFieldControl::inputHeight(double width) const {
    const TextFieldProps& p = props();
    // One line, or no width to wrap at, gives a single line's height.
    if (width <= 0 || !multiline()) return editor_->linesHeight(1);
    const int minLines = int(std::clamp<int64_t>(p.minLines, 1, kUnlimitedLines));
    const double content = editor_->contentHeight(width);
    // fitParentSize takes the wrapped content height unclamped.
    if (p.fitParentSize) return content;
    double most = std::numeric_limits<double>::infinity();
    // maxLines is clamped not below minLines. With spacing 20, minLines 2 and maxLines 4, content
    // of 130 gives 80 and content of 30 gives 40.
    if (p.maxLines) most = editor_->linesHeight(int(std::clamp<int64_t>(*p.maxLines, minLines, kUnlimitedLines)));
    return std::clamp(content, editor_->linesHeight(minLines), std::max(most, editor_->linesHeight(minLines)));
}

Size TextFieldControl::layout(const BoxConstraints& constraints) {
    const TextFieldProps& p = props();
    // Expanded means an expand factor of at least 1.
    const bool expanded = readExpand(*control()).value_or(0) >= 1;
    BoxConstraints c = constraints;
    double width;
    // Expanded or parent-fitting fields take the whole finite maximum width; others take the
    // default 300 within the constraints.
    if (expanded || p.fitParentSize) {
        width = std::isfinite(c.maxWidth) ? c.maxWidth : constrainWidth(c, kDefaultWidth);
    } else {
        width = constrainWidth(c, kDefaultWidth);
    }
    // A parent-fitting field fills a bounded height.
    if (p.fitParentSize && std::isfinite(c.maxHeight)) c.minHeight = c.maxHeight;
    // The decorator sizes the frame, asking inputHeight for the text area's height at the width it
    // leaves.
    const Size size = decorator_->layout(width, c, [this](double w) { return inputHeight(w); });
    editor_->place(decorator_->inputBox());
    root_->setSize(QSizeF(size.width, size.height));
    // Constrained by the original constraints, not the adjusted ones.
    return constrain(constraints, size);
}

std::optional<double> TextFieldControl::baseline() const {
    // The frame's baseline plus the editor font's ascent.
    return decorator_->baseline() + QFontMetricsF(editor_->editor()->property("font").value<QFont>()).ascent();
}

void TextFieldControl::edited(const QString& text) {
    // Read before appliedValue_ is overwritten, to tell when the text becomes or stops being
    // empty.
    const bool wasEmpty = appliedValue_.value_or("").empty();
    const std::string value = text.toStdString();
    appliedValue_ = value;
    // Stored and reported first, so the program reads the new text in its handler.
    control()->updateProperties(Map{{"value", value}}, true, false);
    control()->triggerEvent("change", Value(value));
    // Most keys change nothing around the text: the frame is redrawn only
    // when what it shows depends on the text.
    const TextFieldProps& p = props();
    const bool frameFollows = wasEmpty != value.empty() || p.maxLength || control()->property("counter").isText() ||
                              look_ == Look::Cupertino;
    // Otherwise a multi-line field may still change height as lines wrap, so only layout is
    // redone.
    if (frameFollows) decorate();
    else if (multiline()) markNeedsLayout();
}

void TextFieldControl::selectionMoved() {
    // Nothing is stored or reported without a handler.
    if (!control()->hasEventHandler("selection_change")) return;
    const auto [base, extent] = editor_->selection();
    const TextSelection selection{base, extent};
    if (reportedSelection_ == selection) return;
    reportedSelection_ = selection;
    const Value map(textSelectionToMap(selection));
    control()->updateProperties(Map{{"selection", map}}, true, false);
    const QString text = editor_->text();
    // Base 5 and extent 2 in "hello world" give mid(2, 3), "llo".
    const QString selected = text.mid(std::min(base, extent), std::abs(extent - base));
    control()->triggerEvent("selection_change",
                            Value(Map{{"selected_text", selected.toStdString()}, {"selection", map}}));
}

void TextFieldControl::focusChanged(bool focused) {
    // The window is watched only while focused and a tap_outside handler exists.
    watchOutside(focused && control()->hasEventHandler("tap_outside"));
    if (!control()->disabled()) control()->triggerEvent(focused ? "focus" : "blur");
    // The focused colour and frame depend on focus.
    restyle();
}

void TextFieldControl::submit() {
    // Shift+Enter fields submit with no text; others send the current text.
    if (props().shiftEnter) control()->triggerEvent("submit");
    else control()->triggerEvent("submit", Value(editor_->text().toStdString()));
}

// Passwords toggle reveal; otherwise the button is the Cupertino clear button.
void TextFieldControl::action() {
    if (props().password) {
        revealed_ = !revealed_;
        restyle();
        return;
    }
    // The iOS box's clear button: an edit like any other.
    editor_->setText(QString());
    edited(QString());
}

// Presses anywhere in the window while focused: those outside the field
// are "tap_outside".
void TextFieldControl::watchOutside(bool on) {
    // Off gives no window; moving to a new window moves the filter, and the same window changes
    // nothing.
    QQuickWindow* window = on ? root_->window() : nullptr;
    if (window == watched_) return;
    if (watched_) watched_->removeEventFilter(this);
    watched_ = window;
    if (window) window->installEventFilter(this);
}

bool TextFieldControl::eventFilter(QObject* watched, QEvent* event) {
    // Presses are mapped into the root's coordinates; returning false still delivers them.
    if (watched == watched_ && event->type() == QEvent::MouseButtonPress) {
        const QPointF at = root_->mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition());
        if (!root_->contains(at)) control()->triggerEvent("tap_outside");
    }
    return false;
}

}  // namespace zuna
