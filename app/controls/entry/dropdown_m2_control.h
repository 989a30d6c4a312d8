#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/entry/entry_props.h"

namespace zuna {

class InputDecorator;
class MenuPopup;
class MethodListener;
class PointerItem;

// "DropdownM2": the classic drop-down button. It shows the chosen option in
// a decorated frame and opens its menu over itself, the chosen row over the
// button. A choice is written back to "value" before "change" is sent.
class DropdownM2Control final : public QObject, public DeclaredElement<DropdownM2Props> {
public:
    DropdownM2Control(ControlPtr control, const BuildContext& context);
    ~DropdownM2Control() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<std::string> buildLogName() const override { return "DropdownM2"; }

protected:
    void apply() override;
    // The options are parts whose own properties the element reads.
    bool alwaysApply() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void decorate();
    void open();
    void chosen(int index);
    void focusChanged();

    std::unique_ptr<PointerItem> root_;
    std::unique_ptr<InputDecorator> decorator_;
    std::unique_ptr<MenuPopup> menu_;
    std::unique_ptr<MethodListener> methods_;
    ContentSlot shown_, icon_;
    std::vector<ControlPtr> options_;  // the menu's rows, in order
    std::vector<std::string> values_;  // each option's value
    int selected_ = -1;
    bool focused_ = false;
    bool hovered_ = false;
    bool autofocused_ = false;
};

}  // namespace zuna
