#pragma once

#include <QObject>
#include <memory>

#include "controls/core/declared_element.h"
#include "controls/selection/selection_props.h"

namespace zuna {

class MethodListener;
class SliderTrackItem;

// "Slider": Qt Quick's slider template gives the dragging, the presses on
// the track, the arrow keys and the steps; the track item draws the
// Material look over it.
class SliderControl final : public QObject, public DeclaredElement<SliderProps> {
    Q_OBJECT
public:
    SliderControl(ControlPtr control, const BuildContext& context);
    ~SliderControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind kind, double extent) override;

private slots:
    void moved();
    void pressedChanged();
    void show();

private:
    double value() const;
    void send(const char* event);

    std::unique_ptr<QQuickItem> slider_;
    SliderTrackItem* track_;
    std::unique_ptr<MethodListener> methods_;
    bool autofocused_ = false;
};

}  // namespace zuna
