#include "tooltip.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "controls/paint/decoration_item.h"
#include "controls/paint/qt_types.h"
#include "controls/text/text_box.h"
#include "controls/text/text_look.h"
#include "layout/box_constraints.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/record.h"
#include "utils/parsers/text_style.h"

namespace zuna {

// Covers its target to see the pointer come and go; it takes no presses,
// so they reach what lies below.
class HoverArea final : public QQuickItem {
public:
    explicit HoverArea(QQuickItem* parent) : QQuickItem(parent) {
        setAcceptHoverEvents(true);
        setAcceptedMouseButtons(Qt::NoButton);
        setZ(1e6);
    }
    std::function<void(bool)> onHover;

protected:
    void hoverEnterEvent(QHoverEvent* e) override {
        if (onHover) onHover(true);
        e->ignore();
    }
    void hoverLeaveEvent(QHoverEvent* e) override {
        if (onHover) onHover(false);
        e->ignore();
    }
};

namespace {
constexpr int kDefaultWaitMs = 800;
constexpr double kDefaultVerticalOffset = 24;
}  // namespace

Tooltip::Tooltip() {
    wait_.setSingleShot(true);
    QObject::connect(&wait_, &QTimer::timeout, [this] { show(); });
}

Tooltip::~Tooltip() {
    hide();
    delete area_;
}

bool Tooltip::shown() const {
    return popup_ && popup_->isVisible();
}

void Tooltip::update(const Value& tooltip, QQuickItem* target, const BuildContext& context) {
    context_ = context;
    record_ = tooltip.isMap() ? tooltip : Value();
    message_ = tooltip.isText() ? std::string(tooltip.text())
               : tooltip.isMap()  ? textOf(field(tooltip, "message"))
                                  : std::string();
    if (target != target_ || tooltip.isNil()) {
        hide();
        delete area_;
        area_ = nullptr;
        target_ = target;
    }
    if (tooltip.isNil() || !target_) return;
    if (!area_) {
        area_ = new HoverArea(target_);
        area_->onHover = [this](bool inside) {
            if (inside) {
                const auto wait = parseDuration(field(record_, "wait_duration"));
                wait_.start(wait ? int(wait->microseconds / 1000) : kDefaultWaitMs);
            } else {
                wait_.stop();
                hide();
            }
        };
        // Follows its target's size.
        QObject::connect(target_, &QQuickItem::widthChanged, area_, [this] { area_->setWidth(target_->width()); });
        QObject::connect(target_, &QQuickItem::heightChanged, area_, [this] { area_->setHeight(target_->height()); });
    }
    area_->setSize(target_->size());
    if (shown()) show();
}

void Tooltip::show() {
    QQuickWindow* window = target_ ? target_->window() : nullptr;
    if (!window || message_.empty()) return;
    const bool dark = context_.theme && context_.theme->brightness == Brightness::Dark;
    if (!popup_) {
        popup_ = std::make_unique<QQuickItem>();
        box_ = new DecorationItem(popup_.get());
        text_ = std::make_unique<TextBox>(*context_.items, popup_.get());
    }
    popup_->setParentItem(window->contentItem());
    popup_->setZ(1e9);

    BoxDecoration box;
    box.color = dark ? Color{0.9, 1, 1, 1} : Color::fromArgb(0xff616161).withAlpha(0.9);
    if (auto bg = parseColor(field(record_, "bgcolor"), context_.theme.get())) box.color = bg;
    box.borderRadius = BorderRadius::all(Radius::circular(4));
    box_->setDecoration(box);

    TextStyle style;
    style.fontSize = 12;
    style.color = dark ? Color::fromArgb(0xff000000) : Color::fromArgb(0xffffffff);
    if (auto own = parseTextStyle(field(record_, "text_style"), context_.theme.get())) style = style.mergedWith(*own);
    text_->set(QString::fromStdString(message_), textLook(style, context_));
    const EdgeInsets padding = parseEdgeInsets(field(record_, "padding"), EdgeInsets{8, 4, 8, 4});
    const Size textSize = text_->layout(loose(Size{window->width() - 2 * 8 - padding.left - padding.right, 1e6}));
    const Size size{textSize.width + padding.left + padding.right,
                    std::max(24.0, textSize.height + padding.top + padding.bottom)};
    text_->item()->setPosition(QPointF(padding.left, (size.height - textSize.height) / 2));
    box_->setBox(QRectF(0, 0, size.width, size.height));
    popup_->setSize(QSizeF(size.width, size.height));

    // Centred on the target, the offset below its centre (above when there
    // is no room below, or when asked).
    const QPointF centre = target_->mapToScene(QPointF(target_->width() / 2, target_->height() / 2));
    const double offset = parseDouble(field(record_, "vertical_offset"), kDefaultVerticalOffset);
    const bool preferBelow = parseBool(field(record_, "prefer_below"), true);
    double y = centre.y() + offset;
    if (!preferBelow || y + size.height > window->height()) y = centre.y() - offset - size.height;
    const double x = std::clamp(centre.x() - size.width / 2, 8.0, std::max(8.0, window->width() - size.width - 8));
    popup_->setPosition(QPointF(x, std::max(0.0, y)));
    popup_->setVisible(true);
}

void Tooltip::hide() {
    if (popup_) popup_->setVisible(false);
}

}  // namespace zuna
