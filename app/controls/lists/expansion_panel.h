#pragma once

#include <functional>
#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/implicit_value.h"
#include "controls/lists/lists_props.h"

class QQuickItem;

namespace zuna {

class ButtonParts;
class DecorationItem;
class Element;

// One panel of an expansion panel list: its heading beside an arrow
// button, and its body sliding out under the heading while it opens. The
// panel's control is a part of the list's; the list owns the view.
class ExpansionPanelView {
public:
    struct Look {
        Color arrow;
        Color hover, focus, pressed;
        EdgeInsets expandedHeaderPadding;
    };

    ExpansionPanelView(ControlPtr panel, const Element& owner, QQuickItem* parent);
    ~ExpansionPanelView();
    ExpansionPanelView(const ExpansionPanelView&) = delete;
    ExpansionPanelView& operator=(const ExpansionPanelView&) = delete;

    const ControlPtr& control() const { return panel_; }
    const ExpansionPanelProps& props() const { return props_; }

    // Re-reads the panel; onToggle runs when the user opens or closes it,
    // onMove with every step of its opening and closing.
    void update(const Element& owner, const Look& look, std::function<void()> onToggle, std::function<void()> onMove);
    // 0 closed, 1 open, between while it moves.
    double openness() const { return openness_.value(); }

    // Lays the panel out across that width at y; returns its height.
    double layout(double width, double y, bool rtl);

private:
    ControlPtr panel_;
    ExpansionPanelProps props_;
    Look look_;
    QQuickItem* root_;
    DecorationItem* fill_;
    std::unique_ptr<ButtonParts> heading_;  // the whole heading, when a tap on it toggles
    std::unique_ptr<ButtonParts> arrow_;
    QQuickItem* body_;  // clips the body while it slides
    ContentSlot header_, content_, arrowIcon_;
    ImplicitValue<double> openness_;
};

}  // namespace zuna
