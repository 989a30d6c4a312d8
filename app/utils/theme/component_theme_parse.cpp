/*
 * Lays component theme records over existing themes. parseComponentThemes copies the base
 * ComponentThemes only when the record names a component. For each component key that holds a map,
 * readRecord walks that theme's fields with visit and calls the read overload chosen by each
 * field's type, either from field_reads.h or from the unnamed namespace here. Struct-valued fields
 * nested inside a component (menu styles, per-state icon themes, tab indicators) are rebuilt from
 * empty defaults rather than merged with the base's.
 */
#include "component_theme_parse.h"

#include <type_traits>

#include "component_fields.h"
#include "field_reads.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"
#include "utils/parsers/record.h"
#include "utils/parsers/state_scalars.h"

namespace zuna::theme {
namespace {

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
            // Qualified because the lambda's parameter named field hides the function of that
            // name.
            const Value& raw = zuna::field(record, key);
            // This call is unqualified, so the overload is picked by the field's type. The
            // overloads of the unnamed namespace are found only because they are declared above
            // this template, since argument-dependent lookup does not reach into an unnamed
            // namespace.
            if (!raw.isNil()) read(raw, c, field);
        },
        base);
    return base;
}

void read(const Value& v, const RecordContext& c, Opt<MenuStyle>& f) {
    // parseMenuStyle starts from an empty MenuStyle, so a given menu style replaces the base's
    // whole rather than merging into it.
    assignIf(f, parseMenuStyle(v, c));
}

void read(const Value& v, const RecordContext& c, StateOpt<IconTheme>& f) {
    assignIf(f, parseWidgetState<IconTheme>(v, [&](const Value& x) -> std::optional<IconTheme> {
                 // Each state's value must be a map and is read over an empty IconTheme, so no
                 // field is inherited from the base for that state.
                 if (!x.isMap()) return std::nullopt;
                 return readRecord(x, c, IconTheme{});
             }));
}

void read(const Value& v, const RecordContext& c, Opt<UnderlineTabIndicator>& f) {
    // A non-map leaves the field untouched. A map replaces it whole: insets fall back to
    // EdgeInsets{}, the side keeps the struct's default unless border_side parses, and the radius
    // is whatever parseBorderRadius returns.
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
    // Returning base itself when no component key appears avoids a copy. A named key whose value
    // is not a map still forces a copy, equal in content to base.
    visit([&](std::string_view key, auto&) { named = named || record.contains(key); }, *base);
    if (!named) return base;
    auto themes = std::make_shared<ComponentThemes>(*base);
    visit(
        [&](std::string_view key, auto& component) {
            // A component theme given as a record: its keys over the base's.
            const Value* raw = record.find(key);
            // Example: a card record setting only elevation to 2 yields a card with elevation 2
            // and every other field, such as its colour, from the base card. Non-map values are
            // skipped.
            if (raw && raw->isMap()) component = readRecord(*raw, context, std::move(component));
        },
        *themes);
    return themes;
}

}  // namespace zuna::theme
