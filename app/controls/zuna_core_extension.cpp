/*
 * Answers the host's requests for built-in controls and services by looking a type name up in two
 * maps filled once, at construction. createWidget keys on builtType() of the control in its
 * context; createService keys on the control's own type. An unknown name gives null in both cases,
 * and icon lookups go to the glyph table.
 */
#include "zuna_core_extension.h"

#include "catalogue.h"
#include "controls/core/adaptive_types.h"

namespace zuna {

ZunaCoreExtension::ZunaCoreExtension() {
    addDeclaredControls(catalogue_);
    addBuiltInServices(services_);
}

ZunaCoreExtension::~ZunaCoreExtension() = default;

std::unique_ptr<Element> ZunaCoreExtension::createWidget(const std::optional<ControlKey>&, const ControlPtr& control,
                                                         const BuildContext& context) {
    // The map key is the name builtType() returns for this control and context, copied into a
    // std::string.
    const auto found = catalogue_.find(std::string(builtType(*control, context)));
    return found == catalogue_.end() ? nullptr : found->second(control, context);
}

std::unique_ptr<ZunaService> ZunaCoreExtension::createService(const ControlPtr& control,
                                                              ZunaBackend& session) {
    // Services are keyed by the raw control type, with no context involved.
    const auto found = services_.find(control->type());
    return found == services_.end() ? nullptr : found->second(control, session);
}

std::vector<std::string> ZunaCoreExtension::controlTypes() const {
    std::vector<std::string> types;
    for (const auto& entry : catalogue_) types.push_back(entry.first);
    return types;
}

std::vector<std::string> ZunaCoreExtension::serviceTypes() const {
    std::vector<std::string> types;
    for (const auto& entry : services_) types.push_back(entry.first);
    return types;
}

std::optional<IconGlyph> ZunaCoreExtension::iconGlyph(int64_t icon) const {
    return glyphs_.iconGlyph(icon);
}

}  // namespace zuna
