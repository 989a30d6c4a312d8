#pragma once

#include <QPointer>
#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/menus/menus_props.h"
#include "menu_look.h"
#include "submenu_button_control.h"

class QQuickWindow;

namespace zuna {

class DecorationItem;
class EventWatch;
class MenuBarStrip;

// "MenuBar": its controls side by side (mirrored right to left) on a
// Material menu surface. One of its submenu buttons' menus is open at a
// time; while one is, the pointer moving onto another entry switches to
// that entry's menu (or closes it, for a plain entry), and the arrows that
// leave a menu sideways open the neighbouring one. With the focus on an
// entry, the side arrows move it along the bar.
class MenuBarControl final : public DeclaredElement<MenuBarProps>, public MenuBarLink {
public:
    MenuBarControl(ControlPtr control, const BuildContext& context);
    ~MenuBarControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

    void menuOpened(SubmenuButtonControl& button) override;
    void menuClosed(SubmenuButtonControl& button) override;
    bool cross(SubmenuButtonControl& from, int direction) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    // The entry whose item holds the point of the scene; -1 for none.
    int entryAt(QPointF scene) const;
    // The entry holding the keyboard focus; -1 for none.
    int focusedEntry() const;
    SubmenuButtonControl* submenuAt(size_t index) const;
    bool moveFocus(int direction);
    void pointerMoved(QPointF scene);

    std::unique_ptr<MenuBarStrip> strip_;
    DecorationItem* background_ = nullptr;
    ChildHosts children_;
    MenuLook look_;
    SubmenuButtonControl* open_ = nullptr;
    std::unique_ptr<EventWatch> pointerWatch_;
    QPointer<QQuickWindow> watched_;
};

}  // namespace zuna
