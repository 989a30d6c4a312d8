#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "utils/parsers/animation.h"
#include "utils/parsers/decoration.h"

namespace zuna {

// What an animated container shows: its own padding, alignment and
// decoration, plus the size and margin its host lays out, which move on the
// host's clock but belong to the same change.
struct ContainerLook {
    EdgeInsets padding{};
    std::optional<Alignment> alignment{};
    std::optional<BoxDecoration> decoration{};
    std::optional<double> width{}, height{};
    std::optional<EdgeInsets> margin{};
    friend bool operator==(const ContainerLook&, const ContainerLook&) = default;
};

// Moves a container's look to each new one over the "animate" duration and
// curve, as one animation whose end is reported once.
class ContainerAnimation {
public:
    ContainerAnimation();
    ~ContainerAnimation();

    // onTick runs with every new look (at once when it jumps), onEnd when
    // an animation has finished. Without an animation the look jumps.
    void setTarget(const ContainerLook& look, const std::optional<ImplicitAnimation>& animation,
                   std::function<void()> onTick, std::function<void()> onEnd);
    const ContainerLook& look() const;

private:
    struct Moving;
    // Until a change animates, the look is kept as it is: most boxes never
    // animate and need no animation state.
    std::optional<ContainerLook> shown_;
    std::unique_ptr<Moving> value_;
};

}  // namespace zuna
