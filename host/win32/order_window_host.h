#pragma once

#include <memory>

#include "host/core/order_window_exports.h"
#include "host/core/order_window_registry.h"

namespace kovira::win32 {

// The window work of the order-window registry on Windows: the wake-up
// message to the main window, and order windows as hidden engine windows
// that run the "koviraOrderWindow" entry of the application.
class Win32OrderWindowPlatform : public OrderWindowPlatform {
public:
    void setRegistry(OrderWindowRegistry& registry) { registry_ = &registry; }

    bool postDrainMessage(WindowHandle target) override;
    bool windowExists(WindowHandle window) override;
    std::unique_ptr<OrderWindow> openOrderWindow(int64_t id) override;

private:
    OrderWindowRegistry* registry_ = nullptr;
};

// The order-window registry of the process and its platform. The exported
// functions reach order windows only through it.
class OrderWindowHost {
public:
    OrderWindowHost() {
        platform_.setRegistry(registry_);
        setExportedRegistry(&registry_);
    }
    OrderWindowRegistry& registry() { return registry_; }

private:
    Win32OrderWindowPlatform platform_;
    OrderWindowRegistry registry_{platform_};
};

// The one instance of the process. It is never destroyed: order windows
// still open at exit close with the process, not from a static destructor.
OrderWindowHost& processOrderWindows();

}  // namespace kovira::win32
