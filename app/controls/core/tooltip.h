#pragma once

#include <QPointer>
#include <QTimer>
#include <memory>

#include "build_context.h"
#include "models/value.h"
#include "tooltip_look.h"

class QQuickItem;
class QQuickWindow;

namespace zuna {

class DecorationItem;
class EventWatch;
class HoverArea;
class TextBox;

// A control's "tooltip": a text, or a record over the theme's tooltip theme.
// The message shows near the element once the pointer has rested on it for
// the wait and goes shortly after the pointer leaves; a long press (or a
// tap, by the trigger mode) shows it for a while. "manual" never shows it
// by itself. A press anywhere dismisses it unless "tap_to_dismiss" is false.
class Tooltip {
public:
    Tooltip();
    ~Tooltip();

    // Follows the element's item; a nil value removes the tooltip.
    void update(const Value& tooltip, QQuickItem* target, const BuildContext& context);
    bool shown() const;
    std::string message() const { return look_.message; }

private:
    void show();
    void hide();
    void onHover(bool inside);
    void onPress();
    // Watches the window's presses and releases while the tooltip shows or
    // is being pressed: a release ends a long press, a press dismisses.
    void watchWindow(bool on);

    TooltipLook look_;
    BuildContext context_;
    QQuickItem* target_ = nullptr;
    QPointer<HoverArea> area_;  // a child of the target: goes with it
    QTimer wait_, longPress_, showFor_, exit_;
    bool pressing_ = false;
    std::unique_ptr<EventWatch> watch_;
    QPointer<QQuickWindow> watched_;
    std::unique_ptr<QQuickItem> popup_;
    DecorationItem* box_ = nullptr;
    std::unique_ptr<TextBox> text_;
};

}  // namespace zuna
