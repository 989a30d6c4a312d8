#include "zuna_app_control.h"

#include <QQuickItem>
#include <cmath>

#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"
#include "zuna_app.h"
#include "zuna_app_errors_handler.h"
#include "zuna_backend.h"

namespace zuna {
namespace {
// A nested application without a size of its own.
constexpr double kFallbackExtent = 300;
}  // namespace

ZunaAppControl::ZunaAppControl(ControlPtr control, const BuildContext& context)
    : Element(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      errors_(std::make_shared<ZunaAppErrorsHandler>()) {
    root_->setClip(true);
    const Control& c = *this->control();
    ZunaBackend& parent = *context.session;
    std::string url = c.get<std::string>("url", "");
    if (url.empty()) url = "embedded:" + std::to_string(c.id());

    ZunaBackendOptions options;
    if (url.rfind("inproc://", 0) == 0 && parent.options().nestedBridges) {
        bridge_ = parent.options().nestedBridges();
        options.channelBuilder = bridge_->channelBuilder;
        options.dataChannelFactory = bridge_->dataChannelFactory;
        this->control()->triggerEvent("connect", Value(bridge_->port));
    }
    options.pageUri = QString::fromStdString(url);
    options.assetsDir = QString::fromStdString(c.get<std::string>("assets_dir", ""));
    options.bootScreenName = c.get<std::string>("boot_screen_name", "zuna");
    if (const Value& boot = c.property("boot_screen_options"); boot.isMap()) options.bootScreenOptions = boot.map();
    options.appErrorMessage = c.get<std::string>("app_error_message");
    options.controlId = c.id();
    options.parentBackend = &parent;
    options.errorsHandler = errors_;
    if (auto v = getInt(c, "reconnect_interval_ms")) options.reconnectIntervalMs = int(*v);
    if (auto v = getInt(c, "reconnect_timeout_ms")) options.reconnectTimeoutMs = int(*v);
    options.forcePyodide = getBool(c, "force_pyodide", false);
    options.extensions = parent.options().extensions;
    options.imageCache = parent.options().imageCache;
    // Later changes of these properties do not make a new session: a new
    // session needs a new control.
    app_ = std::make_unique<ZunaApp>(std::move(options), root_.get(), *context.engine);
}

ZunaAppControl::~ZunaAppControl() {
    app_.reset();
    if (bridge_ && bridge_->dispose) bridge_->dispose();
}

QQuickItem* ZunaAppControl::item() const {
    return root_.get();
}

void ZunaAppControl::update() {
}

Size ZunaAppControl::layout(const BoxConstraints& constraints) {
    const Size size = constrain(constraints, Size{std::isfinite(constraints.maxWidth) ? constraints.maxWidth : kFallbackExtent,
                                                  std::isfinite(constraints.maxHeight) ? constraints.maxHeight : kFallbackExtent});
    // The nested application lays itself out to this item's size.
    root_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
