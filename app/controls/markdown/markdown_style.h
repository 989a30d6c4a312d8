#pragma once

#include <array>
#include <optional>

#include "utils/parsers/decoration.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/text_style.h"

namespace zuna {

class Value;
struct BuildContext;

// The look of rendered Markdown: a style sheet record read over the
// defaults that the theme gives. Block text styles are complete (merged onto
// the body style), so each block can use its style as it is; the inline
// styles (a, em, strong, del) hold only what they change.
struct MarkdownStyle {
    TextStyle p, a, code, em, strong, del, blockquote, img, checkbox, listBullet, tableHead,
        tableBody;
    std::array<TextStyle, 6> h;
    std::array<EdgeInsets, 6> hPadding{};
    EdgeInsets pPadding{};
    double blockSpacing = 8;
    double listIndent = 24;
    EdgeInsets listBulletPadding{0, 0, 4, 0};
    TextAlign tableHeadAlign = TextAlign::Center;
    EdgeInsets tablePadding{0, 0, 0, 4};
    EdgeInsets tableCellsPadding{16, 8, 16, 8};
    BoxDecoration tableCellsDecoration;
    Color tableBorder;
    EdgeInsets blockquotePadding = EdgeInsets::all(8);
    BoxDecoration blockquoteDecoration;
    EdgeInsets codeblockPadding = EdgeInsets::all(8);
    BoxDecoration codeblockDecoration;
    BoxDecoration horizontalRuleDecoration;
    std::optional<WrapAlignment> blockquoteAlign, codeblockAlign, textAlign, orderedListAlign,
        unorderedListAlign;
    std::array<std::optional<WrapAlignment>, 6> hAlign;

    friend bool operator==(const MarkdownStyle&, const MarkdownStyle&) = default;
};

// The sheet for `sheet` (a record, or nil for the defaults) under the
// context's theme; `code` makes the code sheet, whose code is in a
// monospace font.
MarkdownStyle markdownStyle(const Value& sheet, const BuildContext& context,
                            const DecorationContext& decorations, bool code = false);

// A decoration record read over a default: what the record leaves out keeps
// the default's value.
BoxDecoration decorationOver(const BoxDecoration& base, const Value& record,
                             const DecorationContext& context);

}  // namespace zuna
