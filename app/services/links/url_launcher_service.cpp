#include "services/links/url_launcher_service.h"

#include "utils/error.h"
#include "utils/parsers/links.h"
#include "utils/parsers/parse_enum.h"

namespace zuna {
namespace {

// What the desktop can do: hand a link to the system's handler.
bool supported(LaunchMode mode) {
    return mode == LaunchMode::PlatformDefault || mode == LaunchMode::ExternalApplication;
}

LaunchMode modeOf(const Value& args) {
    return parseEnum(argument(args, "mode"), LaunchMode::PlatformDefault);
}

Url urlOf(const Value& args) {
    const auto url = parseUrl(argument(args, "url"));
    if (!url || url->url.empty()) throw ZunaError("No URL to launch");
    return *url;
}

QCoro::Task<Value> canLaunch(std::shared_ptr<UrlHandler> handler, Value args) {
    const auto url = parseUrl(argument(args, "url"));
    if (!url) co_return Value(false);
    co_return Value(co_await handler->canOpen(url->url));
}

}  // namespace

UrlLauncherService::UrlLauncherService(ControlPtr control, std::shared_ptr<UrlHandler> handler)
    : ZunaService(std::move(control)), handler_(std::move(handler)) {}

void UrlLauncherService::init() {
    using M = MethodListener;
    const auto handler = handler_;
    const auto nothing = M::now([](const Value&) {});
    M::Methods methods = {
        {"launch_url", M::now([handler](const Value& args) {
             // A "_blank" target asks for an external application, and so
             // does every other mode here: the desktop has no in-app views,
             // so their links open in the system's handler rather than not at all.
             const Url url = urlOf(args);
             if (!handler->open(url.url)) throw ZunaError("Could not launch " + url.url);
         })},
        {"can_launch_url", [handler](Value args) { return canLaunch(handler, std::move(args)); }},
        {"close_in_app_web_view", nothing},
        {"open_window", nothing},
        {"supports_launch_mode",
         M::now([](const Value& args) { return Value(supported(modeOf(args))); })},
        // Nothing it opens can be closed by the program again.
        {"supports_close_for_launch_mode", M::now([](const Value&) { return Value(false); })},
    };
    methods_.emplace(
        control(), std::move(methods),
        M::Options{.unknown = "Unknown UrlLauncher method: ", .logAs = "UrlLauncherService"});
}

void UrlLauncherService::dispose() {
    methods_.reset();
}

}  // namespace zuna
