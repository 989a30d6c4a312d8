#include "text_box.h"

#include <QFontMetricsF>
#include <QMetaProperty>
#include <QQuickItem>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "controls/core/item_factory.h"
#include "layout/box_constraints.h"

namespace zuna {
namespace {
// Values of the Qt Quick text item's enumerations.
constexpr int kNoWrap = 0;
constexpr int kWrap = 4;  // at word boundaries when possible, else anywhere
constexpr int kElideNone = 3;
constexpr int kElideRight = 1;
constexpr int kProportionalHeight = 0;
constexpr int kFixedHeight = 1;
constexpr int kPlainText = 0;
constexpr int kRichText = 1;

QString cut(const QString& text) {
    qsizetype end = TextBox::kMaxChars;
    if (text[end - 1].isHighSurrogate()) --end;
    return text.left(end) + QChar(0x2026);
}

}  // namespace

TextBox::TextBox(ItemFactory& items, QQuickItem* parent, bool selectable)
    : item_(items.create(selectable ? "TextEdit" : "Text", parent)), selectable_(selectable) {
    item_->setProperty("textFormat", kPlainText);  // the program's text is never markup
    if (selectable) {
        item_->setProperty("readOnly", true);
        item_->setProperty("selectByMouse", true);
    }
}

TextBox::~TextBox() {
    delete item_;
}

bool TextBox::set(const QString& text, const Look& look, bool rich) {
    if (!first_ && text == text_ && look == look_ && rich == rich_) return false;
    // A text item lays its text out again on each change of its look: a new
    // text goes in last, after the look has changed around an empty one.
    const bool newText = first_ || text != text_;
    if (newText && !text_.isEmpty()) item_->setProperty("text", QString());
    if (first_ || rich != rich_) item_->setProperty("textFormat", rich ? kRichText : kPlainText);
    rich_ = rich;
    if (first_ || look.font != look_.font) item_->setProperty("font", look.font);
    if (first_ || look.color != look_.color) item_->setProperty("color", look.color);
    item_->setProperty("wrapMode", look.wrap ? kWrap : kNoWrap);
    item_->setProperty("horizontalAlignment", look.horizontalAlignment);
    if (!selectable_) setLineLook(look, rich);
    if (newText) item_->setProperty("text", text.size() > kMaxChars ? cut(text) : text);
    text_ = text;
    look_ = look;
    first_ = false;
    return true;
}

void TextBox::setLineLook(const Look& look, bool rich) {
    // Without a limit the property is reset, not set to a huge one: a text
    // item with a line limit lays its text out again whenever its height changes.
    if (look.maxLines) {
        item_->setProperty("maximumLineCount", *look.maxLines);
    } else {
        const QMetaObject* meta = item_->metaObject();
        meta->property(meta->indexOfProperty("maximumLineCount")).reset(item_);
    }
    item_->setProperty("elide", look.ellipsis ? kElideRight : kElideNone);
    // A line height is a multiple of the font size, not of the font's own
    // line spacing: a fixed height in pixels.
    // Rich text mixes sizes, so there the height stays proportional: the
    // same factor of each line's own spacing as the base font needs.
    const bool sized = look.lineHeight && look.font.pixelSize() > 0;
    if (sized && !rich) {
        item_->setProperty("lineHeightMode", kFixedHeight);
        item_->setProperty("lineHeight", *look.lineHeight * look.font.pixelSize());
    } else {
        const double spacing = QFontMetricsF(look.font).lineSpacing();
        item_->setProperty("lineHeightMode", kProportionalHeight);
        item_->setProperty("lineHeight", sized && spacing > 0 ? *look.lineHeight * look.font.pixelSize() / spacing : 1.0);
    }
}

double TextBox::naturalWidth() const {
    item_->resetWidth();
    return std::ceil(item_->implicitWidth());
}

double TextBox::minWordWidth() const {
    if (!look_.wrap) return naturalWidth();
    const QFontMetricsF metrics(look_.font);
    double widest = 0;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& word : text_.left(kMaxChars).split(space, Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return std::ceil(widest);
}

double TextBox::intrinsic(IntrinsicKind kind, double extent) {
    if (!measuresWidth(kind)) return heightForWidth(extent);
    return isMaxIntrinsic(kind) ? naturalWidth() : minWordWidth();
}

double TextBox::heightForWidth(double width) {
    item_->setWidth(width);
    return std::ceil(item_->implicitHeight());
}

Size TextBox::layout(const BoxConstraints& c) {
    const double natural = naturalWidth();
    const double width = std::clamp(std::min(natural, c.maxWidth), c.minWidth, std::max(c.minWidth, c.maxWidth));
    const double height = heightForWidth(width);
    const Size size = constrain(c, Size{width, height});
    item_->setSize(QSizeF(size.width, size.height));
    return size;
}

double TextBox::baseline() const {
    return item_->baselineOffset();
}

}  // namespace zuna
