/*
 * Declares one read overload per field kind, so code that fills a theme or control field can call
 * read(value, context, field) and let overload resolution pick the parser for that field's type.
 * Plain Opt fields, StateOpt fields and DeferredValue have their own overloads, and any enum field
 * goes through the parseEnum template. The RecordContext travels with every call, and colors hands
 * its colour lookup to parsers that take a raw pointer.
 */
#pragma once

#include <type_traits>

#include "component_themes.h"
#include "record_context.h"
#include "utils/parsers/parse_enum.h"

// One record value read into a field of its kind, for every field kind that
// theme records and control properties have. A value that does not parse
// leaves the field as it was, like a missing key.
namespace zuna::theme {

// Moves parsed into field only when it holds a value, so an empty optional leaves whatever the
// field already held.
template <typename T>
void assignIf(std::optional<T>& field, std::optional<T> parsed) {
    if (parsed) field = std::move(parsed);
}

// Borrows the raw pointer from the context's shared_ptr. It is null when the context has no base
// theme, and it stays valid only while that shared_ptr or another owner keeps the lookup alive.
inline const ThemeLookup* colors(const RecordContext& c) {
    return c.colorsFrom.get();
}

void read(const Value& v, const RecordContext& c, Opt<Color>& f);
void read(const Value& v, const RecordContext&, Opt<double>& f);
void read(const Value& v, const RecordContext&, Opt<bool>& f);
void read(const Value& v, const RecordContext&, Opt<int64_t>& f);
// A text as it is, any other value as its text form.
void read(const Value& v, const RecordContext&, Opt<std::string>& f);
void read(const Value& v, const RecordContext&, Opt<EdgeInsets>& f);
void read(const Value& v, const RecordContext&, Opt<Alignment>& f);
void read(const Value& v, const RecordContext&, Opt<Offset>& f);
void read(const Value& v, const RecordContext&, Opt<Size>& f);
void read(const Value& v, const RecordContext&, Opt<Radius>& f);
void read(const Value& v, const RecordContext&, Opt<BorderRadius>& f);
void read(const Value& v, const RecordContext&, Opt<BoxConstraints>& f);
void read(const Value& v, const RecordContext&, Opt<Duration>& f);
void read(const Value& v, const RecordContext& c, Opt<BorderSide>& f);
void read(const Value& v, const RecordContext& c, Opt<OutlinedBorder>& f);
void read(const Value& v, const RecordContext& c, Opt<TextStyle>& f);
void read(const Value& v, const RecordContext& c, Opt<std::vector<BoxShadow>>& f);
void read(const Value& v, const RecordContext& c, Opt<BoxDecoration>& f);
void read(const Value& v, const RecordContext& c, Opt<ButtonStyle>& f);
void read(const Value& v, const RecordContext& c, Opt<NotchedShape>& f);
void read(const Value& v, const RecordContext&, Opt<AnimationStyle>& f);
void read(const Value& v, const RecordContext& c, StateOpt<Color>& f);
void read(const Value& v, const RecordContext&, StateOpt<double>& f);
void read(const Value& v, const RecordContext&, StateOpt<bool>& f);
void read(const Value& v, const RecordContext&, StateOpt<Size>& f);
void read(const Value& v, const RecordContext&, StateOpt<EdgeInsets>& f);
void read(const Value& v, const RecordContext& c, StateOpt<BorderSide>& f);
void read(const Value& v, const RecordContext& c, StateOpt<OutlinedBorder>& f);
void read(const Value& v, const RecordContext& c, StateOpt<TextStyle>& f);
void read(const Value& v, const RecordContext&, StateOpt<MouseCursor>& f);
void read(const Value& v, const RecordContext& c, DeferredValue& f);

// The requires clause limits this template to enum types. f is assigned only from an engaged parse
// result, so a failed parse keeps the field's value.
template <typename E>
requires std::is_enum_v<E>
void read(const Value& v, const RecordContext&, Opt<E>& f) {
    if (auto parsed = parseEnum<E>(v)) f = *parsed;
}

}  // namespace zuna::theme
