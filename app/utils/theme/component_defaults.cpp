/*
 * Builds the Material Design 3 fallback value of each supported component theme from a Theme's
 * colour scheme and text styles. Each materialDefaults overload default-constructs its theme type,
 * fills fields from scheme roles, the opacity and elevation constants and the small shape, inset,
 * duration and state helpers below, and returns it. withDefaults then copies these values into
 * whichever fields a given component theme left unset. Colours and text styles are read from the
 * Theme passed in on every call and nothing is kept between calls. A field an overload does not
 * assign stays as the type default-constructs it.
 */
#include "component_defaults.h"

#include <limits>

namespace zuna::theme {
namespace {

using R = ColorRole;
using S = TextThemeSlot;

// Upper bound for BoxConstraints values that must not limit the size; the bottom sheet, extended
// floating action button and tooltip use it.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Material Design 3 opacities: the scrim behind modal surfaces, content of
// disabled controls, and the hover, focus and press state layers.
constexpr double kScrimOpacity = 0.32;
// Fractions passed straight to withAlpha; the disabled one dims an On role, as in the popup menu's
// disabled label and the snack bar's disabled action text.
constexpr double kDisabledOpacity = 0.38;
// Hover, focus and press layers are only used here by the floating action button, on its
// OnPrimaryContainer content colour.
constexpr double kHoverOpacity = 0.08;
constexpr double kFocusOpacity = 0.10;
constexpr double kPressOpacity = 0.10;

// Material Design 3 elevation levels, in logical pixels.
constexpr double kLevel1 = 1, kLevel2 = 3, kLevel3 = 6, kLevel4 = 8;

// Copies the theme's text style for the slot and replaces only its colour with the role's colour,
// so size, weight and the rest still follow the type scale.
TextStyle styled(const Theme& t, S slot, R color) {
    TextStyle style = t.textStyle(slot);
    style.color = t.scheme(color);
    return style;
}

// Circular radius on all four corners; rounded(12) gives the card its 12-pixel corners and
// rounded(28) the dialog.
OutlinedBorder rounded(double radius) {
    return {OutlinedBorder::Kind::RoundedRectangle, BorderRadius::all(Radius::circular(radius))};
}

// Only the first two corners of BorderRadius get the radius and the other two stay
// default-constructed; the bottom sheet and the tab indicator use this.
OutlinedBorder roundedTop(double radius) {
    const Radius r = Radius::circular(radius);
    return {OutlinedBorder::Kind::RoundedRectangle, BorderRadius{r, r, {}, {}}};
}

// Only the kind is given; every other OutlinedBorder member stays default-constructed.
OutlinedBorder stadium() {
    return {OutlinedBorder::Kind::Stadium};
}

// Passes the four values through in left, top, right, bottom order, so insets(24, 0, 24, 24) sets
// no top padding.
EdgeInsets insets(double left, double top, double right, double bottom) {
    return {left, top, right, bottom};
}

// Duration is built from ms × 1000, so milliseconds(1500) gives a count of 1 500 000 thousandths
// of a millisecond.
Duration milliseconds(int64_t ms) {
    return Duration{ms * 1000};
}

// The first value while the element is in the state, the second otherwise.
template <typename T>
WidgetStateValue<T> inState(WidgetState state, T whenIn, T otherwise) {
    // The state entry comes first and the entry keyed by nullopt holds the fallback value; the
    // second argument is passed as nullopt as well.
    return WidgetStateValue<T>({{state, std::move(whenIn)}, {std::nullopt, std::move(otherwise)}},
                               std::nullopt);
}

}  // namespace

// Flat at rest (elevation 0) and raised to level 2, 3 px, on scroll; shape is not assigned, so
// withDefaults leaves an unset shape unset.
AppBarTheme materialDefaults(const Theme& t, std::type_identity<AppBarTheme>) {
    AppBarTheme d;
    d.bgcolor = t.scheme(R::Surface);
    d.color = t.scheme(R::OnSurface);
    d.shadowColor = t.scheme(R::Shadow);
    d.titleTextStyle = styled(t, S::TitleLarge, R::OnSurface);
    d.toolbarTextStyle = styled(t, S::BodyMedium, R::OnSurface);
    d.elevation = 0;
    d.elevationOnScroll = kLevel2;
    d.titleSpacing = 16;
    d.toolbarHeight = 64;
    d.centerTitle = false;
    d.actionsPadding = EdgeInsets{};
    return d;
}

// Background and text both come from the error pair so the label contrasts with the badge; offset
// is not assigned here.
BadgeTheme materialDefaults(const Theme& t, std::type_identity<BadgeTheme>) {
    BadgeTheme d;
    d.bgcolor = t.scheme(R::Error);
    d.textColor = t.scheme(R::OnError);
    d.textStyle = styled(t, S::LabelSmall, R::OnError);
    d.padding = insets(4, 0, 4, 0);
    d.alignment = Alignment{1, -1};
    d.smallSize = 6;
    d.largeSize = 16;
    return d;
}

// Shape is not assigned; the bar sits at level 2 with a fixed 80-pixel height.
BottomAppBarTheme materialDefaults(const Theme& t, std::type_identity<BottomAppBarTheme>) {
    BottomAppBarTheme d;
    d.color = t.scheme(R::SurfaceContainer);
    d.shadowColor = t.scheme(R::Shadow);
    d.elevation = kLevel2;
    d.height = 80;
    d.padding = insets(16, 12, 16, 12);
    return d;
}

// Rounds only the first two corners by 28 and dims the modal backdrop with the scrim role at 0.32.
BottomSheetTheme materialDefaults(const Theme& t, std::type_identity<BottomSheetTheme>) {
    BottomSheetTheme d;
    d.bgcolor = t.scheme(R::SurfaceContainerLow);
    d.shape = roundedTop(28);
    d.showDragHandle = false;
    d.clipBehavior = ClipBehavior::None;
    // One axis is bounded to 0–640 and the other runs from 0 without limit.
    d.sizeConstraints = BoxConstraints{0, 640, 0, kInfinity};
    d.barrierColor = t.scheme(R::Scrim).withAlpha(kScrimOpacity);
    d.shadowColor = t.scheme(R::Shadow);
    d.dragHandleColor = t.scheme(R::OnSurfaceVariant);
    d.elevation = kLevel1;
    return d;
}

// Every key the visitor lists for CardTheme gets a value here, so withDefaults leaves no card
// field unset.
CardTheme materialDefaults(const Theme& t, std::type_identity<CardTheme>) {
    CardTheme d;
    d.color = t.scheme(R::SurfaceContainerLow);
    d.shadowColor = t.scheme(R::Shadow);
    d.elevation = kLevel1;
    d.shape = rounded(12);
    d.clipBehavior = ClipBehavior::None;
    d.margin = EdgeInsets::all(4);
    return d;
}

// Equal minimum and maximum data row heights of 48 keep every row 48 pixels high unless a record
// changes one of them; row colours, cursors and decoration stay unset.
DataTableTheme materialDefaults(const Theme& t, std::type_identity<DataTableTheme>) {
    DataTableTheme d;
    d.checkboxHorizontalMargin = 16;
    d.columnSpacing = 56;
    d.dataRowMinHeight = 48;
    d.dataRowMaxHeight = 48;
    d.dividerThickness = 1;
    d.horizontalMargin = 24;
    d.headingRowHeight = 56;
    d.dataTextStyle = styled(t, S::BodyMedium, R::OnSurface);
    d.headingTextStyle = styled(t, S::TitleSmall, R::OnSurface);
    d.headingRowAlignment = MainAxisAlignment::Start;
    return d;
}

// Sits at level 3, 6 px, above a scrim at 0.32; the title uses the headline style and the body the
// dimmer OnSurfaceVariant.
DialogTheme materialDefaults(const Theme& t, std::type_identity<DialogTheme>) {
    DialogTheme d;
    d.bgcolor = t.scheme(R::SurfaceContainerHigh);
    d.shadowColor = t.scheme(R::Shadow);
    d.iconColor = t.scheme(R::Secondary);
    d.barrierColor = t.scheme(R::Scrim).withAlpha(kScrimOpacity);
    d.elevation = kLevel3;
    d.shape = rounded(28);
    d.titleTextStyle = styled(t, S::HeadlineSmall, R::OnSurface);
    d.contentTextStyle = styled(t, S::BodyMedium, R::OnSurfaceVariant);
    d.alignment = Alignment::center();
    d.actionsPadding = insets(24, 0, 24, 24);
    d.insetPadding = insets(40, 24, 40, 24);
    d.clipBehavior = ClipBehavior::None;
    return d;
}

DividerTheme materialDefaults(const Theme& t, std::type_identity<DividerTheme>) {
    DividerTheme d;
    d.color = t.scheme(R::OutlineVariant);
    d.space = 16;
    d.thickness = 1;
    d.leadingIndent = 0;
    d.trailingIndent = 0;
    return d;
}

// Foreground, hover, focus and splash colours all come from one content colour, so changing
// OnPrimaryContainer changes them together. Only the hover elevation differs, rising from level 3
// to level 4, 8 px.
FloatingActionButtonTheme materialDefaults(const Theme& t,
                                           std::type_identity<FloatingActionButtonTheme>) {
    FloatingActionButtonTheme d;
    const Color content = t.scheme(R::OnPrimaryContainer);
    d.bgcolor = t.scheme(R::PrimaryContainer);
    d.foregroundColor = content;
    d.hoverColor = content.withAlpha(kHoverOpacity);
    d.focusColor = content.withAlpha(kFocusOpacity);
    d.splashColor = content.withAlpha(kPressOpacity);
    d.elevation = kLevel3;
    d.focusElevation = kLevel3;
    d.hoverElevation = kLevel4;
    d.highlightElevation = kLevel3;
    d.disabledElevation = kLevel3;
    d.iconLabelSpacing = 8;
    d.iconSize = 24;
    d.shape = rounded(16);
    d.enableFeedback = true;
    d.extendedPadding = insets(16, 0, 20, 0);
    d.textStyle = styled(t, S::LabelLarge, R::OnPrimaryContainer);
    // All four bounds at 56 fix the regular button to a 56-pixel square; the extended one grows
    // from 80 without limit along one axis and stays at 56 on the other.
    d.sizeConstraints = BoxConstraints{56, 56, 56, 56};
    d.extendedSizeConstraints = BoxConstraints{80, kInfinity, 56, 56};
    return d;
}

// Shadows are not assigned; the icon is 24 pixels, unfilled and fully opaque at weight 400.
IconTheme materialDefaults(const Theme& t, std::type_identity<IconTheme>) {
    IconTheme d;
    d.color = t.scheme(R::OnSurface);
    d.applyTextScaling = false;
    d.fill = 0;
    d.opacity = 1;
    d.size = 24;
    d.opticalSize = 48;
    d.grade = 0;
    d.weight = 400;
    return d;
}

// Title, subtitle and leading or trailing text share OnSurface or OnSurfaceVariant in falling
// sizes; shape, visual density and mouse cursor are not assigned.
ListTileTheme materialDefaults(const Theme& t, std::type_identity<ListTileTheme>) {
    ListTileTheme d;
    d.contentPadding = insets(16, 0, 24, 0);
    d.isThreeLine = false;
    d.enableFeedback = true;
    d.dense = false;
    d.titleTextStyle = styled(t, S::BodyLarge, R::OnSurface);
    d.subtitleTextStyle = styled(t, S::BodyMedium, R::OnSurfaceVariant);
    d.leadingAndTrailingTextStyle = styled(t, S::LabelSmall, R::OnSurfaceVariant);
    d.minVerticalPadding = 8;
    d.horizontalSpacing = 16;
    d.minLeadingWidth = 24;
    d.minHeight = 56;
    d.affinity = ListTileControlAffinity::Platform;
    d.style = ListTileStyle::List;
    d.titleAlignment = ListTileTitleAlignment::ThreeLine;
    return d;
}

NavigationBarTheme materialDefaults(const Theme& t, std::type_identity<NavigationBarTheme>) {
    NavigationBarTheme d;
    d.bgcolor = t.scheme(R::SurfaceContainer);
    d.shadowColor = t.scheme(R::Shadow);
    d.indicatorColor = t.scheme(R::SecondaryContainer);
    d.elevation = kLevel2;
    d.height = 80;
    // A selected destination's label uses OnSurface; every other state falls back to
    // OnSurfaceVariant in the same LabelMedium style.
    d.labelTextStyle = inState(WidgetState::Selected, styled(t, S::LabelMedium, R::OnSurface),
                               styled(t, S::LabelMedium, R::OnSurfaceVariant));
    d.indicatorShape = stadium();
    d.labelBehavior = NavigationDestinationLabelBehavior::AlwaysShow;
    return d;
}

// Every key the visitor lists for NavigationRailTheme gets a value here; group alignment -1 and
// labels hidden by default.
NavigationRailTheme materialDefaults(const Theme& t, std::type_identity<NavigationRailTheme>) {
    NavigationRailTheme d;
    d.bgcolor = t.scheme(R::Surface);
    d.indicatorColor = t.scheme(R::SecondaryContainer);
    d.elevation = 0;
    d.minWidth = 80;
    d.groupAlignment = -1;
    d.minExtendedWidth = 256;
    d.selectedLabelTextStyle = styled(t, S::LabelMedium, R::OnSurface);
    d.unselectedLabelTextStyle = styled(t, S::LabelMedium, R::OnSurfaceVariant);
    d.labelType = NavigationRailLabelType::None;
    d.indicatorShape = stadium();
    d.useIndicator = true;
    return d;
}

PopupMenuTheme materialDefaults(const Theme& t, std::type_identity<PopupMenuTheme>) {
    PopupMenuTheme d;
    d.color = t.scheme(R::SurfaceContainer);
    d.shadowColor = t.scheme(R::Shadow);
    d.iconColor = t.scheme(R::OnSurfaceVariant);
    // Starts from the enabled style and only swaps its colour for OnSurface at 0.38, so disabled
    // and enabled labels differ in colour alone.
    TextStyle disabled = styled(t, S::LabelLarge, R::OnSurface);
    disabled.color = t.scheme(R::OnSurface).withAlpha(kDisabledOpacity);
    d.labelTextStyle =
        inState(WidgetState::Disabled, disabled, styled(t, S::LabelLarge, R::OnSurface));
    d.enableFeedback = true;
    d.elevation = kLevel2;
    d.iconSize = 24;
    d.menuPosition = PopupMenuPosition::Over;
    d.shape = rounded(4);
    d.menuPadding = insets(0, 8, 0, 8);
    return d;
}

// The older look ("year_2023") is the default, as in the toolkits that
// introduced the newer one.
ProgressIndicatorTheme materialDefaults(const Theme& t,
                                        std::type_identity<ProgressIndicatorTheme>) {
    // Border radius, circular track padding, size constraints and stroke cap are not assigned; the
    // stop dot and bar share the primary colour.
    ProgressIndicatorTheme d;
    d.color = t.scheme(R::Primary);
    d.linearTrackColor = t.scheme(R::SurfaceContainerHighest);
    // Assigned a default-constructed Color rather than left unset, so withDefaults copies this
    // value into a circular track colour the record left unset.
    d.circularTrackColor = Color{};
    d.refreshBgcolor = t.scheme(R::SurfaceContainerLow);
    d.stopIndicatorColor = t.scheme(R::Primary);
    d.linearMinHeight = 4;
    d.trackGap = 4;
    d.stopIndicatorRadius = 2;
    d.strokeWidth = 4;
    d.strokeAlign = 0;
    d.year2023 = true;
    return d;
}

SnackBarTheme materialDefaults(const Theme& t, std::type_identity<SnackBarTheme>) {
    SnackBarTheme d;
    // Built on the inverse surface so the bar stands out against the page; the close icon and
    // disabled action text share OnInverseSurface, the latter at 0.38.
    const Color onInverse = t.scheme(R::OnInverseSurface);
    d.bgcolor = t.scheme(R::InverseSurface);
    d.actionTextColor = t.scheme(R::InversePrimary);
    d.closeIconColor = onInverse;
    d.disabledActionTextColor = onInverse.withAlpha(kDisabledOpacity);
    d.elevation = kLevel3;
    d.actionOverflowThreshold = 0.25;
    d.shape = rounded(4);
    d.behavior = SnackBarBehavior::Fixed;
    d.contentTextStyle = styled(t, S::BodyMedium, R::OnInverseSurface);
    d.insetPadding = insets(15, 5, 15, 10);
    d.dismissDirection = DismissDirection::Down;
    d.showCloseIcon = false;
    return d;
}

TabBarTheme materialDefaults(const Theme& t, std::type_identity<TabBarTheme>) {
    TabBarTheme d;
    d.indicatorColor = t.scheme(R::Primary);
    d.dividerColor = t.scheme(R::OutlineVariant);
    d.labelColor = t.scheme(R::Primary);
    d.unselectedLabelColor = t.scheme(R::OnSurfaceVariant);
    d.indicatorSize = TabBarIndicatorSize::Label;
    // The underline is 3 pixels of Primary with only two corners rounded by 3, taken from
    // roundedTop's BorderRadius.
    UnderlineTabIndicator indicator;
    indicator.borderSide = BorderSide{t.scheme(R::Primary), 3.0};
    indicator.borderRadius = roundedTop(3).radius;
    d.indicator = indicator;
    d.indicatorAnimation = TabIndicatorAnimation::Elastic;
    d.dividerHeight = 1;
    d.labelPadding = insets(16, 0, 16, 0);
    d.labelTextStyle = styled(t, S::TitleSmall, R::Primary);
    d.unselectedLabelTextStyle = styled(t, S::TitleSmall, R::OnSurfaceVariant);
    return d;
}

// Wait duration and text alignment are not assigned; the tooltip shows for 1500 ms on long press
// and fades over 100 ms.
TooltipTheme materialDefaults(const Theme& t, std::type_identity<TooltipTheme>) {
    TooltipTheme d;
    d.enableFeedback = true;
    d.excludeFromSemantics = false;
    d.preferBelow = true;
    // One axis has no bound at all and the other runs from 24 without limit.
    d.sizeConstraints = BoxConstraints{0, kInfinity, 24, kInfinity};
    d.textStyle = styled(t, S::BodySmall, R::OnInverseSurface);
    d.verticalOffset = 24;
    d.padding = insets(8, 4, 8, 4);
    d.margin = EdgeInsets{};
    d.showDuration = milliseconds(1500);
    d.exitDuration = milliseconds(100);
    d.triggerMode = TooltipTriggerMode::LongPress;
    // The box is InverseSurface with 4-pixel corners, matching the OnInverseSurface text style set
    // above.
    BoxDecoration box;
    box.color = t.scheme(R::InverseSurface);
    box.borderRadius = BorderRadius::all(Radius::circular(4));
    d.decoration = box;
    return d;
}

}  // namespace zuna::theme
