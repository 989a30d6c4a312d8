/*
 * Returns the dark set when the theme's iOS brightness is Dark and the light set for any other
 * value, filling the CupertinoColors fields in their declared order.
 */
#include "cupertino_colors.h"

#include "utils/theme/theme.h"

namespace zuna {

CupertinoColors cupertinoColors(const theme::Theme& theme) {
    if (theme.cupertino.brightness == Brightness::Dark)
        return {Color::fromArgb(0xff30d158), Color::fromArgb(0xff39393d), Color::fromArgb(0xff3a3a3c),
                Color::fromArgb(0xff636366), Color::fromArgb(0xff1c1c1e), Color::fromArgb(0xffffffff),
                Color::fromArgb(0x40000000)};
    return {Color::fromArgb(0xff34c759), Color::fromArgb(0xffe9e9ea), Color::fromArgb(0xffe5e5ea),
            Color::fromArgb(0xffc7c7cc), Color::fromArgb(0xffffffff), Color::fromArgb(0xffffffff),
            Color::fromArgb(0x26000000)};
}

}  // namespace zuna
