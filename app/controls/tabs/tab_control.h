#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/tabs/tabs_props.h"
#include "utils/parsers/text_style.h"

namespace zuna {

// "Tab": an icon over a label, centred, 46 high (72 with both). The tab bar
// that holds it tells it the colour and style of its label, which follow
// the selection.
class TabControl final : public DeclaredElement<TabProps> {
public:
    TabControl(ControlPtr control, const BuildContext& context);
    ~TabControl() override;

    QQuickItem* item() const override { return root_.get(); }
    Wrapper wrapper() const override { return Wrapper::Base; }
    std::optional<std::string> buildLogName() const override { return "TabControl"; }
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

    // The bar's label style (its colour included) for this tab's state.
    void setLabelStyle(const TextStyle& style);
    // The height the tab asks for.
    double preferredHeight() const;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    double gap() const;

    std::unique_ptr<QQuickItem> root_;
    ContentSlot icon_, label_;
    TextStyle style_;
};

}  // namespace zuna
