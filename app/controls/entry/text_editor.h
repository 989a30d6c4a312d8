#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "edit_rules.h"

class QKeyEvent;
class QQuickItem;

namespace zuna {

class ItemFactory;
class RulesValidator;

// The editing part of a text field: Qt Quick's text input for one line (or
// a password), its text edit for several, in a clipping viewport that
// scrolls to the caret. Selection with mouse and keys, the clipboard, undo
// and the input method are Qt's; the editor adds the field's edit rules,
// its own caret, the Enter and arrow-key rules, and says what the user did.
class TextEditor final : public QObject {
    Q_OBJECT
public:
    TextEditor(ItemFactory& items, QQuickItem* parent);
    ~TextEditor() override;

    struct Look {
        bool multiline = false;
        QFont font;
        double lineHeight = 0;  // a single line's height at least
        QColor color;
        QColor selectionColor;
        QColor selectedTextColor;
        int horizontalAlignment = 1;  // Qt::AlignLeft
        bool password = false;        // shown obscured (single line only)
        QString obscuringCharacter = QStringLiteral("\u2022");
        bool readOnly = false;
        bool selectByMouse = true;
        bool focusable = true;
        bool enabled = true;
        bool ignorePointers = false;
        bool enterSubmits = false;    // several lines: Enter submits, Shift+Enter breaks the line
        bool ignoreUpDown = false;
        std::optional<int64_t> maxLength;
        // The caret.
        bool showCursor = true;
        QColor cursorColor;
        double cursorWidth = 2;
        std::optional<double> cursorHeight;
        double cursorRadius = 0;
        bool operator==(const Look&) const = default;
    };
    void setLook(Look look);
    void setRules(EditRules rules);

    QQuickItem* viewport() const { return viewport_; }
    QQuickItem* editor() const { return editor_; }

    QString text() const;
    // A text from the program: no edit is reported; the caret goes to the end.
    void setText(const QString& text);
    // Base and extent in UTF-16 positions, the base being where the
    // selection started.
    std::pair<int, int> selection() const;
    void select(int base, int extent);
    bool hasFocus() const;
    void focus();
    void blur();

    // The height of that many lines, and of the text at that width.
    double linesHeight(int lines) const;
    double contentHeight(double width);
    // The viewport's box in its parent; the editor scrolls inside it.
    void place(const QRectF& box);

    std::function<void(const QString& text)> onEdited;
    std::function<void()> onSelectionMoved;
    std::function<void()> onSubmit;
    std::function<void(bool focused)> onFocusChanged;
    std::function<void()> onPressed;
    // Sees each key before the editor does; true keeps it from the editor
    // (a menu under the field takes its arrows and Enter).
    std::function<bool(QKeyEvent* key)> onKey;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void textChanged();
    void selectionChanged();
    void caretMoved();
    void blink();

private:
    void build(bool multiline);
    void applyLook();
    void writeText(const QString& text, int cursor);
    void scrollToCaret();
    void showCaret();

    ItemFactory& items_;
    QQuickItem* viewport_;
    QQuickItem* editor_ = nullptr;
    QQuickItem* caret_;
    std::unique_ptr<RulesValidator> validator_;
    Look look_;
    EditRules rules_;
    QString last_;          // the text as last seen, to undo a rejected edit
    int lastCursor_ = 0;
    bool writing_ = false;  // the editor's text is being set, not edited
    bool selectionQueued_ = false;
    QTimer blink_;
    bool caretOn_ = true;
    double scroll_ = 0;
    QRectF box_;
};

}  // namespace zuna
