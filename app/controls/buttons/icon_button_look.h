#pragma once

#include <memory>

#include "button_look.h"

namespace zuna {

// The Material icon buttons, from the least to the most prominent.
enum class IconButtonVariant { Standard, Outlined, FilledTonal, Filled };

// An icon button's Material look: a 40 circle around a 24 icon. A button
// that toggles (one with a "selected" value) shows its unselected state in
// quieter colours and its selected state as the variant's own.
ButtonLooks::Base materialIconButtonLook(std::shared_ptr<const theme::Theme> theme, IconButtonVariant variant,
                                         bool toggles);

// An icon button's style record's defaults: what its unmatched states resolve to.
ButtonStyleDefaults iconButtonStyleDefaults(const theme::Theme& theme);

}  // namespace zuna
