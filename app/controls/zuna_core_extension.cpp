#include "zuna_core_extension.h"

#include "catalogue.h"

namespace zuna {

ZunaCoreExtension::ZunaCoreExtension() {
    addPageControls(catalogue_);
    addLayoutControls(catalogue_);
    addScrollingControls(catalogue_);
    addBoxControls(catalogue_);
    addTextControls(catalogue_);
}

ZunaCoreExtension::~ZunaCoreExtension() = default;

std::unique_ptr<Element> ZunaCoreExtension::createWidget(const std::optional<ControlKey>&, const ControlPtr& control,
                                                         const BuildContext& context) {
    const auto found = catalogue_.find(control->type());
    return found == catalogue_.end() ? nullptr : found->second(control, context);
}

std::optional<IconGlyph> ZunaCoreExtension::iconGlyph(int64_t icon) const {
    return glyphs_.iconGlyph(icon);
}

}  // namespace zuna
