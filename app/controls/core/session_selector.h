#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <utility>

#include "build_owner.h"
#include "element.h"
#include "zuna_backend.h"

namespace zuna {

// A value derived from the session and watched: `changed` runs when a
// session notification gives a different value. An element that depends on
// one session value (the page size, the media) thus rebuilds only when that
// value changes, not on every notification.
template <typename T>
class SessionSelector {
public:
    using Select = std::function<T(const ZunaBackend&)>;

    SessionSelector(ZunaBackend* session, Select select, std::function<void()> changed)
        : session_(session), select_(std::move(select)), changed_(std::move(changed)) {
        if (!session_) return;
        value_ = select_(*session_);
        listener_ = session_->listen([this] {
            T next = select_(*session_);
            if (next == value_) return;
            value_ = std::move(next);
            changed_();
        });
    }
    ~SessionSelector() {
        if (session_) session_->unlisten(listener_);
    }
    SessionSelector(const SessionSelector&) = delete;
    SessionSelector& operator=(const SessionSelector&) = delete;

    const T& value() const { return value_; }

private:
    QPointer<ZunaBackend> session_;  // the session may end before its elements
    Select select_;
    std::function<void()> changed_;
    T value_{};
    ZunaBackend::ListenerId listener_ = 0;
};

// Watches the selected value on behalf of the element: its host rebuilds
// when the value changes.
template <typename T>
std::unique_ptr<SessionSelector<T>> rebuildOnChange(Element& element,
                                                    typename SessionSelector<T>::Select select) {
    return std::make_unique<SessionSelector<T>>(
        element.context().session, std::move(select), [&element] {
            if (element.host()) element.context().owner->scheduleRebuild(element.host());
        });
}

}  // namespace zuna
