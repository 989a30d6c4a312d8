/*
 * AutoComplete: a one-line text editor under an input decorator, with a menu popup under it
 * listing the suggestions whose key contains the typed text. An edit updates "value", fires
 * "change", and rebuilds the list. Choosing an entry writes its value into the field, sets "value"
 * and "_selected_index", and fires "select". appliedValue_ holds the value both sides last agreed
 * on, so apply does not reset the field to its own echo and an edit with unchanged text fires
 * nothing. Hover and focus only change the decoration.
 */
#include "auto_complete_control.h"

#include <QCursor>
#include <QKeyEvent>
#include <QQuickItem>

#include "controls/menus/menu_popup.h"
#include "controls/paint/pointer_item.h"
#include "input_decorator.h"
#include "one_line_entry.h"
#include "text_editor.h"
#include "layout/box_constraints.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// Gives the named field's text, or an empty string when the field is absent or not text.
std::string textField(const Map& record, const char* name) {
    const Value* v = record.find(name);
    return v && v->isText() ? std::string(v->text()) : std::string();
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

std::vector<AutoCompleteControl::Suggestion> AutoCompleteControl::suggestionsOf(const Value& list) {
    std::vector<Suggestion> out;
    if (!list.isList()) return out;
    const List& items = list.list();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].isMap()) continue;
        std::string key = textField(items[i].map(), "key");
        std::string value = textField(items[i].map(), "value");
        // Entries with neither key nor value are skipped. A missing one takes the other's text, so
        // a map with only value "x" gives key and value "x". The stored index is the position in
        // the full list, skipped entries included.
        if (key.empty() && value.empty()) continue;
        if (key.empty()) key = value;
        if (value.empty()) value = key;
        out.push_back(Suggestion{i, std::move(key), std::move(value)});
    }
    return out;
}

std::vector<AutoCompleteControl::Suggestion> AutoCompleteControl::matching(const std::vector<Suggestion>& all,
                                                                          const QString& typed) {
    std::vector<Suggestion> out;
    // Nothing typed lists nothing. Matching is a case-insensitive substring test on the key, so
    // "ap" matches "Grape".
    if (typed.isEmpty()) return out;
    for (const Suggestion& s : all)
        if (qText(s.key).contains(typed, Qt::CaseInsensitive)) out.push_back(s);
    return out;
}

AutoCompleteControl::AutoCompleteControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<PointerItem>()) {
    editor_ = std::make_unique<TextEditor>(*context.items, root_.get());
    decorator_ = std::make_unique<InputDecorator>(root_.get());
    menu_ = std::make_unique<MenuPopup>(*this);
    menu_->onChosen = [this](int index) { chosen(index); };
    PointerItem::Handlers handlers;
    handlers.tap = [this] { editor_->focus(); };
    handlers.hover = [this](bool inside) {
        hovered_ = inside;
        decorate();
    };
    root_->setHandlers(std::move(handlers));
    root_->setCursor(QCursor(Qt::IBeamCursor));
    editor_->onEdited = [this](const QString& text) { edited(text); };
    editor_->onFocusChanged = [this](bool focused) {
        focused_ = focused;
        if (!focused) menu_->close();
        decorate();
    };
    // The list under the field takes its arrows, Enter and Escape.
    editor_->onKey = [this](QKeyEvent* key) { return menu_->handleKey(key); };
}

AutoCompleteControl::~AutoCompleteControl() {
    // Cleared first, so a focus change during destruction cannot call back into menu_ or decorate.
    // The menu is then destroyed before the other members.
    editor_->onFocusChanged = nullptr;
    menu_.reset();
}

QQuickItem* AutoCompleteControl::item() const {
    return root_.get();
}

void AutoCompleteControl::apply() {
    const AutoCompleteProps& p = props();
    all_ = suggestionsOf(p.suggestions);
    const BuildContext& c = context();
    const theme::Theme& t = *c.theme;
    const bool disabled = control()->disabled();
    TextStyle style = InputDecorator::inputStyle(*this);
    style.color = style.color.value_or(t.scheme(ColorRole::OnSurface));
    // Disabled text always uses OnSurface at 38% alpha, whatever colour the style gave.
    if (disabled) style.color = t.scheme(ColorRole::OnSurface).withAlpha(0.38);
    editor_->setLook(one_line_entry::look(style, c, !disabled));
    root_->setEnabled(!disabled);
    // A program's value goes into the field with the caret at its end, and
    // is no edit.
    if (p.value != appliedValue_) {
        // Skipped when the field already shows the text, as when a value this control reported
        // comes back from the program.
        if (editor_->text() != qText(p.value)) editor_->setText(qText(p.value));
        appliedValue_ = p.value;
    }
    MenuLook menu = materialMenuLook(c, std::nullopt);
    menu.maxHeight = std::max(0.0, p.suggestionsMaxHeight);
    menu_->setLook(std::move(menu));
    if (disabled) menu_->close();
    else if (menu_->isOpen()) offer();
    decorate();
}

void AutoCompleteControl::decorate() {
    const bool disabled = control()->disabled();
    InputDecorator::State state;
    state.focused = focused_;
    state.hovered = hovered_ && !disabled;
    state.disabled = disabled;
    state.empty = editor_->text().isEmpty();
    decorator_->apply(*this, InputDecoration{}, state);
    // A change of state may change the decorator's size, so every call asks for a new layout.
    markNeedsLayout();
}

// Lists what matches the field's text under it, the first highlighted.
void AutoCompleteControl::offer() {
    offered_ = matching(all_, editor_->text());
    if (offered_.empty()) {
        menu_->close();
        return;
    }
    std::vector<MenuEntry> entries;
    // Entries show the value text, although matching was done on the key.
    for (const Suggestion& s : offered_) entries.push_back(MenuEntry{nullptr, qText(s.value), true, std::nullopt});
    menu_->setEntries(std::move(entries));
    // A list that is already open is kept open and only gets new entries.
    if (!menu_->isOpen()) menu_->open(root_.get(), MenuPopup::Placement::Below, false);
    menu_->highlight(0);
}

void AutoCompleteControl::edited(const QString& text) {
    const std::string value = text.toStdString();
    // Text equal to the last applied value fires nothing, but the list is still refreshed.
    if (value != appliedValue_) {
        appliedValue_ = value;
        control()->updateProperties(Map{{"value", value}}, true, false);
        control()->triggerEvent("change", Value(value));
    }
    offer();
    decorate();
}

void AutoCompleteControl::chosen(int index) {
    // An index outside the last offered list is ignored.
    if (index < 0 || size_t(index) >= offered_.size()) return;
    const Suggestion s = offered_[size_t(index)];
    // The field shows the choice, and "value" says what the field shows.
    editor_->setText(qText(s.value));
    // Recording the value here means the next apply finds p.value unchanged and leaves the field
    // alone.
    appliedValue_ = s.value;
    // Both "_selected_index" and the event carry the suggestion's position in the program's full
    // list, not its position in the offered list.
    control()->updateProperties(Map{{"value", s.value}, {"_selected_index", int64_t(s.index)}}, true, false);
    control()->triggerEvent(
        "select", Value(Map{{"index", int64_t(s.index)},
                            {"selection", Value(Map{{"key", s.key}, {"value", s.value}})}}));
    decorate();
}

Size AutoCompleteControl::layout(const BoxConstraints& constraints) {
    // Sizing is shared with the other one-line entries: the decorator, the editor and the root
    // item are laid out together.
    return one_line_entry::layout(constraints, *decorator_, *editor_, *root_);
}

}  // namespace zuna
