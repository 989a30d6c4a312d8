#pragma once

#include <memory>
#include <optional>
#include <string>

#include "controls/core/declared_element.h"
#include "controls/core/method_listener.h"
#include "controls/page/page_props.h"
#include "page_captures.h"
#include "page_metrics.h"
#include "page_navigation.h"
#include "page_themes.h"
#include "services/service_registry.h"

namespace zuna {

class BootScreenLayer;
class KeyboardEvents;
class SemanticsOverlay;

// The root of the UI. Its duties each have a part of their own: the themes
// (cached on the page, changes faded), the navigator of views and routes,
// the metrics and locales reported to the session, and the captures of the
// window; the page itself keeps the title, fonts, the boot screen, keyboard
// and lifecycle events, the accessibility overlay, the page methods and the
// page's services (its "_services" registry and its "window").
class PageControl final : public DeclaredElement<PageProps> {
public:
    PageControl(ControlPtr control, const BuildContext& context);
    ~PageControl() override;

    QQuickItem* item() const override;
    // Writes build lines of its own.
    std::optional<std::string> buildLogName() const override { return std::nullopt; }
    void apply() override;
    // The session's brightness, loading and errors, the views' pops and the
    // window all change what it shows.
    bool alwaysApply() const override { return true; }
    Size layout(const BoxConstraints& constraints) override;

    enum class Design { Material, Cupertino };
    Design design() const { return design_; }

private:
    MethodListener::Methods methods();
    void showBootScreen();
    void watchKeyboard();
    void showSemantics(const theme::ThemePtr& theme);

    std::unique_ptr<QQuickItem> root_;
    PageNavigation navigation_;
    PageThemes themes_;
    Design design_ = Design::Material;
    uint64_t sessionListener_ = 0;
    std::unique_ptr<BootScreenLayer> bootScreen_;
    PageServices services_;
    std::unique_ptr<KeyboardEvents> keyboard_;
    PageMetrics metrics_;
    std::unique_ptr<SemanticsOverlay> semantics_;
    PageCaptures captures_;
    MethodListener methods_;
};

}  // namespace zuna
