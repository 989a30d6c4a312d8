/*
 * Defines the read overloads that readRecord picks by field type; each parses one record value
 * into an Opt, StateOpt or DeferredValue field. Types that can hold a colour resolve colour names
 * through colors(c), decorations also get the context's assets, and plain scalars ignore the
 * context. Parsed results go through assignIf rather than plain assignment. Strings and deferred
 * values are the exception: they take any non-nil value directly.
 */
#include "field_reads.h"

#include "utils/parsers/colors.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/record.h"
#include "utils/parsers/state_scalars.h"

namespace zuna::theme {

void read(const Value& v, const RecordContext& c, Opt<Color>& f) {
    assignIf(f, parseColor(v, colors(c)));
}
void read(const Value& v, const RecordContext&, Opt<double>& f) {
    assignIf(f, parseDouble(v));
}
void read(const Value& v, const RecordContext&, Opt<bool>& f) {
    assignIf(f, parseBool(v));
}
void read(const Value& v, const RecordContext&, Opt<int64_t>& f) {
    assignIf(f, parseInt(v));
}
void read(const Value& v, const RecordContext&, Opt<std::string>& f) {
    // No parse step can fail here: any non-nil value is stored as textOf gives it.
    if (!v.isNil()) f = textOf(v);
}
void read(const Value& v, const RecordContext&, Opt<EdgeInsets>& f) {
    // Parsed with no fallback, unlike the tab indicator's insets, which default to EdgeInsets{}.
    assignIf(f, parseEdgeInsets(v));
}
void read(const Value& v, const RecordContext&, Opt<Alignment>& f) {
    assignIf(f, parseAlignment(v));
}
void read(const Value& v, const RecordContext&, Opt<Offset>& f) {
    assignIf(f, parseOffset(v));
}
void read(const Value& v, const RecordContext&, Opt<Size>& f) {
    assignIf(f, parseSize(v));
}
void read(const Value& v, const RecordContext&, Opt<Radius>& f) {
    assignIf(f, parseRadius(v));
}
void read(const Value& v, const RecordContext&, Opt<BorderRadius>& f) {
    assignIf(f, parseBorderRadius(v));
}
void read(const Value& v, const RecordContext&, Opt<BoxConstraints>& f) {
    assignIf(f, parseBoxConstraints(v));
}
void read(const Value& v, const RecordContext&, Opt<Duration>& f) {
    assignIf(f, parseDuration(v));
}
void read(const Value& v, const RecordContext& c, Opt<BorderSide>& f) {
    assignIf(f, parseBorderSide(v, colors(c)));
}
void read(const Value& v, const RecordContext& c, Opt<OutlinedBorder>& f) {
    assignIf(f, parseOutlinedBorder(v, colors(c)));
}
void read(const Value& v, const RecordContext& c, Opt<TextStyle>& f) {
    assignIf(f, parseTextStyle(v, colors(c)));
}
void read(const Value& v, const RecordContext& c, Opt<std::vector<BoxShadow>>& f) {
    assignIf(f, parseBoxShadows(v, colors(c)));
}
void read(const Value& v, const RecordContext& c, Opt<BoxDecoration>& f) {
    // The only overload here that passes c.assets, which decorations need besides colours.
    assignIf(f, parseBoxDecoration(v, DecorationContext{colors(c), c.assets}));
}
void read(const Value& v, const RecordContext& c, Opt<ButtonStyle>& f) {
    assignIf(f, parseButtonStyle(v, colors(c)));
}
void read(const Value& v, const RecordContext& c, Opt<NotchedShape>& f) {
    assignIf(f, parseNotchedShape(v, colors(c)));
}
void read(const Value& v, const RecordContext&, Opt<AnimationStyle>& f) {
    assignIf(f, parseAnimationStyle(v));
}
void read(const Value& v, const RecordContext& c, StateOpt<Color>& f) {
    // The per-state parsers mirror the single-value ones and take the record's colours whenever
    // the value can hold a colour.
    assignIf(f, parseWidgetStateColor(v, colors(c)));
}
void read(const Value& v, const RecordContext&, StateOpt<double>& f) {
    assignIf(f, parseWidgetStateDouble(v));
}
void read(const Value& v, const RecordContext&, StateOpt<bool>& f) {
    assignIf(f, parseWidgetStateBool(v));
}
void read(const Value& v, const RecordContext&, StateOpt<Size>& f) {
    assignIf(f, parseWidgetStateSize(v));
}
void read(const Value& v, const RecordContext&, StateOpt<EdgeInsets>& f) {
    assignIf(f, parseWidgetStateEdgeInsets(v));
}
void read(const Value& v, const RecordContext& c, StateOpt<BorderSide>& f) {
    assignIf(f, parseWidgetStateBorderSide(v, colors(c)));
}
void read(const Value& v, const RecordContext& c, StateOpt<OutlinedBorder>& f) {
    assignIf(f, parseWidgetStateOutlinedBorder(v, colors(c)));
}
void read(const Value& v, const RecordContext& c, StateOpt<TextStyle>& f) {
    assignIf(f, parseWidgetStateTextStyle(v, colors(c)));
}
void read(const Value& v, const RecordContext&, StateOpt<MouseCursor>& f) {
    assignIf(f, parseWidgetStateMouseCursor(v));
}

void read(const Value& v, const RecordContext& c, DeferredValue& f) {
    // Stores the raw value with the context's colorsFrom, for parsing where the icon is used. A
    // nil value leaves the field, so a base icon survives a record that omits it.
    if (!v.isNil()) f = {v, c.colorsFrom};
}

}  // namespace zuna::theme
