#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/core/implicit_value.h"
#include "controls/lists/lists_props.h"
#include "controls/paint/material_surface.h"
#include "layout/flex_layout.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class TileRow;

// "ExpansionTile": a list tile's heading with a turning arrow; a tap opens
// or closes the controls under it, sliding them out of and back under the
// heading. The user's change is stored in "expanded" before "change" is
// sent; the program's change animates the same way. Collapsed controls are
// dropped once hidden unless "maintain_state" keeps them.
class ExpansionTileControl final : public DeclaredElement<ExpansionTileProps> {
public:
    ExpansionTileControl(ControlPtr control, const BuildContext& context);
    ~ExpansionTileControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The heading's parts may be controls whose changes it shows.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void toggle();
    void showChildren();
    // The children's part of the tile as shown: 0 collapsed, 1 expanded.
    double openness() const { return openness_.value(); }
    std::vector<FlexItem> columnItems() const;

    std::unique_ptr<QQuickItem> root_;
    DecorationItem* background_;
    std::unique_ptr<TileRow> heading_;
    QQuickItem* body_;    // clips the children while they slide
    QQuickItem* column_;  // holds the children
    ChildHosts children_;
    ImplicitValue<double> openness_;
    SurfaceLook surface_;
    EdgeInsets padding_;  // round the children
    Alignment alignment_;
    FlexParams column_params_;
};

}  // namespace zuna
