/*
 * Works out the theme a control's own "theme", "dark_theme" and "theme_mode" give its subtree. It
 * keeps the last result and recomputes only when those three values, the parent theme pointer or
 * the session's brightness differ from the previous call.
 */
#include "subtree_theme.h"

#include "build_context.h"
#include "models/control.h"
#include "utils/theme/theme_parse.h"
#include "zuna_backend.h"

namespace zuna {

theme::ThemePtr SubtreeTheme::resolve(const Control& control, const BuildContext& context) {
    const Value& theme = control.property("theme");
    const Value& darkTheme = control.property("dark_theme");
    const Value& mode = control.property("theme_mode");
    // All three unset returns null without touching the cached result, so a later call with values
    // set still compares against the old inputs.
    if (theme.isNil() && darkTheme.isNil() && mode.isNil()) return nullptr;
    const bool dark = context.session && context.session->darkBrightness();
    if (valid_ && theme == theme_ && darkTheme == darkTheme_ && mode == mode_ &&
        parent_ == context.theme && dark == dark_) {
        return result_;
    }
    const auto& options = context.session->options();
    const AssetLocation assets{options.pageUri.toStdString(), options.assetsDir.toStdString()};
    result_ = theme::themeForSubtree(control, context.theme,
                                     dark ? Brightness::Dark : Brightness::Light, assets);
    theme_ = theme;
    darkTheme_ = darkTheme;
    mode_ = mode;
    parent_ = context.theme;
    dark_ = dark;
    valid_ = true;
    return result_;
}

}  // namespace zuna
