#pragma once

#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "build_context.h"
#include "models/value.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class HoverArea;
class TextBox;

// A control's "tooltip": a text, or a record with "message", "wait_duration",
// "bgcolor", "text_style", "padding", "vertical_offset" and "prefer_below".
// The message shows near the element once the pointer has rested on it for
// the wait (800 ms by default) and goes when the pointer leaves.
class Tooltip {
public:
    Tooltip();
    ~Tooltip();

    // Follows the element's item; a nil value removes the tooltip.
    void update(const Value& tooltip, QQuickItem* target, const BuildContext& context);
    bool shown() const;
    std::string message() const { return message_; }

private:
    void show();
    void hide();

    std::string message_;
    Value record_;
    BuildContext context_;
    QQuickItem* target_ = nullptr;
    QPointer<HoverArea> area_;  // a child of the target: goes with it
    QTimer wait_;
    std::unique_ptr<QQuickItem> popup_;
    DecorationItem* box_ = nullptr;
    std::unique_ptr<TextBox> text_;
};

}  // namespace zuna
