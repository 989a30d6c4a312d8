#pragma once

#include "utils/parsers/color.h"

namespace zuna::cupertino {

// iOS's system colours that its alerts, action sheets and popups share.
constexpr Color kBarrier = Color::fromArgb(0x33000000);
constexpr Color kDestructive = Color::fromArgb(0xffff3b30);

// The separator between an alert's or an action sheet's cells.
constexpr Color hairline(bool dark) {
    return dark ? Color::fromArgb(0x99545458) : Color::fromArgb(0x5c3c3c43);
}
// The page colour of a popup.
constexpr Color systemBackground(bool dark) {
    return dark ? Color::fromArgb(0xff000000) : Color::fromArgb(0xffffffff);
}

}  // namespace zuna::cupertino
