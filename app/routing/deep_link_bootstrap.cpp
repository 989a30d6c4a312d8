/*
 * Moves through three stages. install goes from idle to observing. While observing, push holds the
 * first non-empty route for take. markRouterReady switches to routed, after which pushes go to the
 * owner's sink.
 */
#include "routing/deep_link_bootstrap.h"

#include <utility>

#include "utils/debug_log.h"

namespace zuna {

void DeepLinkBootstrap::install() {
    if (stage_ == Stage::idle) stage_ = Stage::observing;
}

void DeepLinkBootstrap::push(const std::string& route) {
    switch (stage_) {
        case Stage::idle:
            return;
        case Stage::observing:
            // Empty routes, and every route after the first one held, are dropped while observing.
            if (!held_ && !route.empty()) {
                debugLog("Deep link held: " + route);
                held_ = route;
            }
            return;
        case Stage::routed:
            if (sink_) sink_(route);
            return;
    }
}

std::optional<std::string> DeepLinkBootstrap::take() {
    return std::exchange(held_, std::nullopt);
}

void DeepLinkBootstrap::markRouterReady(const void* owner, RouteSink sink) {
    stage_ = Stage::routed;
    owner_ = owner;
    sink_ = std::move(sink);
}

// Only the owner that registered can clear the sink. The stage stays routed, so later pushes are
// dropped.
void DeepLinkBootstrap::releaseRouter(const void* owner) {
    if (owner != owner_) return;
    owner_ = nullptr;
    sink_ = nullptr;
}

}  // namespace zuna
