#pragma once

#include <QPointF>
#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/core/method_listener.h"
#include "controls/menus/menus_props.h"
#include "popup_menu_items.h"

namespace zuna {

class ContextMenuArea;
class MenuPopup;

// "ContextMenu": its content, and a menu of items that a mouse button
// opens over it at the pointer (each button with its trigger: on press, on
// a long press, or never) or that the program opens with "open". At most
// one of its menus is open: another opening closes it first. Choosing an
// item sends it "click", then "select" to the context menu; closing
// without a choice, or a button without items, sends "dismiss".
class ContextMenuControl final : public DeclaredElement<ContextMenuProps> {
public:
    ContextMenuControl(ControlPtr control, const BuildContext& context);
    ~ContextMenuControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The items are parts: their changes come as the menu's.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    // The mouse button ("primary", "secondary", "tertiary"; empty when the
    // program opens it), the trigger set for it, and where: in the scene,
    // on the screen and within the control.
    struct Opening {
        std::string button;
        std::string trigger;
        QPointF scene, global, local;
        int count = 0;
    };
    void open(Opening opening, const std::vector<ControlPtr>& items);
    // True when the press was one that opens a menu (which the content then does not get).
    bool openByButton(Qt::MouseButton button, bool longPress, QPointF scene, QPointF global);
    void openByProgram(const Value& args);
    Value eventData(const Opening& opening) const;

    std::unique_ptr<ContextMenuArea> area_;
    ChildHost content_;
    std::unique_ptr<MenuPopup> menu_;
    PopupMenuItems items_;
    Opening shown_;
    MethodListener methods_;
};

}  // namespace zuna
