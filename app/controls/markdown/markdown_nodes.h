#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/paint/decoration_item.h"
#include "controls/text/text_box.h"
#include "utils/parsers/decoration.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class BuiltPicture;
class DecorationItem;
class ItemFactory;

// A laid-out piece of rendered Markdown: a block with its items. Each node
// lays itself out at a given width and answers its height; its parent then
// places it. Nodes own their items.
class MdNode {
public:
    virtual ~MdNode() = default;
    virtual QQuickItem* item() const = 0;
    // Lays out at this width; the height.
    virtual double layout(double width) = 0;
    virtual void setPosition(QPointF at);
    // The first line's baseline below the node's top, if it has text.
    virtual std::optional<double> baseline() const { return std::nullopt; }
    // How wide the content really is (text may end before the width).
    virtual double usedWidth() const { return width_; }

protected:
    double width_ = 0;
};

// Rich text with padding around it. Its markup can be made again (for
// formulas that arrived since).
class MdTextNode final : public MdNode {
public:
    MdTextNode(ItemFactory& items, QQuickItem* parent, bool selectable);
    ~MdTextNode() override;
    TextBox& text() { return *text_; }
    void setPadding(EdgeInsets padding) { padding_ = padding; }
    // Centred as a block: a text item does not centre rich text that is
    // only a picture (a display formula).
    void setCentred(bool centred) { centred_ = centred; }
    // The markup, made now and again on refresh().
    void setMarkup(std::function<QString()> markup, const TextBox::Look& look);
    // True when the text changed.
    bool refresh();
    // What the markup reads, held as long as the node.
    void keepAlive(std::shared_ptr<const void> data) { kept_ = std::move(data); }

    QQuickItem* item() const override;
    double layout(double width) override;
    void setPosition(QPointF at) override;
    std::optional<double> baseline() const override;
    double usedWidth() const override;

private:
    std::unique_ptr<TextBox> text_;
    std::function<QString()> markup_;
    std::shared_ptr<const void> kept_;
    TextBox::Look look_;
    EdgeInsets padding_{};
    bool centred_ = false;
    double indent_ = 0;  // of a centred block
};

// Blocks one under another, with padding and a decoration behind them.
class MdColumnNode final : public MdNode {
public:
    explicit MdColumnNode(QQuickItem* parent);
    ~MdColumnNode() override;
    QQuickItem* container() const { return root_.get(); }
    void setDecoration(const std::optional<BoxDecoration>& decoration);
    void setPadding(EdgeInsets padding) { padding_ = padding; }
    void setSpacing(double spacing) { spacing_ = spacing; }
    // Fills the width even when the content is narrower.
    void setFill(bool fill) { fill_ = fill; }
    void add(std::unique_ptr<MdNode> child) { children_.push_back(std::move(child)); }
    const std::vector<std::unique_ptr<MdNode>>& children() const { return children_; }

    QQuickItem* item() const override;
    double layout(double width) override;
    std::optional<double> baseline() const override;
    double usedWidth() const override;

private:
    std::unique_ptr<QQuickItem> root_;
    DecorationItem* decoration_ = nullptr;  // a child of root_
    EdgeInsets padding_{};
    double spacing_ = 0;
    bool fill_ = false;
    std::vector<std::unique_ptr<MdNode>> children_;
};

// A list item: its bullet (or number, or task box) in the indent, on the
// baseline of the item's first line, and the item's blocks after it.
class MdItemNode final : public MdNode {
public:
    MdItemNode(ItemFactory& items, QQuickItem* parent);
    ~MdItemNode() override;
    TextBox& bullet() { return *bullet_; }
    MdColumnNode& content() { return *content_; }
    void setIndent(double indent, EdgeInsets bulletPadding) {
        indent_ = indent;
        bulletPadding_ = bulletPadding;
    }

    QQuickItem* item() const override;
    double layout(double width) override;
    std::optional<double> baseline() const override;
    double usedWidth() const override;

private:
    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<TextBox> bullet_;
    std::unique_ptr<MdColumnNode> content_;
    double indent_ = 24;
    EdgeInsets bulletPadding_{};
};

// A table: equal flexible columns, each cell with its padding and
// decoration, lines in the border colour round every cell.
class MdTableNode final : public MdNode {
public:
    explicit MdTableNode(QQuickItem* parent);
    ~MdTableNode() override;
    QQuickItem* container() const { return root_.get(); }
    void setLook(const BoxDecoration& cells, const Color& border, EdgeInsets cellPadding,
                 EdgeInsets tablePadding);
    // Cells are added row by row.
    void addRow() { rows_.emplace_back(); }
    void addCell(std::unique_ptr<MdTextNode> cell);

    QQuickItem* item() const override;
    double layout(double width) override;

private:
    struct Cell {
        std::unique_ptr<DecorationItem> back;
        std::unique_ptr<MdTextNode> text;
    };
    std::unique_ptr<QQuickItem> root_;
    std::vector<std::vector<Cell>> rows_;
    BoxDecoration cellDecoration_;
    EdgeInsets cellPadding_{}, tablePadding_{};
};

// A decoration alone: the horizontal rule.
class MdRuleNode final : public MdNode {
public:
    MdRuleNode(QQuickItem* parent, const BoxDecoration& decoration);
    ~MdRuleNode() override;
    QQuickItem* item() const override;
    double layout(double width) override;
    // A decoration item is placed by its box.
    void setPosition(QPointF at) override;

private:
    std::unique_ptr<DecorationItem> rule_;
    double height_ = 1;
};

}  // namespace zuna
