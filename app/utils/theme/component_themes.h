/*
 * Declares the per-component theme structs and ComponentThemes, which bundles one of each. Each
 * field is an optional Opt, a per-state StateOpt, a DeferredValue kept for later parsing, or, in
 * UnderlineTabIndicator, a plain value with a fallback. component_theme_parse.cpp fills these
 * structs with readRecord, which visits each field and dispatches on its type to a read overload,
 * so a field of a new type needs a matching read overload. Top-level component structs merge over
 * the base field by field, while struct-valued fields nested inside them are replaced whole when a
 * record gives them.
 */
#pragma once

#include <optional>
#include <vector>

#include "deferred_value.h"
#include "models/time_values.h"
#include "utils/parsers/animation.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/button_style.h"
#include "utils/parsers/color.h"
#include "utils/parsers/decoration.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/parsers/notched_shape.h"
#include "utils/parsers/shadows.h"
#include "utils/parsers/text_style.h"
#include "utils/parsers/widget_state.h"

// The per-component themes of a theme record. Every field is what the record
// (or an ancestor theme's record) gave; unset fields take the component's
// Material Design 3 default (component_defaults.h) when a control resolves
// them, so that defaults always follow the theme's final colour scheme.
namespace zuna::theme {

// An empty Opt means no usable value was given. readRecord skips nil keys, so merging over a base
// keeps the base's value.
template <typename T>
using Opt = std::optional<T>;
// Filled by the parseWidgetState parsers used in field_reads.cpp; empty means the record gave
// nothing for this field.
template <typename T>
using StateOpt = std::optional<WidgetStateValue<T>>;

// Merged field by field: a record giving only elevation 4, over a base with bgcolor set, yields
// elevation 4 and the base's bgcolor.
struct AppBarTheme {
    Opt<Color> bgcolor, shadowColor, color;
    Opt<TextStyle> titleTextStyle, toolbarTextStyle;
    Opt<OutlinedBorder> shape;
    Opt<double> elevation, titleSpacing, elevationOnScroll, toolbarHeight;
    Opt<bool> centerTitle;
    Opt<EdgeInsets> actionsPadding;
};

struct BadgeTheme {
    Opt<Color> bgcolor, textColor;
    Opt<TextStyle> textStyle;
    Opt<EdgeInsets> padding;
    Opt<Alignment> alignment;
    Opt<Offset> offset;
    Opt<double> smallSize, largeSize;
};

struct BannerTheme {
    Opt<Color> bgcolor, dividerColor, shadowColor;
    Opt<double> elevation;
    Opt<EdgeInsets> padding, leadingPadding;
    Opt<TextStyle> contentTextStyle;
};

struct BottomAppBarTheme {
    Opt<Color> color, shadowColor;
    Opt<double> elevation, height;
    Opt<EdgeInsets> padding;
    // A NotchedShape, read by parseNotchedShape with the record's colours, unlike the
    // OutlinedBorder shapes of the other components.
    Opt<NotchedShape> shape;
};

struct BottomSheetTheme {
    Opt<Color> bgcolor;  // also the modal sheet's background
    Opt<OutlinedBorder> shape;
    Opt<bool> showDragHandle;
    Opt<ClipBehavior> clipBehavior;
    Opt<BoxConstraints> sizeConstraints;
    Opt<Color> barrierColor, shadowColor, dragHandleColor;
    Opt<double> elevation;
};

// The elevated (default), outlined, text, filled and icon button themes.
struct ButtonTheme {
    // The style is parsed on its own with no base, so a record's style replaces the base's whole.
    // The five button members of ComponentThemes share this type but are separate values.
    Opt<ButtonStyle> style;
};

struct CardTheme {
    Opt<Color> color, shadowColor;
    Opt<double> elevation;
    Opt<OutlinedBorder> shape;
    Opt<ClipBehavior> clipBehavior;
    Opt<EdgeInsets> margin;
};

struct CheckboxTheme {
    StateOpt<Color> fillColor, overlayColor, checkColor;
    Opt<double> splashRadius;
    Opt<VisualDensity> visualDensity;
    Opt<BorderSide> borderSide;
    Opt<OutlinedBorder> shape;
    StateOpt<MouseCursor> mouseCursor;
};

struct ChipTheme {
    // This one colour is per-state, while bgcolor, selectedColor and the rest are single colours.
    // Both kinds resolve colour names through the record's context.
    StateOpt<Color> color;
    Opt<Color> bgcolor, shadowColor, disabledColor, selectedColor, checkColor, deleteIconColor,
        selectedShadowColor;
    Opt<double> elevation, elevationOnClick;
    Opt<OutlinedBorder> shape;
    Opt<EdgeInsets> padding, labelPadding;
    Opt<TextStyle> labelTextStyle;
    Opt<BorderSide> borderSide;
    Opt<Brightness> brightness;
    Opt<bool> showCheckmark;
    Opt<BoxConstraints> leadingSizeConstraints, deleteIconSizeConstraints;
};

struct DataTableTheme {
    Opt<double> checkboxHorizontalMargin, columnSpacing, dataRowMaxHeight, dataRowMinHeight,
        dividerThickness, horizontalMargin, headingRowHeight;
    StateOpt<Color> dataRowColor, headingRowColor;
    Opt<TextStyle> dataTextStyle, headingTextStyle;
    StateOpt<MouseCursor> dataRowCursor, headingCellCursor;
    // A BoxDecoration, whose read passes the context's assets as well as its colours.
    Opt<BoxDecoration> decoration;
    Opt<MainAxisAlignment> headingRowAlignment;
};

struct DatePickerTheme {
    Opt<Color> bgcolor, dividerColor, shadowColor, headerBgcolor, headerForegroundColor,
        rangePickerBgcolor, rangePickerHeaderBgcolor, rangePickerHeaderForegroundColor,
        rangePickerShadowColor, rangeSelectionBgcolor;
    Opt<double> elevation, rangePickerElevation;
    // These button styles, like the per-state dayShape below, are parsed standalone, so a given
    // value replaces the base's whole.
    Opt<ButtonStyle> cancelButtonStyle, confirmButtonStyle;
    StateOpt<Color> dayBgcolor, dayOverlayColor, dayForegroundColor, todayBgcolor,
        todayForegroundColor, rangeSelectionOverlayColor, yearBgcolor, yearForegroundColor,
        yearOverlayColor;
    Opt<TextStyle> yearTextStyle, dayTextStyle, headerHeadlineTextStyle, headerHelpTextStyle,
        rangePickerHeaderHelpTextStyle, rangePickerHeaderHeadlineTextStyle, weekdayTextStyle;
    Opt<OutlinedBorder> shape, rangePickerShape;
    Opt<BorderSide> todayBorderSide;
    StateOpt<OutlinedBorder> dayShape;
};

struct DialogTheme {
    Opt<Color> bgcolor, shadowColor, iconColor, barrierColor;
    Opt<double> elevation;
    Opt<OutlinedBorder> shape;
    Opt<TextStyle> titleTextStyle, contentTextStyle;
    Opt<Alignment> alignment;
    Opt<EdgeInsets> actionsPadding, insetPadding;
    Opt<ClipBehavior> clipBehavior;
};

struct DividerTheme {
    Opt<Color> color;
    Opt<double> space, thickness, leadingIndent, trailingIndent;
};

// The look of a menu (drop-downs, menu bars and context menus).
struct MenuStyle {
    // Built only by parseMenuStyle from an empty MenuStyle, so unset fields are never inherited
    // from another menu style. alignment and visualDensity are single values; the rest are
    // per-state.
    Opt<Alignment> alignment;
    StateOpt<Color> bgcolor, shadowColor;
    StateOpt<double> elevation;
    StateOpt<EdgeInsets> padding;
    StateOpt<BorderSide> side;
    StateOpt<OutlinedBorder> shape;
    StateOpt<MouseCursor> mouseCursor;
    StateOpt<Size> minSize, maxSize, fixedSize;
    Opt<VisualDensity> visualDensity;
};

struct DropdownTheme {
    // Replaced whole when the dropdown record gives a map for it.
    Opt<MenuStyle> menuStyle;
    Opt<TextStyle> textStyle;
};

struct ExpansionTileTheme {
    Opt<Color> bgcolor, iconColor, textColor, collapsedBgcolor, collapsedIconColor,
        collapsedTextColor;
    Opt<ClipBehavior> clipBehavior;
    Opt<EdgeInsets> tilePadding, controlsPadding;
    Opt<Alignment> expandedAlignment;
    Opt<OutlinedBorder> shape, collapsedShape;
    // Read without the record's colours, since parseAnimationStyle takes no colour context.
    Opt<AnimationStyle> expansionAnimationStyle;
};

struct FloatingActionButtonTheme {
    Opt<Color> bgcolor, hoverColor, focusColor, foregroundColor, splashColor;
    Opt<double> elevation, focusElevation, hoverElevation, highlightElevation, disabledElevation,
        iconLabelSpacing, iconSize;
    Opt<OutlinedBorder> shape;
    Opt<bool> enableFeedback;
    Opt<EdgeInsets> extendedPadding;
    Opt<TextStyle> textStyle;
    StateOpt<MouseCursor> mouseCursor;
    Opt<BoxConstraints> extendedSizeConstraints, sizeConstraints;
};

// Used both as the top-level icon component, merged key by key, and per state in
// NavigationDrawerTheme, where each state's IconTheme starts empty.
struct IconTheme {
    Opt<Color> color;
    Opt<bool> applyTextScaling;
    Opt<double> fill, opacity, size, opticalSize, grade, weight;
    // The list is parsed whole, so a given list replaces the base's list rather than extending it.
    Opt<std::vector<BoxShadow>> shadows;
};

struct ListTileTheme {
    Opt<OutlinedBorder> shape;
    Opt<EdgeInsets> contentPadding;
    Opt<bool> isThreeLine, enableFeedback, dense;
    Opt<VisualDensity> visualDensity;
    Opt<TextStyle> titleTextStyle, subtitleTextStyle, leadingAndTrailingTextStyle;
    Opt<double> minVerticalPadding, horizontalSpacing, minLeadingWidth, minHeight;
    StateOpt<MouseCursor> mouseCursor;
    Opt<ListTileControlAffinity> affinity;
    Opt<ListTileStyle> style;
    Opt<ListTileTitleAlignment> titleAlignment;
};

struct NavigationBarTheme {
    Opt<Color> bgcolor, shadowColor, indicatorColor;
    StateOpt<Color> overlayColor;
    Opt<double> elevation, height;
    StateOpt<TextStyle> labelTextStyle;
    Opt<OutlinedBorder> indicatorShape;
    Opt<NavigationDestinationLabelBehavior> labelBehavior;
    Opt<EdgeInsets> labelPadding;
};

struct NavigationDrawerTheme {
    Opt<Color> bgcolor, shadowColor, indicatorColor;
    Opt<double> elevation, tileHeight;
    Opt<Size> indicatorSize;
    StateOpt<TextStyle> labelTextStyle;
    Opt<OutlinedBorder> indicatorShape;
    // Each state value must be a map, read over an empty IconTheme.
    StateOpt<IconTheme> iconTheme;
};

struct NavigationRailTheme {
    Opt<Color> bgcolor, indicatorColor;
    Opt<double> elevation, minWidth, groupAlignment, minExtendedWidth;
    Opt<TextStyle> unselectedLabelTextStyle, selectedLabelTextStyle;
    Opt<NavigationRailLabelType> labelType;
    Opt<OutlinedBorder> indicatorShape;
    Opt<bool> useIndicator;
};

struct PopupMenuTheme {
    Opt<Color> color, shadowColor, iconColor;
    StateOpt<TextStyle> labelTextStyle;
    Opt<bool> enableFeedback;
    Opt<double> elevation, iconSize;
    Opt<PopupMenuPosition> menuPosition;
    StateOpt<MouseCursor> mouseCursor;
    Opt<OutlinedBorder> shape;
    Opt<EdgeInsets> menuPadding;
};

struct ProgressIndicatorTheme {
    Opt<Color> color, circularTrackColor, linearTrackColor, refreshBgcolor, stopIndicatorColor;
    Opt<double> linearMinHeight, trackGap, stopIndicatorRadius, strokeAlign, strokeWidth;
    Opt<BorderRadius> borderRadius;
    Opt<EdgeInsets> circularTrackPadding;
    Opt<BoxConstraints> sizeConstraints;
    Opt<StrokeCap> strokeCap;
    Opt<bool> year2023;  // keep the older indicator look
};

struct RadioTheme {
    StateOpt<Color> fillColor, overlayColor;
    Opt<double> splashRadius;
    Opt<VisualDensity> visualDensity;
    StateOpt<MouseCursor> mouseCursor;
};

struct ScrollbarTheme {
    // Visibility flags, colours and thickness are per-state, while radius, margins and minimum
    // thumb length are single values.
    StateOpt<bool> trackVisibility, thumbVisibility;
    StateOpt<Color> trackColor, trackBorderColor, thumbColor;
    StateOpt<double> thickness;
    Opt<Radius> radius;
    Opt<double> crossAxisMargin, mainAxisMargin, minThumbLength;
    Opt<bool> interactive;
};

struct SearchBarTheme {
    StateOpt<Color> shadowColor, bgcolor, overlayColor;
    StateOpt<double> elevation;
    StateOpt<TextStyle> textStyle, hintStyle;
    StateOpt<OutlinedBorder> shape;
    Opt<TextCapitalization> textCapitalization;
    StateOpt<EdgeInsets> padding;
    Opt<BoxConstraints> sizeConstraints;
    StateOpt<BorderSide> borderSide;
};

struct SearchViewTheme {
    Opt<Color> bgcolor, dividerColor;
    Opt<double> elevation, headerHeight;
    Opt<TextStyle> headerHintTextStyle, headerTextStyle;
    Opt<OutlinedBorder> shape;
    Opt<BorderSide> borderSide;
    Opt<BoxConstraints> sizeConstraints;
    Opt<EdgeInsets> padding, barPadding;
    Opt<bool> shrinkWrap;
};

struct SegmentedButtonTheme {
    // Kept unparsed with the reading record's colorsFrom. A nil value leaves the base's icon, and
    // isSet reports whether any icon was given.
    DeferredValue selectedIcon;  // icon
    Opt<ButtonStyle> style;
};

struct SliderTheme {
    Opt<Color> activeTrackColor, inactiveTrackColor, thumbColor, overlayColor, valueIndicatorColor,
        disabledThumbColor, activeTickMarkColor, disabledActiveTickMarkColor,
        disabledActiveTrackColor, disabledInactiveTickMarkColor, disabledInactiveTrackColor,
        disabledSecondaryActiveTrackColor, inactiveTickMarkColor, overlappingShapeStrokeColor,
        secondaryActiveTrackColor, valueIndicatorStrokeColor;
    Opt<TextStyle> valueIndicatorTextStyle;
    StateOpt<MouseCursor> mouseCursor;
    Opt<double> minThumbSeparation, trackHeight, trackGap;
    Opt<SliderInteraction> interaction;
    Opt<EdgeInsets> padding;
    StateOpt<Size> thumbSize;
    Opt<bool> year2023;
};

struct SnackBarTheme {
    Opt<Color> bgcolor, actionTextColor, actionBgcolor, closeIconColor, disabledActionTextColor,
        disabledActionBgcolor;
    Opt<double> elevation, width, actionOverflowThreshold;
    Opt<OutlinedBorder> shape;
    Opt<SnackBarBehavior> behavior;
    Opt<TextStyle> contentTextStyle;
    Opt<EdgeInsets> insetPadding;
    Opt<DismissDirection> dismissDirection;
    Opt<bool> showCloseIcon;
};

struct SwitchTheme {
    StateOpt<Color> thumbColor, trackColor, overlayColor, trackOutlineColor;
    Opt<double> splashRadius;
    // Deferred like the segmented button's icon. It carries the colorsFrom of the record that set
    // it, which later merges keep unless they give a new icon.
    DeferredValue thumbIcon;  // state icon
    StateOpt<double> trackOutlineWidth;
    StateOpt<MouseCursor> mouseCursor;
    Opt<EdgeInsets> padding;
};

// The line under the selected tab.
struct UnderlineTabIndicator {
    // Plain values, not Opt: the tab indicator read always assigns insets and borderRadius, and it
    // replaces borderSide only when border_side parses.
    EdgeInsets insets;
    BorderSide borderSide{Color::fromArgb(0xffffffff), 2.0};
    Opt<BorderRadius> borderRadius;
};

struct TabBarTheme {
    Opt<Color> indicatorColor, dividerColor, labelColor, unselectedLabelColor;
    Opt<TabBarIndicatorSize> indicatorSize;
    // Replaced whole when the record's indicator is a map. Any other value leaves it as it was.
    Opt<UnderlineTabIndicator> indicator;
    Opt<TabIndicatorAnimation> indicatorAnimation;
    Opt<BorderRadius> splashBorderRadius;
    Opt<TabAlignment> tabAlignment;
    StateOpt<Color> overlayColor;
    StateOpt<MouseCursor> mouseCursor;
    Opt<double> dividerHeight;
    Opt<EdgeInsets> labelPadding;
    Opt<TextStyle> labelTextStyle, unselectedLabelTextStyle;
};

struct TimePickerTheme {
    Opt<Color> bgcolor, dayPeriodColor, dayPeriodTextColor, dialBgcolor, dialHandColor,
        dialTextColor, entryModeIconColor, hourMinuteColor, hourMinuteTextColor;
    Opt<double> elevation;
    Opt<EdgeInsets> padding;
    Opt<OutlinedBorder> shape, dayPeriodShape, hourMinuteShape;
    Opt<BorderSide> dayPeriodBorderSide;
    Opt<ButtonStyle> dayPeriodButtonStyle, cancelButtonStyle, confirmButtonStyle;
    Opt<TextStyle> dayPeriodTextStyle, dialTextStyle, helpTextStyle, hourMinuteTextStyle;
    StateOpt<Color> timeSelectorSeparatorColor;
    StateOpt<TextStyle> timeSelectorSeparatorTextStyle;
};

// Also merged by parseTooltipRecord, which lays a control's own tooltip record over a given
// TooltipTheme. Its decoration read also receives the context's assets.
struct TooltipTheme {
    Opt<bool> enableFeedback, excludeFromSemantics, preferBelow;
    Opt<BoxConstraints> sizeConstraints;
    Opt<TextStyle> textStyle;
    Opt<double> verticalOffset;
    Opt<EdgeInsets> padding, margin;
    Opt<Duration> waitDuration, exitDuration, showDuration;
    Opt<TextAlign> textAlign;
    Opt<TooltipTriggerMode> triggerMode;
    Opt<BoxDecoration> decoration;
};

// Copied whole by parseComponentThemes whenever a record names any component, then shared as
// const. Components the record does not give keep the base's values.
struct ComponentThemes {
    AppBarTheme appBar;
    BadgeTheme badge;
    BannerTheme banner;
    BottomAppBarTheme bottomAppBar;
    BottomSheetTheme bottomSheet;
    ButtonTheme elevatedButton;  // the record's "button_theme"
    ButtonTheme outlinedButton;
    ButtonTheme textButton;
    ButtonTheme filledButton;
    ButtonTheme iconButton;
    CardTheme card;
    CheckboxTheme checkbox;
    ChipTheme chip;
    DataTableTheme dataTable;
    DatePickerTheme datePicker;
    DialogTheme dialog;
    DividerTheme divider;
    DropdownTheme dropdown;
    ExpansionTileTheme expansionTile;
    FloatingActionButtonTheme floatingActionButton;
    IconTheme icon;
    ListTileTheme listTile;
    NavigationBarTheme navigationBar;
    NavigationDrawerTheme navigationDrawer;
    NavigationRailTheme navigationRail;
    PopupMenuTheme popupMenu;
    ProgressIndicatorTheme progressIndicator;
    RadioTheme radio;
    ScrollbarTheme scrollbar;
    SearchBarTheme searchBar;
    SearchViewTheme searchView;
    SegmentedButtonTheme segmentedButton;
    SliderTheme slider;
    SnackBarTheme snackBar;
    // Named with a suffix because switch is a C++ keyword.
    SwitchTheme switchTheme;
    TabBarTheme tabBar;
    TimePickerTheme timePicker;
    TooltipTheme tooltip;
};

}  // namespace zuna::theme
