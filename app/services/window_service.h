#pragma once

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "controls/core/method_listener.h"
#include "models/value.h"
#include "services/window_manager.h"
#include "services/window_state.h"
#include "services/zuna_service.h"

namespace zuna {

class OneShot;
class ZunaBackend;

// The service of the page's "window" control: applies the control's
// properties (and the page's title) to the desktop window through the
// window-management plug-in, answers the window methods, and reports the
// window's events with its state to the session.
//
// Property passes run one after another: a change during a pass schedules
// one more pass, however many changes come. Each pass applies, in a fixed
// order (the steps of window_steps.h), every property whose value differs
// from the one last applied.
class WindowService final : public QObject, public ZunaService {
    Q_OBJECT
public:
    // Without a plug-in (a client with no desktop window) initialising fails
    // and is logged; the service then stays inert.
    WindowService(ControlPtr control, ZunaBackend& session, std::shared_ptr<WindowManager> window);
    ~WindowService() override;

    void init() override;
    void update() override;
    void dispose() override;

    // Every window event of the plug-in, by name.
    void onWindowEvent(const std::string& name);

    // Whether a pass is running or scheduled.
    bool updating() const { return running_ || scheduled_; }

signals:
    void updatesIdle();

private:
    QCoro::Task<void> initialize();
    void scheduleUpdate();
    QCoro::Task<void> runUpdates();
    QCoro::Task<void> updateWindow();
    QCoro::Task<void> handleWindowEvent(std::string name);
    MethodListener::Methods methods();
    QCoro::Task<Value> center();
    QCoro::Task<Value> startResizing(Value args);
    QCoro::Task<void> waitForUpdates();
    void onPageChanged();

    // The last value applied for a property name; nil when never applied.
    const Value& applied(std::string_view name) const { return applied_.get(name); }
    void record(std::string_view name, Value value) { applied_.set(Value(name), std::move(value)); }
    // Takes a state read from the window as the values last applied.
    void recordState(const WindowState& state);
    // A state from the last applied values, defaults for those never applied.
    WindowState cachedState() const;
    void report(const std::string& name, const WindowState& state);

    ZunaBackend& session_;
    std::shared_ptr<WindowManager> window_;
    ControlPtr page_;  // the page listened to, while listening
    Map applied_;
    std::shared_ptr<OneShot> stateLoaded_;
    bool scheduled_ = false;
    bool running_ = false;
    bool closing_ = false;
    bool listening_ = false;
    bool disposed_ = false;
    WindowManager::ListenerId windowListener_ = 0;
    std::optional<MethodListener> methods_;  // while listening
    uint64_t pageListener_ = 0;
};

}  // namespace zuna
