/*
 * Picks the backend channel implementation for a page URL. forcePyodide wins over any URL; then an
 * http or https prefix, then the exact text "mock", and everything else goes to the socket
 * channel. The JavaScript and mock channels are built without the session's callbacks.
 */
#include <QString>

#include "transport/backend_channel.h"
#include "transport/javascript_backend_channel.h"
#include "transport/mock_backend_channel.h"
#include "transport/socket_backend_channel.h"
#include "transport/websocket_backend_channel.h"

namespace zuna {

std::unique_ptr<ZunaBackendChannel> createChannelForUrl(
    const QString& url, bool forcePyodide, ZunaBackendChannel::OnDisconnect onDisconnect,
    ZunaBackendChannel::OnPacket onPacket) {
    if (forcePyodide) return std::make_unique<ZunaJavaScriptBackendChannel>();
    if (url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://"))) {
        return std::make_unique<ZunaWebSocketBackendChannel>(url, std::move(onDisconnect),
                                                             std::move(onPacket));
    }
    // Must match the whole URL; "mock2" goes to the socket channel.
    if (url == QLatin1String("mock")) return std::make_unique<ZunaMockBackendChannel>();
    return std::make_unique<ZunaSocketBackendChannel>(url, std::move(onDisconnect),
                                                      std::move(onPacket));
}

}  // namespace zuna
