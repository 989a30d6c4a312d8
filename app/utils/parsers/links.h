#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuna {

class Control;
class Value;

// A link to open, with the browser window it is meant for ("_blank", ...).
struct Url {
    std::string url;
    std::optional<std::string> target{};
    friend bool operator==(const Url&, const Url&) = default;
};

// A text is a URL without target; a record has "url" and "target". Nothing
// for nil, other kinds and records without a URL.
std::optional<Url> parseUrl(const Value& value);
std::optional<Url> getUrl(const Control& control, std::string_view name = "url");

}  // namespace zuna
