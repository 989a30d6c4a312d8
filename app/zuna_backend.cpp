/*
 * Runs the client's session with the Python program. The constructor builds the local page control
 * with a child window control and picks the window-state, boot-status and data-channel sources.
 * The first route waits for the first page size, then connects and registers; once registration is
 * accepted, the messages queued while loading are flushed. Every channel gets a generation number,
 * and each callback carries the generation it was made for, so traffic and disconnects from
 * replaced channels are ignored. onDisconnect schedules reconnects until an optional timeout, and
 * page-level reports from the client become local property updates plus update and event messages.
 */
#include "zuna_backend.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "models/time_format.h"
#include "services/device_information.h"
#include "services/window_state.h"
#include "startup/boot_status.h"
#include "transport/packet.h"
#include "transport/protocol_muxed_data_channel.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "utils/error_message.h"
#include "utils/one_shot.h"
#include "utils/parsers/image_source.h"
#include "zuna_app_errors_handler.h"

namespace zuna {
namespace {

// Copies the packet's bytes into a QByteArray of the same size.
QByteArray toByteArray(const Packet& packet) {
    return QByteArray(reinterpret_cast<const char*>(packet.data()),
                      static_cast<qsizetype>(packet.size()));
}

// Wall-clock milliseconds, used only to measure how long reconnecting has lasted.
int64_t nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

}  // namespace

ZunaBackend::ZunaBackend(ZunaBackendOptions options, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      firstPageSizeKnown_(std::make_shared<OneShot>()) {
    // A boot status from the options is shared with its owner; otherwise the session keeps a
    // private one.
    bootStatus_ = options_.bootStatus ? options_.bootStatus : std::make_shared<BootStatusObservable>();
    dataChannelFactory_ = options_.dataChannelFactory
                              ? options_.dataChannelFactory
                              : std::make_shared<ProtocolMuxedDataChannelFactory>(*this);
    // An explicit window-state source wins, then one read from the desktop window manager, then a
    // stored state.
    if (options_.windowState) {
        windowState_ = options_.windowState;
    } else if (options_.windowManager) {
        windowState_ = std::make_shared<DesktopWindowState>(options_.windowManager);
    } else {
        windowState_ = std::make_shared<StoredWindowState>();
    }

    // The page and its window are built locally from these maps before any connection, with every
    // flag false except multi_view.
    Map pageMap{{"_c", "Page"},      {"_i", 1},         {"pwa", false},
                {"web", false},      {"debug", false},  {"wasm", false},
                {"test", false},     {"multi_view", options_.multiView},
                {"pyodide", false},  {"window", Value(Map{{"_c", "Window"}, {"_i", 2}})}};
    page_ = Control::fromMap(pageMap, this);
    pageListener_ = page_->addListener([this] { onPageUpdated(); });
    // Called once directly so a platform already present on the page is taken before any listener
    // fires.
    onPageUpdated();

    // The error handler's text goes to the page's "error" event for a top-level client. A nested
    // one forwards it to its parent session by the hosting control's id, and drops it once that
    // parent is gone.
    if (auto& handler = options_.errorsHandler) {
        errorsListener_ = handler->listen([this] {
            const Value text(options_.errorsHandler->error());
            if (!options_.controlId) {
                triggerControlEvent(*page_, "error", text);
            } else if (options_.parentBackend) {
                options_.parentBackend->triggerControlEventById(*options_.controlId, "error", text);
            }
        });
    }
}

ZunaBackend::~ZunaBackend() {
    // Dispose first, so no channel callback or listener runs during the detaching below.
    dispose();
    // Channels that controls still hold must not call back into us.
    for (auto& [id, channel] : std::map(dataChannels_)) channel->detachFromHost();
}

// Boot status is ready only when loading has finished without an error, and carries a formatted
// message only for an error after loading. Example: not loading with error "x" gives a message and
// ready false.
void ZunaBackend::notify() {
    BootStatus status;
    status.stage = BootStage::startingUp;
    if (!isLoading_ && !error_.empty()) status.message = formatAppErrorMessage(error_);
    status.ready = !isLoading_ && error_.empty();
    bootStatus_->set(std::move(status));
    listeners_.notify();
}

void ZunaBackend::onPageUpdated() {
    // Only a text names a platform; anything else keeps the current one.
    const Value& value = page_->property("platform");
    // Any value that is not text, or the same platform again, is ignored without notifying.
    if (!value.isText() || value.text() == platform_) return;
    debugLog("Page updated: " + std::string(value.text()) + " " + platform_);
    platform_ = std::string(value.text());
    notify();
}

// ---- start and registration ----

void ZunaBackend::onRouteUpdated(const std::string& route) {
    debugLog("Route changed: " + route);
    // Only the first route while still loading starts registration; any later route is sent as a
    // property update and a "route_change" event.
    if (route_.empty() && isLoading_ && !registrationStarted_) {
        registrationStarted_ = true;
        route_ = route;
        // The task is not awaited: it runs until it waits for the first page size and then
        // continues on its own.
        registerWhenSized();
    } else {
        debugLog("New page route: " + route);
        route_ = route;
        updateControl(page_->id(), Map{{"route", route}}, true, true);
        triggerControlEventById(page_->id(), "route_change", Value(Map{{"route", route}}));
    }
    notify();
}

QCoro::Task<void> ZunaBackend::registerWhenSized() {
    // The wait can outlast the session, so the guard and the disposed flag are checked after
    // resuming.
    QPointer<ZunaBackend> guard(this);
    // A local copy of the shared pointer keeps the OneShot alive while the coroutine is suspended.
    const auto sized = firstPageSizeKnown_;
    co_await sized->wait();
    if (!guard || isDisposed_) co_return;
    debugLog("Registering web client with route: " + route_);
    // Route and platform are written just before connecting so the registration snapshot carries
    // them.
    page_->properties().set("route", route_);
    page_->properties().set("platform", std::string(kOperatingSystem));
    co_await connect();
}

QCoro::Task<void> ZunaBackend::connect() {
    QPointer<ZunaBackend> guard(this);
    if (isDisposed_) co_return;
    debugLog("Connecting to Zuna backend " + options_.pageUri.toStdString() + "...");
    // replaceChannel increments the counter to exactly this value; a later connect raises it again
    // and makes this attempt stale.
    const uint64_t generation = channelGeneration_ + 1;
    std::string failure;
    try {
        // Both callbacks carry this attempt's generation, and the guard keeps them from touching a
        // destroyed session.
        auto disconnected = [this, guard, generation] {
            if (guard) onDisconnect(generation);
        };
        auto received = [this, guard, generation](const QByteArray& packet) {
            if (guard) onPacket(generation, packet);
        };
        // A channel builder from the options replaces the URL-based channel.
        replaceChannel(options_.channelBuilder
                           ? options_.channelBuilder(disconnected, received)
                           : createChannelForUrl(options_.pageUri, options_.forcePyodide,
                                                 disconnected, received));
        ZunaBackendChannel* channel = channel_.get();
        co_await channel->connect();
        // After the await, a dispose or a newer connect makes this attempt obsolete, and it must
        // not register.
        if (!guard || isDisposed_ || generation != channelGeneration_) co_return;
        registerClient();
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The error is reported only if this attempt is still the current one.
    if (!guard || isDisposed_ || generation != channelGeneration_) co_return;
    debugLog("Error connecting to Zuna backend: " + failure);
    error_ = failure;
    // A failed connect is handled like a disconnect, so a reconnect is scheduled.
    onDisconnect(generation);
}

void ZunaBackend::replaceChannel(std::unique_ptr<ZunaBackendChannel> channel) {
    // Incremented before the old channel is dropped, so its late callbacks already fail the
    // generation check.
    ++channelGeneration_;
    if (channel_) {
        channel_->disconnect();
        // The old channel may be in the middle of calling us: free it later.
        QTimer::singleShot(0, [old = std::shared_ptr<ZunaBackendChannel>(std::move(channel_))] {});
    }
    channel_ = std::move(channel);
}

void ZunaBackend::registerClient() {
    // A snapshot of these page properties, in this fixed order, followed by the window's map and
    // the media.
    Map page;
    for (const char* key : {"route", "pwa", "web", "debug", "wasm", "test", "multi_view", "pyodide",
                            "platform_brightness", "width", "height", "platform"}) {
        page.append(key, page_->property(key));
    }
    const ControlPtr window = windowControl();
    page.append("window", window ? Value(window->toMap()) : Value());
    page.append("media", page_->property("media"));
    if (DebugLog::enabled()) DebugLog::write("Registering web client: " + Value(page).toString());

    RegisterClientRequestBody body{Value(), pageNameFromUrl(options_.pageUri.toStdString()),
                                   std::move(page)};
    // Sent unbuffered because the queue holds every other message while loading.
    send(Message{MessageAction::registerClient, body.toMap()}, true);
}

void ZunaBackend::onClientRegistered(const RegisterClientResponseBody& body) {
    if (body.accepted()) {
        if (!options_.controlId) debugLog("Do not set cookie!");
        // Loading is cleared before the flush, so the queued messages go straight to the channel
        // instead of back into the queue.
        isLoading_ = false;
        error_.clear();
        page_->update(body.pagePatch, true);
        debugLog("Send queue: " + std::to_string(sendQueue_.size()));
        // The queue is moved out first, so the member is empty while its messages are being sent.
        auto queued = std::move(sendQueue_);
        sendQueue_.clear();
        for (auto& message : queued) send(std::move(message));
    } else {
        // A rejected registration ends loading with the server's error; the queue is kept.
        isLoading_ = false;
        error_ = std::string(body.error.text());
    }
    // Resets the delay so the next disconnect starts a new reconnect period and timeout window.
    reconnectDelayMs_ = 0;
    notify();
}

// ---- sending and receiving ----

void ZunaBackend::send(Message message, bool unbuffered) {
    // While loading, only unbuffered messages go out; the rest wait for registration.
    if (!unbuffered && isLoading_) {
        sendQueue_.push_back(std::move(message));
        return;
    }
    if (DebugLog::enabled()) {
        DebugLog::write(std::string("_send: ") + messageActionName(message.action) + " " +
                        Value(message.body).toString());
    }
    // With no channel the message is dropped, not queued.
    if (!channel_) return;
    channel_->send(toByteArray(encodeMessagePacket(message)));
}

void ZunaBackend::sendRawPacket(const QByteArray& packet) {
    if (channel_) channel_->send(packet);
}

void ZunaBackend::onPacket(uint64_t channelGeneration, const QByteArray& packet) {
    // Packets from a replaced channel, or arriving after dispose, are ignored.
    if (isDisposed_ || channelGeneration != channelGeneration_) return;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(packet.constData()),
                                         static_cast<size_t>(packet.size()));
    try {
        DecodedPacket decoded = decodePacket(bytes);
        if (auto* message = std::get_if<Message>(&decoded)) {
            onMessage(*message);
        } else if (auto* frame = std::get_if<DataChannelFrame>(&decoded)) {
            auto it = dataChannels_.find(frame->channelId);
            // Frames for a channel id that is not registered are dropped.
            if (it != dataChannels_.end()) {
                it->second->deliver(QByteArray(reinterpret_cast<const char*>(frame->payload.data()),
                                               static_cast<qsizetype>(frame->payload.size())));
            }
        }
    } catch (const std::exception& e) {
        // The packet is lost, nothing is answered, and the channel stays open.
        debugLog(std::string("Dropping a message that could not be handled: ") + e.what());
    }
}

void ZunaBackend::onMessage(const Message& message) {
    if (DebugLog::enabled()) {
        DebugLog::write("Received message: " + Value(message.toList()).toString());
    }
    switch (message.action) {
        case MessageAction::registerClient:
            onClientRegistered(RegisterClientResponseBody::fromJson(message.body));
            return;
        case MessageAction::patchControl: {
            const auto body = PatchControlRequestBody::fromJson(message.body);
            // A patch for a control that is not in the index is ignored.
            if (const ControlPtr control = index_.get(body.id)) control->applyPatch(body.patch);
            return;
        }
        case MessageAction::invokeControlMethod:
            onInvokeMethod(InvokeMethodRequestBody::fromJson(message.body));
            return;
        case MessageAction::sessionCrashed:
            // A crash sets the error and notifies but leaves the loading state unchanged.
            error_ = SessionCrashedBody::fromJson(message.body).message;
            notify();
            return;
        case MessageAction::pythonOutput:
            onPythonOutput(PythonOutputBody::fromJson(message.body));
            return;
        // These actions are ignored when received.
        case MessageAction::controlEvent:
        case MessageAction::updateControl:
            return;
    }
}

// The request is taken by value so it stays alive across the suspension below.
QCoro::Task<void> ZunaBackend::onInvokeMethod(InvokeMethodRequestBody request) {
    QPointer<ZunaBackend> guard(this);
    // The response echoes the control and call ids, so the program can match it to its call;
    // either a result or an error is filled in.
    InvokeMethodResponseBody response{request.controlId, request.callId, Value(), std::nullopt};
    if (const ControlPtr control = index_.get(request.controlId)) {
        try {
            response.result = co_await control->invokeMethod(request.name, request.args, request.timeout);
        } catch (const ZunaTimeoutError& e) {
            // The timeout is reported in microseconds and formatted as a duration.
            response.error = "TimeoutException after " +
                             formatDuration(Duration{e.timeoutMicroseconds()}) + ": " + e.what();
        } catch (const ZunaError& e) {
            response.error = std::string("Exception: ") + e.what();
        } catch (const std::exception& e) {
            response.error = e.what();
        }
    } else {
        response.error = "Calling " + request.name + " method of inexistent control: " +
                         std::to_string(request.controlId);
    }
    // The method may finish after the session is gone or disposed; then nothing is sent.
    if (!guard || isDisposed_) co_return;
    // Buffered: if the session is reconnecting by then, the response waits in the queue.
    send(Message{MessageAction::invokeControlMethod, response.toMap()});
}

void ZunaBackend::onPythonOutput(const PythonOutputBody& output) {
    // A nested application forwards output to its parent as a "python_output" event on the hosting
    // control.
    if (options_.controlId && options_.parentBackend) {
        options_.parentBackend->triggerControlEventById(
            *options_.controlId, "python_output",
            Value(Map{{"text", output.text}, {"is_stderr", output.isStderr}}));
        return;
    }
    if (options_.controlId) return;  // the parent session is gone
    std::string text = output.text;
    // Exactly one trailing line ending is stripped and one newline added: "a\r\n" and "a" both
    // print as "a\n".
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with('\n')) {
        text.pop_back();
    }
    if (output.isStderr) text = "[stderr] " + text;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// ---- disconnection ----

void ZunaBackend::onDisconnect(uint64_t channelGeneration) {
    // Disconnects from a replaced channel, or after dispose, are ignored.
    if (isDisposed_ || channelGeneration != channelGeneration_) return;
    const int delay = reconnectDelayMs_;
    // A zero delay marks the first disconnect of a period; the timeout is measured from here.
    if (delay == 0) reconnectStartedMs_ = nowMs();
    int next;
    // The delay doubles only after the first attempt and only for non-local channels. Example:
    // with a 500 ms interval the delays are 500, 1000, 2000; a local channel stays at 500.
    if (delay != 0 && channel_ && !channel_->isLocalConnection()) {
        next = delay * 2;
    } else if (options_.reconnectIntervalMs) {
        next = *options_.reconnectIntervalMs;
    } else {
        next = channel_ ? channel_->defaultReconnectIntervalMs() : 0;
    }
    // Past the timeout, reconnecting stops and the last error, or a default text, goes to the
    // error handler if there is one.
    if (options_.reconnectTimeoutMs && nowMs() - reconnectStartedMs_ >= *options_.reconnectTimeoutMs) {
        if (options_.errorsHandler) {
            options_.errorsHandler->setError(
                error_.empty() ? "Error connecting to a Zuna service in a timely manner." : error_);
        }
        return;
    }
    isLoading_ = true;
    // "Loading..." is shown only when the page URI has a scheme; otherwise the error is empty.
    error_ = QUrl(options_.pageUri).scheme().isEmpty() ? "" : "Loading...";
    reconnectDelayMs_ = next;
    notify();
    debugLog("Reconnect in " + std::to_string(next) + " milliseconds");
    // The timer is tied to this object, so it does not fire after the session is destroyed.
    QTimer::singleShot(next, this, [this] { connect(); });
}

// ---- reports from the page ----

ControlPtr ZunaBackend::windowControl() const { return page_->child("window", false); }

bool ZunaBackend::firstPageSizeKnown() const {
    return firstPageSizeKnown_->isReleased();
}

// Without a control the page itself is resized.
void ZunaBackend::updatePageSize(PageSize size, ControlPtr control) {
    if (!control) control = page_;
    debugLog("Page size updated: " + std::to_string(size.width) + "x" + std::to_string(size.height));
    pageSize_ = size;
    const Map sizeMap{{"width", size.width}, {"height", size.height}};
    updateControl(control->id(), sizeMap, false, true);
    // Until the first size is known, only the properties change; no "resize" event is sent.
    if (firstPageSizeKnown_->isReleased()) {
        triggerControlEventById(control->id(), "resize", Value(sizeMap));
    }
    // The window's state is refreshed and a "resized" event sent on every page size report.
    const Map state = windowState_->windowState().toMap();
    if (DebugLog::enabled()) DebugLog::write("Window state updated: " + Value(state).toString());
    if (const ControlPtr window = windowControl()) {
        updateControl(window->id(), state, false, true);
        triggerControlEvent(*window, "event", Value(Map{{"type", "resized"}}));
    }
    // Released after the events, so the first report sends none; this also resumes the waiting
    // registration.
    firstPageSizeKnown_->release();
    notify();
}

void ZunaBackend::updateMedia(const PageMediaData& media, ControlPtr control) {
    if (!control) control = page_;
    const Map mediaMap = media.toMap();
    if (DebugLog::enabled()) DebugLog::write("Page media updated: " + Value(mediaMap).toString());
    media_ = media;
    updateControl(control->id(), Map{{"media", Value(mediaMap)}}, false, true);
    // As with the size, "media_change" is sent only once the first page size is known.
    if (firstPageSizeKnown_->isReleased()) {
        triggerControlEventById(control->id(), "media_change", Value(mediaMap));
    }
    notify();
}

void ZunaBackend::updateBrightness(bool dark) {
    const char* name = dark ? "dark" : "light";
    debugLog(std::string("Platform brightness updated: ") + name);
    darkBrightness_ = dark;
    updateControl(page_->id(), Map{{"platform_brightness", name}}, false, true);
    triggerControlEventById(page_->id(), "platform_brightness_change", Value(name));
    notify();
}

void ZunaBackend::onWindowEvent(const std::string& name, const Map& windowState) {
    if (DebugLog::enabled()) {
        DebugLog::write("Window event - " + name + ": " + Value(windowState).toString());
    }
    const ControlPtr window = page_->property("window").controlPtr();
    // Without a window control the event is dropped without notifying.
    if (!window) return;
    updateControl(window->id(), windowState, false, true);
    triggerControlEvent(*window, "event", Value(Map{{"type", name}}));
    notify();
}

// ---- traffic from controls ----

void ZunaBackend::triggerControlEvent(Control& control, std::string_view name, const Value& data) {
    // Events reach the program only when the control has a handler for them.
    if (!control.hasEventHandler(name)) return;
    if (DebugLog::enabled()) {
        std::string line;
        control.appendTo(line);
        line += ".on_";
        line += name;
        line += "(" + data.toString() + ")";
        DebugLog::write(line);
    }
    triggerControlEventById(control.id(), name, data);
}

void ZunaBackend::triggerControlEventById(int64_t id, std::string_view name, const Value& data) {
    // Sent by id with no handler check; while loading it waits in the queue.
    send(Message{MessageAction::controlEvent, ControlEventBody{id, std::string(name), data}.toMap()});
}

void ZunaBackend::updateControl(int64_t id, const Map& props, bool notify, bool python) {
    const ControlPtr control = index_.get(id);
    // An id missing from the index changes nothing and sends nothing.
    if (!control) return;
    control->update(props, notify);
    // The python flag decides whether the program is told; the notify flag only goes to the
    // control.
    if (python) send(Message{MessageAction::updateControl, UpdateControlBody{id, props}.toMap()});
}

// ---- data channels ----

std::shared_ptr<DataChannel> ZunaBackend::openDataChannel() { return dataChannelFactory_->open(); }

void ZunaBackend::registerDataChannel(uint32_t id, ProtocolMuxedDataChannel* channel) {
    // Non-owning pointers; the destructor detaches every channel still registered.
    dataChannels_[id] = channel;
}

void ZunaBackend::unregisterDataChannel(uint32_t id) { dataChannels_.erase(id); }

// ---- errors ----

std::string ZunaBackend::formatAppErrorMessage(const std::string& text) const {
    // The options' template is used when given.
    return formatErrorMessage(options_.appErrorMessage, text);
}

AssetSource ZunaBackend::getAssetSource(std::string_view src) const {
    // Relative asset texts are resolved against the page URI and the assets directory.
    return getAssetSrc(
        src, AssetLocation{options_.pageUri.toStdString(), options_.assetsDir.toStdString()});
}

// ---- end ----

void ZunaBackend::dispose() {
    // Idempotent: later calls do nothing.
    if (isDisposed_) return;
    debugLog("Disposing Zuna backend.");
    isDisposed_ = true;
    if (options_.errorsHandler && errorsListener_) options_.errorsHandler->unlisten(errorsListener_);
    page_->removeListener(pageListener_);
    // The channel is disconnected but kept; its later callbacks are stopped by the disposed
    // checks.
    if (channel_) channel_->disconnect();
    // Listeners are cleared so no further notification reaches the application root.
    listeners_.clear();
}

}  // namespace zuna
