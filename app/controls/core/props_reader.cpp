#include "props_reader.h"

#include "build_context.h"
#include "utils/parsers/record.h"

namespace zuna {

theme::RecordContext propsContext(const BuildContext& context) {
    // Without the page's asset location: no declared kind is read into a
    // type that loads images (decorations stay values, parsed by their
    // elements), and working it out for every build costs two conversions.
    return {context.theme, {}};
}

namespace props_detail {

const Value* property(const Control& control, std::string_view name, Value& resolved) {
    const Value& stored = control.property(name);
    if (stored.isNil()) return nullptr;
    if (!stored.isControl()) return &stored;
    resolved = propertyValue(control, name);
    return resolved.isNil() ? nullptr : &resolved;
}

void readProp(const Control& control, const theme::RecordContext&, PropName key, Value& field) {
    Value resolved;
    const Value* value = property(control, key.name, resolved);
    field = value ? *value : Value();
}

void readProp(const Control& control, const theme::RecordContext&, PropName key, ControlPtr& field) {
    field = control.child(key.name);
}

void readProp(const Control& control, const theme::RecordContext&, PropName key,
              std::vector<ControlPtr>& field) {
    field = control.children(key.name);
}

void readProp(const Control& control, const theme::RecordContext&, EventName key, bool& field) {
    field = control.hasEventHandler(key.name);
}

}  // namespace props_detail
}  // namespace zuna
