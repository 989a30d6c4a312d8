#pragma once

#include <string>
#include <string_view>

namespace zuna {

class Control;
class Value;

// Small reads shared by the parsers. Property values come from the Python
// program, so every read tolerates any kind of value.

// The entry under key when record is a map with text keys; nil otherwise.
const Value& field(const Value& record, std::string_view key);

// The property as stored (read through component wrappers); nil when missing.
Value propertyValue(const Control& control, std::string_view name);

// A text as it is; any other value as its text form.
std::string textOf(const Value& value);

std::string toLowerAscii(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string_view trimAscii(std::string_view text);

}  // namespace zuna
