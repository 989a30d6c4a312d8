/*
 * Turns a parsed markdown document into a tree of layout nodes under a QML parent item. start()
 * makes the root column, and buildSlice() is then called repeatedly, each call adding top-level
 * blocks until its time budget runs out. addBlock picks a builder for paragraphs, lists, code,
 * tables, quotes or rules by the block's kind, and these builders nest further columns. One
 * counter, blocks_, caps the blocks built at every depth at kMaxBlocks, while leftOut_ counts the
 * rest for a closing note. Text nodes get closures that regenerate their rich text on each call,
 * so a formula's markup changes once it has been typeset.
 */
#include "markdown_builder.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>

#include "code_highlight.h"
#include "controls/core/build_context.h"
#include "controls/paint/qt_types.h"
#include "controls/text/text_look.h"
#include "markdown_markup.h"
#include "math_pictures.h"
#include "math_typesetter.h"

namespace zuna {
namespace {

// Start and End follow the text direction, so End under right-to-left becomes AlignLeft. The three
// space modes become justified text, and no alignment counts as Start.
int qtAlignment(std::optional<WrapAlignment> align, bool rtl) {
    switch (align.value_or(WrapAlignment::Start)) {
        case WrapAlignment::Center:
            return Qt::AlignHCenter;
        case WrapAlignment::End:
            return rtl ? Qt::AlignLeft : Qt::AlignRight;
        case WrapAlignment::SpaceBetween:
        case WrapAlignment::SpaceAround:
        case WrapAlignment::SpaceEvenly:
            return Qt::AlignJustify;
        default:
            return rtl ? Qt::AlignRight : Qt::AlignLeft;
    }
}

// Explicit column alignments are kept as written, even for right-to-left; only an unspecified
// column follows the direction.
int cellAlignment(MdBlock::Align align, bool rtl) {
    switch (align) {
        case MdBlock::AlignLeft:
            return Qt::AlignLeft;
        case MdBlock::AlignCenter:
            return Qt::AlignHCenter;
        case MdBlock::AlignRight:
            return Qt::AlignRight;
        default:
            return rtl ? Qt::AlignRight : Qt::AlignLeft;
    }
}

bool hasMath(const std::vector<MdInline>& runs) {
    for (const MdInline& run : runs) {
        if (run.kind == MdInline::Math || run.kind == MdInline::DisplayMath) return true;
    }
    return false;
}

// The rich text of a formula: its picture once typeset, its TeX in a muted
// colour until then, MathJax's message in the error colour when the TeX does
// not parse.
QString formulaMarkup(QQmlEngine* engine, const QString& tex, bool display, const TextStyle& text,
                      const MarkdownLook& look) {
    // Example: a 16 px style with latexScale 1.5 in a display formula gives 16 × 1.5 × 1.2 = 28.8
    // px. With nothing set, an inline formula is 14 px.
    const TextStyle style = text.mergedWith(look.latex);
    const double size =
        style.fontSize.value_or(14) * look.latexScale.value_or(1.0) * (display ? 1.2 : 1.0);
    const QColor color = toQColor(style.color.value_or(Color::fromArgb(0xff000000)));
    const TypesetMath* math = MathTypesetter::instance().find(tex, display);
    // The formula is not typeset yet, so its TeX is shown escaped, as text, at half the colour's
    // alpha.
    if (!math) {
        QColor muted = color;
        muted.setAlphaF(color.alphaF() * 0.5f);
        return QStringLiteral("<span style=\"color:%1\">%2</span>")
            .arg(muted.name(QColor::HexArgb), tex.toHtmlEscaped());
    }
    if (!math->error.isEmpty()) {
        // The error text is 80% of the formula size but at least 8 px, so a 9 px formula gives
        // 7.2, raised to 8.
        return QStringLiteral("<span style=\"color:#b3261e; font-size:%1px\">%2</span>")
            .arg(std::max(8.0, size * 0.8))
            .arg(math->error.toHtmlEscaped());
    }
    const MathPicture picture = mathPicture(engine, *math, color, size);
    return QStringLiteral(
               "<img src=\"%1\" width=\"%2\" height=\"%3\" style=\"vertical-align:middle\"/>")
        .arg(picture.url)
        .arg(picture.width)
        .arg(picture.height);
}

QString bulletText(const MdBlock& list, size_t index, int depth) {
    // An ordered item shows start plus index followed by the list's mark, so start 3, index 2 and
    // mark '.' give "5.". Unordered bullets cycle through three marks by depth, with depth 4
    // taking the second.
    if (list.ordered) return QString::number(list.start + index) + QChar::fromLatin1(list.mark);
    static const QChar bullets[] = {QChar(0x2022), QChar(0x25e6), QChar(0x25aa)};
    return QString(bullets[size_t(depth) % 3]);
}

}  // namespace

MarkdownBuilder::MarkdownBuilder(const BuildContext& context, const MarkdownLook& look,
                                 const MdDocument& doc)
    : context_(context), look_(look), doc_(doc) {}

MarkdownBuilder::~MarkdownBuilder() = default;

// start() must run before buildSlice(), which adds to root_. The engine comes from the parent's
// QML context, or from the build context when the parent has none.
void MarkdownBuilder::start(QQuickItem* parent) {
    root_ = std::make_unique<MdColumnNode>(parent);
    engine_ = qmlEngine(parent);
    if (!engine_) engine_ = context_.engine;
    root_->setSpacing(look_.sheet.blockSpacing);
}

void MarkdownBuilder::buildSlice(qint64 budgetNs) {
    QElapsedTimer spent;
    spent.start();
    const auto& blocks = doc_.root.children;
    // At least one block a slice; none at all for an empty document.
    while (more()) {
        // Nested blocks count toward the same cap, so a long list can use it up first. Later
        // top-level blocks then only advance next_ and add to leftOut_.
        if (blocks_ >= kMaxBlocks) {
            ++leftOut_;
        } else {
            ++blocks_;
            const size_t before = root_->children().size();
            addBlock(*root_, blocks[next_], look_.sheet.p, 0);
            // Hidden until laid out: new items stand at the top left until then.
            for (size_t i = before; i < root_->children().size(); ++i)
                root_->children()[i]->item()->setVisible(false);
        }
        ++next_;
        if (spent.nsecsElapsed() >= budgetNs) break;
    }
    // The note is added when no blocks remain and at least one block was left out.
    if (more() || leftOut_ == 0) return;
    MdInline note;
    note.text =
        QStringLiteral("… %1 more blocks are not shown: the document is too long.").arg(leftOut_);
    note.flags = MdInline::Em;
    // The note uses the paragraph style with emphasis and is not counted in blocks_.
    auto text = std::make_unique<MdTextNode>(*context_.items, root_->container(), false);
    const QString html = inlineMarkup({note}, InlineLook{&look_.sheet, false, {}});
    text->setMarkup([html] { return html; }, textLook(look_.sheet.p, context_));
    root_->add(std::move(text));
}

double MarkdownBuilder::pendingHeight(double builtHeight) const {
    // Nothing is estimated before the first block or after the last, which also avoids dividing by
    // zero.
    if (!more() || next_ == 0) return 0;
    // Example: 10 blocks built in 500 px, with 40 top-level blocks under the cap, leave 30 blocks,
    // estimated at 50 px each, which is 1500 px.
    const size_t rest = std::min(doc_.root.children.size(), size_t(kMaxBlocks)) -
                        std::min(next_, size_t(kMaxBlocks));
    return builtHeight / double(next_) * double(rest);
}

void MarkdownBuilder::addBlocks(MdColumnNode& column, const MdBlock& block, const TextStyle& style,
                                int depth) {
    // Each child counts against the shared cap; children over the cap are counted in leftOut_ but
    // not built.
    for (const MdBlock& child : block.children) {
        if (blocks_ >= kMaxBlocks) {
            ++leftOut_;
            continue;
        }
        ++blocks_;
        addBlock(column, child, style, depth);
    }
}

void MarkdownBuilder::addBlock(MdColumnNode& column, const MdBlock& block, const TextStyle& style,
                               int depth) {
    const MarkdownStyle& s = look_.sheet;
    switch (block.kind) {
        case MdBlock::Paragraph:
            // A paragraph made only of display math is centred, whatever the sheet's alignment.
            if (isDisplayMathParagraph(block)) {
                addParagraph(column, block, style, s.pPadding, WrapAlignment::Center);
            } else {
                addParagraph(column, block, style, s.pPadding, s.textAlign);
            }
            break;
        case MdBlock::Heading: {
            // Levels outside 1 to 6 are clamped, so level 0 uses h[0] and level 9 uses h[5].
            const size_t level = std::clamp<size_t>(block.level, 1, 6) - 1;
            addParagraph(column, block, s.h[level], s.hPadding[level], s.hAlign[level]);
            break;
        }
        case MdBlock::Quote: {
            auto quote = std::make_unique<MdColumnNode>(column.container());
            quote->setDecoration(s.blockquoteDecoration);
            quote->setPadding(s.blockquotePadding);
            quote->setSpacing(s.blockSpacing);
            // A quote's children use the blockquote style, one level deeper, inside a decorated
            // column with padding.
            addBlocks(*quote, block, s.blockquote, depth + 1);
            column.add(std::move(quote));
            break;
        }
        case MdBlock::List:
            addList(column, block, style, depth);
            break;
        case MdBlock::Code:
            addCode(column, block);
            break;
        case MdBlock::Html:
            addParagraph(column, block, style, s.pPadding, s.textAlign);
            break;
        case MdBlock::Rule:
            column.add(
                std::make_unique<MdRuleNode>(column.container(), s.horizontalRuleDecoration));
            break;
        case MdBlock::Table:
            addTable(column, block);
            break;
        // Any other kind is treated as a container: its children are built into the same column,
        // one level deeper.
        default:
            addBlocks(column, block, style, depth + 1);
            break;
    }
}

void MarkdownBuilder::addParagraph(MdColumnNode& column, const MdBlock& block,
                                   const TextStyle& style, EdgeInsets padding,
                                   std::optional<WrapAlignment> align) {
    const int alignment = qtAlignment(align, context_.rtl);
    if (block.kind == MdBlock::Html) {
        // Raw HTML is shown as written, never interpreted.
        auto text =
            std::make_unique<MdTextNode>(*context_.items, column.container(), look_.selectable);
        text->setPadding(padding);
        // Escaping shows tags as literal text, and newlines become breaks so the source's lines
        // stay apart.
        const QString html =
            block.code.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
        TextBox::Look textLook = zuna::textLook(style, context_);
        textLook.horizontalAlignment = alignment;
        text->setMarkup([html] { return html; }, textLook);
        if (onText_) onText_(*text);
        column.add(std::move(text));
        return;
    }
    // Pictures stand on lines of their own between the runs of text around them.
    size_t from = 0;
    const auto& runs = block.inlines;
    // Makes runs [from, to) into one text node, but only when some run is not a picture and is
    // either not plain text or not blank. Whitespace between two pictures therefore makes no node.
    auto flushText = [&](size_t to) {
        bool visible = false;
        for (size_t i = from; i < to && !visible; ++i) {
            visible = runs[i].image < 0 &&
                      (runs[i].kind != MdInline::Text || !runs[i].text.trimmed().isEmpty());
        }
        if (visible) {
            // Each piece keeps its own runs, which its markup reads again.
            auto piece = std::make_shared<std::vector<MdInline>>(runs.begin() + qsizetype(from),
                                                                 runs.begin() + qsizetype(to));
            auto text = textNode(column.container(), piece.get(), style, alignment);
            text->setPadding(padding);
            text->setCentred(isDisplayMathParagraph(block));
            // The node owns the copied runs because its markup closure holds only a raw pointer to
            // them.
            text->keepAlive(std::move(piece));
            column.add(std::move(text));
        }
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].image < 0) continue;
        flushText(i);
        const int image = runs[i].image;
        // Consecutive runs with the same image index form one picture, so a picture split across
        // several runs is added once.
        while (i + 1 < runs.size() && runs[i + 1].image == image)
            ++i;
        from = i + 1;
        std::unique_ptr<MdNode> picture =
            pictures_ ? pictures_(image, column.container()) : nullptr;
        if (!picture) {
            // No picture: its alternative text in the sheet's picture style.
            auto alt = std::make_shared<std::vector<MdInline>>(1);
            alt->front().text = doc_.images[size_t(image)].alt;
            auto text = textNode(column.container(), alt.get(), look_.sheet.img, alignment);
            text->keepAlive(std::move(alt));
            picture = std::move(text);
        }
        column.add(std::move(picture));
    }
    flushText(runs.size());
}

void MarkdownBuilder::addList(MdColumnNode& column, const MdBlock& list, const TextStyle& style,
                              int depth) {
    const MarkdownStyle& s = look_.sheet;
    auto items = std::make_unique<MdColumnNode>(column.container());
    // A tight list has no spacing between its items or between the blocks inside an item.
    items->setSpacing(list.tight ? 0 : s.blockSpacing);
    for (size_t i = 0; i < list.children.size(); ++i) {
        const MdBlock& item = list.children[i];
        if (blocks_ >= kMaxBlocks) {
            ++leftOut_;
            continue;
        }
        ++blocks_;
        auto node = std::make_unique<MdItemNode>(*context_.items, items->container());
        node->setIndent(s.listIndent, s.listBulletPadding);
        const bool task = item.task;
        TextBox::Look bulletLook = textLook(task ? s.checkbox : s.listBullet, context_);
        // Bullets stay on one line and are right-aligned against the item's content.
        bulletLook.wrap = false;
        bulletLook.horizontalAlignment = Qt::AlignRight;
        // Task items show a checked or unchecked mark in the checkbox style instead of a number or
        // bullet.
        node->bullet().set(task ? QString(item.checked ? QChar(0x2611) : QChar(0x2610))
                                : bulletText(list, i, depth),
                           bulletLook);
        node->content().setSpacing(list.tight ? 0 : s.blockSpacing);
        // Item content is one level deeper, so a list nested in it takes the next bullet mark.
        addBlocks(node->content(), item, style, depth + 1);
        items->add(std::move(node));
    }
    column.add(std::move(items));
}

void MarkdownBuilder::addCode(MdColumnNode& column, const MdBlock& block) {
    const MarkdownStyle& code = look_.codeSheet;
    auto box = std::make_unique<MdColumnNode>(column.container());
    BoxDecoration decoration = code.codeblockDecoration;
    TextStyle style = code.code;
    // A code theme brings its own colours for the code as a whole.
    if (const TextStyle* root = look_.codeTheme.find("root")) {
        if (root->bgcolor) decoration.color = root->bgcolor;
        TextStyle fore = *root;
        fore.bgcolor.reset();
        style = style.mergedWith(fore);
    }
    box->setDecoration(decoration);
    box->setPadding(code.codeblockPadding);
    box->setFill(true);
    auto text = std::make_unique<MdTextNode>(*context_.items, box->container(), look_.selectable);
    TextBox::Look textLook = zuna::textLook(style, context_);
    // The markup is made once here through the cached highlighter, and the closure only returns
    // that text.
    const QString html = codeMarkup(highlightCode(block.code, block.language), look_.codeTheme);
    text->setMarkup([html] { return html; }, textLook);
    if (onText_) onText_(*text);
    box->add(std::move(text));
    column.add(std::move(box));
}

void MarkdownBuilder::addTable(MdColumnNode& column, const MdBlock& table) {
    const MarkdownStyle& s = look_.sheet;
    auto node = std::make_unique<MdTableNode>(column.container());
    node->setLook(s.tableCellsDecoration, s.tableBorder, s.tableCellsPadding, s.tablePadding);
    for (const MdBlock& row : table.children) {
        node->addRow();
        for (const MdBlock& cell : row.children) {
            // A cell counts as a header if its row or the cell itself is marked. Header cells use
            // the sheet's head alignment, and body cells use their column's alignment.
            const bool head = row.head || cell.head;
            const int alignment = head ? qtTextAlignment(s.tableHeadAlign, context_.rtl)
                                       : cellAlignment(cell.align, context_.rtl);
            // The node reads cell.inlines through a pointer into the document, so the document
            // must outlive the node.
            node->addCell(textNode(node->container(), &cell.inlines,
                                   head ? s.tableHead : s.tableBody, alignment));
        }
    }
    column.add(std::move(node));
}

std::unique_ptr<MdTextNode> MarkdownBuilder::textNode(QQuickItem* parent,
                                                      const std::vector<MdInline>* runs,
                                                      const TextStyle& style, int alignment) {
    auto text = std::make_unique<MdTextNode>(*context_.items, parent, look_.selectable);
    TextBox::Look textLook = zuna::textLook(style, context_);
    textLook.horizontalAlignment = alignment;
    const MarkdownLook* look = &look_;
    QQmlEngine* engine = engine_;
    // The closure copies the style and keeps pointers to the runs and the look. Each call rebuilds
    // the markup, so a formula shows its picture once the typesetter has it.
    text->setMarkup(
        [runs, look, style, engine] {
            InlineLook inline_{&look->sheet, look->softLineBreak,
                               [&](const QString& tex, bool display) {
                                   return formulaMarkup(engine, tex, display, style, *look);
                               }};
            return inlineMarkup(*runs, inline_);
        },
        textLook);
    // This string-based connect sends the item's linkActivated signal to the activated slot of
    // links_, matched by name when the program runs.
    if (links_)
        QObject::connect(text->item(), SIGNAL(linkActivated(QString)), links_,
                         SLOT(activated(QString)));
    // Only nodes whose runs hold inline or display math are recorded in mathNodes_.
    if (hasMath(*runs)) mathNodes_.push_back(text.get());
    if (onText_) onText_(*text);
    return text;
}

}  // namespace zuna
