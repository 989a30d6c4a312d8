#pragma once

#include <QObject>
#include <memory>

#include "controls/core/declared_element.h"
#include "controls/selection/selection_props.h"

namespace zuna {

class SliderFrame;

// "RangeSlider": two thumbs on the shared slider frame. Qt Quick's range
// slider template gives the nearer thumb a press, keeps the thumbs from
// crossing and moves the focused thumb with the arrow keys; each thumb has
// a focus item of its own so that Tab goes from one to the other.
class RangeSliderControl final : public QObject, public DeclaredElement<RangeSliderProps> {
    Q_OBJECT
public:
    RangeSliderControl(ControlPtr control, const BuildContext& context);
    ~RangeSliderControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // Disabled may come from an ancestor, which its own properties do not show.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private slots:
    void moved();
    void pressedChanged();
    void show();

private:
    QObject* node(int index) const;
    void placeHandles();

    std::unique_ptr<SliderFrame> frame_;
    QQuickItem* handles_[2];
    bool held_ = false;
};

}  // namespace zuna
