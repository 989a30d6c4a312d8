#pragma once

#include <memory>
#include <vector>

#include "utils/theme/theme.h"

class QQmlEngine;
class QQuickItem;

namespace zuna {

class BuildOwner;
class ItemFactory;
class ZunaBackend;
class ZunaExtension;

// What every element is built with: the session it belongs to, the services
// of its application root, and what its ancestors decided for the subtree
// (theme, reading direction). Cheap to copy; a parent derives its children's
// context from its own.
struct BuildContext {
    ZunaBackend* session = nullptr;
    BuildOwner* owner = nullptr;
    ItemFactory* items = nullptr;
    QQmlEngine* engine = nullptr;  // for nested applications
    // Asked in order for elements and glyphs; the core extension comes last.
    const std::vector<std::shared_ptr<ZunaExtension>>* extensions = nullptr;
    theme::ThemePtr theme;  // the theme in force, never null once the page built
    bool rtl = false;
    // Adaptive controls here take their iOS-style counterparts when both
    // hold: the nearest "adaptive" above (or their own) is true, and the
    // page's platform is iOS or macOS.
    bool adaptive = false;
    bool applePlatform = false;

    friend bool operator==(const BuildContext& a, const BuildContext& b) {
        return a.session == b.session && a.owner == b.owner && a.items == b.items && a.engine == b.engine &&
               a.extensions == b.extensions && a.theme == b.theme && a.rtl == b.rtl && a.adaptive == b.adaptive &&
               a.applePlatform == b.applePlatform;
    }
};

}  // namespace zuna
