#pragma once

#include <memory>
#include <optional>
#include <string>

#include "element.h"

namespace zuna {

class DecorationItem;
class TextBox;

// Shown in place of a control that cannot be built: a red box with the
// message in white and, below it, the details.
class ErrorControl final : public Element {
public:
    ErrorControl(ControlPtr control, const BuildContext& context, std::string message,
                 std::optional<std::string> details = std::nullopt);
    ~ErrorControl() override;

    QQuickItem* item() const override;
    // Writes build lines of its own.
    std::optional<std::string> buildLogName() const override { return std::nullopt; }
    void update() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    std::string message_;
    std::optional<std::string> details_;
    std::unique_ptr<QQuickItem> root_;
    DecorationItem* box_;
    std::unique_ptr<TextBox> messageText_;
    std::unique_ptr<TextBox> detailsText_;
};

}  // namespace zuna
