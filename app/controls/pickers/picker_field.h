#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

struct BuildContext;
class InputDecorator;
class TextEditor;

// A date or a time typed into a Material outlined field: its label, a hint
// while it is empty, and an error under it. The frame is the text fields'
// own; its texts live on a control of the field's, which no session knows.
class PickerField {
public:
    PickerField(const BuildContext& context, QQuickItem* parent);
    ~PickerField();
    PickerField(const PickerField&) = delete;
    PickerField& operator=(const PickerField&) = delete;

    // The picker's context as it is now (a new theme).
    void setContext(const BuildContext& context);
    void setTexts(const QString& label, const QString& hint);
    // An empty text shows none.
    void setError(const QString& error);
    bool hasError() const { return !error_.isEmpty(); }
    QString text() const;
    void setText(const QString& text);
    void setVisible(bool visible);
    void focus();
    bool hasFocus() const;

    // Lays it out that wide with its top left corner there; answers its size.
    Size place(QPointF at, double width);

    // Enter in the field.
    std::function<void()> onSubmit;
    std::function<void()> onEdited;

private:
    class Owner;
    void decorate();

    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<Owner> owner_;
    std::unique_ptr<InputDecorator> decorator_;
    std::unique_ptr<TextEditor> editor_;
    QString error_;
    bool hovered_ = false;
};

}  // namespace zuna
