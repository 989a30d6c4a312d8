#pragma once

#include <memory>

#include "bar_theme.h"
#include "controls/appbars/appbars_props.h"
#include "controls/core/child_hosts.h"
#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/page/scaffold_bars.h"
#include "implied_button.h"

namespace zuna {

class DecorationItem;

// "CupertinoAppBar": the iOS-style top bar, 44 high: the leading control
// (or a back chevron with the previous page's title when a view lies
// below), the title in the middle, and the trailing control or the actions
// at the end. A large bar shows the title big under that row, 96 in all.
// With "automatic_background_visibility" the background and its hairline
// only show once content scrolls under the bar.
class CupertinoAppBarControl final : public DeclaredElement<CupertinoAppBarProps>,
                                     public ScaffoldTopBar {
public:
    CupertinoAppBarControl(ControlPtr control, const BuildContext& context);
    ~CupertinoAppBarControl() override;

    QQuickItem* item() const override { return root_.get(); }
    Wrapper wrapper() const override { return Wrapper::Base; }
    std::optional<std::string> buildLogName() const override { return "CupertinoAppBar"; }
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    void setScaffold(const ScaffoldTopState& state) override;

    // Whether the bar's background hides what lies behind it completely.
    bool opaque() const;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    double height() const;
    void paintBackground();
    void showImpliedLeading();

    std::unique_ptr<QQuickItem> root_;
    DecorationItem* background_;
    ChildHost leading_, titleControl_, trailing_;
    ContentSlot titleText_;
    ChildHosts actions_;
    ImpliedButton implied_;
    ForegroundTheme titleTheme_;
    ScaffoldTopState scaffold_;
    Size size_{};
};

}  // namespace zuna
