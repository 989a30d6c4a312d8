/*
 * Implements the in-process backend channel over a bridge endpoint that other channels may share.
 * connect subscribes to the endpoint's stream and forwards each message to the session, turning a
 * stream error or end into a disconnect. send offers a packet to the Python side; when the packet
 * is refused, it is retried on a timer of its own until it is accepted, the stream closes or the
 * retry limit passes. disconnect only cancels the subscription and leaves the endpoint open.
 */
#include "bridge_backend_channel.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QTimer>
#include <string>

#include "transport/bridge_endpoint.h"
#include "utils/debug_log.h"

namespace zuna {
namespace {

std::string closedEndpointLine(int64_t port) {
    return "Bridge endpoint " + std::to_string(port) + " is closed: dropping a packet";
}

}  // namespace

BridgeBackendChannel::BridgeBackendChannel(std::shared_ptr<BridgeEndpoint> endpoint,
                                           OnDisconnect onDisconnect, OnPacket onPacket,
                                           BridgeRetryPolicy retry)
    : endpoint_(std::move(endpoint)),
      onDisconnect_(std::move(onDisconnect)),
      onPacket_(std::move(onPacket)),
      retryPolicy_(retry) {}

BridgeBackendChannel::~BridgeBackendChannel() {
    // Cancels the subscription so the stream never calls lambdas that capture a destroyed this.
    disconnect();
}

QCoro::Task<void> BridgeBackendChannel::connect() {
    // A repeated connect drops the earlier subscription first, so one channel never listens twice.
    disconnect();
    // The callbacks are copied before they run: the session may drop this
    // channel from inside them.
    subscription_ = endpoint_->messages().listen(
        [this](const QByteArray& packet) {
            const OnPacket onPacket = onPacket_;
            onPacket(packet);
        },
        [this](const QString& error) {
            debugLog("Bridge stream error: " + error.toStdString());
            const OnDisconnect onDisconnect = onDisconnect_;
            onDisconnect();
        },
        [this] {
            debugLog("Bridge stream closed");
            // The stream drops its listeners itself after the end, so the id is only forgotten,
            // not cancelled.
            subscription_.reset();
            const OnDisconnect onDisconnect = onDisconnect_;
            onDisconnect();
        });
    // Completes at once: the bridge needs no handshake.
    co_return;
}

void BridgeBackendChannel::send(const QByteArray& packet) {
    // Checked first because sending on a closed endpoint is a programming error for the endpoint.
    if (endpoint_->messages().isClosed()) {
        debugLog(closedEndpointLine(endpoint_->port()));
        return;
    }
    if (!endpoint_->send(packet)) retry(packet);
}

void BridgeBackendChannel::disconnect() {
    if (subscription_) endpoint_->messages().cancel(*subscription_);
    subscription_.reset();
}

void BridgeBackendChannel::retry(const QByteArray& packet) {
    // Parented to timers_, so destroying the channel deletes pending timers and the lambdas that
    // capture this.
    auto* timer = new QTimer(&timers_);
    QElapsedTimer since;
    since.start();
    const auto finish = [timer] {
        timer->stop();
        timer->deleteLater();  // we are inside its timeout signal
    };
    QObject::connect(timer, &QTimer::timeout, timer, [this, packet, since, finish] {
        // Once the endpoint is closed nothing will ever accept the packet.
        if (endpoint_->messages().isClosed()) {
            debugLog(closedEndpointLine(endpoint_->port()));
            finish();
            return;
        }
        if (endpoint_->send(packet)) {
            finish();
            return;
        }
        // With the default 50 ms interval and 30 s limit, a refused packet gets roughly 600 more
        // attempts before it is dropped.
        if (since.elapsed() > retryPolicy_.limit.count()) {
            debugLog("Bridge send timed out after " + std::to_string(since.elapsed()) +
                     " ms: the Python handler never registered for port " +
                     std::to_string(endpoint_->port()) + "; dropping a packet of " +
                     std::to_string(packet.size()) + " bytes");
            finish();
        }
    });
    // The first retry waits one interval, since the immediate send has just failed.
    timer->start(retryPolicy_.interval);
}

}  // namespace zuna
