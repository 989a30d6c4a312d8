#pragma once

#include "models/value.h"
#include "utils/theme/theme.h"

namespace zuna {

class Control;
struct BuildContext;

// The theme a control with its own "theme", "dark_theme" or "theme_mode"
// gives its subtree. The same inputs give the same theme object, so that
// rebuilding the control does not look like a theme change to its children.
class SubtreeTheme {
public:
    // Null when the control leaves the theme in force alone.
    theme::ThemePtr resolve(const Control& control, const BuildContext& context);

private:
    Value theme_, darkTheme_, mode_;
    theme::ThemePtr parent_;
    bool dark_ = false;
    bool valid_ = false;
    theme::ThemePtr result_;
};

}  // namespace zuna
