#include "backdrop.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "controls/core/item_factory.h"
#include "layer_source.h"

namespace zuna {
namespace {

// Whether what the item draws (its own box and its children's) reaches the
// area, given in the target's coordinates. Items beside the area, such as
// the other rows of a long column, would otherwise each cost a layer
// rendered every frame.
bool reaches(QQuickItem* item, QQuickItem* target, const QRectF& area) {
    const QRectF drawn = item->boundingRect().united(item->childrenRect());
    return item->mapRectToItem(target, drawn).intersects(area);
}

// The items drawn before `target` that reach the area, outermost level first.
std::vector<QQuickItem*> itemsBelow(QQuickItem* target, const QRectF& area) {
    std::vector<QQuickItem*> below;
    for (QQuickItem* item = target; QQuickItem* parent = item->parentItem(); item = parent) {
        QList<QQuickItem*> siblings = parent->childItems();
        std::stable_sort(siblings.begin(), siblings.end(),
                         [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        std::vector<QQuickItem*> level;
        for (QQuickItem* sibling : siblings) {
            if (sibling == item) break;
            // Our own layers (and any other invisible helpers) draw nothing.
            if (sibling->isVisible() && sibling->opacity() > 0 && reaches(sibling, target, area))
                level.push_back(sibling);
        }
        below.insert(below.begin(), level.begin(), level.end());
    }
    return below;
}

}  // namespace

Backdrop::Backdrop(ItemFactory& items, QQuickItem* target) : items_(items), target_(target) {
    canvas_ = new QQuickItem(target);
    // The window's own colour lies under everything.
    clearColor_ = items.create(QStringLiteral("Rectangle"), canvas_);
    clearColor_->setParent(canvas_);
    layer_ = makeLayer(items, target, canvas_, true);
    layer_->setParent(target);
    windowChange_ =
        QObject::connect(target, &QQuickItem::windowChanged, target, [this] { watchWindow(); });
    watchWindow();
}

Backdrop::~Backdrop() {
    QObject::disconnect(frame_);
    QObject::disconnect(windowChange_);
    delete layer_.data();
    delete canvas_.data();
}

void Backdrop::watchWindow() {
    QObject::disconnect(frame_);
    if (QQuickWindow* window = target_->window()) {
        frame_ =
            QObject::connect(window, &QQuickWindow::afterAnimating, target_, [this] { refresh(); });
    }
    refresh();
}

void Backdrop::setArea(const QRectF& area) {
    if (area == area_) return;
    area_ = area;
    canvas_->setPosition(area.topLeft());
    canvas_->setSize(area.size());
    clearColor_->setSize(area.size());
    setLayerRect(layer_, QRectF(QPointF(0, 0), area.size()));
    refresh();
}

void Backdrop::refresh() {
    if (const QQuickWindow* window = target_->window())
        clearColor_->setProperty("color", window->color());
    const std::vector<QQuickItem*> below =
        target_->window() ? itemsBelow(target_, area_) : std::vector<QQuickItem*>{};
    while (captures_.size() > below.size()) {
        delete captures_.back().data();
        captures_.pop_back();
    }
    for (size_t i = 0; i < below.size(); ++i) {
        if (i == captures_.size() || !captures_[i]) {
            QQuickItem* capture = makeLayer(items_, canvas_, below[i], false);
            capture->setParent(canvas_);
            if (i == captures_.size())
                captures_.emplace_back(capture);
            else
                captures_[i] = capture;
        }
        QQuickItem* capture = captures_[i];
        if (capture->property("sourceItem").value<QQuickItem*>() != below[i])
            capture->setProperty("sourceItem", QVariant::fromValue(below[i]));
        const QRectF rect = below[i]->mapRectFromItem(target_, area_);
        if (capture->property("sourceRect").toRectF() != rect) setLayerRect(capture, rect);
        capture->setOpacity(below[i]->opacity());
    }
}

}  // namespace zuna
