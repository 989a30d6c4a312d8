/*
 * Declares the enumerations that properties name by text and pairs each with a fixed list of wire
 * names. The parser finds a name's position in EnumNames<E>::names and casts it to E, so each list
 * must follow its enum's declaration order. The static_assert in ZUNA_ENUM_NAMES checks only that
 * the count matches the last member plus one. When a member is appended, the macro's Last argument
 * must name the new last member, or the check keeps comparing against the old count.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace zuna {

// The enumerations that properties name by text. Each has an EnumNames
// specialisation listing the wire names in the order of its members; names
// are matched without regard to letter case (parse_enum.h). Where a property
// has a usual default it is noted; the reader passes it.

template <typename E>
struct EnumNames;

// Names the members' wire names; Last is the last member, so that a name
// missing from the list fails to compile instead of shifting the rest.
#define ZUNA_ENUM_NAMES(E, Last, ...)                                                 \
    template <>                                                                       \
    struct EnumNames<E> {                                                             \
        static constexpr std::string_view names[] = {__VA_ARGS__};                    \
        static_assert(std::size(names) == static_cast<std::size_t>(E::Last) + 1, #E); \
    }

enum class MainAxisAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
// Names are the camel-cased members: "spaceBetween" sits at position 3, the same as SpaceBetween's
// value. Reordering the members without reordering the names would swap their meanings without any
// error.
ZUNA_ENUM_NAMES(MainAxisAlignment, SpaceEvenly, "start", "end", "center", "spaceBetween",
                "spaceAround", "spaceEvenly");

enum class CrossAxisAlignment { Start, End, Center, Stretch, Baseline };
ZUNA_ENUM_NAMES(CrossAxisAlignment, Baseline, "start", "end", "center", "stretch", "baseline");

enum class WrapAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
// These are the same texts as MainAxisAlignment, but each enum has its own specialisation, so a
// name resolves only within the type being read.
ZUNA_ENUM_NAMES(WrapAlignment, SpaceEvenly, "start", "end", "center", "spaceBetween", "spaceAround",
                "spaceEvenly");

enum class WrapCrossAlignment { Start, End, Center };
ZUNA_ENUM_NAMES(WrapCrossAlignment, Center, "start", "end", "center");

enum class TabAlignment { Start, StartOffset, Fill, Center };
// Multi-word members keep their camel case, as in "startOffset".
ZUNA_ENUM_NAMES(TabAlignment, Center, "start", "startOffset", "fill", "center");

enum class StackFit { Loose, Expand, Passthrough };  // usually Loose
// A default-constructed StackFit is Loose, the first member, which is also the usual default.
ZUNA_ENUM_NAMES(StackFit, Passthrough, "loose", "expand", "passthrough");

// ClipBehavior{} is None, the member with value 0.
enum class ClipBehavior { None, HardEdge, AntiAlias, AntiAliasWithSaveLayer };
ZUNA_ENUM_NAMES(ClipBehavior, AntiAliasWithSaveLayer, "none", "hardEdge", "antiAlias",
                "antiAliasWithSaveLayer");

enum class BoxShape { Rectangle, Circle };  // usually Rectangle
// Rectangle is 0, matching BoxDecoration's default. Decoration parsing skips "border_radius" when
// the shape is Circle.
ZUNA_ENUM_NAMES(BoxShape, Circle, "rectangle", "circle");

enum class BorderStyle { None, Solid };  // usually Solid
// BorderStyle{} is None although Solid is usual, so readers must pass Solid explicitly.
ZUNA_ENUM_NAMES(BorderStyle, Solid, "none", "solid");

enum class BlurStyle { Normal, Solid, Outer, Inner };  // usually Normal
ZUNA_ENUM_NAMES(BlurStyle, Inner, "normal", "solid", "outer", "inner");

// Twenty-nine members. The name list below must keep this exact order, since a swap still passes
// the count check.
enum class BlendMode {
    Clear,
    Src,
    Dst,
    SrcOver,
    DstOver,
    SrcIn,
    DstIn,
    SrcOut,
    DstOut,
    SrcATop,
    DstATop,
    Xor,
    Plus,
    Modulate,
    Screen,
    Overlay,
    Darken,
    Lighten,
    ColorDodge,
    ColorBurn,
    HardLight,
    SoftLight,
    Difference,
    Exclusion,
    Multiply,
    Hue,
    Saturation,
    // Being a scoped enumerator, BlendMode::Color does not clash with the Color type the parsers
    // use for colours.
    Color,
    Luminosity,
};
// SrcOver, at index 3, is the blend mode a ColorFilter defaults to. Because case is ignored,
// "srcATop" also matches "srcatop".
ZUNA_ENUM_NAMES(BlendMode, Luminosity, "clear", "src", "dst", "srcOver", "dstOver", "srcIn",
                "dstIn", "srcOut", "dstOut", "srcATop", "dstATop", "xor", "plus", "modulate",
                "screen", "overlay", "darken", "lighten", "colorDodge", "colorBurn", "hardLight",
                "softLight", "difference", "exclusion", "multiply", "hue", "saturation", "color",
                "luminosity");

// No usual default: DecorationImage keeps the fit optional, so an absent one stays unset.
enum class BoxFit { Fill, Contain, Cover, FitWidth, FitHeight, None, ScaleDown };
ZUNA_ENUM_NAMES(BoxFit, ScaleDown, "fill", "contain", "cover", "fitWidth", "fitHeight", "none",
                "scaleDown");

enum class ImageRepeat { Repeat, RepeatX, RepeatY, NoRepeat };  // usually NoRepeat
// NoRepeat is the last member, value 3, and DecorationImage's default.
ZUNA_ENUM_NAMES(ImageRepeat, NoRepeat, "repeat", "repeatX", "repeatY", "noRepeat");

enum class FilterQuality { None, Low, Medium, High };
// Medium, value 2, is DecorationImage's default filter quality.
ZUNA_ENUM_NAMES(FilterQuality, High, "none", "low", "medium", "high");

enum class TileMode { Clamp, Repeated, Mirror, Decal };
// Blur keeps its tile mode optional, so none of these is assumed when "tile_mode" is absent.
ZUNA_ENUM_NAMES(TileMode, Decal, "clamp", "repeated", "mirror", "decal");

enum class StrokeCap { Butt, Round, Square };
ZUNA_ENUM_NAMES(StrokeCap, Square, "butt", "round", "square");

enum class StrokeJoin { Miter, Round, Bevel };  // usually Miter
ZUNA_ENUM_NAMES(StrokeJoin, Bevel, "miter", "round", "bevel");

enum class PaintingStyle { Fill, Stroke };  // usually Fill
ZUNA_ENUM_NAMES(PaintingStyle, Stroke, "fill", "stroke");

enum class TextAlign { Left, Right, Center, Justify, Start, End };
ZUNA_ENUM_NAMES(TextAlign, End, "left", "right", "center", "justify", "start", "end");

enum class TextOverflow { Clip, Fade, Ellipsis, Visible };
ZUNA_ENUM_NAMES(TextOverflow, Visible, "clip", "fade", "ellipsis", "visible");

enum class TextBaseline { Alphabetic, Ideographic };
ZUNA_ENUM_NAMES(TextBaseline, Ideographic, "alphabetic", "ideographic");

enum class TextDecorationStyle { Solid, Double, Dotted, Dashed, Wavy };
ZUNA_ENUM_NAMES(TextDecorationStyle, Wavy, "solid", "double", "dotted", "dashed", "wavy");

enum class TextCapitalization { Words, Sentences, Characters, None };
// None is the last member, so TextCapitalization{} is Words, not None.
ZUNA_ENUM_NAMES(TextCapitalization, None, "words", "sentences", "characters", "none");

enum class TextAffinity { Upstream, Downstream };  // usually Downstream
// Downstream is value 1. A default-constructed TextAffinity is Upstream, so readers pass the usual
// one.
ZUNA_ENUM_NAMES(TextAffinity, Downstream, "upstream", "downstream");

enum class Axis { Horizontal, Vertical };
ZUNA_ENUM_NAMES(Axis, Vertical, "horizontal", "vertical");

enum class Orientation { Portrait, Landscape };
ZUNA_ENUM_NAMES(Orientation, Landscape, "portrait", "landscape");

enum class Brightness { Dark, Light };
// Dark comes first, so Brightness{} is Dark.
ZUNA_ENUM_NAMES(Brightness, Light, "dark", "light");

enum class ThemeMode { System, Light, Dark };
// System, value 0, is both the first member and what ThemeMode{} gives.
ZUNA_ENUM_NAMES(ThemeMode, Dark, "system", "light", "dark");

enum class LabelPosition { Right, Left };  // usually Right
ZUNA_ENUM_NAMES(LabelPosition, Left, "right", "left");

enum class ListTileStyle { List, Drawer };
ZUNA_ENUM_NAMES(ListTileStyle, Drawer, "list", "drawer");

enum class ListTileTitleAlignment { ThreeLine, TitleHeight, Top, Center, Bottom };
ZUNA_ENUM_NAMES(ListTileTitleAlignment, Bottom, "threeLine", "titleHeight", "top", "center",
                "bottom");

enum class ListTileControlAffinity { Leading, Trailing, Platform };
ZUNA_ENUM_NAMES(ListTileControlAffinity, Platform, "leading", "trailing", "platform");

enum class NavigationDestinationLabelBehavior { AlwaysShow, AlwaysHide, OnlyShowSelected };
ZUNA_ENUM_NAMES(NavigationDestinationLabelBehavior, OnlyShowSelected, "alwaysShow", "alwaysHide",
                "onlyShowSelected");

enum class NavigationRailLabelType { None, Selected, All };
ZUNA_ENUM_NAMES(NavigationRailLabelType, All, "none", "selected", "all");

enum class SnackBarBehavior { Fixed, Floating };
ZUNA_ENUM_NAMES(SnackBarBehavior, Floating, "fixed", "floating");

enum class PopupMenuPosition { Over, Under };
ZUNA_ENUM_NAMES(PopupMenuPosition, Under, "over", "under");

enum class SliderInteraction { TapAndSlide, TapOnly, SlideOnly, SlideThumb };
ZUNA_ENUM_NAMES(SliderInteraction, SlideThumb, "tapAndSlide", "tapOnly", "slideOnly", "slideThumb");

enum class DismissDirection { Vertical, Horizontal, EndToStart, StartToEnd, Up, Down, None };
// None is the last of seven members, value 6, unlike the enums where None leads.
ZUNA_ENUM_NAMES(DismissDirection, None, "vertical", "horizontal", "endToStart", "startToEnd", "up",
                "down", "none");

enum class TooltipTriggerMode { Manual, LongPress, Tap };
ZUNA_ENUM_NAMES(TooltipTriggerMode, Tap, "manual", "longPress", "tap");

enum class TabBarIndicatorSize { Tab, Label };
ZUNA_ENUM_NAMES(TabBarIndicatorSize, Label, "tab", "label");

enum class TabIndicatorAnimation { Linear, Elastic };
ZUNA_ENUM_NAMES(TabIndicatorAnimation, Elastic, "linear", "elastic");

enum class ScrollMode { Auto, Adaptive, Always, Hidden };
// A lowercase auto cannot be an enumerator, but "auto" works as a wire name for Auto.
ZUNA_ENUM_NAMES(ScrollMode, Hidden, "auto", "adaptive", "always", "hidden");

enum class ScrollbarOrientation { Left, Right, Top, Bottom };
ZUNA_ENUM_NAMES(ScrollbarOrientation, Bottom, "left", "right", "top", "bottom");

enum class DatePickerEntryMode { Calendar, Input, CalendarOnly, InputOnly };
ZUNA_ENUM_NAMES(DatePickerEntryMode, InputOnly, "calendar", "input", "calendarOnly", "inputOnly");

enum class DatePickerMode { Day, Year };  // usually Day
ZUNA_ENUM_NAMES(DatePickerMode, Year, "day", "year");

enum class TimePickerEntryMode { Dial, Input, DialOnly, InputOnly };
ZUNA_ENUM_NAMES(TimePickerEntryMode, InputOnly, "dial", "input", "dialOnly", "inputOnly");

enum class TimePickerHourFormat { H12, H24, System };  // usually System
// System, value 2, is the usual format, while TimePickerHourFormat{} gives H12.
ZUNA_ENUM_NAMES(TimePickerHourFormat, System, "h12", "h24", "system");

enum class DateOrder { Dmy, Mdy, Ymd, Ydm };
ZUNA_ENUM_NAMES(DateOrder, Ydm, "dmy", "mdy", "ymd", "ydm");

// The iOS-style pickers and buttons.
enum class CupertinoDatePickerMode { Time, Date, DateAndTime, MonthYear };
ZUNA_ENUM_NAMES(CupertinoDatePickerMode, MonthYear, "time", "date", "dateAndTime", "monthYear");

enum class CupertinoTimerPickerMode { Hm, Ms, Hms };  // usually Hms
// Hms is the last member, value 2, and also the usual mode.
ZUNA_ENUM_NAMES(CupertinoTimerPickerMode, Hms, "hm", "ms", "hms");

enum class CupertinoButtonSize { Small, Medium, Large };  // usually Large
ZUNA_ENUM_NAMES(CupertinoButtonSize, Large, "small", "medium", "large");

enum class CardVariant { Elevated, Filled, Outlined };  // usually Elevated
ZUNA_ENUM_NAMES(CardVariant, Outlined, "elevated", "filled", "outlined");

enum class FormFieldBorder { Outline, Underline, None };  // usually Outline
ZUNA_ENUM_NAMES(FormFieldBorder, None, "outline", "underline", "none");

enum class OverlayVisibilityMode { Never, Editing, NotEditing, Always };
ZUNA_ENUM_NAMES(OverlayVisibilityMode, Always, "never", "editing", "notEditing", "always");

enum class ContextMenuTrigger { Disabled, Down, LongPress };
ZUNA_ENUM_NAMES(ContextMenuTrigger, LongPress, "disabled", "down", "longPress");

enum class ShimmerDirection { Ltr, Rtl, Ttb, Btt };  // usually Ltr
// Ltr is first, so ShimmerDirection{} already gives the usual direction.
ZUNA_ENUM_NAMES(ShimmerDirection, Btt, "ltr", "rtl", "ttb", "btt");

enum class PointerDeviceKind { Touch, Mouse, Stylus, InvertedStylus, Trackpad, Unknown };
ZUNA_ENUM_NAMES(PointerDeviceKind, Unknown, "touch", "mouse", "stylus", "invertedStylus",
                "trackpad", "unknown");

enum class Assertiveness { Polite, Assertive };  // usually Polite
ZUNA_ENUM_NAMES(Assertiveness, Assertive, "polite", "assertive");

enum class TargetPlatform { Android, Fuchsia, IOS, Linux, MacOS, Windows };
// "iOS" and "macOS" keep their inner capitals, but case-insensitive matching also accepts "ios" or
// "MACOS".
ZUNA_ENUM_NAMES(TargetPlatform, Windows, "android", "fuchsia", "iOS", "linux", "macOS", "windows");

enum class LaunchMode {
    PlatformDefault,
    InAppWebView,
    InAppBrowserView,
    ExternalApplication,
    ExternalNonBrowserApplication,
};
// The count check compares against ExternalNonBrowserApplication + 1 = 5.
ZUNA_ENUM_NAMES(LaunchMode, ExternalNonBrowserApplication, "platformDefault", "inAppWebView",
                "inAppBrowserView", "externalApplication", "externalNonBrowserApplication");

enum class FileType { Any, Media, Image, Video, Audio, Custom };  // usually Any
ZUNA_ENUM_NAMES(FileType, Custom, "any", "media", "image", "video", "audio", "custom");

enum class WindowResizeEdge {
    Top,
    Left,
    Right,
    Bottom,
    TopLeft,
    BottomLeft,
    TopRight,
    BottomRight,
};
// The corners follow the four edges, so TopLeft is 4 and BottomRight is 7.
ZUNA_ENUM_NAMES(WindowResizeEdge, BottomRight, "top", "left", "right", "bottom", "topLeft",
                "bottomLeft", "topRight", "bottomRight");

enum class VisualDensity { AdaptivePlatformDensity, Comfortable, Compact, Standard };
// Standard is the last member, value 3.
ZUNA_ENUM_NAMES(VisualDensity, Standard, "adaptivePlatformDensity", "comfortable", "compact",
                "standard");

#undef ZUNA_ENUM_NAMES

}  // namespace zuna
