#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/dialogs/dialogs_props.h"
#include "controls/dialogs/message_presence.h"
#include "controls/paint/material_surface.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class PointerItem;

// "SnackBar": takes no room where it stands; while "open" it shows its
// message along the window's foot (fixed) or just above it (floating), over
// the page and under dialogs, one at a time per window. It goes after its
// duration (unless it persists), on its action, on its close icon, when the
// program closes it or another message takes its place; then it records
// "_dismissed", writes "open" back as false and sends "dismiss".
class SnackBarControl final : public QObject, public DeclaredElement<SnackBarProps> {
public:
    SnackBarControl(ControlPtr control, const BuildContext& context);
    ~SnackBarControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind, double) override { return 0; }

private:
    struct Look {
        SurfaceLook surface;
        bool floating = false;
        EdgeInsets margin, padding;
        std::optional<double> width;
        TextStyle contentStyle;
        Color actionText, actionBg, closeColor;
        double overflowThreshold = 0.25;
        bool closeIcon = false;
    };
    Look resolveLook() const;
    bool persists() const;
    void show();
    void buildParts();
    void place();
    void pressAction();

    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<MessagePresence> presence_;
    DecorationItem* surface_;
    PointerItem* body_;
    PointerItem* action_;
    DecorationItem* actionHover_;
    PointerItem* close_;
    ContentSlot content_, actionLabel_, closeIcon_;
    ErrorSlot error_;
    QTimer timer_;
    bool hasAction_ = false;
    Look look_;
};

}  // namespace zuna
