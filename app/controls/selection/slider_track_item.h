#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <optional>

#include "utils/parsers/color.h"
#include "utils/parsers/text_style.h"

namespace zuna {

// What a slider draws: the track in two parts either side of the thumb,
// its step marks, the thumb with its state layer and, while the thumb is
// held, the value's bubble above it. The item reaches above the slider by
// bubbleRoom so that the bubble is drawn whole.
class SliderTrackItem final : public QQuickPaintedItem {
    Q_OBJECT
public:
    static constexpr double bubbleRoom = 36;

    struct Look {
        Color active, inactive, secondary, thumb, overlay, activeTick, inactiveTick, bubble, bubbleText;
        double trackHeight = 4;
        double thumbDiameter = 20;
        double reach = 20;                      // the thumb's centre keeps this far from the ends
        int divisions = 0;                      // 0: no marks
        double position = 0;                    // 0 .. 1, from the start
        std::optional<double> secondaryPosition;  // 0 .. 1
        bool mirrored = false;                  // right to left
        QString bubbleLabel;                    // empty: no bubble
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit SliderTrackItem(QQuickItem* parent = nullptr);
    void setLook(const Look& look);
    void paint(QPainter* painter) override;

private:
    Look look_;
};

}  // namespace zuna
