#pragma once

#include <QRectF>
#include <QVariantAnimation>
#include <optional>

#include "utils/parsers/borders.h"
#include "utils/parsers/color.h"

class QQuickItem;

namespace zuna {

class DecorationItem;

// The pill under the selected destination of a navigation bar, rail or
// drawer. When the selection moves it slides to the new destination and
// stretches along the way, as Material 3's indicator does; the first
// selection grows out of its middle. A new layout of the same selection
// only moves it.
class NavigationIndicator {
public:
    explicit NavigationIndicator(QQuickItem* parent);
    ~NavigationIndicator();
    NavigationIndicator(const NavigationIndicator&) = delete;
    NavigationIndicator& operator=(const NavigationIndicator&) = delete;

    void setLook(Color color, const OutlinedBorder& shape);
    void setDuration(int ms) { duration_ = ms; }
    // Under destination `index` at `rect` (in the parent's coordinates), or
    // hidden for none.
    void show(std::optional<int> index, const QRectF& rect);
    // Where the pill is drawn now.
    QRectF rect() const { return current_; }

private:
    void draw(const QRectF& rect, double opacity);

    DecorationItem* item_;
    Color color_;
    OutlinedBorder shape_;
    int duration_ = 500;
    std::optional<int> index_;
    QRectF from_, to_, current_;
    bool grow_ = false;   // a selection after none: grows instead of sliding
    bool drawn_ = false;  // shown once: later selections move
    QVariantAnimation motion_;
};

}  // namespace zuna
