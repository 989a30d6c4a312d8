#pragma once

#include <string_view>
#include <type_traits>

#include "component_fields.h"
#include "component_themes.h"
#include "theme.h"

// Material Design 3 values for what a component theme leaves unset. They are
// derived from the theme's final colour scheme and type scale when a control
// asks, so that a record that only changes a role changes every component
// that uses it. Components whose defaults depend on interaction states
// (check boxes, radios, switches, sliders, chips, buttons) resolve those in
// their controls.
namespace zuna::theme {

AppBarTheme materialDefaults(const Theme&, std::type_identity<AppBarTheme>);
BadgeTheme materialDefaults(const Theme&, std::type_identity<BadgeTheme>);
BottomAppBarTheme materialDefaults(const Theme&, std::type_identity<BottomAppBarTheme>);
BottomSheetTheme materialDefaults(const Theme&, std::type_identity<BottomSheetTheme>);
CardTheme materialDefaults(const Theme&, std::type_identity<CardTheme>);
DataTableTheme materialDefaults(const Theme&, std::type_identity<DataTableTheme>);
DialogTheme materialDefaults(const Theme&, std::type_identity<DialogTheme>);
DividerTheme materialDefaults(const Theme&, std::type_identity<DividerTheme>);
FloatingActionButtonTheme materialDefaults(const Theme&,
                                           std::type_identity<FloatingActionButtonTheme>);
IconTheme materialDefaults(const Theme&, std::type_identity<IconTheme>);
ListTileTheme materialDefaults(const Theme&, std::type_identity<ListTileTheme>);
NavigationBarTheme materialDefaults(const Theme&, std::type_identity<NavigationBarTheme>);
NavigationRailTheme materialDefaults(const Theme&, std::type_identity<NavigationRailTheme>);
PopupMenuTheme materialDefaults(const Theme&, std::type_identity<PopupMenuTheme>);
ProgressIndicatorTheme materialDefaults(const Theme&, std::type_identity<ProgressIndicatorTheme>);
SnackBarTheme materialDefaults(const Theme&, std::type_identity<SnackBarTheme>);
TabBarTheme materialDefaults(const Theme&, std::type_identity<TabBarTheme>);
TooltipTheme materialDefaults(const Theme&, std::type_identity<TooltipTheme>);

// The component theme as given, with every unset field taken from the
// Material Design 3 defaults: withDefaults(theme, theme.components->card).
template <typename T>
T withDefaults(const Theme& theme, const T& given) {
    T out = given;
    const T defaults = materialDefaults(theme, std::type_identity<T>{});
    visit(
        [](std::string_view, auto& field, const auto& fallback) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, DeferredValue>) {
                if (!field.isSet()) field = fallback;
            } else {
                if (!field) field = fallback;
            }
        },
        out, defaults);
    return out;
}

}  // namespace zuna::theme
