/*
 * Lays out rendered Markdown as Qt Quick items. A node's layout(width) sizes its items and returns
 * its height; the parent then calls setPosition, so layout must come first. A text node wraps a
 * TextBox with padding and optional centring. A column stacks its children with spacing, padding
 * and an optional decoration behind them. A list item sets its bullet in the indent, on the
 * content's first baseline. A table gives every column the same width, and a rule is a decoration
 * of fixed height. baseline and usedWidth pass upward, so items can align bullets and parents can
 * learn their content's width.
 */
#include "markdown_nodes.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/paint/decoration_item.h"

namespace zuna {

// The default placement moves the node's item; text and rule nodes override it.
void MdNode::setPosition(QPointF at) {
    item()->setPosition(at);
}

// ---- text ----

MdTextNode::MdTextNode(ItemFactory& items, QQuickItem* parent, bool selectable)
    : text_(std::make_unique<TextBox>(items, parent, selectable)) {}

MdTextNode::~MdTextNode() = default;

QQuickItem* MdTextNode::item() const {
    return text_->item();
}

// The function is kept so that refresh can build the markup again with the same look.
void MdTextNode::setMarkup(std::function<QString()> markup, const TextBox::Look& look) {
    markup_ = std::move(markup);
    look_ = look;
    text_->set(markup_(), look_, true);
}

bool MdTextNode::refresh() {
    // Without a markup function nothing changes. Otherwise the result of set says whether the text
    // changed.
    return markup_ && text_->set(markup_(), look_, true);
}

double MdTextNode::layout(double width) {
    width_ = width;
    const double inner = std::max(0.0, width - padding_.left - padding_.right);
    // The full width, so that alignment has room; no natural-width pass.
    // A centred block is as wide as its content, in the middle.
    const double own = centred_ ? std::min(inner, text_->naturalWidth()) : inner;
    // The indent is half the leftover room: inner 300 and natural width 200 give an indent of 50.
    // It is zero when the node is not centred.
    indent_ = (inner - own) / 2;
    const double height = text_->heightForWidth(own);
    text_->item()->setSize(QSizeF(own, height));
    return height + padding_.top + padding_.bottom;
}

void MdTextNode::setPosition(QPointF at) {
    // Uses the padding and the centring indent from the last layout.
    text_->item()->setPosition(at + QPointF(padding_.left + indent_, padding_.top));
}

std::optional<double> MdTextNode::baseline() const {
    return padding_.top + text_->baseline();
}

double MdTextNode::usedWidth() const {
    if (centred_) return width_;
    // The text item's contentWidth is rounded up and padded, then capped at the laid-out width.
    const double content = text_->item()->property("contentWidth").toDouble();
    return std::min(width_, std::ceil(content) + padding_.left + padding_.right);
}

// ---- column ----

MdColumnNode::MdColumnNode(QQuickItem* parent) : root_(std::make_unique<QQuickItem>(parent)) {}

MdColumnNode::~MdColumnNode() {
    children_.clear();  // their items before the container
}

QQuickItem* MdColumnNode::item() const {
    return root_.get();
}

void MdColumnNode::setDecoration(const std::optional<BoxDecoration>& decoration) {
    // The decoration item is made for the first real decoration and then kept. A later empty
    // decoration is passed on to it, and z -1 keeps it behind the children.
    if (decoration && !decoration_) {
        decoration_ = new DecorationItem(root_.get());
        decoration_->setZ(-1);
    }
    if (decoration_) decoration_->setDecoration(decoration);
}

double MdColumnNode::layout(double width) {
    width_ = width;
    const double inner = std::max(0.0, width - padding_.left - padding_.right);
    double y = padding_.top;
    bool first = true;
    for (const auto& child : children_) {
        // Spacing goes only between children, never before the first or after the last.
        if (!first) y += spacing_;
        first = false;
        const double h = child->layout(inner);
        child->setPosition(QPointF(padding_.left, y));
        child->item()->setVisible(true);
        y += h;
    }
    const double height = y + padding_.bottom;
    root_->setSize(QSizeF(width, height));
    if (decoration_) decoration_->setBox(QRectF(0, 0, width, height));
    return height;
}

std::optional<double> MdColumnNode::baseline() const {
    // Only the first child's baseline counts. There is none when that child has no text.
    if (children_.empty()) return std::nullopt;
    const auto inner = children_.front()->baseline();
    if (!inner) return std::nullopt;
    return padding_.top + *inner;
}

double MdColumnNode::usedWidth() const {
    // A filled or decorated column reports its whole width, so its background spans it.
    if (fill_ || decoration_) return width_;
    double used = 0;
    for (const auto& child : children_)
        used = std::max(used, child->usedWidth());
    return std::min(width_, used + padding_.left + padding_.right);
}

// ---- list item ----

MdItemNode::MdItemNode(ItemFactory& items, QQuickItem* parent)
    : root_(std::make_unique<QQuickItem>(parent)),
      bullet_(std::make_unique<TextBox>(items, root_.get())),
      content_(std::make_unique<MdColumnNode>(root_.get())) {}

MdItemNode::~MdItemNode() {
    // The content and bullet items are children of root_ and are destroyed before it.
    content_.reset();
    bullet_.reset();
}

QQuickItem* MdItemNode::item() const {
    return root_.get();
}

double MdItemNode::layout(double width) {
    width_ = width;
    const double height = content_->layout(std::max(0.0, width - indent_));
    content_->setPosition(QPointF(indent_, 0));
    // The bullet ends at the indent, less its padding, on the first line's baseline.
    const double room = std::max(0.0, indent_ - bulletPadding_.left - bulletPadding_.right);
    // The bullet keeps its natural width when it fits the room, and is squeezed to the room
    // otherwise, but never below 1.
    const double bulletWidth = std::min(bullet_->naturalWidth(), std::max(room, 1.0));
    const double bulletHeight = bullet_->heightForWidth(bulletWidth);
    bullet_->item()->setSize(QSizeF(bulletWidth, bulletHeight));
    const double lineBaseline =
        content_->baseline().value_or(bullet_->baseline() + bulletPadding_.top);
    // The bullet's right edge is at the indent less its right padding, and it never starts left of
    // zero.
    const double x = std::max(0.0, indent_ - bulletPadding_.right - bulletWidth);
    bullet_->item()->setPosition(QPointF(x, lineBaseline - bullet_->baseline()));
    // The item is tall enough for both its content and its bullet with the bullet's bottom
    // padding.
    const double h = std::max(height, bullet_->item()->y() + bulletHeight + bulletPadding_.bottom);
    root_->setSize(QSizeF(width, h));
    return h;
}

std::optional<double> MdItemNode::baseline() const {
    return content_->baseline();
}

double MdItemNode::usedWidth() const {
    return std::min(width_, indent_ + content_->usedWidth());
}

// ---- table ----

MdTableNode::MdTableNode(QQuickItem* parent) : root_(std::make_unique<QQuickItem>(parent)) {}

MdTableNode::~MdTableNode() {
    rows_.clear();
}

QQuickItem* MdTableNode::item() const {
    return root_.get();
}

void MdTableNode::setLook(const BoxDecoration& cells, const Color& border, EdgeInsets cellPadding,
                          EdgeInsets tablePadding) {
    cellDecoration_ = cells;
    // Every cell gets a border of width 1 in the border colour on all four sides, which replaces
    // any border the given decoration had.
    BorderSide side{border, 1};
    Border all{side, side, side, side};
    cellDecoration_.border = all;
    cellPadding_ = cellPadding;
    tablePadding_ = tablePadding;
}

void MdTableNode::addCell(std::unique_ptr<MdTextNode> cell) {
    // A cell added before any row starts the first row.
    if (rows_.empty()) addRow();
    cell->setPadding(cellPadding_);
    Cell c;
    // Each cell has its own decoration item behind its text.
    c.back = std::make_unique<DecorationItem>(root_.get());
    c.back->setZ(-1);
    c.text = std::move(cell);
    rows_.back().push_back(std::move(c));
}

double MdTableNode::layout(double width) {
    width_ = width;
    size_t columns = 0;
    for (const auto& row : rows_)
        columns = std::max(columns, row.size());
    const double inner = std::max(0.0, width - tablePadding_.left - tablePadding_.right);
    // Columns share the inner width equally, rounded down: an inner width of 301 over 3 columns
    // gives 100 each. A short row leaves its trailing columns empty.
    const double column = columns ? std::floor(inner / double(columns)) : inner;
    double y = tablePadding_.top;
    for (size_t r = 0; r < rows_.size(); ++r) {
        double rowHeight = 0;
        for (auto& cell : rows_[r])
            rowHeight = std::max(rowHeight, cell.text->layout(column));
        for (size_t c = 0; c < rows_[r].size(); ++c) {
            Cell& cell = rows_[r][c];
            const QPointF at(tablePadding_.left + double(c) * column, y);
            cell.text->setPosition(at);
            // Neighbours share a line: each cell draws its right and bottom
            // sides, the first row and column their top and left too.
            BoxDecoration d = cellDecoration_;
            // d.border is always set here, because setLook gave the cell decoration a border.
            if (r > 0) d.border->top = BorderSide::none();
            if (c > 0) d.border->left = BorderSide::none();
            cell.back->setDecoration(d);
            cell.back->setBox(QRectF(at, QSizeF(column, rowHeight)));
        }
        y += rowHeight;
    }
    const double height = y + tablePadding_.bottom;
    root_->setSize(QSizeF(width, height));
    return height;
}

// ---- rule ----

MdRuleNode::MdRuleNode(QQuickItem* parent, const BoxDecoration& decoration)
    : rule_(std::make_unique<DecorationItem>(parent)) {
    rule_->setDecoration(decoration);
    // The rule is as tall as its top and bottom border widths together, but at least 1. Without a
    // border it stays 1.
    if (decoration.border)
        height_ = std::max(1.0, decoration.border->top.width + decoration.border->bottom.width);
}

MdRuleNode::~MdRuleNode() = default;

QQuickItem* MdRuleNode::item() const {
    return rule_.get();
}

double MdRuleNode::layout(double width) {
    width_ = width;
    // Keeps the current position and applies the new width; setPosition moves the box afterwards.
    rule_->setBox(QRectF(rule_->position(), QSizeF(width, height_)));
    return height_;
}

void MdRuleNode::setPosition(QPointF at) {
    rule_->setBox(QRectF(at, QSizeF(width_, height_)));
}

}  // namespace zuna
