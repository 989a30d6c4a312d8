/*
 * Folds the flip and transform settings into one matrix that Qt applies to the attached item.
 * set() calls update() only when the matrix changed, and attach() and detach() add it to or remove
 * it from an item's transform list.
 */
#include "item_transform.h"

namespace zuna {

void ItemTransform::set(const std::optional<FlipDetails>& flip, const std::optional<TransformDetails>& transform,
                        QSizeF box) {
    QMatrix4x4 result;
    if (transform) {
        const Alignment a = transform->alignment.value_or(Alignment{-1, -1});
        const Offset o = transform->origin.value_or(Offset{});
        // Alignment runs from -1 to 1 across the box: alignment (0,0) in a 100x40 box with no
        // origin gives the pivot (50,20).
        const QVector3D origin(float((1 + a.x) / 2 * box.width() + o.x), float((1 + a.y) / 2 * box.height() + o.y), 0);
        // Ours is column-major; QMatrix4x4 takes its values row by row.
        float rows[16];
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) rows[row * 4 + column] = float(transform->matrix.entry(row, column));
        // Translate, apply, then translate back, so the matrix acts about the pivot rather than
        // the item's corner.
        result.translate(origin);
        result *= QMatrix4x4(rows);
        result.translate(-origin);
    }
    if (flip && (flip->flipX || flip->flipY)) {
        const Offset o = flip->origin.value_or(Offset{});
        const QVector3D centre(float(box.width() / 2 + o.x), float(box.height() / 2 + o.y), 0);
        result.translate(centre);
        result.scale(flip->flipX ? -1.f : 1.f, flip->flipY ? -1.f : 1.f);
        result.translate(-centre);
    }
    if (result == matrix_) return;
    matrix_ = result;
    update();
}

void ItemTransform::attach(QQuickItem* item) {
    if (item == item_) return;
    detach();
    item_ = item;
    if (!item_) return;
    QQmlListProperty<QQuickTransform> transforms = item_->transform();
    transforms.append(&transforms, this);
}

void ItemTransform::detach() {
    if (!item_) return;  // gone with its element: it took itself off
    // The host's item carries no other transforms.
    QQmlListProperty<QQuickTransform> transforms = item_->transform();
    // Clearing removes every transform on the item, not only this one.
    transforms.clear(&transforms);
    item_ = nullptr;
}

}  // namespace zuna
