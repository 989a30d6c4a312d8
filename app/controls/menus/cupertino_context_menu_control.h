#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/menus/menus_props.h"

namespace zuna {

class ContextMenuArea;
class CupertinoMenuSheet;

// "CupertinoContextMenu": its content, which a long press of the primary
// button (or a press of the secondary one, as desktop users expect) lifts
// over the blurred page beside the list of its actions. Choosing an action
// closes the menu and sends the action "click".
class CupertinoContextMenuControl final : public DeclaredElement<CupertinoContextMenuProps> {
public:
    CupertinoContextMenuControl(ControlPtr control, const BuildContext& context);
    ~CupertinoContextMenuControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The actions are parts: their changes come as the menu's.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    std::vector<ControlPtr> actions() const;
    bool open();

    std::unique_ptr<ContextMenuArea> area_;
    ChildHost content_;
    std::unique_ptr<CupertinoMenuSheet> sheet_;
    std::vector<ControlPtr> shown_;  // the actions of the open sheet
};

}  // namespace zuna
