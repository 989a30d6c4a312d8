#pragma once

namespace zuna {

// An element the user can also toggle by pressing what holds it: a list
// tile with "toggle_inputs" toggles the check box, radio or switch in it
// as if it had been pressed itself (a disabled one stays as it is).
class ToggleInput {
public:
    virtual void toggleInput() = 0;

protected:
    ~ToggleInput() = default;
};

}  // namespace zuna
