#pragma once

#include <QObject>
#include <memory>

#include "controls/core/declared_element.h"
#include "controls/selection/selection_design.h"
#include "controls/selection/selection_props.h"

namespace zuna {

class SliderFrame;

// "Slider" and "CupertinoSlider": one thumb on the shared slider frame,
// drawn in the design's look.
class SliderControl final : public QObject, public DeclaredElement<SliderProps> {
    Q_OBJECT
public:
    SliderControl(ControlPtr control, const BuildContext& context, SelectionDesign design);
    ~SliderControl() override;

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
    void send(const char* event);

    SelectionDesign design_;
    std::unique_ptr<SliderFrame> frame_;
};

}  // namespace zuna
