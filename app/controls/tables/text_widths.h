#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zuna {

// The widths of single lines of text in one font, remembered by text: a
// table sizes its columns from every row's texts without building an item
// for any of them.
class TextWidths {
public:
    // A new font forgets what was measured in the old one.
    void setFont(const QFont& font);
    double of(std::string_view text);
    // The height of a line.
    double lineHeight() const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    std::unordered_map<std::string, double, Hash, std::equal_to<>> widths_;
};

}  // namespace zuna
