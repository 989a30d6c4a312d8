#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "code_theme.h"
#include "markdown_document.h"
#include "markdown_nodes.h"
#include "markdown_style.h"

class QQmlEngine;

namespace zuna {

struct BuildContext;
class Element;

// What a document is drawn with.
struct MarkdownLook {
    MarkdownStyle sheet;
    MarkdownStyle codeSheet;
    CodeTheme codeTheme;
    TextStyle latex;  // over the surrounding text's style
    std::optional<double> latexScale;
    bool softLineBreak = false;
    bool selectable = false;
};

// Turns a parsed document into nodes with their items, a slice of blocks at
// a time: a long document shows its start at once and the rest follows
// over the next turns of the event loop, the window answering meanwhile.
// Formulas not typeset yet show their TeX; the nodes that hold them are
// listed, so that the control can make their text again when the formulas
// arrive. Past kMaxBlocks blocks the rest of a document is left out, with a
// note at the end: a window full of items that long would stop answering.
class MarkdownBuilder {
public:
    static constexpr int kMaxBlocks = 3000;

    // The context, look and document outlive the builder.
    MarkdownBuilder(const BuildContext& context, const MarkdownLook& look, const MdDocument& doc);
    ~MarkdownBuilder();

    // Every text item's links go to this object's slot `activated(QString)`.
    void setLinkReceiver(QObject* receiver) { links_ = receiver; }
    // Pictures: given the image's index in the document, a node, or none to
    // show the alternative text.
    void setPictures(
        std::function<std::unique_ptr<MdNode>(int image, QQuickItem* parent)> pictures) {
        pictures_ = std::move(pictures);
    }
    // Each text item made, for the control to watch (selection, taps).
    void setOnText(std::function<void(MdTextNode&)> onText) { onText_ = std::move(onText); }

    // The column of the document's blocks under `parent`, empty until the
    // first slice.
    void start(QQuickItem* parent);
    MdColumnNode& root() const { return *root_; }
    // Builds the next top-level blocks, at least one, until the time (ns) is spent.
    void buildSlice(qint64 budgetNs);
    bool more() const { return next_ < doc_.root.children.size(); }
    // The height the blocks not built yet will likely take, at the last layout's rate.
    double pendingHeight(double builtHeight) const;
    // Text nodes that show formulas.
    const std::vector<MdTextNode*>& mathNodes() const { return mathNodes_; }
    int blocksLeftOut() const { return leftOut_; }

private:
    void addBlocks(MdColumnNode& column, const MdBlock& block, const TextStyle& style, int depth);
    void addBlock(MdColumnNode& column, const MdBlock& block, const TextStyle& style, int depth);
    void addParagraph(MdColumnNode& column, const MdBlock& block, const TextStyle& style,
                      EdgeInsets padding, std::optional<WrapAlignment> align);
    void addList(MdColumnNode& column, const MdBlock& list, const TextStyle& style, int depth);
    void addCode(MdColumnNode& column, const MdBlock& block);
    void addTable(MdColumnNode& column, const MdBlock& table);
    std::unique_ptr<MdTextNode> textNode(QQuickItem* parent, const std::vector<MdInline>* runs,
                                         const TextStyle& style, int alignment);

    const BuildContext& context_;
    const MarkdownLook& look_;
    const MdDocument& doc_;
    QQmlEngine* engine_ = nullptr;
    QObject* links_ = nullptr;
    std::function<std::unique_ptr<MdNode>(int, QQuickItem*)> pictures_;
    std::function<void(MdTextNode&)> onText_;
    std::vector<MdTextNode*> mathNodes_;
    std::unique_ptr<MdColumnNode> root_;
    size_t next_ = 0;  // the next top-level block to build
    int blocks_ = 0;
    int leftOut_ = 0;
};

}  // namespace zuna
