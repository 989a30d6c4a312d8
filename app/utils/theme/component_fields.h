/*
 * Names every field of each component theme type, and of ComponentThemes, by its record key, with
 * one visit overload per type. Each overload expands every theme argument as a pack, so the
 * visitor gets the key then the same field of each theme in argument order. Themes may mix const
 * and non-const, which lets withDefaults write into a mutable copy while reading a const defaults
 * value. Only the fields listed here reach any visitor, so a new field on a theme type needs a
 * matching line here too.
 */
#pragma once

#include <type_traits>

#include "component_themes.h"

// The record keys of each component theme, as visitors over its fields:
// visit(v, a, b, ...) calls v(key, a.field, b.field, ...) for every key, on
// one or more themes of the same kind (const or not), so that parsing,
// defaults and anything else that walks the keys is written once for all
// components.
namespace zuna::theme {

// Each requires clause folds over the pack with &&, so an empty pack satisfies every overload and
// a call with no themes is ambiguous; at least one theme must be passed. The visitor is called as
// an lvalue once per key in the order listed, so a stateful visitor keeps its state across keys.
// materialDefaults gives AppBarTheme no shape, so shape is the one key here that withDefaults does
// not fill.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, AppBarTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("shadow_color", t.shadowColor...);
    v("color", t.color...);
    v("title_text_style", t.titleTextStyle...);
    v("toolbar_text_style", t.toolbarTextStyle...);
    v("shape", t.shape...);
    v("elevation", t.elevation...);
    v("title_spacing", t.titleSpacing...);
    v("elevation_on_scroll", t.elevationOnScroll...);
    v("toolbar_height", t.toolbarHeight...);
    v("center_title", t.centerTitle...);
    v("actions_padding", t.actionsPadding...);
}

// The offset key has no value in materialDefaults; every other badge key here does.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, BadgeTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("text_color", t.textColor...);
    v("text_style", t.textStyle...);
    v("padding", t.padding...);
    v("alignment", t.alignment...);
    v("offset", t.offset...);
    v("small_size", t.smallSize...);
    v("large_size", t.largeSize...);
}

// Keys follow the record's snake_case, with bgcolor and the content text style kept as written. No
// materialDefaults overload for BannerTheme is declared in component_defaults.h, so withDefaults
// cannot be applied to it.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, BannerTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("divider_color", t.dividerColor...);
    v("shadow_color", t.shadowColor...);
    v("elevation", t.elevation...);
    v("padding", t.padding...);
    v("leading_padding", t.leadingPadding...);
    v("content_text_style", t.contentTextStyle...);
}

// Shape is listed here but not assigned by materialDefaults, so withDefaults leaves it unset; the
// other five keys get values.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, BottomAppBarTheme>&&...) void visit(V&& v,
                                                                                    T&... t) {
    v("color", t.color...);
    v("shadow_color", t.shadowColor...);
    v("elevation", t.elevation...);
    v("height", t.height...);
    v("padding", t.padding...);
    v("shape", t.shape...);
}

// Nine keys, each of which materialDefaults assigns.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, BottomSheetTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("shape", t.shape...);
    v("show_drag_handle", t.showDragHandle...);
    v("clip_behavior", t.clipBehavior...);
    v("size_constraints", t.sizeConstraints...);
    v("barrier_color", t.barrierColor...);
    v("shadow_color", t.shadowColor...);
    v("drag_handle_color", t.dragHandleColor...);
    v("elevation", t.elevation...);
}

// A single key; the whole style is handed to the visitor as one field.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, ButtonTheme>&&...) void visit(V&& v, T&... t) {
    v("style", t.style...);
}

// Six keys, matching the six fields materialDefaults assigns for CardTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, CardTheme>&&...) void visit(V&& v, T&... t) {
    v("color", t.color...);
    v("shadow_color", t.shadowColor...);
    v("elevation", t.elevation...);
    v("shape", t.shape...);
    v("clip_behavior", t.clipBehavior...);
    v("margin", t.margin...);
}

// No materialDefaults overload is declared for CheckboxTheme, so withDefaults cannot be called on
// it; a visitor that parses or walks keys still covers all eight.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, CheckboxTheme>&&...) void visit(V&& v, T&... t) {
    v("fill_color", t.fillColor...);
    v("overlay_color", t.overlayColor...);
    v("check_color", t.checkColor...);
    v("splash_radius", t.splashRadius...);
    v("visual_density", t.visualDensity...);
    v("border_side", t.borderSide...);
    v("shape", t.shape...);
    v("mouse_cursor", t.mouseCursor...);
}

// Nineteen keys, including separate colours for normal, disabled and selected chips and two size
// constraints. As with check boxes, no materialDefaults overload is declared for ChipTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, ChipTheme>&&...) void visit(V&& v, T&... t) {
    v("color", t.color...);
    v("bgcolor", t.bgcolor...);
    v("shadow_color", t.shadowColor...);
    v("disabled_color", t.disabledColor...);
    v("selected_color", t.selectedColor...);
    v("check_color", t.checkColor...);
    v("delete_icon_color", t.deleteIconColor...);
    v("selected_shadow_color", t.selectedShadowColor...);
    v("elevation", t.elevation...);
    v("elevation_on_click", t.elevationOnClick...);
    v("shape", t.shape...);
    v("padding", t.padding...);
    v("label_padding", t.labelPadding...);
    v("label_text_style", t.labelTextStyle...);
    v("border_side", t.borderSide...);
    v("brightness", t.brightness...);
    v("show_checkmark", t.showCheckmark...);
    v("leading_size_constraints", t.leadingSizeConstraints...);
    v("delete_icon_size_constraints", t.deleteIconSizeConstraints...);
}

// The maximum row height is visited before the minimum. withDefaults fills each field on its own
// and does not rely on this order, so only a visitor that compares the two would see it.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, DataTableTheme>&&...) void visit(V&& v, T&... t) {
    v("checkbox_horizontal_margin", t.checkboxHorizontalMargin...);
    v("column_spacing", t.columnSpacing...);
    v("data_row_max_height", t.dataRowMaxHeight...);
    v("data_row_min_height", t.dataRowMinHeight...);
    v("divider_thickness", t.dividerThickness...);
    v("horizontal_margin", t.horizontalMargin...);
    v("heading_row_height", t.headingRowHeight...);
    v("data_row_color", t.dataRowColor...);
    v("heading_row_color", t.headingRowColor...);
    v("data_text_style", t.dataTextStyle...);
    v("heading_text_style", t.headingTextStyle...);
    v("data_row_cursor", t.dataRowCursor...);
    v("heading_cell_cursor", t.headingCellCursor...);
    v("decoration", t.decoration...);
    v("heading_row_alignment", t.headingRowAlignment...);
}

// Thirty-four keys covering the dialog, header, range picker, day, today and year cells and both
// action buttons; no materialDefaults overload is declared for DatePickerTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, DatePickerTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("divider_color", t.dividerColor...);
    v("shadow_color", t.shadowColor...);
    v("header_bgcolor", t.headerBgcolor...);
    v("header_foreground_color", t.headerForegroundColor...);
    v("range_picker_bgcolor", t.rangePickerBgcolor...);
    v("range_picker_header_bgcolor", t.rangePickerHeaderBgcolor...);
    v("range_picker_header_foreground_color", t.rangePickerHeaderForegroundColor...);
    v("range_picker_shadow_color", t.rangePickerShadowColor...);
    v("range_selection_bgcolor", t.rangeSelectionBgcolor...);
    v("elevation", t.elevation...);
    v("range_picker_elevation", t.rangePickerElevation...);
    v("cancel_button_style", t.cancelButtonStyle...);
    v("confirm_button_style", t.confirmButtonStyle...);
    v("day_bgcolor", t.dayBgcolor...);
    v("day_overlay_color", t.dayOverlayColor...);
    v("day_foreground_color", t.dayForegroundColor...);
    v("today_bgcolor", t.todayBgcolor...);
    v("today_foreground_color", t.todayForegroundColor...);
    v("range_selection_overlay_color", t.rangeSelectionOverlayColor...);
    v("year_bgcolor", t.yearBgcolor...);
    v("year_foreground_color", t.yearForegroundColor...);
    v("year_overlay_color", t.yearOverlayColor...);
    v("year_text_style", t.yearTextStyle...);
    v("day_text_style", t.dayTextStyle...);
    v("header_headline_text_style", t.headerHeadlineTextStyle...);
    v("header_help_text_style", t.headerHelpTextStyle...);
    v("range_picker_header_help_text_style", t.rangePickerHeaderHelpTextStyle...);
    v("range_picker_header_headline_text_style", t.rangePickerHeaderHeadlineTextStyle...);
    v("weekday_text_style", t.weekdayTextStyle...);
    v("shape", t.shape...);
    v("range_picker_shape", t.rangePickerShape...);
    v("today_border_side", t.todayBorderSide...);
    v("day_shape", t.dayShape...);
}

// Twelve keys, each of which materialDefaults assigns for DialogTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, DialogTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("shadow_color", t.shadowColor...);
    v("icon_color", t.iconColor...);
    v("barrier_color", t.barrierColor...);
    v("elevation", t.elevation...);
    v("shape", t.shape...);
    v("title_text_style", t.titleTextStyle...);
    v("content_text_style", t.contentTextStyle...);
    v("alignment", t.alignment...);
    v("actions_padding", t.actionsPadding...);
    v("inset_padding", t.insetPadding...);
    v("clip_behavior", t.clipBehavior...);
}

// Five keys, all assigned by materialDefaults for DividerTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, DividerTheme>&&...) void visit(V&& v, T&... t) {
    v("color", t.color...);
    v("space", t.space...);
    v("thickness", t.thickness...);
    v("leading_indent", t.leadingIndent...);
    v("trailing_indent", t.trailingIndent...);
}

// MenuStyle has its own overload so DropdownTheme's menu_style field can be walked key by key by a
// visitor that recurses into it.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, MenuStyle>&&...) void visit(V&& v, T&... t) {
    v("alignment", t.alignment...);
    v("bgcolor", t.bgcolor...);
    v("shadow_color", t.shadowColor...);
    v("elevation", t.elevation...);
    v("padding", t.padding...);
    v("side", t.side...);
    v("shape", t.shape...);
    v("mouse_cursor", t.mouseCursor...);
    v("min_size", t.minSize...);
    v("max_size", t.maxSize...);
    v("fixed_size", t.fixedSize...);
    v("visual_density", t.visualDensity...);
}

// Two keys; menu_style holds a whole MenuStyle, which the MenuStyle overload above can walk.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, DropdownTheme>&&...) void visit(V&& v, T&... t) {
    v("menu_style", t.menuStyle...);
    v("text_style", t.textStyle...);
}

// Thirteen keys pairing expanded and collapsed colours and shapes, plus clipping, paddings,
// alignment and the expansion animation style.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, ExpansionTileTheme>&&...) void visit(V&& v,
                                                                                     T&... t) {
    v("bgcolor", t.bgcolor...);
    v("icon_color", t.iconColor...);
    v("text_color", t.textColor...);
    v("collapsed_bgcolor", t.collapsedBgcolor...);
    v("collapsed_icon_color", t.collapsedIconColor...);
    v("collapsed_text_color", t.collapsedTextColor...);
    v("clip_behavior", t.clipBehavior...);
    v("tile_padding", t.tilePadding...);
    v("controls_padding", t.controlsPadding...);
    v("expanded_alignment", t.expandedAlignment...);
    v("shape", t.shape...);
    v("collapsed_shape", t.collapsedShape...);
    v("expansion_animation_style", t.expansionAnimationStyle...);
}

// Mouse cursor is the one key here that materialDefaults leaves unset for the floating action
// button.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, FloatingActionButtonTheme>&&...) void visit(
    V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("hover_color", t.hoverColor...);
    v("focus_color", t.focusColor...);
    v("foreground_color", t.foregroundColor...);
    v("splash_color", t.splashColor...);
    v("elevation", t.elevation...);
    v("focus_elevation", t.focusElevation...);
    v("hover_elevation", t.hoverElevation...);
    v("highlight_elevation", t.highlightElevation...);
    v("disabled_elevation", t.disabledElevation...);
    v("icon_label_spacing", t.iconLabelSpacing...);
    v("icon_size", t.iconSize...);
    v("shape", t.shape...);
    v("enable_feedback", t.enableFeedback...);
    v("extended_padding", t.extendedPadding...);
    v("text_style", t.textStyle...);
    v("mouse_cursor", t.mouseCursor...);
    v("extended_size_constraints", t.extendedSizeConstraints...);
    v("size_constraints", t.sizeConstraints...);
}

// Shadows is the one key materialDefaults does not assign for IconTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, IconTheme>&&...) void visit(V&& v, T&... t) {
    v("color", t.color...);
    v("apply_text_scaling", t.applyTextScaling...);
    v("fill", t.fill...);
    v("opacity", t.opacity...);
    v("size", t.size...);
    v("optical_size", t.opticalSize...);
    v("grade", t.grade...);
    v("weight", t.weight...);
    v("shadows", t.shadows...);
}

// Shape, visual_density and mouse_cursor have no values in materialDefaults; the remaining
// fourteen keys do.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, ListTileTheme>&&...) void visit(V&& v, T&... t) {
    v("shape", t.shape...);
    v("content_padding", t.contentPadding...);
    v("is_three_line", t.isThreeLine...);
    v("enable_feedback", t.enableFeedback...);
    v("dense", t.dense...);
    v("visual_density", t.visualDensity...);
    v("title_text_style", t.titleTextStyle...);
    v("subtitle_text_style", t.subtitleTextStyle...);
    v("leading_and_trailing_text_style", t.leadingAndTrailingTextStyle...);
    v("min_vertical_padding", t.minVerticalPadding...);
    v("horizontal_spacing", t.horizontalSpacing...);
    v("min_leading_width", t.minLeadingWidth...);
    v("min_height", t.minHeight...);
    v("mouse_cursor", t.mouseCursor...);
    v("affinity", t.affinity...);
    v("style", t.style...);
    v("title_alignment", t.titleAlignment...);
}

// overlay_color and label_padding are not assigned by materialDefaults; label_text_style carries
// the selected and unselected styles as one state-dependent value.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, NavigationBarTheme>&&...) void visit(V&& v,
                                                                                     T&... t) {
    v("bgcolor", t.bgcolor...);
    v("shadow_color", t.shadowColor...);
    v("indicator_color", t.indicatorColor...);
    v("overlay_color", t.overlayColor...);
    v("elevation", t.elevation...);
    v("height", t.height...);
    v("label_text_style", t.labelTextStyle...);
    v("indicator_shape", t.indicatorShape...);
    v("label_behavior", t.labelBehavior...);
    v("label_padding", t.labelPadding...);
}

// Nine keys; icon_theme holds an icon theme inside the drawer theme. No materialDefaults overload
// is declared for NavigationDrawerTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, NavigationDrawerTheme>&&...) void visit(V&& v,
                                                                                        T&... t) {
    v("bgcolor", t.bgcolor...);
    v("shadow_color", t.shadowColor...);
    v("indicator_color", t.indicatorColor...);
    v("elevation", t.elevation...);
    v("tile_height", t.tileHeight...);
    v("indicator_size", t.indicatorSize...);
    v("label_text_style", t.labelTextStyle...);
    v("indicator_shape", t.indicatorShape...);
    v("icon_theme", t.iconTheme...);
}

// Eleven keys, each assigned by materialDefaults, with the unselected label style visited before
// the selected one.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, NavigationRailTheme>&&...) void visit(V&& v,
                                                                                      T&... t) {
    v("bgcolor", t.bgcolor...);
    v("indicator_color", t.indicatorColor...);
    v("elevation", t.elevation...);
    v("min_width", t.minWidth...);
    v("group_alignment", t.groupAlignment...);
    v("min_extended_width", t.minExtendedWidth...);
    v("unselected_label_text_style", t.unselectedLabelTextStyle...);
    v("selected_label_text_style", t.selectedLabelTextStyle...);
    v("label_type", t.labelType...);
    v("indicator_shape", t.indicatorShape...);
    v("use_indicator", t.useIndicator...);
}

// mouse_cursor is the one key materialDefaults leaves unset; label_text_style holds the
// state-dependent disabled and enabled label styles.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, PopupMenuTheme>&&...) void visit(V&& v, T&... t) {
    v("color", t.color...);
    v("shadow_color", t.shadowColor...);
    v("icon_color", t.iconColor...);
    v("label_text_style", t.labelTextStyle...);
    v("enable_feedback", t.enableFeedback...);
    v("elevation", t.elevation...);
    v("icon_size", t.iconSize...);
    v("menu_position", t.menuPosition...);
    v("mouse_cursor", t.mouseCursor...);
    v("shape", t.shape...);
    v("menu_padding", t.menuPadding...);
}

// The key year_2023 maps to the field year2023, which materialDefaults sets to true;
// border_radius, circular_track_padding, size_constraints and stroke_cap stay unset there.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, ProgressIndicatorTheme>&&...) void visit(V&& v,
                                                                                         T&... t) {
    v("color", t.color...);
    v("circular_track_color", t.circularTrackColor...);
    v("linear_track_color", t.linearTrackColor...);
    v("refresh_bgcolor", t.refreshBgcolor...);
    v("stop_indicator_color", t.stopIndicatorColor...);
    v("linear_min_height", t.linearMinHeight...);
    v("track_gap", t.trackGap...);
    v("stop_indicator_radius", t.stopIndicatorRadius...);
    v("stroke_align", t.strokeAlign...);
    v("stroke_width", t.strokeWidth...);
    v("border_radius", t.borderRadius...);
    v("circular_track_padding", t.circularTrackPadding...);
    v("size_constraints", t.sizeConstraints...);
    v("stroke_cap", t.strokeCap...);
    v("year_2023", t.year2023...);
}

// Five keys; no materialDefaults overload is declared for RadioTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, RadioTheme>&&...) void visit(V&& v, T&... t) {
    v("fill_color", t.fillColor...);
    v("overlay_color", t.overlayColor...);
    v("splash_radius", t.splashRadius...);
    v("visual_density", t.visualDensity...);
    v("mouse_cursor", t.mouseCursor...);
}

// Eleven keys covering track and thumb visibility, colours, size and margins; no materialDefaults
// overload is declared for ScrollbarTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, ScrollbarTheme>&&...) void visit(V&& v, T&... t) {
    v("track_visibility", t.trackVisibility...);
    v("thumb_visibility", t.thumbVisibility...);
    v("track_color", t.trackColor...);
    v("track_border_color", t.trackBorderColor...);
    v("thumb_color", t.thumbColor...);
    v("thickness", t.thickness...);
    v("radius", t.radius...);
    v("cross_axis_margin", t.crossAxisMargin...);
    v("main_axis_margin", t.mainAxisMargin...);
    v("min_thumb_length", t.minThumbLength...);
    v("interactive", t.interactive...);
}

// Eleven keys; the bar's text and hint styles are separate fields, and no materialDefaults
// overload is declared for SearchBarTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, SearchBarTheme>&&...) void visit(V&& v, T&... t) {
    v("shadow_color", t.shadowColor...);
    v("bgcolor", t.bgcolor...);
    v("overlay_color", t.overlayColor...);
    v("elevation", t.elevation...);
    v("text_style", t.textStyle...);
    v("hint_style", t.hintStyle...);
    v("shape", t.shape...);
    v("text_capitalization", t.textCapitalization...);
    v("padding", t.padding...);
    v("size_constraints", t.sizeConstraints...);
    v("border_side", t.borderSide...);
}

// Twelve keys, with the header's height and both text styles kept apart from the view's own size
// and padding.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, SearchViewTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("divider_color", t.dividerColor...);
    v("elevation", t.elevation...);
    v("header_height", t.headerHeight...);
    v("header_hint_text_style", t.headerHintTextStyle...);
    v("header_text_style", t.headerTextStyle...);
    v("shape", t.shape...);
    v("border_side", t.borderSide...);
    v("size_constraints", t.sizeConstraints...);
    v("padding", t.padding...);
    v("bar_padding", t.barPadding...);
    v("shrink_wrap", t.shrinkWrap...);
}

// Two keys: the icon shown on a selected segment and the shared style.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, SegmentedButtonTheme>&&...) void visit(V&& v,
                                                                                       T&... t) {
    v("selected_icon", t.selectedIcon...);
    v("style", t.style...);
}

// Twenty-five keys, including year_2023 mapped to year2023 as in the progress indicator; no
// materialDefaults overload is declared for SliderTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, SliderTheme>&&...) void visit(V&& v, T&... t) {
    v("active_track_color", t.activeTrackColor...);
    v("inactive_track_color", t.inactiveTrackColor...);
    v("thumb_color", t.thumbColor...);
    v("overlay_color", t.overlayColor...);
    v("value_indicator_color", t.valueIndicatorColor...);
    v("disabled_thumb_color", t.disabledThumbColor...);
    v("active_tick_mark_color", t.activeTickMarkColor...);
    v("disabled_active_tick_mark_color", t.disabledActiveTickMarkColor...);
    v("disabled_active_track_color", t.disabledActiveTrackColor...);
    v("disabled_inactive_tick_mark_color", t.disabledInactiveTickMarkColor...);
    v("disabled_inactive_track_color", t.disabledInactiveTrackColor...);
    v("disabled_secondary_active_track_color", t.disabledSecondaryActiveTrackColor...);
    v("inactive_tick_mark_color", t.inactiveTickMarkColor...);
    v("overlapping_shape_stroke_color", t.overlappingShapeStrokeColor...);
    v("secondary_active_track_color", t.secondaryActiveTrackColor...);
    v("value_indicator_stroke_color", t.valueIndicatorStrokeColor...);
    v("value_indicator_text_style", t.valueIndicatorTextStyle...);
    v("mouse_cursor", t.mouseCursor...);
    v("min_thumb_separation", t.minThumbSeparation...);
    v("track_height", t.trackHeight...);
    v("track_gap", t.trackGap...);
    v("interaction", t.interaction...);
    v("padding", t.padding...);
    v("thumb_size", t.thumbSize...);
    v("year_2023", t.year2023...);
}

// action_bgcolor, disabled_action_bgcolor and width are not assigned by materialDefaults; the
// other twelve keys are.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, SnackBarTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("action_text_color", t.actionTextColor...);
    v("action_bgcolor", t.actionBgcolor...);
    v("close_icon_color", t.closeIconColor...);
    v("disabled_action_text_color", t.disabledActionTextColor...);
    v("disabled_action_bgcolor", t.disabledActionBgcolor...);
    v("elevation", t.elevation...);
    v("width", t.width...);
    v("action_overflow_threshold", t.actionOverflowThreshold...);
    v("shape", t.shape...);
    v("behavior", t.behavior...);
    v("content_text_style", t.contentTextStyle...);
    v("inset_padding", t.insetPadding...);
    v("dismiss_direction", t.dismissDirection...);
    v("show_close_icon", t.showCloseIcon...);
}

// Nine keys; no materialDefaults overload is declared for SwitchTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, SwitchTheme>&&...) void visit(V&& v, T&... t) {
    v("thumb_color", t.thumbColor...);
    v("track_color", t.trackColor...);
    v("overlay_color", t.overlayColor...);
    v("track_outline_color", t.trackOutlineColor...);
    v("splash_radius", t.splashRadius...);
    v("thumb_icon", t.thumbIcon...);
    v("track_outline_width", t.trackOutlineWidth...);
    v("mouse_cursor", t.mouseCursor...);
    v("padding", t.padding...);
}

// splash_border_radius, tab_alignment, overlay_color and mouse_cursor have no values in
// materialDefaults; indicator holds the underline built there.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, TabBarTheme>&&...) void visit(V&& v, T&... t) {
    v("indicator_color", t.indicatorColor...);
    v("divider_color", t.dividerColor...);
    v("label_color", t.labelColor...);
    v("unselected_label_color", t.unselectedLabelColor...);
    v("indicator_size", t.indicatorSize...);
    v("indicator", t.indicator...);
    v("indicator_animation", t.indicatorAnimation...);
    v("splash_border_radius", t.splashBorderRadius...);
    v("tab_alignment", t.tabAlignment...);
    v("overlay_color", t.overlayColor...);
    v("mouse_cursor", t.mouseCursor...);
    v("divider_height", t.dividerHeight...);
    v("label_padding", t.labelPadding...);
    v("label_text_style", t.labelTextStyle...);
    v("unselected_label_text_style", t.unselectedLabelTextStyle...);
}

// Twenty-four keys covering the dial, hour and minute fields, day period toggle, separators and
// both action buttons; no materialDefaults overload is declared for TimePickerTheme.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, TimePickerTheme>&&...) void visit(V&& v, T&... t) {
    v("bgcolor", t.bgcolor...);
    v("day_period_color", t.dayPeriodColor...);
    v("day_period_text_color", t.dayPeriodTextColor...);
    v("dial_bgcolor", t.dialBgcolor...);
    v("dial_hand_color", t.dialHandColor...);
    v("dial_text_color", t.dialTextColor...);
    v("entry_mode_icon_color", t.entryModeIconColor...);
    v("hour_minute_color", t.hourMinuteColor...);
    v("hour_minute_text_color", t.hourMinuteTextColor...);
    v("elevation", t.elevation...);
    v("padding", t.padding...);
    v("shape", t.shape...);
    v("day_period_shape", t.dayPeriodShape...);
    v("hour_minute_shape", t.hourMinuteShape...);
    v("day_period_border_side", t.dayPeriodBorderSide...);
    v("day_period_button_style", t.dayPeriodButtonStyle...);
    v("cancel_button_style", t.cancelButtonStyle...);
    v("confirm_button_style", t.confirmButtonStyle...);
    v("day_period_text_style", t.dayPeriodTextStyle...);
    v("dial_text_style", t.dialTextStyle...);
    v("help_text_style", t.helpTextStyle...);
    v("hour_minute_text_style", t.hourMinuteTextStyle...);
    v("time_selector_separator_color", t.timeSelectorSeparatorColor...);
    v("time_selector_separator_text_style", t.timeSelectorSeparatorTextStyle...);
}

// wait_duration and text_align are not assigned by materialDefaults; show and exit durations are,
// in the Duration units milliseconds produces.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, TooltipTheme>&&...) void visit(V&& v, T&... t) {
    v("enable_feedback", t.enableFeedback...);
    v("exclude_from_semantics", t.excludeFromSemantics...);
    v("prefer_below", t.preferBelow...);
    v("size_constraints", t.sizeConstraints...);
    v("text_style", t.textStyle...);
    v("vertical_offset", t.verticalOffset...);
    v("padding", t.padding...);
    v("margin", t.margin...);
    v("wait_duration", t.waitDuration...);
    v("exit_duration", t.exitDuration...);
    v("show_duration", t.showDuration...);
    v("text_align", t.textAlign...);
    v("trigger_mode", t.triggerMode...);
    v("decoration", t.decoration...);
}

// The component keys of a theme record.
template <typename V, typename... T>
requires(std::is_same_v<std::remove_const_t<T>, ComponentThemes>&&...) void visit(V&& v, T&... t) {
    // Each call passes one whole component theme per argument, so a visitor can hand it on to the
    // per-type overload above. Some keys differ from their member names, as button_theme maps to
    // elevatedButton, switch_theme to switchTheme and snackbar_theme to snackBar.
    v("appbar_theme", t.appBar...);
    v("badge_theme", t.badge...);
    v("banner_theme", t.banner...);
    v("bottom_app_bar_theme", t.bottomAppBar...);
    v("bottom_sheet_theme", t.bottomSheet...);
    v("button_theme", t.elevatedButton...);
    v("outlined_button_theme", t.outlinedButton...);
    v("text_button_theme", t.textButton...);
    v("filled_button_theme", t.filledButton...);
    v("icon_button_theme", t.iconButton...);
    v("card_theme", t.card...);
    v("checkbox_theme", t.checkbox...);
    v("chip_theme", t.chip...);
    v("data_table_theme", t.dataTable...);
    v("date_picker_theme", t.datePicker...);
    v("dialog_theme", t.dialog...);
    v("divider_theme", t.divider...);
    v("dropdown_theme", t.dropdown...);
    v("expansion_tile_theme", t.expansionTile...);
    v("floating_action_button_theme", t.floatingActionButton...);
    v("icon_theme", t.icon...);
    v("list_tile_theme", t.listTile...);
    v("navigation_bar_theme", t.navigationBar...);
    v("navigation_drawer_theme", t.navigationDrawer...);
    v("navigation_rail_theme", t.navigationRail...);
    v("popup_menu_theme", t.popupMenu...);
    v("progress_indicator_theme", t.progressIndicator...);
    v("radio_theme", t.radio...);
    v("scrollbar_theme", t.scrollbar...);
    v("search_bar_theme", t.searchBar...);
    v("search_view_theme", t.searchView...);
    v("segmented_button_theme", t.segmentedButton...);
    v("slider_theme", t.slider...);
    v("snackbar_theme", t.snackBar...);
    v("switch_theme", t.switchTheme...);
    v("tab_bar_theme", t.tabBar...);
    v("time_picker_theme", t.timePicker...);
    v("tooltip_theme", t.tooltip...);
}

}  // namespace zuna::theme
