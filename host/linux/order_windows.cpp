/*
 * Tracks the native ids of live windows under a mutex, so windowExists can answer from any thread.
 * It registers the main window under id 0, opens order windows as QtOrderWindow objects, and
 * queues registry drains to the main thread.
 */
#include "host/linux/order_windows.h"

#include "host/linux/qt_order_window.h"

namespace kovira {

QtOrderWindowPlatform::QtOrderWindowPlatform(zuna::StartupPaths paths) : paths_(std::move(paths)) {}

QtOrderWindowPlatform::~QtOrderWindowPlatform() {
    unregisterMainWindow();
}

void QtOrderWindowPlatform::registerMainWindow(QWindow& window) {
    mainWindow_ = remember(window);
    registry_->registerWindow(0, mainWindow_);
}

void QtOrderWindowPlatform::unregisterMainWindow() {
    if (!mainWindow_) return;
    // Guarded by a non-zero mainWindow_, so the destructor's call after an explicit unregister
    // does nothing.
    forget(mainWindow_);
    mainWindow_ = 0;
    registry_->unregisterWindow(0);
}

bool QtOrderWindowPlatform::postDrainMessage(WindowHandle) {
    // Queued to the main thread's loop from whichever thread asks.
    return QMetaObject::invokeMethod(&mainThread_, [this] { registry_->drain(); }, Qt::QueuedConnection);
}

bool QtOrderWindowPlatform::windowExists(WindowHandle window) {
    std::lock_guard lock(mutex_);
    return windows_.contains(window);
}

std::unique_ptr<OrderWindow> QtOrderWindowPlatform::openOrderWindow(int64_t id) {
    return std::make_unique<QtOrderWindow>(id, *registry_, *this, paths_);
}

WindowHandle QtOrderWindowPlatform::remember(QWindow& window) {
    // The native id becomes the handle; winId creates the native window if it does not exist yet.
    const auto handle = static_cast<WindowHandle>(window.winId());
    std::lock_guard lock(mutex_);
    windows_.insert(handle);
    return handle;
}

void QtOrderWindowPlatform::forget(WindowHandle handle) {
    std::lock_guard lock(mutex_);
    windows_.erase(handle);
}

}  // namespace kovira
