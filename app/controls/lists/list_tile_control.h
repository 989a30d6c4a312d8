#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/lists/lists_props.h"
#include "list_tile_look.h"

namespace zuna {

class TileRow;

// "ListTile" and "CupertinoListTile": one row of a list, a leading control,
// the title over an optional subtitle, and a trailing control, drawn in the
// design's look. A tap (with a click handler, "toggle_inputs" or a link)
// toggles the check box, radio or switch it holds, opens the link, then
// sends "click".
class ListTileControl final : public DeclaredElement<ListTileProps> {
public:
    ListTileControl(ControlPtr control, const BuildContext& context, TileDesign design);
    ~ListTileControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // Its title, leading and trailing parts may be controls whose changes it shows.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void tap();
    bool reactsToTaps() const;

    TileDesign design_;
    std::unique_ptr<TileRow> row_;
};

}  // namespace zuna
