#pragma once

#include <QPointer>
#include <QRectF>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QQuickItem;
class QVariantAnimation;

namespace zuna {

class ItemFactory;

// The flights of heroes when the view on top changes: each Hero of the new
// top view whose tag a Hero of the old one had is drawn above both views,
// as a picture of its content that moves and resizes from the old hero's
// place to its own over the view transition, while the hero itself is
// hidden in place. The rest of the transition is the view's.
class HeroFlights {
public:
    // Flights are drawn on stage, the parent of the views.
    HeroFlights(ItemFactory& items, QQuickItem& stage, int durationMs);
    ~HeroFlights();
    HeroFlights(const HeroFlights&) = delete;
    HeroFlights& operator=(const HeroFlights&) = delete;

    // Notes where the heroes of the view on top are, before the views change.
    void noteDeparture(const QQuickItem& view);
    // The view on top changed: its heroes fly once it is laid out.
    void expectArrival() { arriving_ = true; }
    // After the layout of the view on top: starts the flights it expects.
    void land(const QQuickItem& view);
    size_t flying() const { return flights_.size(); }

private:
    struct Flight;
    // Where an item is on the stage, its view's own transition left out.
    QRectF placeOnStage(const QQuickItem& item, const QQuickItem& view) const;

    ItemFactory& items_;
    QQuickItem& stage_;
    int durationMs_;
    bool arriving_ = false;
    std::map<std::string, QRectF> departures_;
    std::vector<std::unique_ptr<Flight>> flights_;
};

}  // namespace zuna
