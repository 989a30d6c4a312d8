#include "hero_flights.h"

#include <QQuickItem>
#include <QVariantAnimation>

#include "controls/effects/layer_source.h"
#include "hero_control.h"

namespace zuna {
namespace {
// Above the views and what they hold (overlays, dialogs).
constexpr double kFlightZ = 1e6;
}  // namespace

struct HeroFlights::Flight {
    std::unique_ptr<QQuickItem> picture;
    QVariantAnimation animation;
};

HeroFlights::HeroFlights(ItemFactory& items, QQuickItem& stage, int durationMs)
    : items_(items), stage_(stage), durationMs_(durationMs) {}

HeroFlights::~HeroFlights() = default;

QRectF HeroFlights::placeOnStage(const QQuickItem& item, const QQuickItem& view) const {
    // Within the view, then the view's place: the view's zoom or fade at the
    // start of its transition is not where the hero ends.
    const QRectF inView = item.mapRectToItem(&view, QRectF(0, 0, item.width(), item.height()));
    const QQuickItem* around = view.parentItem();
    return inView.translated(around ? around->mapToItem(&stage_, view.position())
                                    : view.position());
}

void HeroFlights::noteDeparture(const QQuickItem& view) {
    if (arriving_) return;  // still waiting to land what the last change started
    departures_.clear();
    for (HeroControl* hero : HeroControl::inside(view)) {
        if (hero->item()->isVisible())
            departures_.emplace(hero->tag(), placeOnStage(*hero->item(), view));
    }
}

void HeroFlights::land(const QQuickItem& view) {
    if (!arriving_) return;
    arriving_ = false;
    // A new change ends the flights of the last one where they are going.
    flights_.clear();
    for (HeroControl* hero : HeroControl::inside(view)) {
        const auto from = departures_.find(hero->tag());
        if (from == departures_.end()) continue;
        QQuickItem* source = hero->item();
        const QRectF to = placeOnStage(*source, view);
        auto flight = std::make_unique<Flight>();
        // A live picture of the destination's content, its text as it is
        // drawn there, standing in for the hero until it lands.
        flight->picture.reset(makeLayer(items_, &stage_, source, true));
        QQuickItem* picture = flight->picture.get();
        picture->setObjectName(QStringLiteral("heroFlight"));
        picture->setParent(&stage_);
        setLayerRect(picture, QRectF(0, 0, source->width(), source->height()));
        picture->setOpacity(1);
        picture->setZ(kFlightZ);
        QVariantAnimation& animation = flight->animation;
        animation.setDuration(durationMs_);
        animation.setStartValue(from->second);
        animation.setEndValue(to);
        animation.setEasingCurve(QEasingCurve::OutCubic);
        QObject::connect(&animation, &QVariantAnimation::valueChanged, picture,
                         [picture](const QVariant& v) {
                             const QRectF rect = v.toRectF();
                             picture->setPosition(rect.topLeft());
                             picture->setSize(rect.size());
                         });
        Flight* landing = flight.get();
        // Landed: the hero shows itself again. Not within the animation's own signal.
        QObject::connect(
            &animation, &QVariantAnimation::finished, picture, [this, landing, picture] {
                QMetaObject::invokeMethod(
                    picture,
                    [this, landing] {
                        std::erase_if(flights_,
                                      [landing](const auto& f) { return f.get() == landing; });
                    },
                    Qt::QueuedConnection);
            });
        picture->setPosition(from->second.topLeft());
        picture->setSize(from->second.size());
        animation.start();
        flights_.push_back(std::move(flight));
    }
    departures_.clear();
}

}  // namespace zuna
