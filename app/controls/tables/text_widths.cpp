/*
 * Measures the width of single lines of text in one font and caches each by its text. Widths are
 * rounded up to whole pixels. setFont() must be called before of() or lineHeight() give anything;
 * until then both return 0.
 */
#include "text_widths.h"

#include <QString>
#include <cmath>

namespace zuna {

void TextWidths::setFont(const QFont& font) {
    if (metrics_ && font == font_) return;
    font_ = font;
    metrics_.emplace(font);
    widths_.clear();
}

double TextWidths::of(std::string_view text) {
    if (!metrics_) return 0;
    if (auto found = widths_.find(text); found != widths_.end()) return found->second;
    const double width = std::ceil(metrics_->horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))));
    widths_.emplace(std::string(text), width);
    return width;
}

double TextWidths::lineHeight() const {
    return metrics_ ? std::ceil(metrics_->height()) : 0;
}

}  // namespace zuna
