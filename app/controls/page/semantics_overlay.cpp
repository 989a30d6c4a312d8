#include "semantics_overlay.h"

#include <QFontMetricsF>
#include <QPainter>
#include "controls/paint/texture_bounds.h"
#include <QQuickWindow>
#include <unordered_set>
#include <vector>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"

namespace zuna {
namespace {

struct Box {
    QRectF rect;
    QString label;
    friend bool operator==(const Box&, const Box&) = default;
};

std::string textProperty(const Control& control, std::string_view name) {
    const Value& value = control.property(name);
    return value.isText() ? std::string(value.text()) : std::string();
}

}  // namespace

std::string semanticsLabel(const Control& control) {
    std::string label = textProperty(control, "semantics_label");
    if (label.empty() && control.type() == "Text") label = textProperty(control, "value");
    if (label.empty()) label = textProperty(control, "text");
    if (label.empty()) label = textProperty(control, "label");
    if (control.hasEventHandler("click")) label = label.empty() ? "button" : label + "; button";
    return label;
}

// Paints the boxes; looks for them again before every frame and repaints
// only when they changed, so an idle page stays idle.
class SemanticsItem final : public BoundedPaintedItem {
public:
    SemanticsItem(QQuickItem& page, std::weak_ptr<Control> pageControl, BuildOwner& owner)
        : page_(page), pageControl_(std::move(pageControl)), owner_(owner) {
        setParentItem(&page);  // an item child only: the overlay owns it
        setZ(1e6 + 1);  // over everything, the theme fade included
        setAntialiasing(true);
        connect(this, &QQuickItem::windowChanged, this, &SemanticsItem::watch);
        watch(window());
    }
    ~SemanticsItem() override {
        // Leaving the window while the base class is destroyed must not reach watch().
        disconnect(this, &QQuickItem::windowChanged, this, nullptr);
        disconnect(frame_);
    }

    void setColors(QColor line, QColor veil, QColor text) {
        line_ = line, veil_ = veil, text_ = text;
        update();
    }

    // The boxes of the page's controls, where their items are in this frame.
    void refresh() {
        setSize(page_.size());
        std::vector<Box> boxes;
        std::unordered_set<int64_t> seen;
        if (const auto page = pageControl_.lock()) collect(Value(page), boxes, seen);
        if (boxes == boxes_) return;
        boxes_ = std::move(boxes);
        update();
    }

    // Each box veils what it covers and names it, the outer boxes first, so
    // the labels read clearly whatever is drawn below.
    void paint(QPainter* painter) override {
        QFont font = painter->font();
        font.setPixelSize(12);
        painter->setFont(font);
        const QFontMetricsF metrics(font);
        for (const Box& box : boxes_) {
            painter->fillRect(box.rect, veil_);
            painter->setPen(QPen(line_, 1));
            painter->drawRect(box.rect.adjusted(0.5, 0.5, -0.5, -0.5));
            const QRectF inside = box.rect.adjusted(2, 1, -2, -1);
            painter->setPen(text_);
            painter->drawText(inside, Qt::AlignCenter | Qt::TextSingleLine,
                              metrics.elidedText(box.label, Qt::ElideRight, std::max(0.0, inside.width())));
        }
    }

private:
    void watch(QQuickWindow* window) {
        disconnect(frame_);
        if (window) frame_ = connect(window, &QQuickWindow::afterAnimating, this, &SemanticsItem::refresh);
    }

    // Walks every control held in the page's properties, depth first.
    void collect(const Value& value, std::vector<Box>& boxes, std::unordered_set<int64_t>& seen) {
        if (value.isControl()) {
            const ControlPtr control = value.controlPtr();
            if (!control || !seen.insert(control->id()).second) return;
            if (!control->visible()) return;
            if (ControlHost* host = owner_.hostFor(control->id())) {
                QQuickItem* item = host->item();
                if (item && item->isVisible() && item->width() > 0 && item->height() > 0) {
                    std::string label;
                    try {
                        label = semanticsLabel(*control);
                    } catch (...) {
                        // A property of the wrong kind is the element's error to show, not ours.
                    }
                    if (!label.empty()) {
                        boxes.push_back({item->mapRectToItem(this, QRectF(0, 0, item->width(), item->height())),
                                         QString::fromStdString(label)});
                    }
                }
            }
            for (const auto& [name, child] : control->properties()) collect(child, boxes, seen);
        } else if (value.isList()) {
            for (const Value& child : value.list()) collect(child, boxes, seen);
        }
    }

    QQuickItem& page_;
    std::weak_ptr<Control> pageControl_;
    BuildOwner& owner_;
    QMetaObject::Connection frame_;
    std::vector<Box> boxes_;
    QColor line_ = Qt::darkGray, veil_ = QColor(255, 255, 255, 220), text_ = Qt::black;
};

SemanticsOverlay::SemanticsOverlay(QQuickItem& page, std::weak_ptr<Control> pageControl, BuildOwner& owner)
    : item_(std::make_unique<SemanticsItem>(page, std::move(pageControl), owner)) {}

SemanticsOverlay::~SemanticsOverlay() = default;

void SemanticsOverlay::setTheme(const theme::ThemePtr& theme) {
    if (!theme) return;
    const auto color = [&](ColorRole role, double alpha = 1) {
        QColor c = QColor::fromRgba(theme->scheme(role).toArgb());
        c.setAlphaF(float(alpha));
        return c;
    };
    item_->setColors(color(ColorRole::Primary), color(ColorRole::SurfaceContainerHighest, 0.92),
                     color(ColorRole::OnSurface));
}

void SemanticsOverlay::refresh() {
    item_->refresh();
}

}  // namespace zuna
