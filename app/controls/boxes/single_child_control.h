#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/element.h"

namespace zuna {

// An element around at most one child control, its "content": keeps the
// child's host under its own item and answers the four intrinsic questions
// through one function.
class SingleChildControl : public Element {
public:
    ~SingleChildControl() override;

    QQuickItem* item() const override { return root_.get(); }
    std::optional<double> baseline() const override;

protected:
    SingleChildControl(ControlPtr control, const BuildContext& context);

    // Shows the visible "content" control, if any, under parent (the root
    // item unless told otherwise).
    void updateContent(QQuickItem* parent = nullptr);
    // The child to lay out; null without one.
    LayoutBox* content() const;
    // Lays the content out under the same constraints at the origin and
    // sizes the root to it (the smallest size without content).
    Size layoutContentAsIs(const BoxConstraints& constraints);
    // The content's own answer; zero without content.
    double intrinsic(IntrinsicKind kind, double extent) override;

    std::unique_ptr<QQuickItem> root_;
    // Where the last layout put the content, for its baseline.
    Offset contentOffset_{};

private:
    ChildHost content_;
};

}  // namespace zuna
