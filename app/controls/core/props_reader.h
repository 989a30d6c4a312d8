#pragma once

#include "props_types.h"
#include "utils/theme/field_reads.h"

namespace zuna {

namespace props_detail {

// The property as stored, without a copy (a control standing in for a
// component's value resolved into `resolved`); null when nil.
const Value* property(const Control& control, std::string_view name, Value& resolved);

template <typename T>
void readProp(const Control& control, const theme::RecordContext& context, PropName key,
              std::optional<T>& field) {
    Value resolved;
    if (const Value* value = property(control, key.name, resolved)) theme::read(*value, context, field);
}

// A field with a default keeps it when the value is missing or does not parse.
template <typename T>
void readProp(const Control& control, const theme::RecordContext& context, PropName key, T& field) {
    std::optional<T> read;
    readProp(control, context, key, read);
    if (read) field = std::move(*read);
}

// Kept as sent: the element parses it with rules of its own.
void readProp(const Control& control, const theme::RecordContext& context, PropName key, Value& field);
// Children: the visible ones only, as the control holds them.
void readProp(const Control& control, const theme::RecordContext& context, PropName key, ControlPtr& field);
void readProp(const Control& control, const theme::RecordContext& context, PropName key,
              std::vector<ControlPtr>& field);
void readProp(const Control& control, const theme::RecordContext& context, EventName key, bool& field);

}  // namespace props_detail

// A control's declared properties, read into their typed struct in one pass
// (each generated readProps() is this). Values that do not parse leave the
// field at its default, as a missing property does.
template <typename P>
void readAll(const Control& control, const theme::RecordContext& context, P& props) {
    visit([&](auto key, auto& field) { props_detail::readProp(control, context, key, field); }, props);
}

}  // namespace zuna
