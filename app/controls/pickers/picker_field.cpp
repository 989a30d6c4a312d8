/*
 * Builds a one-line text field for a picker from a root item that holds an InputDecorator frame
 * and a TextEditor. The nested Owner element wraps a private "TextField" control whose "label",
 * "hint_text" and "error" properties are what the decorator reads. Every change of texts, error,
 * text or focus calls decorate, which rebuilds the decoration state from the editor and hands it
 * to the decorator. place positions the root and lays the field out at a fixed width through
 * one_line_entry. root_ is declared first, so it exists when owner_, decorator_ and editor_ take
 * it as their parent.
 */
#include "picker_field.h"

#include <QQuickItem>

#include "controls/core/element.h"
#include "controls/entry/input_decorator.h"
#include "controls/entry/one_line_entry.h"
#include "controls/entry/text_editor.h"
#include "layout/box_constraints.h"

namespace zuna {

// What the frame reads its texts from: an element over the field's own control.
class PickerField::Owner final : public Element {
public:
    // The element's control has no session, so update does nothing; the texts are written straight
    // onto the control by setTexts and setError.
    Owner(const BuildContext& context, QQuickItem* root)
        : Element(std::make_shared<Control>(0, "TextField", nullptr, nullptr), context),
          root_(root) {}
    QQuickItem* item() const override { return root_; }
    void update() override {}
    // The frame needs an element to read from, not to lay out, so this answers the smallest size
    // allowed.
    Size layout(const BoxConstraints& constraints) override { return smallest(constraints); }

private:
    QQuickItem* root_;
};

PickerField::PickerField(const BuildContext& context, QQuickItem* parent)
    : root_(std::make_unique<QQuickItem>(parent)),
      owner_(std::make_unique<Owner>(context, root_.get())),
      decorator_(std::make_unique<InputDecorator>(root_.get())),
      editor_(std::make_unique<TextEditor>(*context.items, root_.get())) {
    // The context is set before the callbacks and the first decorate, so the editor already has
    // its one-line look when the frame is first drawn.
    setContext(context);
    editor_->onEdited = [this](const QString&) {
        decorate();
        if (onEdited) onEdited();
    };
    editor_->onSubmit = [this] {
        if (onSubmit) onSubmit();
    };
    editor_->onFocusChanged = [this](bool) { decorate(); };
    decorate();
}

// The focus callback is cleared first, so a focus change while the editor is torn down cannot call
// decorate on a field that is being destroyed.
PickerField::~PickerField() {
    editor_->onFocusChanged = nullptr;
}

void PickerField::setContext(const BuildContext& context) {
    owner_->setContext(context);
    editor_->setLook(one_line_entry::look(InputDecorator::inputStyle(*owner_), context, true));
}

void PickerField::setTexts(const QString& label, const QString& hint) {
    Control& c = *owner_->control();
    // An empty label or hint is stored as nil, so the frame treats it as absent rather than as an
    // empty text.
    c.update(Map{{"label", label.isEmpty() ? Value() : Value(label.toStdString())},
                 {"hint_text", hint.isEmpty() ? Value() : Value(hint.toStdString())}},
             false);
    decorate();
}

void PickerField::setError(const QString& error) {
    // An unchanged error returns early, which skips both the control update and a redecoration.
    if (error == error_) return;
    error_ = error;
    owner_->control()->update(
        Map{{"error", error.isEmpty() ? Value() : Value(error.toStdString())}}, false);
    decorate();
}

QString PickerField::text() const {
    return editor_->text();
}

void PickerField::setText(const QString& text) {
    editor_->setText(text);
    decorate();
}

void PickerField::setVisible(bool visible) {
    root_->setVisible(visible);
    root_->setEnabled(visible);
}

void PickerField::focus() {
    editor_->focus();
}

bool PickerField::hasFocus() const {
    return editor_->hasFocus();
}

// The hint reaches the decoration only when the stored property is text. The length counts QString
// code units, and hovered_ is read as it stands.
void PickerField::decorate() {
    InputDecoration decoration;
    const Value& hint = owner_->control()->property("hint_text");
    if (hint.isText()) decoration.hintText = std::string(hint.text());
    InputDecorator::State state;
    state.focused = editor_->hasFocus();
    state.hovered = hovered_;
    const QString text = editor_->text();
    state.empty = text.isEmpty();
    state.length = text.size();
    decorator_->apply(*owner_, decoration, state);
}

// The width is tight and the height is open, so the answered height includes any error line under
// the box.
Size PickerField::place(QPointF at, double width) {
    root_->setPosition(at);
    return one_line_entry::layout(tightFor(width, std::nullopt), *decorator_, *editor_, *root_);
}

}  // namespace zuna
