#include "page_control.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QCoroTask>
#include <QCoroTimer>
#include <QScreen>
#include <QSysInfo>
#include <QThread>
#include <QVariantAnimation>
#include <algorithm>
#include <cctype>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "controls/core/event_watch.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/theme_parse.h"
#include "boot_screen_layer.h"
#include "keyboard_events.h"
#include "user_fonts.h"
#include "view_control.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

constexpr int kResizeDebounceMs = 100;
constexpr int kViewTransitionMs = 300;

const char* lifecycleName(Qt::ApplicationState state) {
    switch (state) {
        case Qt::ApplicationActive: return "resume";
        case Qt::ApplicationInactive: return "inactive";
        case Qt::ApplicationHidden: return "hide";
        case Qt::ApplicationSuspended: return "pause";
    }
    return "inactive";
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The first platform whose name matches, windows when none does.
std::string platformOf(const Control& page) {
    const std::string given = page.get<std::string>("platform", "");
    for (const char* name : {"android", "fuchsia", "iOS", "linux", "macOS", "windows"}) {
        if (equalsIgnoringCase(given, name)) return name;
    }
    return "windows";
}

AssetLocation assetsOf(const ZunaBackend& session) {
    return {session.options().pageUri.toStdString(), session.options().assetsDir.toStdString()};
}

Value localeList() {
    List locales;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        const QLocale l(tag);
        locales.push_back(Value(Map{{"language_code", QLocale::languageToCode(l.language()).toStdString()},
                                    {"country_code", QLocale::territoryToCode(l.territory()).toStdString()},
                                    {"script_code", QLocale::scriptToCode(l.script()).toStdString()}}));
    }
    return Value(std::move(locales));
}

}  // namespace

void PageThemes::update(const Control& page, const AssetLocation& assets) {
    const Value& record = page.property("theme");
    const Value& darkRecord = page.property("dark_theme");
    if (light_ && record == themeRecord_ && darkRecord == darkRecord_) return;
    light_ = theme::parseTheme(record, assets, Brightness::Light);
    dark_ = theme::parseTheme(darkRecord.isNil() ? record : darkRecord, assets, Brightness::Dark);
    themeRecord_ = record;
    darkRecord_ = darkRecord;
}

PageControl::PageControl(ControlPtr control, const BuildContext& context)
    : Element(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      services_(*context.session) {
    debugLog("Page.initState: " + std::to_string(this->control()->id()));
    resizeDebounce_.setSingleShot(true);
    resizeDebounce_.setInterval(kResizeDebounceMs);
    QObject::connect(&resizeDebounce_, &QTimer::timeout, [this] {
        this->context().session->updatePageSize(PageSize{pendingSize_.width, pendingSize_.height});
    });
    methodListener_ = this->control()->addInvokeMethodListener(
        [this](std::string name, Value args) { return onMethod(std::move(name), std::move(args)); });
    bootScreen_ = std::make_unique<BootScreenLayer>(this->context(), root_.get());
    // A new platform brightness changes the theme in force; loading and
    // errors show the boot screen.
    sessionListener_ = context.session->listen([this] {
        if (this->context().session->darkBrightness() != dark_ && host()) {
            this->context().owner->scheduleRebuild(host());
        }
        showBootScreen();
    });
    keyboard_ = std::make_unique<KeyboardEvents>(this->control());
    setRoute("/");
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
    if (watchedWindow_ && windowWatch_) watchedWindow_->removeEventFilter(windowWatch_.get());
    keyboard_->detach();
    bootScreen_.reset();
    control()->removeInvokeMethodListener(methodListener_);
    services_.dispose();
    context().session->unlisten(sessionListener_);
}

QQuickItem* PageControl::item() const {
    return root_.get();
}

void PageControl::setRoute(const std::string& route) {
    if (route == route_) return;
    route_ = route;
    context().session->onRouteUpdated(route);
}

void PageControl::update() {
    const Control& page = *control();
    debugLog("Page.build: " + std::to_string(page.id()));
    ZunaBackend& session = *context().session;
    const std::string platform = platformOf(page);
    design_ = page.adaptive().value_or(false) && (platform == "iOS" || platform == "macOS") ? Design::Cupertino
                                                                                           : Design::Material;
    themes_.update(page, assetsOf(session));
    dark_ = session.darkBrightness();
    const auto mode = theme::getThemeMode(page);
    const bool light = mode == ThemeMode::Light || ((!mode || mode == ThemeMode::System) && !dark_);

    // The page themes everything below it.
    BuildContext below = context();
    below.theme = light ? themes_.light() : themes_.dark();
    below.rtl = getBool(page, "rtl", false);

    UserFonts::load(page, assetsOf(session), [owner = context().owner] { owner->scheduleLayout(); });
    showViews(below);
    watchWindow();
    watchKeyboard();
    services_.update(page);
    // Behind the views, the theme's background, unless the window service
    // paints the window's own (the title is the window service's too).
    const ControlPtr windowControl = page.child("window", false);
    QQuickWindow* window = root_->window();
    if (window && !(windowControl && !windowControl->property("bgcolor").isNil())) {
        window->setColor(below.theme ? QColor::fromRgba(below.theme->color(theme::ThemeColor::ScaffoldBackground).toArgb())
                                     : QColor(Qt::white));
    }
}

void PageControl::showViews(const BuildContext& below) {
    const Control& page = *control();
    debugLog("Page navigator build: " + std::to_string(page.id()));
    const auto views = page.children("views");
    std::set<std::string> keys;
    std::string routes;
    for (const auto& view : views) {
        keys.insert(ViewControl::routeKey(*view));
        routes += ViewControl::routeKey(*view) + "\n";
    }
    std::erase_if(popped_, [&](const std::string& r) { return !keys.contains(r); });
    std::erase_if(reported_, [&](const std::string& r) { return !keys.contains(r); });
    std::vector<ControlPtr> shown;
    for (const auto& view : views) {
        if (!popped_.contains(ViewControl::routeKey(*view))) shown.push_back(view);
    }
    views_.reconcile(shown, below, root_.get(), host());
    for (size_t i = 0; i < views_.size(); ++i) {
        const bool top = i + 1 == views_.size();
        if (auto* view = dynamic_cast<ViewControl*>(views_[i].element())) {
            view->setNavigation(this);
            view->setTop(top);
        }
        if (QQuickItem* item = views_[i].item()) item->setVisible(top);
    }
    showBootScreen();
    ControlHost* top = views_.size() ? &views_[views_.size() - 1] : nullptr;
    // The first views appear at once; a view that comes on top later moves in.
    if (top && top != shownTop_ && routesShown_) animateIn(*top);
    if (!shown.empty()) routesShown_ = routes;
    shownTop_ = top;
}

void PageControl::showBootScreen() {
    const ZunaBackend& session = *context().session;
    bootScreen_->setShown(views_.size() == 0 || session.isLoading() || !session.error().empty());
}

void PageControl::animateIn(ControlHost& view) {
    QQuickItem* item = view.item();
    if (!item) return;
    transition_ = std::make_unique<QVariantAnimation>();
    transition_->setDuration(kViewTransitionMs);
    transition_->setStartValue(0.0);
    transition_->setEndValue(1.0);
    transition_->setEasingCurve(QEasingCurve::OutCubic);
    // A zoom and fade, the desktop's page transition.
    QObject::connect(transition_.get(), &QVariantAnimation::valueChanged, item, [item](const QVariant& v) {
        const double t = v.toDouble();
        item->setOpacity(t);
        item->setScale(0.92 + 0.08 * t);
    });
    item->setOpacity(0);
    transition_->start();
}

void PageControl::markPopped(const std::string& route) {
    if (popped_.insert(route).second && host()) context().owner->scheduleRebuild(host());
    if (reported_.insert(route).second) {
        control()->triggerEventWithoutSubscribers("view_pop", Value(Map{{"route", route}}));
    }
}

void PageControl::popConfirmed(const Control& view) {
    const auto views = control()->children("views");
    if (!views.empty() && views.front().get() == &view) {
        // Leaving the first view is leaving the application's navigation,
        // which a desktop window does not do by itself.
        debugLog("SystemNavigator.pop");
        return;
    }
    markPopped(ViewControl::routeKey(view));
}

bool PageControl::handleBack() {
    debugLog("Page._handleSystemPopRoute");
    if (views_.size() == 0) return false;
    ControlHost& top = views_[views_.size() - 1];
    const Control& view = *top.control();
    auto* element = dynamic_cast<ViewControl*>(top.element());
    if (element && element->dismissDrawer()) return true;
    const bool canPop = getBool(view, "can_pop", true);
    const bool asks = view.hasEventHandler("confirm_pop");
    if (!canPop) {
        if (!asks) return false;
        if (element) element->confirmPop();
        return true;
    }
    if (views_.size() < 2) return false;
    markPopped(ViewControl::routeKey(view));
    return true;
}

void PageControl::watchWindow() {
    QQuickWindow* window = root_->window();
    if (window == watchedWindow_) return;
    if (watchedWindow_ && windowWatch_) watchedWindow_->removeEventFilter(windowWatch_.get());
    watchedWindow_ = window;
    if (!window) return;
    windowWatch_ = std::make_unique<EventWatch>([this](QEvent* event) {
        // Back: the back key, Alt+Left, or the mouse's back button.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool back = key->key() == Qt::Key_Back ||
                              (key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier);
            if (back) return handleBack();
        } else if (event->type() == QEvent::MouseButtonPress) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) return handleBack();
        }
        return false;
    });
    window->installEventFilter(windowWatch_.get());
}

void PageControl::watchKeyboard() {
    if (control()->hasEventHandler("keyboard_event")) {
        keyboard_->attach(root_->window());
    } else {
        keyboard_->detach();
    }
}

Size PageControl::layout(const BoxConstraints& constraints) {
    const Size size = constrain(constraints, biggest(constraints));
    // The window is known once the page is laid out in it.
    if (root_->window() != watchedWindow_) {
        watchWindow();
        watchKeyboard();
    }
    if (!views_.hosts().empty()) {
        ControlHost& top = views_[views_.size() - 1];
        top.layout(tight(size));
        top.setOffset(Offset{0, 0});
    }
    reportMetrics(size);
    return size;
}

void PageControl::reportMetrics(Size size) {
    ZunaBackend& session = *context().session;
    const bool known = session.firstPageSizeKnown();
    QQuickWindow* window = root_->window();
    PageMediaData media = session.media();
    media.devicePixelRatio = window ? window->effectiveDevicePixelRatio() : 1.0;
    media.orientation = size.width > size.height ? "landscape" : "portrait";
    if (!known || media != session.media()) session.updateMedia(media);
    if (size.width == session.pageSize().width && size.height == session.pageSize().height) return;
    if (!known) {
        session.updatePageSize(PageSize{size.width, size.height});
    } else {
        // Only the last size of a resize is sent.
        pendingSize_ = size;
        resizeDebounce_.start();
    }
}

QCoro::Task<Value> PageControl::onMethod(std::string name, Value args) {
    debugLog("Page." + name + "(" + args.toString() + ")");
    if (name == "take_screenshot") co_return co_await takeScreenshot(args);
    if (name == "push_route") {
        const Value* route = args.isMap() ? args.map().find("route") : nullptr;
        if (!route || !route->isText()) throw ZunaError("push_route: \"route\" is required");
        setRoute(std::string(route->text()));
        co_return Value();
    }
    if (name == "get_device_info") {
        co_return Value(Map{{"computer_name", QSysInfo::machineHostName().toStdString()},
                            {"number_of_cores", int64_t(QThread::idealThreadCount())},
                            {"user_name", qEnvironmentVariable("USER").toStdString()},
                            {"product_name", QSysInfo::prettyProductName().toStdString()},
                            {"build_lab", QSysInfo::kernelVersion().toStdString()},
                            {"locales", localeList()}});
    }
    if (name == "set_allowed_device_orientations") co_return Value();
    throw ZunaError("Unknown Page method: " + name);
}

QCoro::Task<Value> PageControl::takeScreenshot(const Value& args) {
    const Map empty;
    const Map& a = args.isMap() ? args.map() : empty;
    if (!getBool(*control(), "enable_screenshots", false)) co_return Value();
    const Value* delay = a.find("delay");
    const auto wait = delay ? parseDuration(*delay) : std::nullopt;
    co_await QCoro::sleepFor(std::chrono::milliseconds(wait ? wait->microseconds / 1000 : 20));
    QQuickWindow* window = root_->window();
    if (!window || !window->isExposed()) co_return Value();
    context().owner->flush();
    QImage image = window->grabWindow();
    if (const Value* ratio = a.find("pixel_ratio"); ratio && ratio->isNumber() && ratio->asNumber() > 0) {
        const QSize logical = window->size();
        image = image.scaled(QSize(int(logical.width() * ratio->asNumber()), int(logical.height() * ratio->asNumber())),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    co_return Value::bytes(std::span(reinterpret_cast<const uint8_t*>(png.constData()), size_t(png.size())));
}

}  // namespace zuna
