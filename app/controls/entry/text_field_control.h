#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "controls/core/declared_element.h"
#include "controls/entry/entry_props.h"
#include "utils/parsers/text_selection.h"

class QQuickWindow;

namespace zuna {

class InputDecorator;
class MethodListener;
class PointerItem;
class TextEditor;

// "TextField" (and its iOS-style twin): a real editor in a decorated frame.
// What the user types is written back to "value" before "change" is sent;
// a "value" from the program replaces the text only when it differs from
// what was last applied, so an echo of the user's own typing never moves
// the caret.
class TextFieldControl final : public QObject, public DeclaredElement<TextFieldProps> {
    Q_OBJECT
public:
    enum class Look { Material, Cupertino };
    TextFieldControl(ControlPtr control, const BuildContext& context, Look look);
    ~TextFieldControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<double> baseline() const override;
    std::optional<std::string> buildLogName() const override { return "TextField"; }

protected:
    void apply() override;
    // The frame's slots show child controls, which change on their own.
    bool alwaysApply() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void roundTrip();
    void showEditor();
    void decorate();
    void restyle();
    void edited(const QString& text);
    void selectionMoved();
    void focusChanged(bool focused);
    void submit();
    void action();
    void watchOutside(bool on);
    bool multiline() const;
    double inputHeight(double width) const;

    const Look look_;
    std::unique_ptr<PointerItem> root_;
    std::unique_ptr<TextEditor> editor_;
    std::unique_ptr<InputDecorator> decorator_;
    std::unique_ptr<MethodListener> methods_;
    std::optional<std::string> appliedValue_;
    Value lastFocus_, lastBlur_;
    std::optional<TextSelection> reportedSelection_;
    QPointer<QQuickWindow> watched_;
    bool revealed_ = false;
    bool hovered_ = false;
    bool autofocused_ = false;
};

}  // namespace zuna
