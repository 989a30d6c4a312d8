#pragma once

#include <qcoro/qcorotask.h>

#include <QTimer>
#include <QVariantAnimation>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "controls/core/child_hosts.h"
#include "controls/core/element.h"
#include "controls/core/method_listener.h"
#include "services/platform_locales.h"
#include "services/service_registry.h"
#include "utils/parsers/image_source.h"
#include "utils/theme/theme.h"
#include "view_control.h"

class QQuickWindow;

namespace zuna {

// Light and dark themes of a page, rebuilt only when their records change.
class PageThemes {
public:
    void update(const Control& page, const AssetLocation& assets);
    const theme::ThemePtr& light() const { return light_; }
    const theme::ThemePtr& dark() const { return dark_; }

private:
    Value themeRecord_, darkRecord_;
    theme::ThemePtr light_, dark_;
};

class BootScreenLayer;
class KeyboardEvents;
class SemanticsOverlay;
class ThemeFade;

// The root of the UI: themes (cached on the page, changes faded), title,
// the route (first from the platform's held route), the navigator of views
// (the last visible view on top), the window's size and media reported to
// the session, the platform's locales, the page methods (screenshots and
// frame sequences, routes, device info), the accessibility overlay, and the
// page's services (its "_services" registry and its "window").

class PageControl final : public Element, private ViewNavigation {
public:
    PageControl(ControlPtr control, const BuildContext& context);
    ~PageControl() override;

    QQuickItem* item() const override;
    // Writes build lines of its own.
    std::optional<std::string> buildLogName() const override { return std::nullopt; }
    void update() override;
    Size layout(const BoxConstraints& constraints) override;

    enum class Design { Material, Cupertino };
    Design design() const { return design_; }

    // Back from the platform (a back key or mouse button): true when handled.
    bool handleBack();
    // The view of that route disappears at once and "view_pop" is reported,
    // once until the program removes the view.
    void markPopped(const std::string& route);

private:
    void popConfirmed(const Control& view) override;
    void showViews(const BuildContext& below);
    void showBootScreen();
    void animateIn(ControlHost& view);
    void watchKeyboard();
    void watchWindow();
    MethodListener::Methods methods();
    QCoro::Task<Value> takeScreenshot(Value args);
    QCoro::Task<Value> takeAnimation(Value args);
    Value capturePng(const Value& args);
    void reportMetrics(Size size);
    void setRoute(const std::string& route);
    std::string initialRoute();
    void onLocalesChanged();
    void cacheThemes();
    void showTheme(const theme::ThemePtr& theme);
    void showSemantics(const theme::ThemePtr& theme);

    std::unique_ptr<QQuickItem> root_;
    ChildHosts views_;
    PageThemes themes_;
    Design design_ = Design::Material;
    std::string route_;
    uint64_t sessionListener_ = 0;
    bool dark_ = false;
    QTimer resizeDebounce_;
    Size pendingSize_{};

    // Navigation: routes hidden because they were popped, routes already
    // reported, the route keys of the last build that had views.
    std::set<std::string> popped_, reported_;
    std::optional<std::string> routesShown_;
    ControlHost* shownTop_ = nullptr;
    std::unique_ptr<QVariantAnimation> transition_;

    std::unique_ptr<BootScreenLayer> bootScreen_;
    PageServices services_;
    std::unique_ptr<KeyboardEvents> keyboard_;
    std::unique_ptr<QObject> windowWatch_;  // back keys, lifecycle
    QQuickWindow* watchedWindow_ = nullptr;

    std::shared_ptr<PlatformLocales> locales_;
    PlatformLocales::ListenerId localeListener_ = 0;
    std::vector<PlatformLocale> lastLocales_;
    theme::ThemePtr shownTheme_;
    std::unique_ptr<ThemeFade> themeFade_;
    std::unique_ptr<SemanticsOverlay> semantics_;
    MethodListener methods_;
};

}  // namespace zuna
