#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/lists/lists_props.h"
#include "controls/scrolling/scrollable_control.h"

namespace zuna {

class DecorationItem;
class ExpansionPanelView;

// "ExpansionPanelList": panels on raised cards. Closed neighbours share one
// card with a line between them; an open panel stands apart, a gap above
// and below. Opening or closing a panel stores its "expanded" and then
// sends the list's "change" with the panel's index.
class ExpansionPanelListControl final : public DeclaredElement<ExpansionPanelListProps> {
public:
    ExpansionPanelListControl(ControlPtr control, const BuildContext& context);
    ~ExpansionPanelListControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }

private:
    void toggle(const ControlPtr& panel);
    Size arrange(const BoxConstraints& constraints);
    DecorationItem* card(size_t i);
    DecorationItem* divider(size_t i);

    ScrollableControl scroll_;
    QQuickItem* layer_;  // the cards and lines, under the panels
    std::vector<std::unique_ptr<ExpansionPanelView>> panels_;
    std::vector<DecorationItem*> cards_, dividers_;
    double spacing_ = 16;
    Color dividerColor_, cardColor_;
};

}  // namespace zuna
