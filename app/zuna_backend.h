#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/control.h"
#include "models/weak_value_map.h"
#include "protocol/messages.h"
#include "transport/backend_channel.h"
#include "transport/data_channel.h"
#include "transport/embedded_bridge.h"
#include "transport/message.h"
#include "utils/listener_list.h"

namespace zuna {

class BootStatusObservable;
class DeepLinkBootstrap;
class ImageCache;
class OneShot;
class PlatformLocales;
class WindowManager;
class WindowStateSource;
struct AssetSource;
class ZunaAppErrorsHandler;
class ZunaExtension;

// What the application root gives a session.
struct ZunaBackendOptions {
    QString pageUri;
    QString assetsDir;
    std::string bootScreenName = "zuna";
    Map bootScreenOptions;
    std::optional<std::string> appErrorMessage;  // template for error texts shown to the user
    std::optional<int64_t> controlId;            // a nested application's hosting control
    bool forcePyodide = false;
    QPointer<class ZunaBackend> parentBackend;  // a nested application's parent session
    std::optional<int> reconnectIntervalMs;
    std::optional<int> reconnectTimeoutMs;
    ChannelBuilder channelBuilder;
    std::shared_ptr<DataChannelFactory> dataChannelFactory;
    std::shared_ptr<ZunaAppErrorsHandler> errorsHandler;
    std::shared_ptr<BootStatusObservable> bootStatus;
    // The desktop window that shows this client (none for a nested
    // application): the window service drives it, and unless windowState is
    // given the session reads the window's state from it.
    std::shared_ptr<WindowManager> windowManager;
    std::shared_ptr<WindowStateSource> windowState;
    bool multiView = false;
    // The application's extensions, then the core one; asked in order.
    std::vector<std::shared_ptr<ZunaExtension>> extensions;
    // Makes bridges for nested applications with "inproc://" URLs, when the
    // in-process bridge is set up.
    NestedBridgeProvider nestedBridges;
    // Routes the platform pushes: the process's, for the top-level page only.
    std::shared_ptr<DeepLinkBootstrap> deepLinks;
    // The platform's preferred locales; the system's when not given.
    std::shared_ptr<PlatformLocales> locales;
    // Images fetched from the network, kept for every session that shares
    // it (a nested application shares its parent's). The application root
    // makes one when none is given.
    std::shared_ptr<ImageCache> imageCache;
};

struct PageSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const PageSize&, const PageSize&) = default;
};

// The client's session with the Python program: owns the page control and
// the index of every control, the channel and the send queue; registers,
// dispatches incoming messages, reconnects, and turns page-level changes on
// the client into updates and events for the Python program.
class ZunaBackend : public QObject, public ControlBackend, public DataChannelHost {
    Q_OBJECT
public:
    explicit ZunaBackend(ZunaBackendOptions options, QObject* parent = nullptr);
    ~ZunaBackend() override;

    // Observable: told after every change of the session's state.
    using ListenerId = ListenerList<>::Id;
    ListenerId listen(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void unlisten(ListenerId id) { listeners_.remove(id); }

    const ControlPtr& page() const { return page_; }
    bool isLoading() const { return isLoading_; }
    const std::string& error() const { return error_; }
    const std::string& route() const { return route_; }
    const PageSize& pageSize() const { return pageSize_; }
    // Whether the page has reported its first size.
    bool firstPageSizeKnown() const;
    const PageMediaData& media() const { return media_; }
    bool darkBrightness() const { return darkBrightness_; }
    const std::string& platform() const { return platform_; }
    BootStatusObservable& bootStatus() const { return *bootStatus_; }
    const std::shared_ptr<BootStatusObservable>& bootStatusPointer() const { return bootStatus_; }
    const ZunaBackendOptions& options() const { return options_; }

    // Reports from the page.
    void onRouteUpdated(const std::string& route);
    void updatePageSize(PageSize size, ControlPtr control = nullptr);
    void updateMedia(const PageMediaData& media, ControlPtr control = nullptr);
    void updateBrightness(bool dark);
    // A window event from the window service, with the window's state.
    void onWindowEvent(const std::string& name, const Map& windowState);

    // Connects (again): a new channel, then registration.
    QCoro::Task<void> connect();
    void dispose();

    // ControlBackend
    WeakValueMap& controlIndex() override { return index_; }
    void triggerControlEvent(Control& control, std::string_view name, const Value& data) override;
    void triggerControlEventById(int64_t id, std::string_view name, const Value& data) override;
    void updateControl(int64_t id, const Map& props, bool notify, bool python) override;

    // Data channels.
    std::shared_ptr<DataChannel> openDataChannel();
    void registerDataChannel(uint32_t id, ProtocolMuxedDataChannel* channel) override;
    void unregisterDataChannel(uint32_t id) override;
    void sendRawPacket(const QByteArray& packet) override;

    // "The application encountered an error: {message}\n\n{details}" filled
    // from the first line and the remaining lines of text.
    std::string formatAppErrorMessage(const std::string& text) const;

    // An asset text resolved against the page URL and the assets directory.
    AssetSource getAssetSource(std::string_view src) const;

private:
    QCoro::Task<void> registerWhenSized();
    void registerClient();
    void onClientRegistered(const RegisterClientResponseBody& body);
    void onPacket(uint64_t channelGeneration, const QByteArray& packet);
    void onMessage(const Message& message);
    QCoro::Task<void> onInvokeMethod(InvokeMethodRequestBody request);
    void onPythonOutput(const PythonOutputBody& output);
    void onDisconnect(uint64_t channelGeneration);
    void onPageUpdated();
    void send(Message message, bool unbuffered = false);
    void replaceChannel(std::unique_ptr<ZunaBackendChannel> channel);
    ControlPtr windowControl() const;
    void notify();

    ZunaBackendOptions options_;
    std::shared_ptr<BootStatusObservable> bootStatus_;
    std::shared_ptr<DataChannelFactory> dataChannelFactory_;
    std::shared_ptr<WindowStateSource> windowState_;

    WeakValueMap index_;  // declared before page_: it outlives the tree
    ControlPtr page_;
    Control::ListenerId pageListener_ = 0;

    std::unique_ptr<ZunaBackendChannel> channel_;
    uint64_t channelGeneration_ = 0;  // callbacks of replaced channels are ignored
    std::map<uint32_t, ProtocolMuxedDataChannel*> dataChannels_;
    std::vector<Message> sendQueue_;

    bool isLoading_ = true;
    std::string error_;
    std::string route_;
    int reconnectDelayMs_ = 0;
    int64_t reconnectStartedMs_ = 0;
    std::shared_ptr<OneShot> firstPageSizeKnown_;
    bool registrationStarted_ = false;
    PageSize pageSize_;
    bool darkBrightness_ = false;
    PageMediaData media_;
    std::string platform_ = "windows";
    bool isDisposed_ = false;
    uint64_t errorsListener_ = 0;

    ListenerList<> listeners_;
};

}  // namespace zuna
