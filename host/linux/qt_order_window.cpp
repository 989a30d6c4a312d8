/*
 * Builds each order window as its own hidden Qt Quick window with a QML engine and an order-window
 * application, and registers its native handle with the platform and its id with the registry. The
 * application announces its bridge port through a "ready" channel call; the held reply of that
 * call completes a shared answer, which the coroutine awaits. The user's close and the destructor
 * both go through destroy, which hides the window, forgets it and unregisters it only once.
 */
#include "host/linux/qt_order_window.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/services/qt_window_manager.h"
#include "app/startup/completion.h"
#include "app/startup/order_window_app.h"
#include "app/startup/startup_settings.h"
#include "host/linux/close_watch.h"
#include "host/linux/order_windows.h"

namespace kovira {
namespace {

constexpr QRect kOrderWindowGeometry(30, 30, 1120, 800);

// The answer to a "ready" call, as the waiting order window sees it.
struct ReadyAnswer {
    zuna::Completion done;
    std::optional<std::string> error;
};

// The held reply of a "ready" call. A reply dropped unanswered (the window
// went away first) still ends the wait.
class ReadyReply final : public MethodReply {
public:
    explicit ReadyReply(std::shared_ptr<ReadyAnswer> answer) : answer_(std::move(answer)) {}
    ~ReadyReply() override {
        // Ends the waiting coroutine with an error when the reply is destroyed before success or
        // error was called.
        if (!answer_->done.isCompleted()) error("dropped", "Order window closed before the program answered");
    }
    void success() override { answer_->done.complete(); }
    void error(const std::string& code, const std::string& message) override {
        answer_->error = code + ": " + message;
        answer_->done.complete();
    }

private:
    std::shared_ptr<ReadyAnswer> answer_;
};

// "ready" on the window's "kovira/order-window" channel.
QCoro::Task<void> announceReady(OrderWindowRegistry* registry, int64_t id, int64_t port) {
    auto answer = std::make_shared<ReadyAnswer>();
    // The reply and this coroutine share the answer, so it outlives whichever of the two finishes
    // first.
    registry->onChannelCall(id, "ready", ChannelArgument{true, port}, std::make_unique<ReadyReply>(answer));
    co_await answer->done;
    // An error answer becomes an exception thrown to whatever awaits this task.
    if (answer->error) throw std::runtime_error(*answer->error);
}

}  // namespace

QtOrderWindow::QtOrderWindow(int64_t id, OrderWindowRegistry& registry, QtOrderWindowPlatform& platform,
                             const zuna::StartupPaths& paths)
    : id_(id),
      registry_(registry),
      platform_(platform),
      engine_(std::make_unique<QQmlEngine>()),
      window_(std::make_unique<QQuickWindow>()) {
    window_->setTitle(QStringLiteral("Kovira"));
    window_->setGeometry(kOrderWindowGeometry);
    window_->setProperty("KoviraOrderView", 1);
    // Creating the native window here gives it a native id for remember before it is ever shown.
    window_->create();  // hidden until presented
    handle_ = platform_.remember(*window_);
    registry_.registerWindow(id_, handle_, std::make_unique<OrderChannel>());
    // The user's close destroys the window.
    new CloseWatch(*window_, [this] { destroy(); });

    OrderWindowRegistry* registryPointer = &registry_;
    app_ = std::make_unique<zuna::OrderWindowApp>(
        paths, zuna::generatedSettings().extensions, std::make_shared<zuna::QtWindowManager>(window_.get()),
        window_->contentItem(), *engine_,
        [registryPointer, id](int64_t port) { return announceReady(registryPointer, id, port); });
    app_->start();
}

QtOrderWindow::~QtOrderWindow() {
    destroy();
    // The application is released before the window whose content item it was built on.
    app_.reset();
    window_.reset();
}

void QtOrderWindow::present() {
    // Moves the window to the top-left of the screen's available area and shrinks it to fit; for
    // example, 1120 × 800 on a 1024 × 768 area becomes 1024 × 768.
    if (QScreen* screen = window_->screen()) {
        const QRect area = screen->availableGeometry();
        window_->setPosition(area.topLeft());
        window_->resize(std::min(window_->width(), area.width()), std::min(window_->height(), area.height()));
    }
    window_->showNormal();
    window_->raise();
    window_->requestActivate();
}

void QtOrderWindow::focus() {
    if (window_->windowStates() & Qt::WindowMinimized) window_->showNormal();
    window_->raise();
    window_->requestActivate();
}

void QtOrderWindow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    window_->hide();
    platform_.forget(handle_);
    // Reports Closed and queues the clean-up that deletes this object.
    registry_.unregisterWindow(id_);
}

}  // namespace kovira
