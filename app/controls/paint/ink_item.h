#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "pointer_item.h"
#include "utils/parsers/color.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// Material ink over a surface, under its content: a ripple grows from each
// press point until it covers the box and fades once the press is over; a
// hover highlight and a pressed highlight fade in and out over 200 ms. All of
// it stays inside the item's shape. It takes no input itself: a pointer item
// drives it through PointerFeedback. While idle it holds no painted surface:
// a form of a thousand buttons would otherwise hold a thousand empty images
// and textures of their size.
class InkItem final : public QQuickItem, public PointerFeedback {
    Q_OBJECT
public:
    struct Look {
        Color splash;     // the ripple
        Color highlight;  // while pressed
        Color hover;
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit InkItem(QQuickItem* parent = nullptr);
    ~InkItem() override;

    void setLook(const Look& look);
    // Rounded corners, or a circle in the middle of the box.
    void setShape(const BorderRadius& radius, bool circle);

    void pressed(QPointF scenePos) override;
    void released() override;
    void hovered(bool inside) override;

    // Draws the ink as it is now.
    void paint(QPainter* painter);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Ripple {
        QPointF origin;
        qint64 pressedAt;
        qint64 releasedAt = -1;
        double grownAtRelease = 0;
    };
    // A highlight's strength moving towards 0 or 1.
    struct Fade {
        double from = 0, to = 0;
        qint64 since = 0;
        double at(qint64 now) const;
        void target(double value, qint64 now);
    };
    void tick();
    void showInk(bool on);
    bool moving(qint64 now) const;
    double grown(const Ripple& r, qint64 now) const;
    double rippleOpacity(const Ripple& r, qint64 now) const;

    Look look_{};
    BorderRadius radius_{};
    bool circle_ = false;
    std::vector<Ripple> ripples_;
    Fade hover_, press_;
    QElapsedTimer clock_;
    class Ticker;
    std::unique_ptr<Ticker> ticker_;
    class Surface;
    Surface* surface_ = nullptr;  // a child item, while there is ink to show
};

}  // namespace zuna
