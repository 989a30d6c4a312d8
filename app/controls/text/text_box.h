#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

#include "layout/layout_box.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class ItemFactory;

// A run of plain text drawn by a Qt Quick text item, measured under box
// constraints: as wide as its longest line, at most the maximum width, and
// wrapped there unless told not to. Selectable text is a read-only text
// edit, which the user can select with the mouse and copy; it has no line
// limit, ellipsis or line height.
class TextBox {
public:
    TextBox(ItemFactory& items, QQuickItem* parent, bool selectable = false);
    ~TextBox();
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    QQuickItem* item() const { return item_; }
    bool selectable() const { return selectable_; }

    struct Look {
        QFont font;
        QColor color;
        bool wrap = true;
        std::optional<int> maxLines;
        bool ellipsis = false;
        int horizontalAlignment = 1;  // Qt::AlignLeft
        std::optional<double> lineHeight;  // a multiple of the font size
        bool operator==(const Look&) const = default;
    };
    // Changes only what differs; true when the size may have changed.
    // Rich text is our own markup (spans), never the program's text as is.
    // One text item lays out and draws all of its text at once: beyond
    // kMaxChars characters it shows the start and an ellipsis (the Text
    // control shows longer plain texts whole, in blocks).
    bool set(const QString& text, const Look& look, bool rich = false);
    static constexpr qsizetype kMaxChars = 65536;

    Size layout(const BoxConstraints& constraints);
    double naturalWidth() const;
    // Widths: the widest word (min) or the longest line (max); heights: the
    // wrapped height at that width.
    double intrinsic(IntrinsicKind kind, double extent);
    // The widest word: as narrow as the text can wrap.
    double minWordWidth() const;
    double heightForWidth(double width);
    double baseline() const;

private:
    // Line limit, ellipsis and line height: what selectable text has not.
    void setLineLook(const Look& look, bool rich);

    QQuickItem* item_;
    bool selectable_;
    QString text_;
    Look look_;
    bool rich_ = false;
    bool first_ = true;
};

}  // namespace zuna
