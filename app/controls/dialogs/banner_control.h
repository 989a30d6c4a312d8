#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "controls/core/child_hosts.h"
#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/dialogs/dialogs_props.h"
#include "controls/dialogs/message_presence.h"
#include "controls/paint/material_surface.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class PointerItem;

// "Banner": takes no room where it stands; while "open" it shows its
// message, leading control and actions across the top of the window, over
// the page, one at a time per window, until the program closes it or
// another takes its place; then it records "_dismissed", writes "open" back
// as false and sends "dismiss".
class BannerControl final : public QObject, public DeclaredElement<BannerProps> {
public:
    BannerControl(ControlPtr control, const BuildContext& context);
    ~BannerControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind, double) override { return 0; }

private:
    struct Look {
        SurfaceLook surface;
        Color divider;
        TextStyle contentStyle;
        EdgeInsets margin, leadingPadding, contentPadding;
    };
    Look resolveLook() const;
    void show();
    void buildParts();
    void place();

    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<MessagePresence> presence_;
    DecorationItem* surface_;
    DecorationItem* divider_;
    PointerItem* body_;
    ChildHost leading_;
    ContentSlot content_;
    ChildHosts actions_;
    Look look_;
};

}  // namespace zuna
