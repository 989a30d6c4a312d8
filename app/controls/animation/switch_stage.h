#pragma once

#include <QSizeF>
#include <functional>
#include <memory>
#include <vector>

#include "utils/parsers/curves.h"

class QQuickItem;

namespace zuna {

class FrameTicker;
class ItemFactory;

// How a switch moves: the new content comes in over `inMs` with `inCurve`,
// the old one goes over `outMs` with `outCurve`, by fading, turning (a
// whole turn) or growing from nothing.
struct SwitchTransition {
    enum class Kind { Fade, Rotation, Scale };
    Kind kind = Kind::Fade;
    int64_t inMs = 1000;
    int64_t outMs = 1000;
    Curve inCurve = Curve::Linear;
    Curve outCurve = Curve::Linear;
};

// Where switched content is shown. The content (the items under content())
// is drawn through a live layer; a switch freezes that layer, which then
// holds the old content's last pixels, and takes it out while a new live
// layer brings the changed content in. Every view is centred in the stage.
class SwitchStage {
public:
    // `relayout` runs when the stage's size may have changed by itself.
    SwitchStage(ItemFactory& items, QQuickItem* parent, std::function<void()> relayout);
    ~SwitchStage();
    SwitchStage(const SwitchStage&) = delete;
    SwitchStage& operator=(const SwitchStage&) = delete;

    QQuickItem* content() const { return content_; }
    // Call before the content changes: what it shows now goes out.
    void switchContent(const SwitchTransition& transition);
    // The size that holds every view, the content being that large.
    QSizeF naturalSize(QSizeF contentSize) const;
    // Centres the views, the content's among them, in the area.
    void place(QSizeF contentSize, QSizeF area);
    // Views shown now, the incoming one included.
    size_t views() const { return views_.size(); }
    bool moving() const;

private:
    struct View;
    std::unique_ptr<View> makeLiveView();
    void tick();
    void show(View& view);

    ItemFactory& items_;
    std::function<void()> relayout_;
    QQuickItem* parent_;
    QQuickItem* content_;
    std::vector<std::unique_ptr<View>> views_;  // oldest first; the last is live
    SwitchTransition transition_;
    std::unique_ptr<FrameTicker> ticker_;
    int64_t lastMs_ = 0;
    uint64_t syncs_ = 0;  // scene-graph synchronisations, to know whether a layer has pixels yet
    QSizeF contentSize_;
    QSizeF area_;
};

}  // namespace zuna
