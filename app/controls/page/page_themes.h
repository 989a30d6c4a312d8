#pragma once

#include "controls/page/page_props.h"
#include "models/control.h"
#include "theme_fade.h"
#include "utils/parsers/image_source.h"
#include "utils/theme/theme.h"

class QQuickItem;

namespace zuna {

// The page's themes: the light and the dark one, each built again only when
// its own record changed and kept on the page for whoever asks for them, and
// the one in force, picked by the theme mode and the platform's brightness.
// A change of the one in force cross-fades over the page.
class PageThemes {
public:
    explicit PageThemes(QQuickItem& page);

    // The theme in force for the page's props. Call before the elements
    // below take it: the fade starts from the frame they show now.
    theme::ThemePtr update(Control& page, const PageProps& props, const AssetLocation& assets,
                           bool darkPlatform);
    // Whether the theme in force was picked for that brightness of the platform.
    bool pickedFor(bool darkPlatform) const { return darkPlatform == darkPlatform_; }

    const theme::ThemePtr& light() const { return light_; }
    const theme::ThemePtr& dark() const { return dark_; }

private:
    void build(const PageProps& props, const AssetLocation& assets);
    void cache(Control& page);
    void show(const PageProps& props, const theme::ThemePtr& theme);

    Value themeRecord_, darkRecord_;
    theme::ThemePtr light_, dark_;
    bool darkPlatform_ = false;
    theme::ThemePtr shown_;
    ThemeFade fade_;
};

}  // namespace zuna
