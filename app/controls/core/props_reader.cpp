#include "props_reader.h"

#include "build_context.h"
#include "zuna_backend.h"
#include "utils/parsers/record.h"

namespace zuna {

theme::RecordContext propsContext(const BuildContext& context) {
    AssetLocation assets;
    if (context.session) {
        const auto& options = context.session->options();
        assets = {options.pageUri.toStdString(), options.assetsDir.toStdString()};
    }
    return {context.theme, std::move(assets)};
}

namespace props_detail {

Value property(const Control& control, std::string_view name) {
    return propertyValue(control, name);
}

void readProp(const Control& control, const theme::RecordContext&, PropName key, Value& field) {
    field = propertyValue(control, key.name);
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
