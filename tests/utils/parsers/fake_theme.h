/*
 * Test double for ThemeLookup that answers only the colour roles and text styles a test has stored
 * through the chained set calls. Everything else gets nullopt or nullptr.
 */
#pragma once

#include <map>

#include "utils/parsers/theme_lookup.h"

namespace zuna::test {

// A theme whose scheme holds exactly the roles a test sets.
class FakeTheme : public ThemeLookup {
public:
    FakeTheme& set(ColorRole role, uint32_t argb) {
        roles[role] = Color::fromArgb(argb);
        return *this;
    }
    // Keeps the pointer without owning it, so the style must outlive every lookup.
    FakeTheme& set(TextThemeSlot slot, const TextStyle* style) {
        styles[slot] = style;
        return *this;
    }

    std::optional<Color> schemeColor(ColorRole role) const override {
        auto it = roles.find(role);
        if (it == roles.end()) return std::nullopt;
        return it->second;
    }
    const TextStyle* textThemeStyle(TextThemeSlot slot) const override {
        auto it = styles.find(slot);
        return it == styles.end() ? nullptr : it->second;
    }

    std::map<ColorRole, Color> roles;
    std::map<TextThemeSlot, const TextStyle*> styles;
};

}  // namespace zuna::test
