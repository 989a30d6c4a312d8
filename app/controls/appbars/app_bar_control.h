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

// "AppBar": the Material top bar. A leading control (or, of its own accord,
// a back button when a view lies below, else a menu button when the view
// has a drawer), the title after it or in the middle, and the actions at
// the end, on a surface that takes the scrolled-under colour and elevation
// while the view's content scrolls under it. It is "toolbar_height" high.
class AppBarControl final : public DeclaredElement<AppBarProps>, public ScaffoldTopBar {
public:
    AppBarControl(ControlPtr control, const BuildContext& context);
    ~AppBarControl() override;

    QQuickItem* item() const override { return root_.get(); }
    Wrapper wrapper() const override { return Wrapper::Base; }
    std::optional<std::string> buildLogName() const override { return "AppBar"; }
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    void setScaffold(const ScaffoldTopState& state) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    double toolbarHeight() const;
    void paintSurface();
    void showImpliedLeading();

    std::unique_ptr<QQuickItem> root_;
    DecorationItem* surface_;
    QQuickItem* toolbar_;  // the content, at "toolbar_opacity"
    ChildHost leading_, titleControl_;
    ContentSlot titleText_;
    ChildHosts actions_;
    ImpliedButton implied_;
    ForegroundTheme foreground_, titleTheme_;
    ScaffoldTopState scaffold_;
    Size size_{};
};

}  // namespace zuna
