#pragma once

#include <functional>
#include <optional>

#include "common_props.h"
#include "implicit_value.h"

namespace zuna {

class Control;

// The common properties of a control that can animate ("animate_opacity",
// "animate_rotation", "animate_scale", "animate_offset", "animate_align",
// "animate_margin", "animate_position", "animate_size"), holding the values
// to show now. Without an animation a value is its property's.
class HostAnimations {
public:
    struct Hooks {
        std::function<void()> repaint;   // opacity, rotation or scale moved
        std::function<void()> relayout;  // something that changes the layout moved
        std::function<void(const char* what)> ended;
    };

    // Takes the new targets from the properties; call after each rebuild.
    // `box` animates size and margin where their own keys are unset,
    // without reporting an end (its owner does).
    void update(const Control& control, const CommonProps& props, const Hooks& hooks,
                const ImplicitAnimation* box = nullptr);

    double opacity() const { return opacity_.value(); }
    double rotation() const { return rotation_.value(); }  // radians
    double scale() const { return scale_.value(); }
    Offset offset() const { return offset_.value(); }
    std::optional<Alignment> align() const;
    std::optional<EdgeInsets> margin() const;
    std::optional<double> width() const;
    std::optional<double> height() const;
    struct Edges {
        std::optional<double> left, top, right, bottom;
    };
    Edges position() const;
    // With "animate_size" and neither "width" nor "height", the box the
    // element takes moves to each new natural size; nothing otherwise.
    std::optional<Size> naturalBox(Size natural);

private:
    bool animatesAlign_ = false, animatesMargin_ = false, animatesPosition_ = false, animatesSize_ = false;
    CommonProps props_;
    ImplicitValue<double> opacity_, rotation_, scale_;
    ImplicitValue<Offset> offset_;
    ImplicitValue<Alignment> align_;
    ImplicitValue<EdgeInsets> margin_;
    ImplicitValue<double> left_, top_, right_, bottom_, width_, height_;
    std::optional<ImplicitAnimation> naturalAnimation_;
    ImplicitValue<double> naturalWidth_, naturalHeight_;
    std::function<void()> relayout_;
};

}  // namespace zuna
