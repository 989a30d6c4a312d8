#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/entry/entry_props.h"

class QKeyEvent;

namespace zuna {

class InputDecorator;
class MenuPopup;
class MethodListener;
class PointerItem;
class TextEditor;

// "Dropdown": a field that opens a menu of options under itself. Choosing
// writes "value" back before "select"; the chosen option's label goes into
// the field. An editable field is typed into, which filters or searches
// the menu and writes "text" back before "text_change".
class DropdownControl final : public QObject, public DeclaredElement<DropdownProps> {
public:
    DropdownControl(ControlPtr control, const BuildContext& context);
    ~DropdownControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<double> baseline() const override;
    std::optional<std::string> buildLogName() const override { return "DropdownMenu"; }

protected:
    void apply() override;
    // The options are parts whose own properties the element reads.
    bool alwaysApply() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Option {
        ControlPtr control;
        std::string value;
        QString label;
        bool enabled = true;
    };
    void readOptions();
    void roundTrip();
    void showEditor();
    void decorate();
    void showMenu();
    void toggle();
    void chosen(int index);
    void edited(const QString& text);
    bool key(QKeyEvent* key);
    void focusChanged();
    void writeField(const QString& text);

    std::unique_ptr<PointerItem> root_;
    std::unique_ptr<TextEditor> editor_;
    std::unique_ptr<InputDecorator> decorator_;
    std::unique_ptr<MenuPopup> menu_;
    std::unique_ptr<MethodListener> methods_;
    std::vector<Option> options_;
    std::vector<int> shown_;  // the options the menu lists (filtered), by index
    std::optional<std::string> appliedValue_;
    std::optional<std::string> appliedText_;
    bool filtering_ = false;  // typed into since the menu opened
    bool focused_ = false;
    bool hovered_ = false;
    bool autofocused_ = false;
};

}  // namespace zuna
