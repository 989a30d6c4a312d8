#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <memory>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/markdown/markdown_props.h"

class QTimer;

namespace zuna {

class MarkdownBuilder;
class MarkdownSurface;
class MdTextNode;
struct MarkdownLook;
struct MdBlock;
struct MdDocument;

// "Markdown": text written in Markdown drawn as headings, paragraphs, lists,
// quotes, tables, highlighted code blocks and TeX formulas. Links report
// "tap_link" (and open first when asked to), other taps "tap_text".
// Formulas are typeset off the window's thread: the text shows their TeX
// until their pictures arrive.
class MarkdownControl final : public DeclaredElement<MarkdownProps> {
public:
    MarkdownControl(ControlPtr control, const BuildContext& context);
    ~MarkdownControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<double> baseline() const override;

private:
    void parse();
    void build();
    // Builds the next slice of a long document and lays out again.
    void buildSlice();
    void requestFormulas(const MdBlock& block);
    void linkTapped(const QString& link);
    void watchText(MdTextNode& text);
    // Formulas arrived: the texts that show them are made again.
    void formulasArrived();

    std::unique_ptr<MarkdownSurface> surface_;
    // The document and its look outlive the nodes, whose texts read them.
    std::unique_ptr<MdDocument> doc_;
    std::unique_ptr<MarkdownLook> look_;
    std::unique_ptr<MarkdownBuilder> builder_;  // owns the nodes
    std::string parsedValue_;
    std::optional<std::string> parsedSyntax_;
    QMetaObject::Connection typeset_;
    QTimer* arrivals_ = nullptr;  // gathers formulas arriving together; a child of the surface
    QTimer* slices_ = nullptr;   // the next slice of a long document, next turn; also the surface's
    QElapsedTimer sinceLayout_;  // since a slice last asked for a layout
};

}  // namespace zuna
