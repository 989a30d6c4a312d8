#pragma once

#include "catalogue.h"
#include "core/zuna_extension.h"
#include "services/service_catalogue.h"
#include "utils/parsers/core_icon_glyphs.h"

namespace zuna {

// Knows every built-in control type and service type by its exact name, and
// the Material and iOS-style icon sets. Types whose elements do not exist yet answer nothing,
// so they show the unknown-control error.
class ZunaCoreExtension final : public ZunaExtension {
public:
    ZunaCoreExtension();
    ~ZunaCoreExtension() override;

    std::unique_ptr<Element> createWidget(const std::optional<ControlKey>& key, const ControlPtr& control,
                                          const BuildContext& context) override;
    std::unique_ptr<ZunaService> createService(const ControlPtr& control,
                                               ZunaBackend& session) override;
    std::optional<IconGlyph> iconGlyph(int64_t icon) const override;
    // Every control type it builds, in no particular order.
    std::vector<std::string> controlTypes() const;
    // Every service type it makes, in no particular order.
    std::vector<std::string> serviceTypes() const;

private:
    ControlCatalogue catalogue_;
    ServiceCatalogue services_;
    CoreIconGlyphs glyphs_;
};

}  // namespace zuna
