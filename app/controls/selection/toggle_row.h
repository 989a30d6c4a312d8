#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "controls/paint/ink_item.h"
#include "layout/layout_box.h"
#include "models/control.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/parsers/text_style.h"
#include "utils/parsers/widget_state.h"

class QQuickItem;

namespace zuna {

class ContentSlot;
class Element;
class ItemFactory;
class PressBehaviour;

// The pressable row of a selection control: its indicator (a box, a
// circle, a track) centred in a round state layer, and a label before or
// after it. The whole row takes presses, hover and the keyboard focus; a
// press calls toggle.
class ToggleRow {
public:
    ToggleRow(ControlPtr control, ItemFactory& items, const std::string& owner);
    ~ToggleRow();
    ToggleRow(const ToggleRow&) = delete;
    ToggleRow& operator=(const ToggleRow&) = delete;

    QQuickItem* item() const;
    // Where the indicator's items go: the state layer's box.
    QQuickItem* indicator() const { return indicator_; }
    // Where the label's items go.
    QQuickItem* labelParent() const;

    // A disabled row takes no input; focus and blur are sent while enabled.
    void bind(std::function<void()> toggle, bool disabled);
    // What a press does, done for something else that was pressed (a list
    // tile holding the control); nothing while disabled.
    void pressFromOutside();
    void onStates(std::function<void()> changed);
    WidgetStates states() const;
    void setInk(const InkItem::Look& look);
    void setCursor(std::optional<MouseCursor> cursor);
    void setAccessibleName(const QString& name);
    void autofocus(bool on);

    // Shows the text-or-control property as the label, in the theme's
    // disabled colour while disabled, and names the row after it (or after
    // what assistive technology should read instead).
    void showLabel(const Element& owner, ContentSlot& label, std::string_view name,
                   const std::optional<TextStyle>& style, const std::optional<std::string>& readAs = std::nullopt);

    // The indicator's box of that size and the label on its side, that gap apart.
    Size layout(const BoxConstraints& constraints, Size indicator, ContentSlot& label, LabelPosition side,
                bool rtl, double gap = 0);
    double intrinsic(Size indicator, ContentSlot& label, IntrinsicKind kind, double extent, double gap = 0);

    // The state layer around the indicator: the program's overlay for the
    // state, else its own hover colour, else the theme's overlay, else the
    // base colour at 8 % hovered and 10 % pressed; none while disabled.
    static InkItem::Look stateLayer(WidgetStates states, const std::optional<WidgetStateValue<Color>>& overlays,
                                    std::optional<Color> hover,
                                    const std::optional<WidgetStateValue<Color>>& themed, Color base);

private:
    class IndicatorBox;

    ControlPtr control_;
    std::unique_ptr<PressBehaviour> press_;
    QQuickItem* indicator_;
    InkItem* ink_;
    std::unique_ptr<IndicatorBox> box_;
    std::function<void()> changed_;
    std::function<void()> toggle_;
};

}  // namespace zuna
