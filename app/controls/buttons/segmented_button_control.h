#pragma once

#include <memory>
#include <vector>

#include "controls/buttons/buttons_props.h"
#include "controls/core/declared_element.h"

namespace zuna {

// "SegmentedButton": its Segment parts side by side (or stacked) in one
// outline; a press selects a segment (or, with several allowed, toggles it).
class SegmentedButtonControl final : public DeclaredElement<SegmentedButtonProps> {
public:
    SegmentedButtonControl(ControlPtr control, const BuildContext& context);
    ~SegmentedButtonControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The segments are parts whose own properties the element reads.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    struct Segment;
    void press(const std::string& value);
    std::vector<std::string> selectedValues() const;
    void buildSegment(Segment& segment, bool selected);
    void buildContent(Segment& segment);

    std::unique_ptr<QQuickItem> root_;
    std::vector<std::unique_ptr<Segment>> segments_;
};

}  // namespace zuna
