/*
 * Keeps the bookkeeping of order windows. Exports push commands through queue under the mutex and
 * post a drain message to the main window (id 0). drain then runs the commands on the main thread
 * through handle. Events reach the Python callback through fire, always after the lock is
 * released. Registering the main window enables the queue, and unregistering it disables the queue
 * and clears the callback.
 */
#include "order_window_registry.h"

namespace kovira {

int32_t OrderWindowRegistry::queue(OrderCommandKind kind, int64_t id, int64_t value) {
    if (id <= 0) return 0;
    std::lock_guard lock(mutex_);
    // Without a registered main window, or once its handle no longer names a window, nothing is
    // queued and 0 comes back.
    if (commandTarget_ == 0 || !platform_.windowExists(commandTarget_)) return 0;
    commands_.push_back({kind, id, value});
    // A command whose wake-up could not be posted stays queued for the next one.
    return platform_.postDrainMessage(commandTarget_) ? 1 : 0;
}

void OrderWindowRegistry::setWindowCallback(OrderWindowCallback callback) {
    std::lock_guard lock(mutex_);
    callback_ = callback;
}

WindowHandle OrderWindowRegistry::windowHandle(int64_t id) {
    std::lock_guard lock(mutex_);
    auto it = handles_.find(id);
    return it == handles_.end() ? 0 : it->second;
}

void OrderWindowRegistry::fire(OrderWindowEvent event, int64_t id, int64_t value) {
    OrderWindowCallback callback;
    {
        std::lock_guard lock(mutex_);
        // The callback is copied under the lock and called after it is released, so the callback
        // can call exports that take the same lock without deadlocking.
        callback = callback_;
    }
    if (callback) callback(static_cast<uint32_t>(event), id, value);
}

void OrderWindowRegistry::registerWindow(int64_t id, WindowHandle window,
                                         std::unique_ptr<OrderChannel> channel) {
    {
        std::lock_guard lock(mutex_);
        handles_[id] = window;
        if (id == 0) commandTarget_ = window;
    }
    if (id != 0 && channel) channels_[id] = std::move(channel);
}

void OrderWindowRegistry::unregisterWindow(int64_t id) {
    {
        std::lock_guard lock(mutex_);
        // An unknown or already removed id does nothing, so a second unregistration fires no
        // second Closed event.
        if (handles_.erase(id) == 0) return;
        if (id == 0) {
            // The main window is gone: the mechanism ends.
            commandTarget_ = 0;
            callback_ = nullptr;
            return;
        }
    }
    // Both calls take the mutex themselves, so they must run outside the locked block. The
    // clean-up itself is deferred to the next drain.
    fire(OrderWindowEvent::Closed, id, 0);
    queue(OrderCommandKind::Cleanup, id, 0);
}

void OrderWindowRegistry::onChannelCall(int64_t id, std::string_view method,
                                        const ChannelArgument& argument,
                                        std::unique_ptr<MethodReply> reply) {
    // Only one "ready" call per window may wait. A repeated call, another method or a missing
    // argument gets an error at once.
    if (method != "ready" || !argument.present || pendingReplies_.count(id)) {
        reply->error("invalid_request", "Invalid order window handshake");
        return;
    }
    // A non-integer argument counts as 0 and is refused along with the non-positive ports.
    const int64_t port = argument.integer.value_or(0);
    if (port < 1) {
        reply->error("invalid_port", "Invalid bridge");
        return;
    }
    pendingReplies_[id] = std::move(reply);
    fire(OrderWindowEvent::Ready, id, port);
}

void OrderWindowRegistry::drain() {
    std::deque<Command> commands;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties the shared queue under the lock so that handlers run unlocked. Commands
        // queued in the meantime wait for the next drain message.
        commands.swap(commands_);
    }
    for (const Command& command : commands) handle(command);
}

void OrderWindowRegistry::handle(const Command& command) {
    const int64_t id = command.id;
    auto window = orderWindows_.find(id);
    switch (command.kind) {
        case OrderCommandKind::Open: {
            if (window != orderWindows_.end()) return;
            // The flag is raised only across the platform call, so creatingOrderView reports true
            // while the new window is being built.
            creatingOrderView_ = true;
            std::unique_ptr<OrderWindow> created = platform_.openOrderWindow(id);
            creatingOrderView_ = false;
            if (!created) {
                fire(OrderWindowEvent::OpenFailed, id, 0);
                return;
            }
            orderWindows_[id] = std::move(created);
            return;
        }
        case OrderCommandKind::ReadyAck: {
            // extract removes the held reply, so it is answered at most once. A ReadyAck with no
            // pending reply still destroys a refused window.
            if (auto reply = pendingReplies_.extract(id)) {
                if (command.value != 0) {
                    reply.mapped()->success();
                } else {
                    reply.mapped()->error("unavailable", "Order window unavailable");
                }
            }
            // Refused: the window goes, which reports Closed and queues its clean-up.
            if (command.value == 0 && window != orderWindows_.end()) window->second->destroy();
            return;
        }
        case OrderCommandKind::Cleanup:
            pendingReplies_.erase(id);  // a reply still held is dropped unanswered
            channels_.erase(id);
            if (window != orderWindows_.end()) orderWindows_.erase(window);
            return;
        case OrderCommandKind::Present:
            if (window != orderWindows_.end()) window->second->present();
            return;
        case OrderCommandKind::Focus:
            if (window != orderWindows_.end()) window->second->focus();
            return;
    }
}

}  // namespace kovira
