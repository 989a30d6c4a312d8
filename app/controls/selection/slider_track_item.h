#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <optional>
#include <vector>

#include "utils/parsers/color.h"

namespace zuna {

// What a slider draws: the track, active between its start (or the first
// of two thumbs) and the last thumb, its step marks, each thumb with its
// state layer and, while a thumb is held, the value's bubble above it. The
// item reaches above the slider by bubbleRoom so that a bubble is drawn whole.
class SliderTrackItem final : public QQuickPaintedItem {
    Q_OBJECT
public:
    static constexpr double bubbleRoom = 36;

    struct Thumb {
        double position = 0;  // 0 .. 1, from the start
        Color overlay;        // its state layer; transparent: none
        QString bubble;       // empty: none
        friend bool operator==(const Thumb&, const Thumb&) = default;
    };

    struct Look {
        Color active, inactive, secondary, thumb, thumbShadow, activeTick, inactiveTick, bubble, bubbleText;
        double trackHeight = 4;
        double thumbDiameter = 20;
        double reach = 20;                        // the thumbs' centres keep this far from the ends
        int divisions = 0;                        // 0: no marks
        std::vector<Thumb> thumbs;                // one, or the two ends of a range
        std::optional<double> secondaryPosition;  // 0 .. 1
        bool mirrored = false;                    // right to left
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit SliderTrackItem(QQuickItem* parent = nullptr);
    void setLook(const Look& look);
    void paint(QPainter* painter) override;

private:
    Look look_;
};

}  // namespace zuna
