#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/dialogs/dialogs_props.h"
#include "controls/paint/material_surface.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class ModalHandshake;
class ModalRoute;
class SheetPanel;

enum class SheetDesign { Material, Cupertino };

// "BottomSheet": takes no room where it stands; while "open" it shows its
// content on a Material surface that slides up from the window's foot over
// a scrim, on a modal route, following the modal open handshake. At most
// 640 wide and 9/16 of the window high unless scrollable or full-screen;
// dragged down (when draggable or with a handle) it closes.
// "CupertinoBottomSheet" is iOS's modal popup: the whole width, as high as
// its "height" or content, on iOS's system background.
class BottomSheetControl final : public DeclaredElement<BottomSheetProps> {
public:
    BottomSheetControl(ControlPtr control, const BuildContext& context, SheetDesign design);
    ~BottomSheetControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind, double) override { return 0; }

private:
    struct Look {
        SurfaceLook surface;
        Color barrier;
        Color handle;
        bool showHandle = false;
        bool clip = false;
        BoxConstraints limits;
        EdgeInsets padding;
    };
    Look resolveLook() const;
    void showRoute();
    void placeSheet();

    SheetDesign design_;
    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<ModalRoute> route_;
    SheetPanel* panel_;
    DecorationItem* surface_;
    DecorationItem* outline_;
    DecorationItem* handle_;
    ChildHost content_;
    ErrorSlot error_;
    Look look_;
    std::unique_ptr<ModalHandshake> handshake_;
};

}  // namespace zuna
