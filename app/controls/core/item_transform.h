#pragma once

#include <QMatrix4x4>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <optional>

#include "utils/parsers/transforms.h"

namespace zuna {

// The mirror ("flip") and matrix ("transform") steps of the common wrapper
// as one transform of the element's item: the mirror about its origin (the
// box's centre, moved by "origin"), then the matrix about its origin (the
// "alignment" point of the box, else its top-left corner, moved by
// "origin"). Qt applies it outside the item's own rotation and scale.
class ItemTransform final : public QQuickTransform {
    Q_OBJECT
public:
    explicit ItemTransform(QObject* parent = nullptr) : QQuickTransform(parent) {}

    void set(const std::optional<FlipDetails>& flip, const std::optional<TransformDetails>& transform, QSizeF box);
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= matrix_; }

    // Attaches to the item's transforms, or takes itself off them.
    void attach(QQuickItem* item);
    void detach();

private:
    QMatrix4x4 matrix_;
    QPointer<QQuickItem> item_;  // the element may replace or delete it
};

}  // namespace zuna
