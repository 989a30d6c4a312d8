#include "page_control.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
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
#include "utils/event_watch.h"
#include "layout/box_constraints.h"
#include "routing/deep_link_bootstrap.h"
#include "routing/route_uri.h"
#include "services/qt_platform_locales.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "utils/parsers/animation.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/theme_parse.h"
#include "utils/theme/theme_value.h"
#include "boot_screen_layer.h"
#include "keyboard_events.h"
#include "semantics_overlay.h"
#include "theme_fade.h"
#include "user_fonts.h"
#include "view_control.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

constexpr int kResizeDebounceMs = 100;
constexpr int kViewTransitionMs = 300;
constexpr Duration kThemeAnimation{200'000};
constexpr double kMaxPixelRatio = 4;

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

}  // namespace

void PageThemes::update(const Control& page, const AssetLocation& assets) {
    const Value& record = page.property("theme");
    const Value& darkRecord = page.property("dark_theme");
    // Each theme is built again only when its own record changed, so that the
    // other keeps its identity: no fade, cache write or rebuild for it.
    const bool newLight = !light_ || record != themeRecord_;
    if (newLight) light_ = theme::parseTheme(record, assets, Brightness::Light);
    if (!dark_ || darkRecord != darkRecord_ || (darkRecord.isNil() && newLight)) {
        dark_ = theme::parseTheme(darkRecord.isNil() ? record : darkRecord, assets, Brightness::Dark);
    }
    themeRecord_ = record;
    darkRecord_ = darkRecord;
}

PageControl::PageControl(ControlPtr control, const BuildContext& context)
    : Element(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      services_(*context.session),
      locales_(context.session->options().locales ? context.session->options().locales
                                                   : std::make_shared<QtPlatformLocales>()),
      methods_(this->control(), methods(), {.unknown = "Unknown Page method: ", .logAs = "Page"}) {
    debugLog("Page.initState: " + std::to_string(this->control()->id()));
    resizeDebounce_.setSingleShot(true);
    resizeDebounce_.setInterval(kResizeDebounceMs);
    QObject::connect(&resizeDebounce_, &QTimer::timeout, [this] {
        this->context().session->updatePageSize(PageSize{pendingSize_.width, pendingSize_.height});
    });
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
    lastLocales_ = locales_->preferred();
    localeListener_ = locales_->listen([this] { onLocalesChanged(); });
    themeFade_ = std::make_unique<ThemeFade>(*root_);
    setRoute(initialRoute());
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
    if (const auto& deepLinks = context().session->options().deepLinks) deepLinks->releaseRouter(this);
    locales_->unlisten(localeListener_);
    semantics_.reset();
    themeFade_.reset();
    bootScreen_.reset();
    services_.dispose();
    context().session->unlisten(sessionListener_);
}

QQuickItem* PageControl::item() const {
    return root_.get();
}

// A nested page starts at the root. The top-level page starts where the
// platform sent the application before it was ready, and from now on takes
// the platform's routes itself.
std::string PageControl::initialRoute() {
    const ZunaBackendOptions& options = context().session->options();
    if (options.controlId || !options.deepLinks) return "/";
    const std::string route = normalizeRoute(options.deepLinks->take().value_or("/"));
    options.deepLinks->markRouterReady(this, [this](const std::string& pushed) {
        const std::string normalized = normalizeRoute(pushed);
        debugLog("ZunaRouteInformationProvider.didPushRouteInformation: " + route_ + " -> " + normalized);
        setRoute(normalized);
    });
    return route;
}

void PageControl::onLocalesChanged() {
    std::vector<PlatformLocale> locales = locales_->preferred();
    if (locales == lastLocales_) return;
    lastLocales_ = std::move(locales);
    control()->triggerEvent("locale_change", Value(Map{{"locales", localesValue(lastLocales_)}}));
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
    cacheThemes();
    dark_ = session.darkBrightness();
    const auto mode = theme::getThemeMode(page);
    const bool light = mode == ThemeMode::Light || ((!mode || mode == ThemeMode::System) && !dark_);

    // The page themes everything below it.
    BuildContext below = context();
    below.theme = light ? themes_.light() : themes_.dark();
    below.rtl = getBool(page, "rtl", false);
    showTheme(below.theme);
    showSemantics(below.theme);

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

// Client-only properties that hold the built themes; written only when the
// theme object changed, and without a notification, so never a rebuild.
void PageControl::cacheThemes() {
    Control& page = *control();
    Map changed;
    if (theme::themeOf(page.property("_lightTheme")) != themes_.light()) {
        changed.append("_lightTheme", theme::themeValue(themes_.light()));
    }
    if (theme::themeOf(page.property("_darkTheme")) != themes_.dark()) {
        changed.append("_darkTheme", theme::themeValue(themes_.dark()));
    }
    if (!changed.empty()) page.updateProperties(changed, false, false);
}

// The theme in force changed: fade from the old one, before the elements below take the new one.
void PageControl::showTheme(const theme::ThemePtr& theme) {
    if (shownTheme_ && theme != shownTheme_) {
        const auto style = getAnimationStyle(*control(), "theme_animation_style").value_or(AnimationStyle{});
        themeFade_->start(style.duration.value_or(kThemeAnimation), style.curve.value_or(Curve::Linear));
    }
    shownTheme_ = theme;
}

void PageControl::showSemantics(const theme::ThemePtr& theme) {
    if (!getBool(*control(), "show_semantics_debugger", false)) {
        semantics_.reset();
        return;
    }
    if (!semantics_) semantics_ = std::make_unique<SemanticsOverlay>(*root_, control(), *context().owner);
    semantics_->setTheme(theme);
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
    const bool failed = !session.error().empty();
    bootScreen_->setShown(views_.size() == 0 || session.isLoading() || failed, failed);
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
    windowWatch_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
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
    if (semantics_) semantics_->refresh();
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

MethodListener::Methods PageControl::methods() {
    return {
        {"take_screenshot", [this](Value args) { return takeScreenshot(std::move(args)); }},
        {"take_animation", [this](Value args) { return takeAnimation(std::move(args)); }},
        {"push_route", MethodListener::now([this](const Value& args) {
             const Value& route = argument(args, "route");
             if (!route.isText()) throw ZunaError("push_route: \"route\" is required");
             setRoute(std::string(route.text()));
         })},
        {"get_device_info", MethodListener::now([this](const Value&) {
             return Value(Map{{"computer_name", QSysInfo::machineHostName().toStdString()},
                              {"number_of_cores", int64_t(QThread::idealThreadCount())},
                              {"user_name", qEnvironmentVariable("USER").toStdString()},
                              {"product_name", QSysInfo::prettyProductName().toStdString()},
                              {"build_lab", QSysInfo::kernelVersion().toStdString()},
                              {"locales", localesValue(locales_->preferred())}});
         })},
        // The desktop turns no screen.
        {"set_allowed_device_orientations", MethodListener::now([](const Value&) {})},
    };
}

QCoro::Task<Value> PageControl::takeScreenshot(Value args) {
    if (!getBool(*control(), "enable_screenshots", false)) co_return Value();
    const auto wait = parseWait(argument(args, "delay"), Duration{20'000}, "delay");
    const QPointer<QQuickItem> alive = root_.get();
    co_await QCoro::sleepFor(wait);
    if (!alive) co_return Value();
    co_return capturePng(args);
}

// One frame after each delay, in order; stops at the first frame that cannot
// be captured or when the page goes.
QCoro::Task<Value> PageControl::takeAnimation(Value args) {
    if (!getBool(*control(), "enable_screenshots", false)) co_return Value();
    const Value& delays = argument(args, "frame_delays_ms");
    const List none;
    const List& list = delays.isList() ? delays.list() : none;
    std::vector<std::chrono::milliseconds> waits;
    for (const Value& delay : list) waits.push_back(parseWait(delay, Duration{}, "frame_delays_ms"));
    const QPointer<QQuickItem> alive = root_.get();
    List frames;
    for (const auto wait : waits) {
        co_await QCoro::sleepFor(wait);
        if (!alive) break;
        Value frame = capturePng(args);
        if (frame.isNil()) break;
        frames.push_back(std::move(frame));
    }
    co_return Value(std::move(frames));
}

// The window as PNG at the "pixel_ratio" of the arguments (the display's when
// absent); nil when the page is not on screen or the frame cannot be had.
Value PageControl::capturePng(const Value& args) {
    QQuickWindow* window = root_->window();
    if (!window || !window->isExposed()) return Value();
    context().owner->flush();
    QImage image = window->grabWindow();
    if (image.isNull()) return Value();
    const Value& ratio = argument(args, "pixel_ratio");
    if (ratio.isNumber() && ratio.asNumber() > 0) {
        // Capped so that an absurd ratio cannot ask for a frame beyond any memory.
        const double scale = std::min(ratio.asNumber(), kMaxPixelRatio);
        const QSize logical = window->size();
        image = image.scaled(QSize(int(logical.width() * scale), int(logical.height() * scale)),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return Value();
    image = QImage();  // the frame goes before the next one is taken
    return Value::bytes(std::span(reinterpret_cast<const uint8_t*>(png.constData()), size_t(png.size())));
}

}  // namespace zuna
