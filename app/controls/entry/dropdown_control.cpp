/*
 * Drives a dropdown field, editable or read-only: a pointer item hosts a text editor and an input
 * decorator frame, and a menu popup lists the options under it. apply reads the option parts,
 * styles the editor, reconciles "text" and "value" with the field, rebuilds the menu entries and
 * redraws the frame, in that order, since showMenu reads the field text that roundTrip may have
 * just set and roundTrip matches against the options readOptions collected. Taps, keys and edits
 * lead into toggle, showMenu, edited and chosen. Focus is tracked across the editor, the root item
 * and the open menu together, so focus and blur fire only when that combined state flips.
 */
#include "dropdown_control.h"

#include <QFontMetricsF>
#include <QCursor>
#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>

#include "controls/core/focus_method.h"
#include "controls/core/method_listener.h"
#include "controls/core/state_resolve.h"
#include "controls/menus/menu_popup.h"
#include "controls/paint/pointer_item.h"
#include "controls/paint/qt_types.h"
#include "controls/text/text_look.h"
#include "zuna_backend.h"
#include "edit_rules.h"
#include "input_decorator.h"
#include "one_line_entry.h"
#include "text_editor.h"
#include "layout/box_constraints.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/state_scalars.h"
#include "utils/theme/component_theme_parse.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// Uses the view's explicit length, so the text needs no terminating null.
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Only non-empty text counts; a missing value, another type or empty text all give nullopt.
std::optional<std::string> textOf(const Control& c, const char* name) {
    const Value& v = c.property(name);
    if (v.isText() && !v.text().empty()) return std::string(v.text());
    return std::nullopt;
}

}  // namespace

DropdownControl::DropdownControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<PointerItem>()) {
    editor_ = std::make_unique<TextEditor>(*context.items, root_.get());
    decorator_ = std::make_unique<InputDecorator>(root_.get());
    // The menu calls back into this element; the destructor resets it before the other members go.
    menu_ = std::make_unique<MenuPopup>(*this);
    menu_->onChosen = [this](int index) { chosen(index); };
    // Closing ends filtering, so a reopened menu lists every option again; decorate flips the
    // arrow back, and focusChanged may now send blur because the open menu no longer counts as
    // focus.
    menu_->onClosed = [this] {
        filtering_ = false;
        decorate();
        focusChanged();
    };
    root_->installEventFilter(this);
    PointerItem::Handlers handlers;
    // A tap focuses what can take input (the editor when editable, else the root item) and then
    // opens or closes the menu.
    handlers.tap = [this] {
        if (props().editable) editor_->focus();
        else root_->forceActiveFocus(Qt::MouseFocusReason);
        toggle();
    };
    handlers.hover = [this](bool inside) {
        hovered_ = inside;
        decorate();
    };
    root_->setHandlers(std::move(handlers));
    editor_->onEdited = [this](const QString& text) { edited(text); };
    editor_->onFocusChanged = [this](bool) { focusChanged(); };
    // A press in the editor only opens the menu; pressing while it is open does not close it.
    editor_->onPressed = [this] {
        if (!menu_->isOpen()) toggle();
    };
    // Keys reach key() first; its result tells the editor whether the press was taken.
    editor_->onKey = [this](QKeyEvent* e) { return key(e); };
    decorator_->onAction = [this] { toggle(); };
    // The program's focus method targets the same item a tap would.
    methods_ = answerFocusMethod(
        this->control(),
        [this] {
            if (props().editable) editor_->focus();
            else root_->forceActiveFocus(Qt::OtherFocusReason);
        },
        "Dropdown");
}

DropdownControl::~DropdownControl() {
    // The filter and the editor's focus callback are detached first, so focus changes while
    // members are torn down do not reach focusChanged.
    root_->removeEventFilter(this);
    editor_->onFocusChanged = nullptr;
    menu_.reset();
}

QQuickItem* DropdownControl::item() const {
    return root_.get();
}

void DropdownControl::apply() {
    readOptions();
    showEditor();
    roundTrip();
    showMenu();
    decorate();
}

// Options with a key or a text become entries: the value is the key, else
// the text; the label the text, else the key.
void DropdownControl::readOptions() {
    options_.clear();
    const bool disabled = control()->disabled();
    for (const ControlPtr& c : props().options) {
        // Marked so that changes to an option's own properties reach this element.
        c->setNotifyParent(true);
        const auto key = textOf(*c, "key");
        const auto text = textOf(*c, "text");
        // Such options are left out, so positions in options_ can differ from those in the
        // program's list.
        if (!key && !text) continue;
        // An entry is enabled only if neither the dropdown nor the option is disabled.
        options_.push_back(Option{c, key ? *key : *text, qText(text ? *text : *key), !disabled && !c->disabled()});
    }
}

void DropdownControl::roundTrip() {
    const DropdownProps& p = props();
    EditRules rules;
    rules.filter = parseInputFilter(p.inputFilter);
    rules.capitalization = p.capitalization.value_or(TextCapitalization::None);
    editor_->setRules(std::move(rules));
    // The field starts with "text", else "value"; later a program's text
    // replaces the field's when it changes.
    if (!appliedText_ || (p.text && p.text != appliedText_)) {
        const std::string first = p.text ? *p.text : p.value.value_or("");
        if (editor_->text() != qText(first)) editor_->setText(qText(first));
        appliedText_ = p.text ? p.text : std::optional<std::string>(first);
    }
    // A changed value shows the matching option's label; no match, or a nil value, empties the
    // field. writeField also updates appliedText_, so the next pass does not see a program text
    // change.
    if (p.value != appliedValue_) {
        const auto found = std::find_if(options_.begin(), options_.end(),
                                        [&](const Option& o) { return p.value && o.value == *p.value; });
        if (found != options_.end()) {
            if (editor_->text() != found->label) writeField(found->label);
        } else if (!editor_->text().isEmpty()) {
            writeField(QString());
        }
        appliedValue_ = p.value;
    }
    // autofocused_ makes autofocus happen once per element, not on every apply.
    if (p.autofocus && !autofocused_) {
        autofocused_ = true;
        focusSoon(p.editable ? editor_->editor() : root_.get());
    }
}

// Text the client itself puts in the field: kept in "text" locally, no event.
void DropdownControl::writeField(const QString& text) {
    editor_->setText(text);
    const std::string value = text.toStdString();
    appliedText_ = value;
    control()->updateProperties(Map{{"text", value}}, false, false);
}

void DropdownControl::showEditor() {
    const DropdownProps& p = props();
    const BuildContext& c = context();
    const theme::Theme& t = *c.theme;
    const bool disabled = control()->disabled();
    TextStyle style = InputDecorator::inputStyle(*this);
    if (p.textStyle) style = style.mergedWith(*p.textStyle);
    if (p.textSize) style.fontSize = *p.textSize;
    // Colour precedence: the program's color, then the style's, then the theme's on-surface; a
    // disabled field overrides all with on-surface at 0.38 alpha.
    style.color = p.color.value_or(style.color.value_or(t.scheme(ColorRole::OnSurface)));
    if (disabled) style.color = t.scheme(ColorRole::OnSurface).withAlpha(0.38);
    TextEditor::Look look = one_line_entry::look(style, c, !disabled);
    look.horizontalAlignment = qtTextAlignment(p.textAlign, c.rtl);
    // A read-only field takes no focus, selection or cursor in the editor, so focus goes to the
    // root item instead.
    look.readOnly = !p.editable;
    look.focusable = p.editable;
    look.selectByMouse = p.editable;
    look.showCursor = p.editable;
    // Pointers on a field that cannot be typed into open the menu instead.
    look.ignorePointers = !p.editable;
    editor_->setLook(look);
    // The root stops Tab only for a read-only, enabled field; an editable field is reached through
    // its editor.
    root_->setActiveFocusOnTab(!p.editable && !disabled);
    root_->setCursor(QCursor(p.editable ? Qt::IBeamCursor : Qt::PointingHandCursor));
    root_->setEnabled(!disabled);
}

void DropdownControl::showMenu() {
    const DropdownProps& p = props();
    const BuildContext& c = context();
    // Typing into an editable field lists only the options it matches.
    shown_.clear();
    const QString typed = editor_->text();
    for (size_t i = 0; i < options_.size(); ++i) {
        // Filtering needs all three: editable, enableFilter, and typing since the menu opened;
        // otherwise every option is listed. Matching is a case-insensitive substring test on the
        // label, so "ap" keeps both "Apple" and "Grape".
        if (p.editable && p.enableFilter && filtering_ && !options_[i].label.contains(typed, Qt::CaseInsensitive))
            continue;
        shown_.push_back(int(i));
    }
    std::vector<MenuEntry> entries;
    int selected = -1;
    for (int i : shown_) {
        const Option& o = options_[size_t(i)];
        // selected counts rows of the filtered list, not options; if the current value is filtered
        // out it stays -1.
        if (p.value && o.value == *p.value) selected = int(entries.size());
        entries.push_back(MenuEntry{o.control, o.label, o.enabled, std::nullopt});
    }
    std::optional<theme::MenuStyle> style;
    // Only a map is parsed as a menu style; anything else keeps the theme's menu.
    if (p.menuStyle.isMap()) {
        const auto& options = c.session->options();
        const AssetLocation assets{options.pageUri.toStdString(), options.assetsDir.toStdString()};
        try {
            style = theme::parseMenuStyle(p.menuStyle, theme::RecordContext{c.theme, assets});
        } catch (const std::exception&) {
            // A record that does not parse leaves the theme's menu.
        }
    }
    MenuLook look = materialMenuLook(c, style);
    // Background and elevation are state-dependent values resolved for the empty state set;
    // elevation, width and height are clamped to at least zero.
    if (auto bg = resolveFor(parseWidgetStateColor(p.bgcolor, c.theme.get()), {})) look.surface.color = *bg;
    if (auto e = resolveFor(parseWidgetStateDouble(p.elevation), {})) look.surface.elevation = std::max(0.0, *e);
    if (p.menuWidth) look.width = std::max(0.0, *p.menuWidth);
    if (p.menuHeight) look.maxHeight = std::max(0.0, *p.menuHeight);
    menu_->setLook(std::move(look));
    menu_->setEntries(std::move(entries), selected);
    // A disabled dropdown closes an open menu on each apply.
    if (control()->disabled()) menu_->close();
    // Searching highlights the first option whose label starts with the
    // typed text, else the first that contains it.
    if (p.editable && p.enableSearch && filtering_ && !typed.isEmpty() && menu_->isOpen()) {
        int found = -1;
        for (size_t k = 0; k < shown_.size() && found < 0; ++k)
            if (options_[size_t(shown_[k])].label.startsWith(typed, Qt::CaseInsensitive)) found = int(k);
        for (size_t k = 0; k < shown_.size() && found < 0; ++k)
            if (options_[size_t(shown_[k])].label.contains(typed, Qt::CaseInsensitive)) found = int(k);
        // found is a row of the shown list, -1 when no label contains the text. Example: typed
        // "ap" over shown "Grape", "Apple" highlights "Apple" (row 1) by prefix before the
        // substring pass could pick "Grape".
        menu_->highlight(found);
    }
}

void DropdownControl::decorate() {
    const DropdownProps& p = props();
    const bool disabled = control()->disabled();
    const bool open = menu_->isOpen();
    InputDecoration d;
    d.border = p.border;
    d.borderColor = p.borderColor;
    d.borderWidth = p.borderWidth;
    d.borderRadius = p.borderRadius;
    d.focusedBorderColor = p.focusedBorderColor;
    d.focusedBorderWidth = p.focusedBorderWidth;
    d.filled = p.filled;
    d.fillColor = p.fillColor;
    d.dense = p.dense;
    d.contentPadding = p.contentPadding;
    d.labelStyle = p.labelStyle;
    d.hintText = p.hintText;
    d.hintStyle = p.hintStyle;
    d.helperStyle = p.helperStyle;
    d.errorStyle = p.errorStyle;
    // Without icons of the program's, the frame's own arrow points the way the menu goes.
    decorator_->setNames(InputDecorator::Names{"helper_text", "error_text", "leading_icon",
                                               open ? "selected_trailing_icon" : "trailing_icon"});
    InputDecorator::State state;
    state.focused = focused_;
    state.hovered = hovered_ && !disabled;
    state.disabled = disabled;
    // Emptiness and length come from the editor's current text, so decorate has to run after any
    // edit or writeField for the frame to match.
    state.empty = editor_->text().isEmpty();
    state.length = editor_->text().size();
    state.action = open ? InputDecorator::State::Action::Collapse : InputDecorator::State::Action::Expand;
    decorator_->apply(*this, d, state);
    markNeedsLayout();
}

Size DropdownControl::layout(const BoxConstraints& constraints) {
    return one_line_entry::layout(constraints, *decorator_, *editor_, *root_);
}

std::optional<double> DropdownControl::baseline() const {
    // The decorator's offset for the input plus the ascent of the editor's current font.
    return decorator_->baseline() + QFontMetricsF(editor_->editor()->property("font").value<QFont>()).ascent();
}

// Closing needs no checks; opening is refused while disabled and rebuilds the entries first so the
// list matches the current text and options.
void DropdownControl::toggle() {
    if (menu_->isOpen()) {
        menu_->close();
        return;
    }
    if (control()->disabled()) return;
    showMenu();
    // A field being typed into keeps the focus and hands the menu its keys.
    menu_->open(root_.get(), MenuPopup::Placement::Below, !props().editable);
    decorate();
    // Run after opening, because the open menu itself counts as focus.
    focusChanged();
}

void DropdownControl::chosen(int index) {
    // index is a row of the shown, possibly filtered list and is mapped back through shown_; rows
    // out of range are ignored.
    if (index < 0 || size_t(index) >= shown_.size()) return;
    const std::string value = options_[size_t(shown_[size_t(index)])].value;
    // Written back (and shown in the field) first, so the program reads it in its handler.
    control()->updateProperties(Map{{"value", value}}, true, true);
    control()->triggerEvent("select", Value(value));
}

void DropdownControl::edited(const QString& text) {
    const std::string value = text.toStdString();
    // Only a real change writes back and sends text_change; the rest still runs for any edit.
    if (value != appliedText_) {
        appliedText_ = value;
        control()->updateProperties(Map{{"text", value}}, true, false);
        control()->triggerEvent("text_change", Value(value));
    }
    // Any edit turns filtering on and opens the menu, or refreshes the open one so the list
    // follows the text.
    filtering_ = true;
    if (!menu_->isOpen()) toggle();
    else showMenu();
    decorate();
}

bool DropdownControl::key(QKeyEvent* e) {
    // While open, the menu handles every key. Closed, Up or Down opens it and is then handed to
    // the menu, and the press is consumed.
    if (menu_->isOpen()) return menu_->handleKey(e);
    if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) {
        toggle();
        menu_->handleKey(e);
        return true;
    }
    return false;
}

void DropdownControl::focusChanged() {
    // The open menu is part of the field: moving into it is no blur.
    const bool focused = editor_->hasFocus() || root_->hasActiveFocus() || menu_->isOpen();
    // Only a change of the combined state sends anything; a disabled control updates its look but
    // sends neither focus nor blur.
    if (focused == focused_) return;
    focused_ = focused;
    if (!control()->disabled()) control()->triggerEvent(focused ? "focus" : "blur");
    decorate();
}

bool DropdownControl::eventFilter(QObject* watched, QEvent* event) {
    // Only the root's own events are examined; focus events are observed and passed on, never
    // consumed.
    if (watched != root_.get()) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: focusChanged(); return false;
        case QEvent::KeyPress:
            // A read-only field opens on the menu's opening keys and consumes them; an editable
            // field leaves keys to its editor.
            if (!props().editable && MenuPopup::opensOnKey(static_cast<QKeyEvent*>(event)->key())) {
                toggle();
                return true;
            }
            return false;
        default: return false;
    }
}

}  // namespace zuna
