#pragma once

#include <optional>
#include <vector>

#include "controls/core/child_hosts.h"
#include "layout/flex_layout.h"
#include "layout/wrap_layout.h"

namespace zuna {

struct FlexProps;

// What a Row or a Column arranges: its children in a line, or flowing into
// runs with "wrap"; with "intrinsic_height" (Row) or "intrinsic_width"
// (Column) the cross axis is sized to the tallest or widest child.
class FlexContent final : public IntrinsicsByKind {
public:
    // The children are the owner's, which outlive this.
    FlexContent(Axis axis, const ChildHosts& children);

    // Takes the arrangement; once per build of the owner (control id for the log).
    void update(const FlexProps& props, int64_t id, bool rtl);
    bool wraps() const { return wrap_.has_value(); }

    Size layout(const BoxConstraints& constraints) override;
    void setOffset(Offset) override {}
    std::optional<double> baseline() const override { return baseline_; }

private:
    // The line or the runs, as laid out inside the intrinsic sizing.
    class Arrangement;
    double intrinsic(IntrinsicKind kind, double extent) override;
    Size arrange(const BoxConstraints& constraints);
    double arrangementIntrinsic(IntrinsicKind kind, double extent);

    Axis axis_;
    const ChildHosts& children_;
    int64_t id_ = 0;  // of the control, for the log
    FlexParams line_;
    std::optional<WrapParams> wrap_;
    bool intrinsicCross_ = false;
    std::optional<double> baseline_;
};

}  // namespace zuna
