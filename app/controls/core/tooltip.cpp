/*
 * Shows a text bubble near a target item, driven by hover and presses. A HoverArea on the target
 * reports the pointer entering and leaving and presses to single-shot timers, and these timers
 * call show or hide. update rebuilds the area when the target changes or the tooltip goes nil, and
 * show lays out and places the popup in the window's content item. While a long press runs, or
 * while a dismissible bubble shows, an event filter on the window ends long presses on release and
 * hides the bubble on any press.
 */
#include "tooltip.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "controls/paint/decoration_item.h"
#include "controls/paint/qt_types.h"
#include "controls/text/text_box.h"
#include "controls/text/text_look.h"
#include "layout/box_constraints.h"
#include "utils/event_watch.h"

namespace zuna {

// Covers its target to see the pointer come and go. Presses are noted and
// passed on, so they still reach what lies below.
class HoverArea final : public QQuickItem {
public:
    explicit HoverArea(QQuickItem* parent) : QQuickItem(parent) {
        setAcceptHoverEvents(true);
        // The high z stacks the area above the target's other children, so it sees hover first.
        setZ(1e6);
    }
    std::function<void(bool)> onHover;
    std::function<void()> onPress;
    void watchPresses(bool on) { setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton); }

protected:
    void hoverEnterEvent(QHoverEvent* e) override {
        if (onHover) onHover(true);
        e->ignore();
    }
    void hoverLeaveEvent(QHoverEvent* e) override {
        if (onHover) onHover(false);
        e->ignore();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (onPress) onPress();
        // Ignoring the press leaves it ungrabbed, so it goes on to the items beneath the area.
        e->ignore();
    }
};

namespace {
// How long a press must last before the tooltip shows in long-press mode.
constexpr int kLongPressMs = 500;
constexpr double kWindowEdge = 8;  // the bubble keeps this far from the window's edges at least
// Converts a duration to timer milliseconds, clamping negatives to zero: -5 ms gives 0.
int ms(std::chrono::milliseconds d) {
    return int(std::max<int64_t>(0, d.count()));
}
}  // namespace

Tooltip::Tooltip() {
    // Single-shot, so each start fires once; restarting a running timer just reschedules it.
    for (QTimer* t : {&wait_, &longPress_, &showFor_, &exit_}) t->setSingleShot(true);
    QObject::connect(&wait_, &QTimer::timeout, [this] { show(); });
    QObject::connect(&longPress_, &QTimer::timeout, [this] { show(); });
    QObject::connect(&showFor_, &QTimer::timeout, [this] { hide(); });
    QObject::connect(&exit_, &QTimer::timeout, [this] { hide(); });
}

Tooltip::~Tooltip() {
    // The filter is removed from the window before watch_ is destroyed, so the window never holds
    // a dangling filter.
    watchWindow(false);
    hide();
    // area_ is a QPointer that goes null if the target already deleted its child, and deleting
    // null does nothing.
    delete area_;
}

bool Tooltip::shown() const {
    return popup_ && popup_->isVisible();
}

void Tooltip::update(const Value& tooltip, QQuickItem* target, const BuildContext& context) {
    // The context is kept because show needs its items and direction later, outside any build.
    context_ = context;
    look_ = resolveTooltipLook(tooltip, context);
    // A new target or a nil tooltip discards the old area, which belongs to the old target.
    if (target != target_ || tooltip.isNil()) {
        hide();
        delete area_;
        area_ = nullptr;
        target_ = target;
    }
    if (tooltip.isNil() || !target_) return;
    if (!area_) {
        area_ = new HoverArea(target_);
        area_->onHover = [this](bool inside) { onHover(inside); };
        area_->onPress = [this] { onPress(); };
        // Follows its target's size.
        QObject::connect(target_, &QQuickItem::widthChanged, area_, [this] { area_->setWidth(target_->width()); });
        QObject::connect(target_, &QQuickItem::heightChanged, area_, [this] { area_->setHeight(target_->height()); });
    }
    area_->setSize(target_->size());
    // In manual mode the area takes no buttons, so presses never reach onPress.
    area_->watchPresses(look_.trigger != TooltipTriggerMode::Manual);
    if (look_.cursor) area_->setCursor(toQtCursor(*look_.cursor));
    else area_->unsetCursor();
    // A bubble already up is shown again, so it picks up the new message and look at once.
    if (shown()) show();
}

void Tooltip::onHover(bool inside) {
    if (look_.trigger == TooltipTriggerMode::Manual) return;
    if (inside) {
        exit_.stop();
        // The wait starts only when hidden; re-entering a visible bubble just cancels its pending
        // exit.
        if (!shown()) wait_.start(ms(look_.wait));
    } else {
        wait_.stop();
        // During a timed show after a press, showFor_ decides when it goes, so leaving does not
        // shorten it.
        if (shown() && !showFor_.isActive()) exit_.start(ms(look_.exit));
    }
}

void Tooltip::onPress() {
    // A press cancels any pending hover show.
    wait_.stop();
    if (look_.trigger == TooltipTriggerMode::Tap) {
        show();
        showFor_.start(ms(look_.show));
    } else if (look_.trigger == TooltipTriggerMode::LongPress) {
        pressing_ = true;
        // The long-press timer shows the bubble after 500 ms, unless the release seen by the
        // window filter stops it first.
        longPress_.start(kLongPressMs);
        watchWindow(true);
    }
}

void Tooltip::watchWindow(bool on) {
    // Turning off, or having no target, resolves to no window, which tears the watch down.
    QQuickWindow* window = on && target_ ? target_->window() : nullptr;
    // Nothing to do when the same window is already in the wanted state.
    if (window == watched_ && (watch_ != nullptr) == on) return;
    if (watched_ && watch_) watched_->removeEventFilter(watch_.get());
    watch_.reset();
    watched_ = window;
    if (!window) return;
    watch_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd) {
            if (pressing_) {
                pressing_ = false;
                longPress_.stop();
                // A long press that showed it keeps it up for a while.
                if (shown()) showFor_.start(ms(look_.show));
                else watchWindow(false);
            }
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
            // The press that starts a long press or a tap reaches the area
            // after this filter, which then shows the tooltip again.
            if (shown() && look_.tapToDismiss) hide();
        }
        // Returning false lets every event go on to its receiver; the filter only observes.
        return false;
    });
    window->installEventFilter(watch_.get());
}

void Tooltip::show() {
    QQuickWindow* window = target_ ? target_->window() : nullptr;
    // Without a window or with an empty message, nothing shows and the timers keep running.
    if (!window || look_.message.empty()) return;
    // The popup is made on first show and reused; box_ is its child, so it dies with it.
    if (!popup_) {
        popup_ = std::make_unique<QQuickItem>();
        box_ = new DecorationItem(popup_.get());
        text_ = std::make_unique<TextBox>(*context_.items, popup_.get());
    }
    // The popup is reparented on each show, so it follows the target into whichever window now
    // holds it.
    popup_->setParentItem(window->contentItem());
    popup_->setZ(1e9);
    box_->setDecoration(look_.box);

    TextBox::Look textStyle = textLook(look_.text, context_);
    textStyle.horizontalAlignment = qtTextAlignment(look_.textAlign, context_.rtl);
    text_->set(QString::fromStdString(look_.message), textStyle);
    const EdgeInsets& padding = look_.padding;
    const EdgeInsets& margin = look_.margin;
    // The side distance is the larger of 8 and the horizontal margins: left margin 12 and right
    // margin 4 give 12.
    const double edgeX = std::max(kWindowEdge, std::max(margin.left, margin.right));
    const BoxConstraints& limits = look_.constraints;
    // A 400-wide window with edge 8 allows at most 384, and less if the constraints' maxWidth is
    // smaller.
    const double maxWidth = std::min(limits.maxWidth, window->width() - 2 * edgeX);
    const Size textSize =
        text_->layout(loose(Size{std::max(0.0, maxWidth - padding.left - padding.right), 1e6}));
    // The minimum width is capped at maxWidth, so the constraints stay ordered when the window is
    // narrow.
    const Size size = constrain(BoxConstraints{std::min(limits.minWidth, maxWidth), std::max(0.0, maxWidth),
                                               limits.minHeight, limits.maxHeight},
                                Size{textSize.width + padding.left + padding.right,
                                     textSize.height + padding.top + padding.bottom});
    // The text is centred horizontally inside the padding and vertically in the whole box.
    const double textX = padding.left + (size.width - padding.left - padding.right - textSize.width) / 2;
    text_->item()->setPosition(QPointF(textX, (size.height - textSize.height) / 2));
    box_->setBox(QRectF(0, 0, size.width, size.height));
    popup_->setSize(QSizeF(size.width, size.height));

    // Centred on the target, the offset below its centre (above when there
    // is no room below, or when asked), within the margins.
    const QPointF centre = target_->mapToScene(QPointF(target_->width() / 2, target_->height() / 2));
    double y = centre.y() + look_.verticalOffset;
    // With the centre at y 300, offset 24, height 40, no bottom margin and a 350-high window,
    // 324+40 exceeds 350, so y becomes 300-24-40=236.
    if (!look_.preferBelow || y + size.height + margin.bottom > window->height()) {
        y = centre.y() - look_.verticalOffset - size.height;
    }
    // When the bubble is wider than the room, the upper bound is lifted to edgeX, so the left edge
    // wins.
    const double x = std::clamp(centre.x() - size.width / 2, edgeX, std::max(edgeX, window->width() - size.width - edgeX));
    // The top margin keeps the bubble from rising past the window top.
    popup_->setPosition(QPointF(x, std::max(margin.top, y)));
    popup_->setVisible(true);
    // The window is watched so a press can dismiss the bubble, or so the release of a long press
    // is seen.
    if (look_.tapToDismiss || pressing_) watchWindow(true);
}

void Tooltip::hide() {
    wait_.stop();
    showFor_.stop();
    exit_.stop();
    if (popup_) popup_->setVisible(false);
    // The watch stays while pressing, so the release still ends the long press.
    if (!pressing_) watchWindow(false);
}

}  // namespace zuna
