#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/navigation/navigation_props.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class PointerItem;
class DestinationSet;

// "CupertinoNavigationBar", and a "NavigationBar" that is adaptive on iOS
// or macOS: the iOS tab bar. Icons with small labels under them share the
// width of a bar drawn in the iOS bar colour under a hairline; the selected
// destination takes the active colour, the others iOS grey. A pick writes
// "selected_index" back, then raises "change"; a disabled bar takes none.
class CupertinoNavigationBarControl final : public DeclaredElement<CupertinoNavigationBarProps> {
public:
    CupertinoNavigationBarControl(ControlPtr control, const BuildContext& context);
    ~CupertinoNavigationBarControl() override;

    QQuickItem* item() const override;
    std::optional<std::string> buildLogName() const override {
        return "CupertinoNavigationBarControl";
    }
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }

private:
    std::unique_ptr<PointerItem> root_;  // the surface: takes the presses that miss a destination
    DecorationItem* surface_;
    std::unique_ptr<DestinationSet> destinations_;
    double iconSize_ = 30;
};

}  // namespace zuna
