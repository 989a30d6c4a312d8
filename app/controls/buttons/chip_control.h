#pragma once

#include <memory>

#include "controls/buttons/buttons_props.h"
#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"

namespace zuna {

class ButtonParts;
class ChipRow;
class PointerItem;

// "Chip": a label with an optional leading control in a small outlined
// box. With a "select" handler it toggles, writing "selected" back before
// "select" and showing a check mark while selected; otherwise a press is
// "click". A "delete" handler adds a delete button after the label.
class ChipControl final : public DeclaredElement<ChipProps> {
public:
    ChipControl(ControlPtr control, const BuildContext& context);
    ~ChipControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<std::string> buildLogName() const override { return "Chip"; }

protected:
    void apply() override;
    // The label and leading part may be controls whose changes the chip shows.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void buildContent();
    void toggle();
    bool showsError(const std::string& message);

    std::unique_ptr<ButtonParts> parts_;
    std::unique_ptr<PointerItem> deleteButton_;
    ContentSlot leading_, label_, deleteIcon_;
    std::unique_ptr<ChipRow> row_;  // the label and the delete button, side by side
    ErrorSlot error_;
};

}  // namespace zuna
