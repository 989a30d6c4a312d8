#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zuna {

// Routes the platform pushes to the application (a link it was opened with,
// a route handed to the running instance). One per process, made by the
// process start and installed before the first UI: until the top-level page
// has a router, the first pushed route that is not empty is held for the
// page to start on and later ones are dropped; once the page's router is
// ready every push goes to it.
class DeepLinkBootstrap {
public:
    using RouteSink = std::function<void(const std::string& route)>;

    // Starts observing pushes; those before it have no observer and are dropped.
    void install();
    // A route from the platform, as given (the page normalises it).
    void push(const std::string& route);
    // The held route, once: the page's initial route.
    std::optional<std::string> take();
    // The observer goes; from now on pushes reach the sink of that owner
    // until it releases the router.
    void markRouterReady(const void* owner, RouteSink sink);
    void releaseRouter(const void* owner);

private:
    enum class Stage { idle, observing, routed };
    Stage stage_ = Stage::idle;
    std::optional<std::string> held_;
    const void* owner_ = nullptr;
    RouteSink sink_;
};

}  // namespace zuna
