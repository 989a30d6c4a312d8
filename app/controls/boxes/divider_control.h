#pragma once

#include <memory>

#include "controls/boxes/boxes_props.h"
#include "controls/core/declared_element.h"

namespace zuna {

class DecorationItem;

// "Divider" (a horizontal line) and "VerticalDivider": a line of some
// thickness across the space they take, indented at both ends, centred in
// their own extent ("height", or "width" for the vertical one).
class DividerControl final : public DeclaredElement<DividerProps> {
public:
    // The direction the line runs in.
    DividerControl(ControlPtr control, const BuildContext& context, Axis axis);
    ~DividerControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Wrapper wrapper() const override { return Wrapper::Base; }
    Size layout(const BoxConstraints& constraints) override;

protected:
    // Its space across its line; nothing along it.
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    Axis axis_;
    std::unique_ptr<QQuickItem> root_;
    DecorationItem* line_;
    double space_ = 16;
    double thickness_ = 1;
    double leadingIndent_ = 0;
    double trailingIndent_ = 0;
};

}  // namespace zuna
