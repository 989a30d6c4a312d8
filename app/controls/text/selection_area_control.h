#pragma once

#include <QPointF>
#include <memory>

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/text/text_props.h"

namespace zuna {

class MenuPopup;
class SelectionAreaItem;

// "SelectionArea": its content, whose texts the user selects together with
// the mouse and copies (Ctrl+C, or the menu of a right click: Copy, Select
// all). The program hears "change" with the selected text, nil when cleared.
class SelectionAreaControl final : public DeclaredElement<SelectionAreaProps, SingleChildControl> {
public:
    SelectionAreaControl(ControlPtr control, const BuildContext& context);
    ~SelectionAreaControl() override;

    Wrapper wrapper() const override { return Wrapper::Base; }
    Size layout(const BoxConstraints& constraints) override {
        return layoutContentAsIs(constraints);
    }

    // Texts inside a selection area are selected through it.
    static bool holds(const Control& text);

protected:
    void apply() override;

private:
    SelectionAreaItem* area() const;
    void openMenu(QPointF scene);

    std::unique_ptr<MenuPopup> menu_;
};

}  // namespace zuna
