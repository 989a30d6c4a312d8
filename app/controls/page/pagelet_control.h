#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/core/method_listener.h"
#include "controls/page/page_props.h"
#include "scaffold_slots.h"

namespace zuna {

class DecorationItem;

// A view-like scaffold placed anywhere in a page: bars, floating button and
// its "content" as the body. It needs a height: with an unbounded one and no
// "height" it shows an error element instead.
class PageletControl final : public DeclaredElement<PageletProps> {
public:
    PageletControl(ControlPtr control, const BuildContext& context);
    ~PageletControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    std::unique_ptr<QQuickItem> root_;
    QQuickItem* scaffold_;  // hidden while the error element stands in
    DecorationItem* background_;
    QQuickItem* bodyItem_;
    ChildHost content_;
    ScaffoldSlots slots_;
    ErrorSlot error_;
    MethodListener methods_;  // the drawers'
};

}  // namespace zuna
