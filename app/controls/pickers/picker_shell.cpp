/*
 * Builds the picker's modal dialog: a KeyPanel on the ModalRoute's surface holding a decorated
 * surface, an optional foot icon button, and Cancel and OK buttons. ModalHandshake follows the
 * program's open flag, calling showRoute to open the dialog and closed once the route is gone.
 * apply stores the settings from each build. place lays out the picker's content through
 * layoutContent, places the foot and centres the panel within the inset area. chosen_ records
 * whether confirm closed the route, is reported once through onClosed, and is then reset.
 */
#include "picker_shell.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "controls/core/element.h"
#include "controls/dialogs/modal_handshake.h"
#include "controls/dialogs/modal_route.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "picker_button.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {
constexpr double kFootHeight = 52;  // the row of buttons under the content
constexpr double kFootPad = 12;
constexpr double kButtonGap = 8;
}  // namespace

// The panel keeps the keyboard while the dialog is up, so that the keys
// that nothing inside took reach the picker before the route.
class PickerShell::KeyPanel final : public QQuickItem {
public:
    // As a focus scope, the panel keeps the dialog's focus chain inside it, and it stays off the
    // tab order itself.
    explicit KeyPanel(PickerShell& shell, QQuickItem* parent) : QQuickItem(parent), shell_(shell) {
        setFlag(ItemIsFocusScope);
        setActiveFocusOnTab(false);
    }

protected:
    // Enter always confirms, before onKey sees it. Escape is never offered to onKey. Ignored keys
    // go on to the parent items.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            shell_.confirm();
            return;
        }
        if (e->key() != Qt::Key_Escape && shell_.onKey && shell_.onKey(e)) {
            e->accept();
            return;
        }
        e->ignore();
    }
    // Presses on the surface stay there, instead of reaching the barrier.
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        forceActiveFocus(Qt::MouseFocusReason);
    }

private:
    PickerShell& shell_;
};

// panel_ and surface_ are Qt children of the route's surface, so they are held as raw pointers.
// route_ is declared before handshake_, which keeps a reference to it and is destroyed first.
PickerShell::PickerShell(const Element& owner)
    : owner_(owner), root_(std::make_unique<QQuickItem>()), route_(std::make_unique<ModalRoute>()) {
    panel_ = new KeyPanel(*this, route_->surface());
    panel_->setAcceptedMouseButtons(Qt::LeftButton);
    surface_ = new DecorationItem(panel_);
    // A z of -1 keeps the surface's painting behind the buttons and the content.
    surface_->setZ(-1);
    foot_ = std::make_unique<PickerButton>(owner, PickerButton::Kind::Icon, panel_);
    foot_->setVisible(false);
    cancel_ = std::make_unique<PickerButton>(owner, PickerButton::Kind::Text, panel_);
    confirm_ = std::make_unique<PickerButton>(owner, PickerButton::Kind::Text, panel_);
    cancel_->onPress = [this] { cancel(); };
    confirm_->onPress = [this] { confirm(); };
    // A dismiss request from the route, such as a press outside when not modal, counts as Cancel.
    route_->onDismissRequest = [this] { cancel(); };
    route_->onResized = [this] { place(); };
    handshake_ = std::make_unique<ModalHandshake>(
        owner, *route_, owner.control()->type(), [this] { showRoute(); }, [this] { closed(); });
}

PickerShell::~PickerShell() = default;

QQuickItem* PickerShell::item() const {
    return root_.get();
}

QQuickItem* PickerShell::panel() const {
    return panel_;
}

bool PickerShell::shown() const {
    return handshake_->shown();
}

bool PickerShell::isOpen() const {
    return route_->isOpen();
}

void PickerShell::apply(const Settings& settings) {
    settings_ = settings;
    // Closed by the program: nothing was chosen, unless the user had
    // already chosen and the dialog is fading out.
    if (!settings.open && shown() && route_->isOpen()) chosen_ = false;
    // follow may call showRoute or start closing the route, so it runs after settings_ is stored
    // and the chosen flag is settled.
    handshake_->follow(settings.open);
    route_->setDismissible(!settings.modal);
    // Restyling runs on every apply, so a theme change in a build reaches all three buttons.
    for (PickerButton* button : {foot_.get(), cancel_.get(), confirm_.get()})
        button->restyle();
    cancel_->setLabel(settings.cancel);
    confirm_->setLabel(settings.confirm);
    // The layout is redone only while the route is open; showRoute places the dialog when it
    // opens.
    if (route_->isOpen()) place();
}

// The barrier colour comes from the props first, then the theme's dialog component, then the
// Material defaults.
void PickerShell::showRoute() {
    const theme::Theme& t = *owner_.context().theme;
    const theme::DialogTheme d =
        theme::materialDefaults(t, std::type_identity<theme::DialogTheme>{});
    const Color barrier =
        settings_.barrier.value_or(t.components->dialog.barrierColor.value_or(*d.barrierColor));
    // chosen_ is reset and onOpen runs before the route opens, so the content holds its working
    // value before the first place. If the route fails to open, nothing is laid out or focused.
    chosen_ = false;
    if (onOpen) onOpen();
    if (!route_->open(root_->window(), {barrier, !settings_.modal})) return;
    place();
    panel_->forceActiveFocus(Qt::PopupFocusReason);
}

void PickerShell::relayout() {
    if (route_->isOpen()) place();
}

// The room is the surface less the insets and the foot, clamped at zero. For example, a 412 by 900
// area with insets of 40 at the sides and 24 at the top and bottom leaves 332 by 800.
void PickerShell::place() {
    const theme::Theme& t = *owner_.context().theme;
    const theme::DialogTheme& given = t.components->dialog;
    const theme::DialogTheme d =
        theme::materialDefaults(t, std::type_identity<theme::DialogTheme>{});
    const QSizeF area = route_->surface()->size();
    const EdgeInsets in = settings_.inset.value_or(given.insetPadding.value_or(*d.insetPadding));
    const Size room{std::max(0.0, area.width() - in.left - in.right),
                    std::max(0.0, area.height() - in.top - in.bottom - kFootHeight)};
    const Size content = layoutContent ? layoutContent(room) : Size{};

    // The foot: the picker's own button at the start, Cancel and OK at the end.
    const double width = content.width;
    // The dialog is as wide as its content, and the buttons are centred vertically in the 52-pixel
    // foot.
    const double buttonsY = content.height + (kFootHeight - cancel_->size().height) / 2;
    const bool rtl = owner_.context().rtl;
    const Size ok = confirm_->size(), no = cancel_->size();
    // For example, with width 328, OK 64 wide and Cancel 80 wide: OK is at 252 and Cancel at 164.
    // Right to left, OK is at 12 and Cancel at 84.
    const double okX = rtl ? kFootPad : width - kFootPad - ok.width;
    const double noX = rtl ? okX + ok.width + kButtonGap : okX - kButtonGap - no.width;
    confirm_->place(QPointF(okX, buttonsY));
    cancel_->place(QPointF(noX, buttonsY));
    if (foot_->isVisible()) {
        const Size s = foot_->size();
        foot_->place(QPointF(rtl ? width - kFootPad - s.width : kFootPad,
                             content.height + (kFootHeight - s.height) / 2));
    }

    const double height = content.height + kFootHeight;
    // The panel is centred within the inset area. A 332-wide room with 328-wide content and a left
    // inset of 40 gives an x of 42.
    panel_->setPosition(
        QPointF(in.left + std::max(0.0, room.width - width) / 2,
                in.top + std::max(0.0, area.height() - in.top - in.bottom - height) / 2));
    panel_->setSize(QSizeF(width, height));
    SurfaceLook look;
    // The background comes from the settings first, then the theme's dialog colour, then the
    // Material default. The shadow, elevation and shape come from the theme or the defaults.
    look.color = settings_.background.value_or(given.bgcolor.value_or(*d.bgcolor));
    look.shadowColor = given.shadowColor.value_or(*d.shadowColor);
    look.elevation = given.elevation.value_or(*d.elevation);
    look.shape = given.shape.value_or(*d.shape);
    surface_->setDecoration(surfaceDecoration(look, Size{width, height}));
    surface_->setBox(QRectF(0, 0, width, height));
}

void PickerShell::confirm() {
    // Confirm is ignored while the route is closed or while canConfirm refuses. onClosed follows
    // only after the route has closed.
    if (!route_->isOpen() || (canConfirm && !canConfirm())) return;
    chosen_ = true;
    route_->close();
}

void PickerShell::cancel() {
    if (!route_->isOpen()) return;
    chosen_ = false;
    route_->close();
}

void PickerShell::closed() {
    // chosen_ is read and cleared before onClosed, so a reopen started from the callback begins
    // unchosen.
    const bool chosen = chosen_;
    chosen_ = false;
    if (onClosed) onClosed(chosen);
}

}  // namespace zuna
