#include "modal_handshake.h"

#include <QTimer>

#include "controls/core/element.h"
#include "controls/dialogs/modal_route.h"
#include "controls/dialogs/open_flags.h"
#include "utils/debug_log.h"

namespace zuna {

ModalHandshake::ModalHandshake(const Element& owner, ModalRoute& route, std::string typeName,
                               std::function<void()> show, std::function<void()> finish)
    : owner_(owner),
      route_(route),
      typeName_(std::move(typeName)),
      show_(std::move(show)),
      finish_(std::move(finish)) {
    route_.onClosed = [this] { closed(); };
}

ModalHandshake::~ModalHandshake() {
    route_.onClosed = nullptr;
}

bool ModalHandshake::shown() const {
    return openFlag(*owner_.control(), "_open");
}

void ModalHandshake::follow(bool open) {
    if (open == shown()) return;
    setLocalOpenFlag(*owner_.control(), "_open", open);
    // The timers die with the route, so they never outlive the owner.
    if (open) {
        QTimer::singleShot(0, &route_, [this] {
            // Closed again (or never placed in a window) before the frame ended.
            if (shown() && !route_.isOpen()) show_();
        });
    } else {
        QTimer::singleShot(0, &route_, [this] { route_.close(); });
    }
}

// The route has finished closing, whatever closed it.
void ModalHandshake::closed() {
    Control& control = *owner_.control();
    setLocalOpenFlag(control, "_open", false);
    if (finish_) {
        finish_();
        return;
    }
    debugLog("Dismissing " + typeName_ + "(" + std::to_string(control.id()) + ")");
    control.updateProperties(Map{{"open", Value(false)}}, true, true);
    control.triggerEvent("dismiss");
}

}  // namespace zuna
