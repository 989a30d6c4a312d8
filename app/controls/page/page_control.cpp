#include "page_control.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "boot_screen_layer.h"
#include "controls/core/build_owner.h"
#include "keyboard_events.h"
#include "layout/box_constraints.h"
#include "semantics_overlay.h"
#include "user_fonts.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

const char* lifecycleName(Qt::ApplicationState state) {
    switch (state) {
        case Qt::ApplicationActive: return "resume";
        case Qt::ApplicationInactive: return "inactive";
        case Qt::ApplicationHidden: return "hide";
        case Qt::ApplicationSuspended: return "pause";
    }
    return "inactive";
}

AssetLocation assetsOf(const ZunaBackend& session) {
    return {session.options().pageUri.toStdString(), session.options().assetsDir.toStdString()};
}

}  // namespace

PageControl::PageControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      navigation_(*this, *root_),
      themes_(*root_),
      services_(*context.session),
      metrics_(*this),
      captures_(*this, *root_),
      methods_(this->control(), methods(), {.unknown = "Unknown Page method: ", .logAs = "Page"}) {
    debugLog("Page.initState: " + std::to_string(this->control()->id()));
    bootScreen_ = std::make_unique<BootScreenLayer>(this->context(), root_.get());
    // A new platform brightness changes the theme in force; loading and
    // errors show the boot screen.
    sessionListener_ = context.session->listen([this] {
        if (!themes_.pickedFor(this->context().session->darkBrightness()) && host()) {
            this->context().owner->scheduleRebuild(host());
        }
        showBootScreen();
    });
    keyboard_ = std::make_unique<KeyboardEvents>(this->control());
    navigation_.start();
    const std::weak_ptr<Control> page = this->control();
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, keyboard_.get(),
                     [page](Qt::ApplicationState state) {
                         if (auto p = page.lock()) {
                             p->triggerEventWithoutSubscribers("app_lifecycle_state_change",
                                                               Value(Map{{"state", lifecycleName(state)}}));
                         }
                     });
}

PageControl::~PageControl() {
    debugLog("Page.dispose: " + std::to_string(control()->id()));
    keyboard_->detach();
    semantics_.reset();
    bootScreen_.reset();
    services_.dispose();
    context().session->unlisten(sessionListener_);
}

QQuickItem* PageControl::item() const {
    return root_.get();
}

void PageControl::apply() {
    const PageProps& p = props();
    const Control& page = *control();
    debugLog("Page.build: " + std::to_string(page.id()));
    ZunaBackend& session = *context().session;
    // "adaptive" through the control, which fails the build on a value that
    // is not a bool (the declared field would take it as unset).
    const bool apple = p.platform == TargetPlatform::IOS || p.platform == TargetPlatform::MacOS;
    design_ = page.adaptive().value_or(false) && apple ? Design::Cupertino : Design::Material;
    // The page themes everything below it.
    BuildContext below = context();
    below.theme = themes_.update(*control(), p, assetsOf(session), session.darkBrightness());
    below.rtl = p.rtl;
    below.applePlatform = apple;
    showSemantics(below.theme);

    UserFonts::load(p.fonts, assetsOf(session), [owner = context().owner] { owner->scheduleLayout(); });
    navigation_.showViews(p.views, below);
    showBootScreen();
    navigation_.watchWindow();
    watchKeyboard();
    services_.update(page);
    // Behind the views, the theme's background, unless the window service
    // paints the window's own (the title is the window service's too). The
    // window control counts hidden too: its "visible" is the window's.
    const ControlPtr windowControl = page.child("window", false);
    QQuickWindow* window = root_->window();
    // With nothing focused, keys reach no item and Tab could not start the
    // focus chain: the page takes the focus until a control does.
    if (window && (!window->activeFocusItem() || window->activeFocusItem() == window->contentItem()))
        root_->forceActiveFocus(Qt::OtherFocusReason);
    if (window && !(windowControl && !windowControl->property("bgcolor").isNil())) {
        window->setColor(below.theme ? QColor::fromRgba(below.theme->color(theme::ThemeColor::ScaffoldBackground).toArgb())
                                     : QColor(Qt::white));
    }
}

void PageControl::showSemantics(const theme::ThemePtr& theme) {
    if (!props().showSemanticsDebugger) {
        semantics_.reset();
        return;
    }
    if (!semantics_) semantics_ = std::make_unique<SemanticsOverlay>(*root_, control(), *context().owner);
    semantics_->setTheme(theme);
}

void PageControl::showBootScreen() {
    const ZunaBackend& session = *context().session;
    const bool failed = !session.error().empty();
    bootScreen_->setShown(navigation_.viewCount() == 0 || session.isLoading() || failed, failed);
}

void PageControl::watchKeyboard() {
    if (props().onKeyboardEvent) {
        keyboard_->attach(root_->window());
    } else {
        keyboard_->detach();
    }
}

Size PageControl::layout(const BoxConstraints& constraints) {
    const Size size = constrain(constraints, biggest(constraints));
    // The window is known once the page is laid out in it.
    if (root_->window() != navigation_.watchedWindow()) {
        navigation_.watchWindow();
        watchKeyboard();
    }
    navigation_.layout(size);
    if (semantics_) semantics_->refresh();
    metrics_.report(size, root_->window());
    return size;
}

MethodListener::Methods PageControl::methods() {
    return {
        {"take_screenshot",
         [this](Value args) { return captures_.takeScreenshot(std::move(args)); }},
        {"take_animation",
         [this](Value args) { return captures_.takeAnimation(std::move(args)); }},
        {"push_route", MethodListener::now([this](const Value& args) {
             const Value& route = argument(args, "route");
             if (!route.isText()) throw ZunaError("push_route: \"route\" is required");
             navigation_.setRoute(std::string(route.text()));
         })},
        {"get_device_info",
         MethodListener::now([this](const Value&) { return metrics_.deviceInfo(); })},
        // The desktop turns no screen.
        {"set_allowed_device_orientations", MethodListener::now([](const Value&) {})},
    };
}

}  // namespace zuna
