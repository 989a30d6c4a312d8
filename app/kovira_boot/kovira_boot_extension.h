#pragma once

#include <chrono>
#include <string>

#include "controls/core/zuna_extension.h"

namespace zuna {

// The product's extension: answers the boot screen named "kovira" and
// nothing else.
class KoviraBootExtension : public ZunaExtension {
public:
    static constexpr std::chrono::milliseconds kTimeout = std::chrono::seconds(45);

    explicit KoviraBootExtension(std::chrono::milliseconds timeout = kTimeout);

    std::unique_ptr<Element> createWidget(const std::optional<ControlKey>&, const ControlPtr&,
                                          const BuildContext&) override;
    std::unique_ptr<BootScreen> createBootScreen(const BootScreenRequest& request) override;

private:
    std::chrono::milliseconds timeout_;
};

}  // namespace zuna
