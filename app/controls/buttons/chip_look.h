#pragma once

#include "button_look.h"
#include "controls/buttons/buttons_props.h"

namespace zuna {

// The Material 3 chip: 32 high with corners of 8, an outline while not
// selected, the secondary container once selected; the label in the large
// label style.
ButtonLooks::Base materialChipLook(std::shared_ptr<const theme::Theme> theme);

// The chip's own properties (and the theme's chip theme) over that look.
ButtonLooks::Adjust ownChipLook(const ChipProps& props, const theme::Theme& theme);

}  // namespace zuna
