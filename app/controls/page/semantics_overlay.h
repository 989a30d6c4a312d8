#pragma once

#include <memory>

#include "models/control.h"
#include "utils/theme/theme.h"

class QQuickItem;

namespace zuna {

class BuildOwner;
class SemanticsItem;

// The page's accessibility overlay: every shown control that has a semantic
// label or acts as a button is veiled, outlined with a thin box and named by
// its label. The boxes follow the controls' items as laid out in each frame;
// walking the controls every frame is fine for a debugging aid.
class SemanticsOverlay {
public:
    SemanticsOverlay(QQuickItem& page, std::weak_ptr<Control> pageControl, BuildOwner& owner);
    ~SemanticsOverlay();
    void setTheme(const theme::ThemePtr& theme);
    // Looks for the boxes again now (after a layout); each frame does too.
    void refresh();

private:
    std::unique_ptr<SemanticsItem> item_;
};

// What the overlay writes in a control's box: its "semantics_label", a
// text's value, or a button's or field's text or label, with "button" when
// it reacts to clicks; empty for a control that says nothing.
std::string semanticsLabel(const Control& control);

}  // namespace zuna
