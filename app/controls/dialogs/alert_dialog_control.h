#pragma once

#include <memory>
#include <vector>

#include "controls/core/child_hosts.h"
#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/dialogs/dialogs_props.h"
#include "controls/paint/material_surface.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class ModalHandshake;
class ModalRoute;

enum class DialogDesign { Material, Cupertino };

// "AlertDialog": takes no room where it stands; while "open" it shows its
// icon, title, content and actions on a Material surface over the page, on
// a modal route. "CupertinoAlertDialog" is the same on iOS's alert: 270
// wide, centred texts, its actions in cells split by hairlines. It follows
// the modal open handshake: a dialog that closes by itself (Escape, a press
// outside) writes "open" back as false, then sends "dismiss".
class AlertDialogControl final : public DeclaredElement<AlertDialogProps> {
public:
    AlertDialogControl(ControlPtr control, const BuildContext& context, DialogDesign design);
    ~AlertDialogControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind, double) override { return 0; }

private:
    struct Look {
        SurfaceLook surface;
        Color barrier;
        Color iconColor;
        TextStyle titleStyle, contentStyle;
        Alignment alignment;
        EdgeInsets inset, iconPadding, titlePadding, contentPadding, actionsPadding, actionPadding;
        MainAxisAlignment actionsAlignment = MainAxisAlignment::End;
        double overflowSpacing = 0;
        Color hairline;  // between an iOS alert's action cells
    };
    Look resolveLook() const;
    void showRoute();
    void buildParts();
    void placeDialog();
    // The actions from y down in cells split by hairlines; returns their foot.
    double placeActionCells(double width, double y);
    DecorationItem* hairline(size_t i);

    DialogDesign design_;
    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<ModalRoute> route_;
    QQuickItem* panel_;
    DecorationItem* surface_;
    DecorationItem* outline_;
    ContentSlot icon_, title_;
    ChildHost content_;
    ChildHosts actions_;
    ErrorSlot error_;
    std::vector<DecorationItem*> hairlines_;
    Look look_;
    std::unique_ptr<ModalHandshake> handshake_;
};

}  // namespace zuna
