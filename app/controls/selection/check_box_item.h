#pragma once

#include <QQuickItem>

#include "utils/parsers/borders.h"
#include "utils/parsers/color.h"

namespace zuna {

// A check box's square: its outline when unchecked, filled with a check
// mark when checked, with a dash when neither (tristate). Scene-graph
// geometry, so that a form's check boxes draw together in one batch.
class CheckBoxItem final : public QQuickItem {
    Q_OBJECT
public:
    enum class Mark { None, Check, Dash };
    struct Look {
        Mark mark = Mark::None;
        Color fill;        // under the mark; transparent when unchecked
        Color markColor;
        BorderSide side;   // the outline
        OutlinedBorder shape;
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit CheckBoxItem(QQuickItem* parent = nullptr);
    void setLook(const Look& look);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Look look_;
};

}  // namespace zuna
