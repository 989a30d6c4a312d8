#pragma once

#include <QQuickItem>

#include "utils/parsers/borders.h"
#include "utils/parsers/color.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// A text field's container: its fill, and its outline (with a gap where the
// floating label crosses the top edge) or its underline. Scene-graph
// geometry, not a painted texture: a form holds hundreds of them.
class InputBorderItem final : public QQuickItem {
    Q_OBJECT
public:
    struct Look {
        FormFieldBorder kind = FormFieldBorder::Outline;
        BorderSide side;
        BorderRadius radius;
        Color fill;
        // The outline's gap along the top edge, from the left; none when empty.
        double gapStart = 0;
        double gapEnd = 0;
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit InputBorderItem(QQuickItem* parent = nullptr);
    void setLook(const Look& look);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Look look_;
};

}  // namespace zuna
