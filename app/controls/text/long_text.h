#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "layout/layout_box.h"
#include "text_box.h"

class QQuickItem;

namespace zuna {

class ItemFactory;

// Plain text too long to lay out in one go without freezing the window.
// It is cut into blocks at line ends (inside a paragraph longer than a
// block, at a space, where a line then breaks early), each block its own
// text item. Layout goes a slice of blocks at a time, one slice per turn
// of the event loop, so that the session keeps answering while a long text
// comes in; blocks not yet measured count with an estimated height. Only
// blocks near the window's visible area are drawn and keep their layout.
class LongText {
public:
    // Texts from this many characters on are long.
    static constexpr qsizetype kMinChars = 16384;
    // The longest block: fewer, longer blocks cost less in all, shorter ones
    // hold a slice up less.
    static constexpr qsizetype kBlockChars = 8192;

    // `relayout` asks for the next slice: the element must lay out again.
    LongText(ItemFactory& items, std::function<void()> relayout);
    ~LongText();
    LongText(const LongText&) = delete;
    LongText& operator=(const LongText&) = delete;

    QQuickItem* item() const { return root_.get(); }
    // True when the size may have changed.
    bool set(const QString& text, const TextBox::Look& look);
    Size layout(const BoxConstraints& constraints);
    double intrinsic(IntrinsicKind kind, double extent);
    std::optional<double> baseline() const;
    // Every block is laid out at the width of the last layout.
    bool complete() const;

private:
    struct Block;
    void load(Block& block, bool loaded);
    void measure(Block& block, double maxWidth);
    double heightPerChar(double width) const;
    double widthFor(const BoxConstraints& constraints) const;
    void cull();
    void watchWindow();

    ItemFactory& items_;
    std::function<void()> relayout_;
    std::unique_ptr<QQuickItem> root_;
    std::vector<Block> blocks_;
    TextBox::Look look_;
    QString text_;
    double width_ = -1;
    bool relayoutQueued_ = false;
    QElapsedTimer betweenSlices_;  // since the last layout ended
    QMetaObject::Connection frame_;
};

// Cuts text into blocks of at most `blockChars` characters: after the last
// line end in reach (which the cut drops), else after the last space, else
// at the limit, never inside a surrogate pair.
std::vector<QString> cutIntoBlocks(const QString& text, qsizetype blockChars);

}  // namespace zuna
