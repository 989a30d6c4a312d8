#pragma once

#include "core/zuna_extension.h"

namespace zuna {

// Knows every built-in control type by its exact name. Types whose elements
// do not exist yet answer nothing, so they show the unknown-control error.
class ZunaCoreExtension final : public ZunaExtension {
public:
    std::unique_ptr<Element> createWidget(const std::optional<ControlKey>& key, const ControlPtr& control,
                                          const BuildContext& context) override;
};

}  // namespace zuna
