#include "long_text.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "layout/box_constraints.h"

namespace zuna {
namespace {

// A block lays out in a few milliseconds. A slice takes blocks until its
// time is up: at least a frame's worth, and twice as long as the event loop
// took since the last slice (drawing the frame, mostly), so that two thirds
// of the time go to the text; never so long that a call waits for it.
constexpr qint64 kShortestSliceMs = 25;
constexpr qint64 kLongestSliceMs = 200;

}  // namespace

struct LongText::Block {
    QString text;
    std::unique_ptr<TextBox> box;  // made when first measured
    bool loaded = false;           // the box holds the text: near the window, or being measured
    double natural = -1;           // the longest line unwrapped, or the width it wrapped at
    double height = -1;            // at laidWidth
    double laidWidth = -1;

    // The height at `width` is known: measured there, or the same as at the
    // width measured because no line wraps at either.
    bool knownAt(double width, bool wrap) const {
        if (laidWidth < 0) return false;
        return laidWidth == width || !wrap || natural <= std::min(laidWidth, width);
    }
};

std::vector<QString> cutIntoBlocks(const QString& text, qsizetype blockChars) {
    std::vector<QString> blocks;
    qsizetype start = 0;
    while (text.size() - start > blockChars) {
        const qsizetype limit = start + blockChars;
        if (const qsizetype end = text.lastIndexOf(u'\n', limit - 1); end > start) {
            blocks.push_back(text.mid(start, end - start));
            start = end + 1;
            continue;
        }
        qsizetype cut = limit;
        while (cut > start + 1 && !text[cut - 1].isSpace()) --cut;
        if (cut == start + 1) {
            cut = limit;
            if (text[cut - 1].isHighSurrogate()) --cut;
        }
        blocks.push_back(text.mid(start, cut - start));
        start = cut;
    }
    blocks.push_back(text.mid(start));
    return blocks;
}

LongText::LongText(ItemFactory& items, std::function<void()> relayout)
    : items_(items), relayout_(std::move(relayout)), root_(std::make_unique<QQuickItem>()) {
    QObject::connect(root_.get(), &QQuickItem::windowChanged, root_.get(), [this] { watchWindow(); });
}

LongText::~LongText() {
    QObject::disconnect(frame_);
}

bool LongText::set(const QString& text, const TextBox::Look& look) {
    if (text == text_ && look == look_ && !blocks_.empty()) return false;
    if (text != text_ || blocks_.empty()) {
        blocks_.clear();
        for (QString& part : cutIntoBlocks(text, kBlockChars)) {
            blocks_.emplace_back();
            blocks_.back().text = std::move(part);
        }
        text_ = text;
    } else {
        for (Block& block : blocks_) {
            if (block.box) block.box->set(block.loaded ? block.text : QString(), look);
            block.natural = block.height = block.laidWidth = -1;
        }
    }
    look_ = look;
    width_ = -1;
    return true;
}

void LongText::load(Block& block, bool loaded) {
    if (block.loaded == loaded) return;
    if (!block.box) block.box = std::make_unique<TextBox>(items_, root_.get());
    // A block far from the window keeps its size but not its laid-out
    // glyphs: memory follows the text, not its layout.
    block.box->set(loaded ? block.text : QString(), look_);
    block.loaded = loaded;
}

// One layout of the block: wrapped at a bounded width (a line that wrapped
// means the block is at least that wide), else unwrapped. The width is set
// before the text goes in, so that the text is laid out only once.
void LongText::measure(Block& block, double maxWidth) {
    if (!block.box) block.box = std::make_unique<TextBox>(items_, root_.get());
    QQuickItem* item = block.box->item();
    const bool wraps = look_.wrap && std::isfinite(maxWidth);
    if (wraps) {
        item->setWidth(maxWidth);
    } else {
        item->resetWidth();
    }
    load(block, true);
    // The content height of a text item at a set width takes one layout; its
    // implicit height would lay the text out once more, unwrapped.
    block.height = std::ceil(wraps ? item->property("contentHeight").toDouble() : item->implicitHeight());
    if (wraps) {
        const bool wrapped = item->property("lineCount").toInt() > block.text.count(u'\n') + 1;
        block.natural = wrapped ? maxWidth : std::ceil(item->property("contentWidth").toDouble());
        block.laidWidth = maxWidth;
    } else {
        block.natural = std::ceil(item->implicitWidth());
        block.laidWidth = block.natural;
    }
}

double LongText::widthFor(const BoxConstraints& c) const {
    double natural = 0;
    bool all = true;
    for (const Block& block : blocks_) {
        if (block.natural < 0) all = false;
        natural = std::max(natural, block.natural);
    }
    // While blocks are unmeasured the longest line may still come: a bounded
    // width is taken as reached, so that measured blocks need not wrap again.
    if (!all && std::isfinite(c.maxWidth)) natural = c.maxWidth;
    return std::clamp(std::min(natural, c.maxWidth), c.minWidth, std::max(c.minWidth, c.maxWidth));
}

// The height a character needs at this width: what the measured blocks
// needed, else what the font's average character needs.
double LongText::heightPerChar(double width) const {
    double height = 0, chars = 0;
    for (const Block& b : blocks_) {
        if (!b.knownAt(width, look_.wrap)) continue;
        height += b.height;
        chars += double(b.text.size());
    }
    if (chars > 0) return height / chars;
    const QFontMetricsF metrics(look_.font);
    const double perLine = look_.wrap && width > 0 ? std::max(1.0, std::floor(width / metrics.averageCharWidth())) : 1e9;
    return metrics.lineSpacing() / perLine;
}

Size LongText::layout(const BoxConstraints& constraints) {
    const qint64 budget =
        std::clamp(betweenSlices_.isValid() ? 2 * betweenSlices_.elapsed() : 0, kShortestSliceMs, kLongestSliceMs);
    QElapsedTimer clock;
    clock.start();
    const double measureWidth = std::max(constraints.minWidth, constraints.maxWidth);
    const double expected = widthFor(constraints);
    bool measured = false;
    for (Block& block : blocks_) {
        if (block.knownAt(expected, look_.wrap)) continue;
        if (measured && clock.elapsed() >= budget) break;
        measure(block, measureWidth);
        measured = true;
    }
    const double width = widthFor(constraints);
    width_ = width;
    for (Block& block : blocks_) {
        if (block.knownAt(width, look_.wrap)) block.laidWidth = width;  // the same height there
    }
    const double perChar = heightPerChar(width);
    double y = 0;
    for (Block& block : blocks_) {
        const bool known = block.laidWidth == width;
        const double height = known ? block.height : std::ceil(double(block.text.size()) * perChar);
        if (block.box && known) {
            block.box->item()->setPosition(QPointF(0, y));
            block.box->item()->setSize(QSizeF(width, height));
        }
        y += height;
    }
    if (!complete() && !relayoutQueued_) {
        relayoutQueued_ = true;
        QTimer::singleShot(0, root_.get(), [this] {
            relayoutQueued_ = false;
            relayout_();
        });
    }
    cull();
    betweenSlices_.start();
    return constrain(constraints, Size{width, y});
}

bool LongText::complete() const {
    return std::all_of(blocks_.begin(), blocks_.end(), [this](const Block& b) { return b.laidWidth == width_; });
}

double LongText::intrinsic(IntrinsicKind kind, double extent) {
    if (measuresWidth(kind)) {
        double widest = 0;
        // The widest word of the blocks measured so far.
        for (const Block& block : blocks_) {
            if (isMaxIntrinsic(kind) || !look_.wrap) {
                widest = std::max(widest, block.natural);
            } else if (block.box && block.loaded) {
                widest = std::max(widest, block.box->minWordWidth());
            }
        }
        return std::ceil(widest);
    }
    const double perChar = heightPerChar(extent);
    double height = 0;
    for (const Block& block : blocks_)
        height += block.knownAt(extent, look_.wrap) ? block.height : std::ceil(double(block.text.size()) * perChar);
    return height;
}

std::optional<double> LongText::baseline() const {
    if (blocks_.empty() || !blocks_.front().box) return std::nullopt;
    return blocks_.front().box->baseline();
}

void LongText::watchWindow() {
    QObject::disconnect(frame_);
    if (QQuickWindow* window = root_->window())
        frame_ = QObject::connect(window, &QQuickWindow::afterAnimating, root_.get(), [this] { cull(); });
}

// Blocks within a window's height of the visible area are drawn; the rest
// keep their measured size but drop their text's layout, and give the scene
// graph nothing to hold or draw.
void LongText::cull() {
    const QQuickWindow* window = root_->window();
    const double h = window ? window->height() : 0;
    const QRectF near = window ? root_->mapRectFromScene(QRectF(0, -h, window->width(), 3 * h)) : QRectF();
    for (Block& block : blocks_) {
        if (!block.box) continue;
        QQuickItem* item = block.box->item();
        const bool shown = block.laidWidth == width_ && item->y() < near.bottom() &&
                           item->y() + item->height() > near.top();
        load(block, shown);
        if (item->isVisible() != shown) item->setVisible(shown);
    }
}

}  // namespace zuna
