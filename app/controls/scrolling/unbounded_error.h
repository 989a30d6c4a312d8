#pragma once

#include <memory>
#include <optional>
#include <string>

#include "controls/core/build_context.h"
#include "models/control.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class ErrorControl;

// The error element that a scrolling view shows in its own place when the
// space it is given cannot hold it (an unbounded axis). Made when first
// needed, dropped when the space is fine again.
class UnboundedError {
public:
    struct Text {
        std::string message;
        std::string details;
    };

    UnboundedError();
    ~UnboundedError();

    // Shows the text under parentItem, or removes the element for nothing.
    void show(std::optional<Text> text, const ControlPtr& control, const BuildContext& context,
              QQuickItem* parentItem);
    bool shown() const { return bool(element_); }
    Size layout(const BoxConstraints& constraints);

private:
    std::unique_ptr<ErrorControl> element_;
    std::string message_;
};

}  // namespace zuna
