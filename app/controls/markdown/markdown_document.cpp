/*
 * Turns Markdown source into an MdDocument tree by driving md4c's callback parser. Builder keeps a
 * stack of open blocks: enterBlock appends a child to the top block and pushes it, leaveBlock pops
 * it, and addText turns each text callback into a run on whichever block takes inline content.
 * enterSpan and leaveSpan set and clear the span state the runs copy: style flags, code, math
 * kind, current link and image. Links and images are stored in lists on the document and runs
 * point to them by index. The stack and the skipped_ count rely on md4c calling enters and leaves
 * in matched, nested order.
 */
#include "markdown_document.h"

#include <md4c.h>

namespace zuna {
namespace {

// Deeper nesting (a thousand ">" in a row) is read into the deepest block
// allowed, so drawing never recurses without bound.
constexpr int kMaxDepth = 24;

// md4c hands over UTF-8 pieces with a length and no terminator; the size bounds the read.
QString text(const MD_CHAR* text, MD_SIZE size) {
    return QString::fromUtf8(text, qsizetype(size));
}

QString attribute(const MD_ATTRIBUTE& a) {
    // An attribute with no text gives an empty string.
    return a.text ? text(a.text, a.size) : QString();
}

class Builder {
public:
    // The root stays at the bottom of the stack: the document's own enter and leave are ignored,
    // so it is never popped.
    explicit Builder(MdDocument& doc) : doc_(doc) { stack_.push_back(&doc_.root); }

    int enterBlock(MD_BLOCKTYPE type, void* detail) {
        if (type == MD_BLOCK_DOC) return 0;
        // A table's head and body only mark their rows.
        if (type == MD_BLOCK_THEAD || type == MD_BLOCK_TBODY) {
            // Head and body push nothing; they only set inHead_, which the rows entered afterwards
            // copy. Leaving them pops nothing either.
            inHead_ = type == MD_BLOCK_THEAD;
            return 0;
        }
        // With the stack at 25 entries (the root and 24 blocks) further nested blocks are not
        // pushed but counted in skipped_, so their text falls into the deepest block kept.
        if (int(stack_.size()) > kMaxDepth) {
            ++skipped_;
            return 0;
        }
        MdBlock block;
        switch (type) {
            case MD_BLOCK_QUOTE:
                block.kind = MdBlock::Quote;
                break;
            case MD_BLOCK_UL: {
                auto* d = static_cast<MD_BLOCK_UL_DETAIL*>(detail);
                block.kind = MdBlock::List;
                block.tight = d->is_tight;
                block.mark = d->mark;
                break;
            }
            case MD_BLOCK_OL: {
                auto* d = static_cast<MD_BLOCK_OL_DETAIL*>(detail);
                block.kind = MdBlock::List;
                block.ordered = true;
                block.tight = d->is_tight;
                block.start = d->start;
                block.mark = d->mark_delimiter;
                break;
            }
            case MD_BLOCK_LI: {
                auto* d = static_cast<MD_BLOCK_LI_DETAIL*>(detail);
                block.kind = MdBlock::Item;
                block.task = d->is_task;
                // Only an x or X mark counts as checked; any other task mark reads as unchecked.
                block.checked = d->is_task && (d->task_mark == 'x' || d->task_mark == 'X');
                break;
            }
            case MD_BLOCK_HR:
                block.kind = MdBlock::Rule;
                break;
            case MD_BLOCK_H:
                block.kind = MdBlock::Heading;
                block.level = uint8_t(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level);
                break;
            case MD_BLOCK_CODE:
                block.kind = MdBlock::Code;
                // A code block with no info string gets an empty language.
                block.language = attribute(static_cast<MD_BLOCK_CODE_DETAIL*>(detail)->lang);
                break;
            case MD_BLOCK_HTML:
                block.kind = MdBlock::Html;
                break;
            case MD_BLOCK_P:
                block.kind = MdBlock::Paragraph;
                break;
            case MD_BLOCK_TABLE:
                block.kind = MdBlock::Table;
                break;
            case MD_BLOCK_TR:
                block.kind = MdBlock::Row;
                block.head = inHead_;
                break;
            case MD_BLOCK_TH:
            case MD_BLOCK_TD: {
                block.kind = MdBlock::Cell;
                block.head = type == MD_BLOCK_TH;
                // The default alignment leaves align as MdBlock sets it.
                switch (static_cast<MD_BLOCK_TD_DETAIL*>(detail)->align) {
                    case MD_ALIGN_LEFT:
                        block.align = MdBlock::AlignLeft;
                        break;
                    case MD_ALIGN_CENTER:
                        block.align = MdBlock::AlignCenter;
                        break;
                    case MD_ALIGN_RIGHT:
                        block.align = MdBlock::AlignRight;
                        break;
                    default:
                        break;
                }
                break;
            }
            default:
                // Any other block type md4c reports is kept as a paragraph.
                block.kind = MdBlock::Paragraph;
                break;
        }
        MdBlock& parent = *stack_.back();
        parent.children.push_back(std::move(block));
        // The pointer is to the element just added; a later sibling may move the parent's
        // children, but md4c closes this block first, so it is off the stack by then.
        stack_.push_back(&parent.children.back());
        return 0;
    }

    int leaveBlock(MD_BLOCKTYPE type) {
        if (type == MD_BLOCK_DOC || type == MD_BLOCK_THEAD || type == MD_BLOCK_TBODY) return 0;
        // A skipped block's leave pops nothing; because blocks nest, the leaves that come while
        // skipped_ is above zero are exactly those of the skipped blocks.
        if (skipped_ > 0) {
            --skipped_;
            return 0;
        }
        MdBlock& block = *stack_.back();
        // Code and raw HTML arrive with their newlines; one trailing newline is dropped, e.g.
        // "a\nb\n" keeps "a\nb".
        if ((block.kind == MdBlock::Code || block.kind == MdBlock::Html) &&
            block.code.endsWith(QLatin1Char('\n')))
            block.code.chop(1);
        stack_.pop_back();
        return 0;
    }

    int enterSpan(MD_SPANTYPE type, void* detail) {
        switch (type) {
            case MD_SPAN_EM:
                // Flags are bits, so emphasis inside strong text carries both.
                flags_ |= MdInline::Em;
                break;
            case MD_SPAN_STRONG:
                flags_ |= MdInline::Strong;
                break;
            case MD_SPAN_DEL:
                flags_ |= MdInline::Del;
                break;
            case MD_SPAN_U:
                flags_ |= MdInline::Underline;
                break;
            case MD_SPAN_CODE:
                code_ = true;
                break;
            case MD_SPAN_LATEXMATH:
                math_ = MdInline::Math;
                break;
            case MD_SPAN_LATEXMATH_DISPLAY:
                math_ = MdInline::DisplayMath;
                break;
            case MD_SPAN_A: {
                auto* d = static_cast<MD_SPAN_A_DETAIL*>(detail);
                // The enclosing link's index is saved and restored on leave, so text after an
                // inner link goes back to the outer one; outside any link it is -1.
                links_.push_back(link_);
                link_ = int(doc_.links.size());
                doc_.links.push_back(MdLink{attribute(d->href), attribute(d->title)});
                break;
            }
            case MD_SPAN_IMG: {
                auto* d = static_cast<MD_SPAN_IMG_DETAIL*>(detail);
                // Only the outermost image gets an entry: an image inside another's alt text
                // deepens imageDepth_, but its text keeps the outer image's index and its source
                // is not stored.
                if (image_ < 0) {
                    image_ = int(doc_.images.size());
                    doc_.images.push_back(MdImage{attribute(d->src), attribute(d->title), {}});
                }
                ++imageDepth_;
                break;
            }
            default:
                break;
        }
        return 0;
    }

    int leaveSpan(MD_SPANTYPE type) {
        switch (type) {
            case MD_SPAN_EM:
                flags_ &= ~MdInline::Em;
                break;
            case MD_SPAN_STRONG:
                flags_ &= ~MdInline::Strong;
                break;
            case MD_SPAN_DEL:
                flags_ &= ~MdInline::Del;
                break;
            case MD_SPAN_U:
                flags_ &= ~MdInline::Underline;
                break;
            case MD_SPAN_CODE:
                code_ = false;
                break;
            case MD_SPAN_LATEXMATH:
            case MD_SPAN_LATEXMATH_DISPLAY:
                math_ = MdInline::Text;
                break;
            case MD_SPAN_A:
                if (!links_.empty()) {
                    link_ = links_.back();
                    links_.pop_back();
                }
                break;
            case MD_SPAN_IMG:
                // image_ clears only when the outermost image closes.
                if (--imageDepth_ == 0) image_ = -1;
                break;
            default:
                break;
        }
        return 0;
    }

    int addText(MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size) {
        MdBlock& block = target();
        const QString t = text(chars, size);
        // Code and HTML blocks take the raw text and ignore span state.
        if (block.kind == MdBlock::Code || block.kind == MdBlock::Html) {
            block.code += t;
            return 0;
        }
        // Text inside an image is both a run and part of the image's alternative text.
        if (image_ >= 0) doc_.images[size_t(image_)].alt += t;
        MdInline run;
        run.flags = flags_;
        run.link = link_;
        run.image = image_;
        run.text = t;
        switch (type) {
            case MD_TEXT_NULLCHAR:
                // A NUL in the source shows as U+FFFD, the replacement character.
                run.text = QString(QChar(0xfffd));
                break;
            case MD_TEXT_BR:
                run.kind = MdInline::Break;
                break;
            case MD_TEXT_SOFTBR:
                run.kind = MdInline::SoftBreak;
                break;
            case MD_TEXT_ENTITY:
                run.kind = MdInline::Entity;
                break;
            case MD_TEXT_CODE:
                run.kind = MdInline::Code;
                break;
            case MD_TEXT_HTML:
                run.kind = MdInline::Html;
                break;
            case MD_TEXT_LATEXMATH:
                // A formula's kind comes from the math span around it.
                run.kind = MdInline::Kind(math_);
                break;
            default:
                // Plain text inside a code span becomes a Code run.
                run.kind = code_ ? MdInline::Code : MdInline::Text;
                break;
        }
        // Neighbouring runs of the same kind and style are one run.
        if (!block.inlines.empty()) {
            MdInline& last = block.inlines.back();
            // Only Text, Code and math runs merge: "a" and "b" with the same flags, link and image
            // become "ab", while two soft breaks, entities or HTML pieces stay separate.
            if (last.kind == run.kind && last.flags == run.flags && last.link == run.link &&
                last.image == run.image &&
                (run.kind == MdInline::Text || run.kind == MdInline::Code ||
                 run.kind == MdInline::Math || run.kind == MdInline::DisplayMath)) {
                last.text += run.text;
                return 0;
            }
        }
        block.inlines.push_back(std::move(run));
        return 0;
    }

private:
    // Where inline content goes: the current block, or for the items of a
    // tight list (which hold text without paragraphs) and blocks nested too
    // deep, a paragraph of their own.
    MdBlock& target() {
        MdBlock& block = *stack_.back();
        switch (block.kind) {
            case MdBlock::Paragraph:
            case MdBlock::Heading:
            case MdBlock::Cell:
            case MdBlock::Code:
            case MdBlock::Html:
                return block;
            default:
                break;
        }
        // A new tight paragraph opens unless the last child is a tight paragraph, so a tight
        // item's text stays in one paragraph, while text after a nested list opens another.
        if (block.children.empty() || block.children.back().kind != MdBlock::Paragraph ||
            !block.children.back().tight) {
            MdBlock paragraph;
            paragraph.kind = MdBlock::Paragraph;
            paragraph.tight = true;
            block.children.push_back(std::move(paragraph));
        }
        return block.children.back();
    }

    MdDocument& doc_;
    // Pointers to the open blocks, the root first; each points into its parent's children.
    std::vector<MdBlock*> stack_;
    // The enclosing links' indices, innermost last, restored as links close.
    std::vector<int> links_;
    int link_ = -1;
    int image_ = -1;
    // How many image spans are open; the image index is kept until it drops back to zero.
    int imageDepth_ = 0;
    // Blocks entered past the depth limit whose leaves are still to come.
    int skipped_ = 0;
    uint8_t flags_ = 0;
    bool code_ = false;
    // An MdInline kind, Text outside math spans.
    int math_ = MdInline::Text;
    bool inHead_ = false;
};

}  // namespace

MarkdownSyntax markdownSyntax(const QString& extensionSet) {
    // Matching ignores case: "GitHubWeb" or "githubflavored" picks GitHub, any other name, empty
    // included, the base syntax.
    const QString name = extensionSet.toLower();
    if (name == QLatin1String("githubweb") || name == QLatin1String("githubflavored"))
        return MarkdownSyntax::GitHub;
    return MarkdownSyntax::Base;
}

MdDocument parseMarkdown(const QString& source, MarkdownSyntax syntax) {
    MdDocument doc;
    Builder builder(doc);
    const QByteArray utf8 = source.toUtf8();
    MD_PARSER parser{};
    parser.abi_version = 0;
    // TeX spans are read in both syntaxes; GitHub adds md4c's GitHub dialect, with tables,
    // strikethrough, task lists and autolinks.
    parser.flags = MD_FLAG_LATEXMATHSPANS;
    if (syntax == MarkdownSyntax::GitHub) parser.flags |= MD_DIALECT_GITHUB;
    // Lambdas without captures convert to the plain function pointers md4c takes; the Builder
    // comes back through the user-data pointer.
    parser.enter_block = [](MD_BLOCKTYPE t, void* d, void* u) {
        return static_cast<Builder*>(u)->enterBlock(t, d);
    };
    parser.leave_block = [](MD_BLOCKTYPE t, void*, void* u) {
        return static_cast<Builder*>(u)->leaveBlock(t);
    };
    parser.enter_span = [](MD_SPANTYPE t, void* d, void* u) {
        return static_cast<Builder*>(u)->enterSpan(t, d);
    };
    parser.leave_span = [](MD_SPANTYPE t, void*, void* u) {
        return static_cast<Builder*>(u)->leaveSpan(t);
    };
    parser.text = [](MD_TEXTTYPE t, const MD_CHAR* c, MD_SIZE s, void* u) {
        return static_cast<Builder*>(u)->addText(t, c, s);
    };
    // ok is false when md_parse returns non-zero; the blocks read up to then stay in doc.
    doc.ok = md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, &builder) == 0;
    return doc;
}

bool isDisplayMathParagraph(const MdBlock& block) {
    // True only for a paragraph with exactly one display formula and otherwise only blank text or
    // soft breaks; two formulas, a word beside one, or no formula give false.
    if (block.kind != MdBlock::Paragraph) return false;
    bool math = false;
    for (const MdInline& run : block.inlines) {
        if (run.kind == MdInline::DisplayMath) {
            if (math) return false;
            math = true;
        } else if (!((run.kind == MdInline::Text || run.kind == MdInline::SoftBreak) &&
                     run.text.trimmed().isEmpty())) {
            return false;
        }
    }
    return math;
}

}  // namespace zuna
