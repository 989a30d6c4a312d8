#include "component_theme_parse.h"

#include <type_traits>

#include "component_fields.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"
#include "utils/parsers/record.h"
#include "utils/parsers/state_scalars.h"

namespace zuna::theme {
namespace {

// Each read parses one record value into a field of its kind. A value that
// does not parse leaves the field as it was (the base theme's), like a
// missing key.

template <typename T>
void assignIf(std::optional<T>& field, std::optional<T> parsed) {
    if (parsed) field = std::move(parsed);
}

const ThemeLookup* colors(const RecordContext& c) {
    return c.colorsFrom.get();
}

void read(const Value& v, const RecordContext& c, Opt<Color>& f) {
    assignIf(f, parseColor(v, colors(c)));
}
void read(const Value& v, const RecordContext&, Opt<double>& f) {
    assignIf(f, parseDouble(v));
}
void read(const Value& v, const RecordContext&, Opt<bool>& f) {
    assignIf(f, parseBool(v));
}
void read(const Value& v, const RecordContext&, Opt<EdgeInsets>& f) {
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
template <typename E>
requires std::is_enum_v<E>
void read(const Value& v, const RecordContext&, Opt<E>& f) {
    assignIf(f, parseEnum<E>(v));
}

void read(const Value& v, const RecordContext& c, StateOpt<Color>& f) {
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
    if (!v.isNil()) f = {v, c.colorsFrom};
}

// Fields whose kinds are records of their own.
void read(const Value& v, const RecordContext& c, Opt<MenuStyle>& f);
void read(const Value& v, const RecordContext& c, StateOpt<IconTheme>& f);
void read(const Value& v, const RecordContext& c, Opt<UnderlineTabIndicator>& f);

// A record whose keys are the fields of a struct: parsed over a copy of the
// base, key by key.
template <typename T>
T readRecord(const Value& record, const RecordContext& c, T base) {
    visit(
        [&](std::string_view key, auto& field) {
            const Value& raw = zuna::field(record, key);
            if (!raw.isNil()) read(raw, c, field);
        },
        base);
    return base;
}

void read(const Value& v, const RecordContext& c, Opt<MenuStyle>& f) {
    assignIf(f, parseMenuStyle(v, c));
}

void read(const Value& v, const RecordContext& c, StateOpt<IconTheme>& f) {
    assignIf(f, parseWidgetState<IconTheme>(v, [&](const Value& x) -> std::optional<IconTheme> {
                 if (!x.isMap()) return std::nullopt;
                 return readRecord(x, c, IconTheme{});
             }));
}

void read(const Value& v, const RecordContext& c, Opt<UnderlineTabIndicator>& f) {
    if (!v.isMap()) return;
    UnderlineTabIndicator indicator;
    indicator.insets = parseEdgeInsets(field(v, "insets"), EdgeInsets{});
    if (auto side = parseBorderSide(field(v, "border_side"), colors(c))) {
        indicator.borderSide = *side;
    }
    indicator.borderRadius = parseBorderRadius(field(v, "border_radius"));
    f = indicator;
}

}  // namespace

std::optional<MenuStyle> parseMenuStyle(const Value& record, const RecordContext& context) {
    if (!record.isMap()) return std::nullopt;
    return readRecord(record, context, MenuStyle{});
}

TooltipTheme parseTooltipRecord(const Value& record, const RecordContext& context, TooltipTheme base) {
    if (!record.isMap()) return base;
    return readRecord(record, context, std::move(base));
}

std::shared_ptr<const ComponentThemes> parseComponentThemes(
    const Map& record, const RecordContext& context,
    const std::shared_ptr<const ComponentThemes>& base) {
    bool named = false;
    visit([&](std::string_view key, auto&) { named = named || record.contains(key); }, *base);
    if (!named) return base;
    auto themes = std::make_shared<ComponentThemes>(*base);
    visit(
        [&](std::string_view key, auto& component) {
            // A component theme given as a record: its keys over the base's.
            const Value* raw = record.find(key);
            if (raw && raw->isMap()) component = readRecord(*raw, context, std::move(component));
        },
        *themes);
    return themes;
}

}  // namespace zuna::theme
