#pragma once

#include <vector>

#include "controls/core/child_hosts.h"
#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/dialogs/dialogs_props.h"

class QQuickItem;

namespace zuna {

class DecorationItem;

// "CupertinoActionSheet": iOS's action sheet, laid out where it stands
// (usually as a CupertinoBottomSheet's content): a rounded translucent
// block with the title and message over the actions, one per 57 high row
// split by hairlines, and the cancel button in an opaque block of its own
// below. 8 in from the sides and the foot, at most 600 wide, centred.
class CupertinoActionSheetControl final : public DeclaredElement<CupertinoActionSheetProps> {
public:
    CupertinoActionSheetControl(ControlPtr control, const BuildContext& context);
    ~CupertinoActionSheetControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    // The header's parts that show something, with the padding above each.
    std::vector<std::pair<LayoutBox*, double>> headerParts();
    DecorationItem* hairline(size_t i);

    std::unique_ptr<QQuickItem> root_;
    DecorationItem* group_;
    DecorationItem* cancelBlock_;
    ContentSlot title_, message_;
    ChildHosts actions_;
    ChildHost cancel_;
    std::vector<DecorationItem*> hairlines_;
    Color hairlineColor_;
};

}  // namespace zuna
