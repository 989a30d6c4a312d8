#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "layout/layout_box.h"
#include "models/control.h"
#include "utils/parsers/widget_state.h"

class QQuickItem;

namespace zuna {

class ItemFactory;
class MethodListener;
class SliderTrackItem;
struct SliderRange;

// What the one-thumb and the two-thumb slider share: Qt Quick's slider
// template of that kind (which gives the dragging, presses on the track,
// the arrow keys and the steps) padded so that the thumbs' centres keep
// `reach` from the ends, the track item that draws over it, the range,
// cursor, enabled state and autofocus, "focus" and "blur" for the control
// as a whole, the "focus" method, and the slider's size.
class SliderFrame final : public QObject {
    Q_OBJECT
public:
    static constexpr double reach = 20;

    // type: "T.Slider" or "T.RangeSlider"; owner names the control in errors.
    SliderFrame(ControlPtr control, ItemFactory& items, const QString& type, const std::string& owner);
    ~SliderFrame() override;

    QQuickItem* item() const { return slider_.get(); }
    SliderTrackItem* track() const { return track_; }

    // Further items whose keyboard focus is the control's (a range's
    // thumbs); the first one added is where "focus" and autofocus go.
    void shareFocus(QQuickItem* item);
    bool focused() const { return focused_; }

    void apply(const SliderRange& range, bool disabled, const Value& mouseCursor, bool autofocus);

    Size layout(const BoxConstraints& constraints);
    static double intrinsic(IntrinsicKind kind);

signals:
    // Something the look shows changed: enabled, hovered or focused.
    void changed();

private:
    void focusChanged();
    QQuickItem* focusTarget() const;

    ControlPtr control_;
    std::unique_ptr<QQuickItem> slider_;
    SliderTrackItem* track_;
    std::vector<QQuickItem*> focusItems_;
    std::unique_ptr<MethodListener> methods_;
    bool focused_ = false;
    bool autofocused_ = false;
};

}  // namespace zuna
