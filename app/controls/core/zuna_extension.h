#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "controls/boot/boot_screen.h"
#include "models/control.h"
#include "services/zuna_service.h"
#include "utils/parsers/icons.h"

namespace zuna {

class Element;
struct BuildContext;
class ZunaBackend;

// How an application teaches the client its own control types, services and
// icon sets. Every lookup asks the extensions in order and takes the first
// answer, so an application extension can override a built-in type.
class ZunaExtension : public IconGlyphLookup {
public:
    ~ZunaExtension() override = default;
    // Once per extension, before the first UI is shown.
    virtual void initialize() {}
    // The element that shows the control, or null to decline.
    virtual std::unique_ptr<Element> createWidget(const std::optional<ControlKey>& key,
                                                  const ControlPtr& control,
                                                  const BuildContext& context) = 0;
    // The boot screen of the request's name, or null to decline.
    virtual std::unique_ptr<BootScreen> createBootScreen(const BootScreenRequest&) { return nullptr; }
    // The service behind a non-visual control of that session, or null to
    // decline.
    virtual std::unique_ptr<ZunaService> createService(const ControlPtr&, ZunaBackend&) {
        return nullptr;
    }
    // The glyph of an icon number, or nothing to decline.
    std::optional<IconGlyph> iconGlyph(int64_t) const override { return std::nullopt; }
};

}  // namespace zuna
