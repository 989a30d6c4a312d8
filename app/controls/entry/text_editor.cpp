/*
 * Builds a text field's editing part from factory-made Qt Quick items: a clipping viewport holding
 * either a one-line text input or a multi-line text edit, plus a rectangle drawn as the caret.
 * Edit rules run in two places: for one line, a validator inside the text input rewrites or
 * rejects each edit before it lands; for several lines, textChanged applies them afterwards and
 * restores the last accepted text on rejection. writeText marks its own writes so textChanged
 * ignores them, and last_, lastCursor_ and the validator's previousLength are brought up to date
 * after every accepted change. Callbacks report edits, selection moves, focus, Enter and presses
 * to the owner, and a timer blinks the caret placed from the editor's cursorRectangle.
 */
#include "text_editor.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStyleHints>
#include <QValidator>
#include <algorithm>

#include "controls/core/item_factory.h"

namespace zuna {

// The single-line editor's rules: Qt's text input asks it about every
// edit and undoes a rejected one itself, keeping its undo history.
class RulesValidator final : public QValidator {
public:
    // A copy of the editor's rules, without the length limit, which the text input enforces
    // itself.
    EditRules rules;
    // The text's length before the edit, kept up to date by the editor after each accepted change
    // and passed to the rules with the edited text.
    qsizetype previousLength = 0;

    // A rejection makes the text input drop the edit; otherwise the rules' text and cursor replace
    // the input's in place and the edit is accepted, so no edit is ever left Intermediate.
    State validate(QString& input, int& pos) const override {
        const auto edit = rules.apply(EditedText{input, pos}, previousLength);
        if (!edit) return Invalid;
        input = edit->text;
        pos = edit->cursor;
        return Acceptable;
    }
};

namespace {

// QML enum values, set as plain ints through setProperty.
constexpr int kPlainText = 0;       // TextEdit.PlainText
constexpr int kWrap = 4;            // TextEdit.Wrap
constexpr int kEchoNormal = 0;      // TextInput.Normal
constexpr int kEchoPassword = 2;    // TextInput.Password

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The viewport is a child of the given parent and holds both the caret and the editor; build runs
// last because the one-line editor needs validator_ to exist.
TextEditor::TextEditor(ItemFactory& items, QQuickItem* parent)
    : items_(items), viewport_(new QQuickItem(parent)), caret_(items.create(QStringLiteral("Rectangle"), viewport_)),
      validator_(std::make_unique<RulesValidator>()) {
    viewport_->setClip(true);
    caret_->setZ(1);
    caret_->setVisible(false);
    // Half the platform's flash period per toggle, at least 100 ms: a 1000 ms flash time gives 500
    // ms on and 500 ms off; zero gives 100.
    blink_.setInterval(std::max(100, QGuiApplication::styleHints()->cursorFlashTime() / 2));
    connect(&blink_, &QTimer::timeout, this, &TextEditor::blink);
    build(false);
}

// The factory's items have a visual parent only: they are ours to delete.
TextEditor::~TextEditor() {
    // Disconnected first so no signal the editor sends while being deleted reaches this object.
    editor_->disconnect(this);
    delete editor_;
    delete caret_;
}

// Replaces the editor item with the other kind while keeping its text; the old one is disconnected
// before deletion so its last text change is not taken as an edit.
void TextEditor::build(bool multiline) {
    QString text;
    if (editor_) {
        text = this->text();
        editor_->disconnect(this);
        delete editor_;
    }
    editor_ = items_.create(multiline ? QStringLiteral("TextEdit") : QStringLiteral("TextInput"), viewport_);
    // Our caret replaces the editor's own.
    editor_->setProperty("cursorDelegate", QVariant::fromValue(items_.component(QStringLiteral("Item"))));
    if (multiline) {
        editor_->setProperty("textFormat", kPlainText);
        editor_->setProperty("wrapMode", kWrap);
    } else {
        editor_->setProperty("verticalAlignment", int(Qt::AlignVCenter));
        editor_->setProperty("validator", QVariant::fromValue(static_cast<QObject*>(validator_.get())));
    }
    editor_->installEventFilter(this);
    // String-based connections, since these signals belong to the QML item types made at runtime.
    connect(editor_, SIGNAL(textChanged()), this, SLOT(textChanged()));
    // All three feed one handler, which coalesces them into a single report.
    for (const char* signal : {SIGNAL(selectionStartChanged()), SIGNAL(selectionEndChanged()),
                               SIGNAL(cursorPositionChanged())})
        connect(editor_, signal, this, SLOT(selectionChanged()));
    connect(editor_, SIGNAL(cursorRectangleChanged()), this, SLOT(caretMoved()));
    connect(editor_, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        showCaret();
        if (onFocusChanged) onFocusChanged(focused);
    });
    look_.multiline = multiline;
    applyLook();
    // The carried-over text goes back with the caret at the end, which also resets last_ for the
    // new editor.
    if (!text.isEmpty()) writeText(text, int(text.size()));
}

void TextEditor::setLook(Look look) {
    // A password stays on one line: only the text input hides its text.
    look.multiline = look.multiline && !look.password;
    if (look == look_) return;
    // Only a change between one line and several rebuilds the editor; any other change is set on
    // the existing one.
    const bool rebuild = look.multiline != look_.multiline;
    look_ = std::move(look);
    if (rebuild) build(look_.multiline);
    else applyLook();
}

void TextEditor::applyLook() {
    QQuickItem* e = editor_;
    e->setProperty("font", look_.font);
    e->setProperty("color", look_.color);
    e->setProperty("selectionColor", look_.selectionColor);
    e->setProperty("selectedTextColor", look_.selectedTextColor);
    e->setProperty("horizontalAlignment", look_.horizontalAlignment);
    e->setProperty("readOnly", look_.readOnly);
    e->setProperty("selectByMouse", look_.selectByMouse);
    // A selection is dropped when focus leaves.
    e->setProperty("persistentSelection", false);
    e->setProperty("activeFocusOnPress", look_.focusable);
    e->setProperty("activeFocusOnTab", look_.focusable && look_.enabled);
    e->setEnabled(look_.enabled);
    // With no accepted button the editor takes no presses, so they reach the items beneath.
    e->setAcceptedMouseButtons(look_.ignorePointers ? Qt::NoButton : Qt::LeftButton);
    if (!look_.multiline) {
        e->setProperty("echoMode", look_.password ? kEchoPassword : kEchoNormal);
        // An empty character leaves the input's current password character.
        if (!look_.obscuringCharacter.isEmpty()) e->setProperty("passwordCharacter", look_.obscuringCharacter);
        // The text input cuts a paste at its limit itself.
        e->setProperty("maximumLength", look_.maxLength ? int(std::clamp<int64_t>(*look_.maxLength, 0, 32767))
                                                        : 32767);
    }
    // Disabling a focused editor takes its focus away.
    if (!look_.enabled && e->hasActiveFocus()) blur();
    caret_->setProperty("color", look_.cursorColor);
    caret_->setProperty("radius", look_.cursorRadius);
    showCaret();
}

// rules_ keeps every rule for the multi-line path in textChanged.
void TextEditor::setRules(EditRules rules) {
    rules_ = std::move(rules);
    validator_->rules = rules_;
    // The text input keeps its own limit (maximumLength).
    validator_->rules.maxLength.reset();
}

QString TextEditor::text() const {
    return editor_->property("text").toString();
}

// Reads the text and cursor back from the editor after the write, so last_ and lastCursor_ hold
// what it really shows.
void TextEditor::writeText(const QString& text, int cursor) {
    writing_ = true;
    editor_->setProperty("text", text);
    editor_->setProperty("cursorPosition", std::clamp(cursor, 0, int(this->text().size())));
    writing_ = false;
    last_ = this->text();
    lastCursor_ = editor_->property("cursorPosition").toInt();
    validator_->previousLength = last_.size();
}

void TextEditor::setText(const QString& text) {
    writeText(text, int(text.size()));
}

// Qt gives start no greater than end; a caret at the start means the selection grew backwards, so
// the base is the end: selecting "abc" from 3 back to 0 gives {3, 0}.
std::pair<int, int> TextEditor::selection() const {
    const int start = editor_->property("selectionStart").toInt();
    const int end = editor_->property("selectionEnd").toInt();
    const int cursor = editor_->property("cursorPosition").toInt();
    if (start != end && cursor == start) return {end, start};
    return {start, end};
}

// Placing the cursor at base and then extending to extent keeps base as the anchor; both are
// clamped into the text.
void TextEditor::select(int base, int extent) {
    const int length = int(text().size());
    base = std::clamp(base, 0, length);
    extent = std::clamp(extent, 0, length);
    editor_->setProperty("cursorPosition", base);
    if (extent != base) QMetaObject::invokeMethod(editor_, "moveCursorSelection", Q_ARG(int, extent));
}

bool TextEditor::hasFocus() const {
    return editor_->hasActiveFocus();
}

void TextEditor::focus() {
    // Ignored while the look is unfocusable or disabled.
    if (look_.focusable && look_.enabled) editor_->forceActiveFocus(Qt::OtherFocusReason);
}

void TextEditor::blur() {
    if (editor_->hasActiveFocus()) editor_->setFocus(false);
}

// The user's edit: the rules either take it (perhaps rewritten) or put the
// text as it was back. The text input applied them already.
void TextEditor::textChanged() {
    // The editor's own writes from writeText are not user edits.
    if (writing_) return;
    QString text = this->text();
    // One-line edits already went through the validator; several lines are checked only after the
    // edit landed.
    if (look_.multiline && !rules_.empty()) {
        const int cursor = editor_->property("cursorPosition").toInt();
        const auto edit = rules_.apply(EditedText{text, cursor}, last_.size());
        if (!edit) {
            // Rejected: the last accepted text and cursor are written back.
            writeText(last_, lastCursor_);
            return;
        }
        // A rewritten edit, such as a capitalized one, replaces the text with the rules' cursor.
        if (edit->text != text) writeText(edit->text, edit->cursor);
        text = this->text();
    }
    // A restored or unchanged text is not reported.
    if (text == last_) return;
    last_ = text;
    lastCursor_ = editor_->property("cursorPosition").toInt();
    validator_->previousLength = last_.size();
    if (onEdited) onEdited(text);
}

// Reported once after the editor settles, so an edit's own selection
// change comes after the edit.
void TextEditor::selectionChanged() {
    // lastCursor_ follows the user's caret; writeText sets it itself.
    if (!writing_) lastCursor_ = editor_->property("cursorPosition").toInt();
    // Several signals from one change share one queued call.
    if (selectionQueued_) return;
    selectionQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            selectionQueued_ = false;
            if (onSelectionMoved) onSelectionMoved();
        },
        Qt::QueuedConnection);
}

double TextEditor::linesHeight(int lines) const {
    const double spacing = QFontMetricsF(look_.font).lineSpacing();
    // A single line takes the style's line height; the text edit's lines
    // are the font's.
    if (lines <= 1) return std::max(spacing, look_.lineHeight);
    return lines * spacing;
}

// Sets the text edit's width so its wrapped content height is measured at that width; the result
// is never under one line.
double TextEditor::contentHeight(double width) {
    if (!look_.multiline) return linesHeight(1);
    if (editor_->width() != width) editor_->setWidth(width);
    return std::max(editor_->property("contentHeight").toDouble(), linesHeight(1));
}

void TextEditor::place(const QRectF& box) {
    box_ = box;
    viewport_->setPosition(box.topLeft());
    viewport_->setSize(box.size());
    editor_->setWidth(box.width());
    // A multi-line editor is as tall as its content or the viewport, whichever is larger; the
    // excess is scrolled.
    editor_->setHeight(look_.multiline ? std::max(contentHeight(box.width()), box.height()) : box.height());
    scrollToCaret();
}

// Scrolls just enough to show the caret, then clamps: with view 100, content 300 and a caret from
// 150 to 170 at scroll 0, the scroll becomes 70 and the editor moves to y -70. One line never
// scrolls.
void TextEditor::scrollToCaret() {
    const QRectF caret = editor_->property("cursorRectangle").toRectF();
    if (look_.multiline) {
        const double contentH = editor_->height();
        const double viewH = box_.height();
        if (caret.top() < scroll_) scroll_ = caret.top();
        if (caret.bottom() > scroll_ + viewH) scroll_ = caret.bottom() - viewH;
        scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, contentH - viewH));
    } else {
        scroll_ = 0;
    }
    editor_->setY(-scroll_);
    // After the move, since the caret's position includes the editor's y.
    showCaret();
}

// A moving caret shows solid; restarting a running timer delays the next blink.
void TextEditor::caretMoved() {
    caretOn_ = true;
    if (blink_.isActive()) blink_.start();
    scrollToCaret();
}

void TextEditor::blink() {
    caretOn_ = !caretOn_;
    caret_->setVisible(caretOn_);
}

// The caret hides while the look hides it, the field is read-only or unfocused, or text is
// selected.
void TextEditor::showCaret() {
    const bool selecting = editor_->property("selectionStart") != editor_->property("selectionEnd");
    const bool shown = look_.showCursor && !look_.readOnly && editor_->hasActiveFocus() && !selecting;
    if (!shown) {
        blink_.stop();
        caret_->setVisible(false);
        return;
    }
    const QRectF r = editor_->property("cursorRectangle").toRectF();
    // A set cursorHeight is centred on the cursor rectangle: height 20 and cursorHeight 14 give an
    // offset of 3.
    const double height = look_.cursorHeight.value_or(r.height());
    caret_->setPosition(QPointF(editor_->x() + r.x(), editor_->y() + r.y() + (r.height() - height) / 2));
    caret_->setSize(QSizeF(look_.cursorWidth, height));
    caret_->setVisible(caretOn_);
    if (!blink_.isActive()) blink_.start();
}

bool TextEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Reported, then still delivered to the editor.
        if (onPressed) onPressed();
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The owner sees each key first and may keep it.
        if (onKey && onKey(key)) return true;
        const bool shift = key->modifiers() & Qt::ShiftModifier;
        if (isEnter(key->key())) {
            // One line: Enter always submits. Several lines: only with enterSubmits and no Shift;
            // otherwise the text edit gets Enter as a line break.
            if (!look_.multiline || (look_.enterSubmits && !shift)) {
                if (onSubmit) onSubmit();
                return true;
            }
            return false;
        }
        // Up and Down are swallowed, so they neither move the caret nor reach the editor.
        if (look_.ignoreUpDown && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) return true;
        // Tab moves on, as in every field, rather than going into the text.
        if (look_.multiline && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            // Backtab or Shift moves backwards; the key is consumed even when there is no next
            // item.
            const bool forward = key->key() == Qt::Key_Tab && !shift;
            if (QQuickItem* next = editor_->nextItemInFocusChain(forward)) next->forceActiveFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

}  // namespace zuna
