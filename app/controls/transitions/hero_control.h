#pragma once

#include <string>
#include <vector>

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/transitions/transitions_props.h"

namespace zuna {

// "Hero": its content, which flies to the place of the Hero with the same
// tag when the view on top changes (HeroFlights does the flying).
class HeroControl final : public DeclaredElement<HeroProps, SingleChildControl> {
public:
    HeroControl(ControlPtr control, const BuildContext& context);
    ~HeroControl() override;

    Size layout(const BoxConstraints& constraints) override {
        return layoutContentAsIs(constraints);
    }
    // Empty until built with a tag.
    const std::string& tag() const { return tag_; }

    // The shown heroes inside that item (a view), in the order they were made.
    static std::vector<HeroControl*> inside(const QQuickItem& view);

protected:
    void apply() override;

private:
    std::string tag_;
};

}  // namespace zuna
