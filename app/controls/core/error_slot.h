#pragma once

#include <memory>
#include <optional>
#include <string>

#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class Element;
class ErrorControl;

// The error element an element shows in place of (part of) its content, for
// a failure it finds itself: a missing required child, an unbounded width.
class ErrorSlot {
public:
    ErrorSlot();
    ~ErrorSlot();
    ErrorSlot(ErrorSlot&&) noexcept;
    ErrorSlot& operator=(ErrorSlot&&) noexcept;

    // Builds the error element under parent; the same texts keep the one shown.
    void show(const Element& owner, QQuickItem* parent, const std::string& message,
              const std::optional<std::string>& details = std::nullopt);
    void clear();
    explicit operator bool() const { return error_ != nullptr; }
    ErrorControl* get() const { return error_.get(); }

    Size layout(const BoxConstraints& constraints);
    void setOffset(Offset offset);

private:
    std::unique_ptr<ErrorControl> error_;
    std::string message_;
    std::optional<std::string> details_;
};

}  // namespace zuna
