#pragma once

#include <memory>

#include "controls/appbars/appbars_props.h"
#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/page/scaffold_bars.h"

namespace zuna {

class NotchedSurface;
class ShapedLayer;

// "BottomAppBar": its content on a bar along the foot of a view (80 high,
// padded), in the surface-container colour. A "shape" cuts a notch around
// a floating button docked on its top edge; a "border_radius" rounds the
// bar and clips it.
class BottomAppBarControl final : public DeclaredElement<BottomAppBarProps>,
                                  public ScaffoldBottomBar {
public:
    BottomAppBarControl(ControlPtr control, const BuildContext& context);
    ~BottomAppBarControl() override;

    QQuickItem* item() const override { return root_.get(); }
    std::optional<std::string> buildLogName() const override { return "BottomAppBarControl"; }
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    void setDockedButton(std::optional<QRectF> button) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    double barHeight() const;
    void paint();

    std::unique_ptr<QQuickItem> root_;
    QQuickItem* body_;  // the surface and the content, clipped together
    NotchedSurface* surface_;
    ChildHost content_;
    std::unique_ptr<ShapedLayer> clip_;
    std::optional<QRectF> button_;
    Size size_{};
};

}  // namespace zuna
