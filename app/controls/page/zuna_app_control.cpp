#include "zuna_app_control.h"

#include <QQuickItem>
#include <cmath>

#include "controls/page/page_props.h"
#include "layout/box_constraints.h"
#include "utils/theme/record_context.h"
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
    // Clipping keeps the nested application within this item's bounds.
    root_->setClip(true);
    const Control& c = *this->control();
    ZunaAppProps p;
    readProps(c, propsContext(context), p);
    ZunaBackend& parent = *context.session;
    std::string url = p.url;
    // Without a url the control's id names the session: id 42 gives "embedded:42".
    if (url.empty()) url = "embedded:" + std::to_string(c.id());

    ZunaBackendOptions options;
    // rfind at position 0 tests only for the prefix.
    if (url.rfind("inproc://", 0) == 0 && parent.options().nestedBridges) {
        bridge_ = parent.options().nestedBridges();
        options.channelBuilder = bridge_->channelBuilder;
        options.dataChannelFactory = bridge_->dataChannelFactory;
        // The event fires from the constructor, before the app exists.
        this->control()->triggerEvent("connect", Value(bridge_->port));
    }
    options.pageUri = QString::fromStdString(url);
    options.assetsDir = QString::fromStdString(p.assetsDir);
    options.bootScreenName = p.bootScreenName;
    if (p.bootScreenOptions.isMap()) options.bootScreenOptions = p.bootScreenOptions.map();
    options.appErrorMessage = p.appErrorMessage;
    options.controlId = c.id();
    options.parentBackend = &parent;
    options.errorsHandler = errors_;
    // Unset reconnect values keep the options' own defaults.
    if (p.reconnectIntervalMs) options.reconnectIntervalMs = int(*p.reconnectIntervalMs);
    if (p.reconnectTimeoutMs) options.reconnectTimeoutMs = int(*p.reconnectTimeoutMs);
    options.forcePyodide = p.forcePyodide;
    options.extensions = parent.options().extensions;
    options.imageCache = parent.options().imageCache;
    // Later changes of these properties do not make a new session: a new
    // session needs a new control.
    app_ = std::make_unique<ZunaApp>(std::move(options), root_.get(), *context.engine);
}

ZunaAppControl::~ZunaAppControl() {
    // The app goes first, while the bridge whose channels it uses still exists.
    app_.reset();
    if (bridge_ && bridge_->dispose) bridge_->dispose();
}

QQuickItem* ZunaAppControl::item() const {
    return root_.get();
}

void ZunaAppControl::update() {
}

Size ZunaAppControl::layout(const BoxConstraints& constraints) {
    // Unbounded sides fall back to 300: an unbounded width with maxHeight 200 asks for 300 by 200
    // before constrain.
    const Size size = constrain(constraints, Size{std::isfinite(constraints.maxWidth) ? constraints.maxWidth : kFallbackExtent,
                                                  std::isfinite(constraints.maxHeight) ? constraints.maxHeight : kFallbackExtent});
    // The nested application lays itself out to this item's size.
    root_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
