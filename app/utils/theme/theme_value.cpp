/*
 * Wraps a built theme in an opaque Value so it can be kept as a property, and unwraps it again;
 * themeOf returns what themeValue stored for any non-null theme.
 */
#include "utils/theme/theme_value.h"

#include "utils/parsers/parse_enum.h"

namespace zuna::theme {
namespace {

// The opaque object that holds the shared theme pointer; describe names its brightness.
class ThemeObject final : public OpaqueObject {
public:
    explicit ThemeObject(ThemePtr theme) : theme_(std::move(theme)) {}
    std::string typeName() const override { return "Theme"; }
    std::string describe() const override {
        return "Theme(" + std::string(enumName(theme_->brightness)) + ")";
    }
    const ThemePtr& theme() const { return theme_; }

private:
    ThemePtr theme_;
};

}  // namespace

Value themeValue(ThemePtr theme) {
    // A null theme becomes the empty Value, for which themeOf returns null.
    if (!theme) return Value();
    return Value(std::shared_ptr<const OpaqueObject>(std::make_shared<const ThemeObject>(std::move(theme))));
}

ThemePtr themeOf(const Value& value) {
    if (value.kind() != Value::Kind::Object) return nullptr;
    // The cast tells Theme objects apart from other opaque objects, which give null.
    const auto* object = dynamic_cast<const ThemeObject*>(&value.object());
    return object ? object->theme() : nullptr;
}

}  // namespace zuna::theme
