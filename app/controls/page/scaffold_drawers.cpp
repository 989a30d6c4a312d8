/*
 * Two panels, start and end, each a child host with its own animation, live on one Layer item that
 * covers the scaffold with a scrim and acts as a focus scope. open, close and dismiss all go
 * through animate, which sets a panel's target and runs its progress on from where it is. Each
 * animation step calls place, which offsets the panel by its progress, fades the scrim to the
 * larger of the two progresses, and shows the layer while any drawer is open or on its way. The
 * panels are destroyed before the layer because their items live under it.
 */
#include "scaffold_drawers.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <functional>

#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/pointer_item.h"
#include "layout/box_constraints.h"
#include "models/control.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// These are full open and close times; a partial move is shorter in proportion.
constexpr int kOpenMs = 250;
constexpr int kCloseMs = 200;
// The strip of scrim a drawer always leaves, so a click can close it.
constexpr double kScrimStrip = 56;
// The scrim's opacity when a drawer is fully open.
constexpr double kScrimOpacity = 0.32;
}  // namespace

// Covers the scaffold while a drawer shows: the scrim below the drawers, and
// Escape for the user's close.
class ScaffoldDrawers::Layer : public QQuickItem {
public:
    explicit Layer(std::function<void()> onEscape) : onEscape_(std::move(onEscape)) {
        // As a focus scope, the layer can take active focus and so receive Escape.
        setFlag(ItemIsFocusScope);
        setVisible(false);
        setZ(0.5);  // over the scaffold's bars and body, under its foreground decoration
        // The scrim and its color sit under the drawer panels, which are also children of the
        // layer.
        scrim_->setZ(-1);
        scrimColor_->setZ(-1);
    }
    PointerItem* scrim() const { return scrim_; }
    DecorationItem* scrimColor() const { return scrimColor_; }

protected:
    // Only Escape is taken here; other keys go on to the base item.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            onEscape_();
            event->accept();
            return;
        }
        QQuickItem::keyPressEvent(event);
    }

private:
    std::function<void()> onEscape_;
    DecorationItem* scrimColor_ = new DecorationItem(this);
    PointerItem* scrim_ = new PointerItem(this);
};

// One drawer: its host and control, its animation, where it is (progress), where it is going
// (target), and its last laid-out size.
struct ScaffoldDrawers::Panel {
    ChildHost host;
    ControlPtr control;
    QVariantAnimation animation;
    double progress = 0;  // 0 closed, 1 open
    // target is 0 or 1, set by animate; place and dismiss read it.
    double target = 0;
    Size size{};
};

ScaffoldDrawers::ScaffoldDrawers()
    : start_(std::make_unique<Panel>()),
      end_(std::make_unique<Panel>()),
      layer_(std::make_unique<Layer>([this] { dismiss(); })) {
    // A tap on the scrim closes the drawer as the user would, raising "dismiss".
    PointerItem::Handlers scrimHandlers;
    scrimHandlers.tap = [this] { dismiss(); };
    layer_->scrim()->setHandlers(std::move(scrimHandlers));
    // Each animation step stores the progress and moves the panel; the connection lasts as long as
    // the layer.
    for (Side side : {Side::Start, Side::End}) {
        QObject::connect(&panel(side).animation, &QVariantAnimation::valueChanged, layer_.get(),
                         [this, side](const QVariant& value) {
                             panel(side).progress = value.toDouble();
                             place(side);
                         });
    }
}

ScaffoldDrawers::~ScaffoldDrawers() {
    // The hosts' items live under the layer: destroy them while it exists.
    start_.reset();
    end_.reset();
}

ScaffoldDrawers::Panel& ScaffoldDrawers::panel(Side side) const {
    return side == Side::Start ? *start_ : *end_;
}

void ScaffoldDrawers::reconcile(const ControlPtr& start, const ControlPtr& end,
                                const BuildContext& context, QQuickItem* parent, ControlHost* host) {
    // The layer goes under parent on each call, and the drawers' hosts go under the layer.
    layer_->setParentItem(parent);
    rtl_ = context.rtl;
    // Without a theme the scrim keeps its last decoration.
    if (context.theme) {
        BoxDecoration scrim;
        scrim.color = context.theme->scheme(ColorRole::Scrim);
        layer_->scrimColor()->setDecoration(scrim);
    }
    for (Side side : {Side::Start, Side::End}) {
        Panel& p = panel(side);
        p.control = side == Side::Start ? start : end;
        p.host.reconcile(p.control, context, layer_.get(), host);
        // A removed drawer stops at once fully closed, so it no longer keeps the layer shown.
        if (!p.control) {
            p.animation.stop();
            p.progress = p.target = 0;
        }
        place(side);
    }
}

void ScaffoldDrawers::layout(Size size) {
    size_ = size;
    layer_->setSize(QSizeF(size.width, size.height));
    layer_->scrim()->setSize(layer_->size());
    layer_->scrimColor()->setBox(QRectF(0, 0, size.width, size.height));
    // Example: a scaffold 400 wide allows drawers at most 344 wide; a scaffold narrower than 56
    // allows 0.
    const double maxWidth = std::max(0.0, size.width - kScrimStrip);
    for (Side side : {Side::Start, Side::End}) {
        Panel& p = panel(side);
        if (!p.host) continue;
        // The height is tight to the scaffold; the width is the drawer's own, up to maxWidth.
        p.size = p.host->layout(BoxConstraints{0, maxWidth, size.height, size.height});
        place(side);
    }
}

bool ScaffoldDrawers::any() const {
    return bool(start_->host) || bool(end_->host);
}

void ScaffoldDrawers::place(Side side) {
    Panel& p = panel(side);
    if (p.host) {
        // The start drawer comes from the left, or from the right when right to left.
        const bool fromLeft = (side == Side::Start) != rtl_;
        const double shown = p.size.width * p.progress;
        p.host->setOffset(Offset{fromLeft ? shown - p.size.width : size_.width - shown, 0});
        // A fully closed drawer is hidden at its offscreen place.
        p.host->item()->setVisible(p.progress > 0);
    }
    const double progress = std::max(start_->progress, end_->progress);
    layer_->scrimColor()->setOpacity(kScrimOpacity * progress);
    // target counts as well, so the layer shows from the first frame of opening and stays until
    // closing ends.
    const bool shown = progress > 0 || start_->target > 0 || end_->target > 0;
    if (shown != layer_->isVisible()) {
        layer_->setVisible(shown);
        // While a drawer shows it has the keyboard, so Escape reaches it.
        if (shown) layer_->forceActiveFocus(Qt::PopupFocusReason);
    }
}

void ScaffoldDrawers::animate(Side side, double to) {
    Panel& p = panel(side);
    // With no drawer, or one already heading there, nothing restarts, so repeated calls leave the
    // running animation alone.
    if (!p.host || p.target == to) return;
    p.target = to;
    p.animation.stop();
    p.animation.setStartValue(p.progress);
    p.animation.setEndValue(to);
    p.animation.setEasingCurve(to > 0 ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    // The duration scales with the distance left: closing from progress 0.5 takes 200 × 0.5 = 100
    // ms.
    p.animation.setDuration(int((to > 0 ? kOpenMs : kCloseMs) * std::abs(to - p.progress)));
    // place runs before start so that an opening from 0 shows the layer at once.
    place(side);
    p.animation.start();
}

void ScaffoldDrawers::open(Side side) {
    // One drawer at a time.
    close(side == Side::Start ? Side::End : Side::Start);
    animate(side, 1);
}

void ScaffoldDrawers::close(Side side) {
    animate(side, 0);
}

bool ScaffoldDrawers::dismiss() {
    for (Side side : {Side::Start, Side::End}) {
        Panel& p = panel(side);
        // A drawer whose target is 0 is neither open nor opening; the start side is checked first.
        if (p.target == 0) continue;
        close(side);
        if (p.control) p.control->triggerEventWithoutSubscribers("dismiss");
        return true;
    }
    return false;
}

// These are the method names the program calls; each opens or closes at once and ignores its
// argument.
MethodListener::Methods ScaffoldDrawers::methods() {
    return {
        {"show_drawer", MethodListener::now([this](const Value&) { open(Side::Start); })},
        {"close_drawer", MethodListener::now([this](const Value&) { close(Side::Start); })},
        {"show_end_drawer", MethodListener::now([this](const Value&) { open(Side::End); })},
        {"close_end_drawer", MethodListener::now([this](const Value&) { close(Side::End); })},
    };
}

}  // namespace zuna
