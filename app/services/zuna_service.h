#pragma once

#include "models/control.h"

namespace zuna {

// The work behind a non-visual control (the window, the clipboard, …): made
// by an extension's createService for the control's type, bound to the
// control while it is listed, and told in this order: init() once right
// after creation, update() after every change of the control's properties,
// dispose() once at the end. A service registers its method handler on its
// control in init() and removes it in dispose(), and raises events with the
// control's triggerEvent.
class ZunaService {
public:
    explicit ZunaService(ControlPtr control) : control_(std::move(control)) {}
    virtual ~ZunaService() = default;
    ZunaService(const ZunaService&) = delete;
    ZunaService& operator=(const ZunaService&) = delete;

    const ControlPtr& control() const { return control_; }

    virtual void init() {}
    virtual void update() {}
    virtual void dispose() {}

private:
    ControlPtr control_;
};

}  // namespace zuna
