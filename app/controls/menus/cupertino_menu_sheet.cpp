/*
 * Shows an open iOS-style context menu in an overlay panel: a blurred, dimmed page, a live picture
 * of the content, and a rounded list with one row per action. open() creates the per-opening
 * effects (backdrop, blur, content layer, preview) and calls build(). build() makes or reuses the
 * rows, fills their labels and icons, and calls place() to lay everything out against the panel's
 * area. Pointer and key handlers drive highlight() and choose(), and choose() closes the panel
 * before it reports the index through onChosen. The panel's close callback deletes the per-opening
 * items, while dim_, outside_, list_ and the rows are kept for later openings.
 */
#include "cupertino_menu_sheet.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>

#include "controls/core/build_context.h"
#include "controls/core/content_slot.h"
#include "controls/core/element.h"
#include "controls/effects/backdrop.h"
#include "controls/effects/backdrop_effects.h"
#include "controls/effects/effect_item.h"
#include "controls/effects/layer_source.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/pointer_item.h"
#include "controls/text/text_look.h"
#include "layout/box_constraints.h"
#include "overlay_panel.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// iOS's context menu: a 250-wide list with corners of 13, rows of 17-px
// text at least 44 high, the picture of the content lifted by 5 % with
// corners of 12, and 8 px between them.
constexpr double kListWidth = 250;
constexpr double kListRadius = 13;
constexpr double kRowHeight = 44;
constexpr double kRowPadding = 16;
constexpr double kIconSize = 20;
constexpr double kPreviewRadius = 12;
constexpr double kLift = 1.05;
constexpr double kGap = 8;
constexpr double kWindowEdge = 8;
constexpr double kBlurSigma = 10;

// Colours for one brightness: the list background, the lit row, the separator, the label, the
// destructive label and the dimming laid over the page.
struct Palette {
    Color list, pressed, separator, label, destructive, dim;
};

Palette paletteOf(const BuildContext& context) {
    // Without a theme the light palette is used.
    const bool dark = context.theme && context.theme->cupertino.brightness == Brightness::Dark;
    if (dark)
        return {Color::fromArgb(0xff212122), Color::fromArgb(0xff3f3f40), Color::fromArgb(0xff38383a),
                Color::fromArgb(0xffffffff), Color::fromArgb(0xffff453a), Color::fromArgb(0x66000000)};
    return {Color::fromArgb(0xfff1f1f1), Color::fromArgb(0xffdddddd), Color::fromArgb(0xffc6c6c8),
            Color::fromArgb(0xff000000), Color::fromArgb(0xffff3b30), Color::fromArgb(0x33000000)};
}

}  // namespace

struct CupertinoMenuSheet::Row {
    // The separator is created after the shade, so as the later sibling it draws over a lit row's
    // shade.
    explicit Row(QQuickItem* parent) : item(std::make_unique<PointerItem>(parent)) {
        shade = new DecorationItem(item.get());
        line = new DecorationItem(item.get());
    }
    std::unique_ptr<PointerItem> item;
    ContentSlot label, icon;  // go before the item they live in
    DecorationItem* shade = nullptr;
    DecorationItem* line = nullptr;  // the separator under the row
};

CupertinoMenuSheet::CupertinoMenuSheet(const Element& owner)
    : owner_(owner), panel_(std::make_unique<OverlayPanel>()) {
    // Every key goes through key(), which accepts all keys.
    panel_->onKey = [this](QKeyEvent* k) { return key(k); };
    panel_->onClosed = [this] {
        // The picture and the blur follow the page every frame: gone with the sheet.
        delete preview_;
        preview_ = nullptr;
        delete layer_;
        layer_ = nullptr;
        blur_.reset();
        backdrop_.reset();
        // The highlight resets, so the next opening starts with no row lit.
        highlighted_ = -1;
        if (onClosed) onClosed();
    };
}

CupertinoMenuSheet::~CupertinoMenuSheet() {
    // The callbacks are cleared first, so closing the panel here does not call back into an owner
    // that is being destroyed; the rows go before the panel because their items live on its
    // surface.
    onChosen = nullptr;
    onClosed = nullptr;
    panel_->close();
    rows_.clear();
    panel_.reset();
}

bool CupertinoMenuSheet::isOpen() const {
    return panel_->isOpen();
}

void CupertinoMenuSheet::open(QQuickItem* content, std::vector<ControlPtr> actions) {
    // Without content, or when the panel refuses to open, nothing changes.
    if (!content || !panel_->open(content, true)) return;
    content_ = content;
    actions_ = std::move(actions);
    QQuickItem* surface = panel_->surface();
    // These three items are made on the first opening only. outside_ is created before list_, so
    // the list and its rows sit above the catcher that closes the sheet.
    if (!dim_) {
        dim_ = new DecorationItem(surface);
        outside_ = new PointerItem(surface);
        PointerItem::Handlers handlers;
        // A press anywhere the rows do not cover closes the sheet.
        handlers.tapDown = [this](QPointF, QPointF) { close(); };
        outside_->setHandlers(std::move(handlers));
        list_ = new DecorationItem(surface);
        list_->setClip(true);
    }
    ItemFactory& items = *owner_.context().items;
    // The backdrop, blur, layer and preview are made again on each opening, because the panel's
    // close callback deletes them.
    backdrop_ = std::make_unique<Backdrop>(items, surface);
    blur_ = std::make_unique<BackdropBlur>(items, surface, *backdrop_);
    layer_ = makeLayer(items, surface, content, false);
    preview_ = new EffectItem(EffectMaterial::Kind::Layer, surface);
    preview_->setLayers(layer_);
    // The preview goes below the list, so where the two overlap the list stays on top.
    preview_->stackBefore(list_);
    build();
}

void CupertinoMenuSheet::setActions(std::vector<ControlPtr> actions) {
    actions_ = std::move(actions);
    if (isOpen()) build();
}

void CupertinoMenuSheet::close() {
    panel_->close();
}

void CupertinoMenuSheet::build() {
    const BuildContext& context = owner_.context();
    const Palette palette = paletteOf(context);
    // Rows are rebuilt only when the number of actions changes. Otherwise they are reused as they
    // are, which works because their handlers capture only the row index.
    if (rows_.size() != actions_.size()) {
        rows_.clear();
        for (size_t i = 0; i < actions_.size(); ++i) {
            auto row = std::make_unique<Row>(list_);
            PointerItem::Handlers handlers;
            const int index = int(i);
            handlers.tap = [this, index] { choose(index); };
            handlers.tapDown = [this, index](QPointF, QPointF) { highlight(index); };
            // Leaving a row clears the highlight only if that row is the lit one, so moving from
            // one row to the next does not undo the highlight of the row just entered.
            handlers.hover = [this, index](bool inside) {
                if (inside) highlight(index);
                else if (highlighted_ == index) highlight(-1);
            };
            row->item->setHandlers(std::move(handlers));
            row->item->setAcceptHoverEvents(true);
            rows_.push_back(std::move(row));
        }
    }
    TextStyle base = defaultTextStyle(context);
    base.fontSize = 17;
    base.letterSpacing = -0.41;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = *rows_[i];
        const ControlPtr& action = actions_[i];
        TextStyle style = base;
        // is_destructive_action picks the red label colour and is_default_action the weight 600;
        // an action can have both.
        style.color = parseBool(action->property("is_destructive_action"), false) ? palette.destructive : palette.label;
        if (parseBool(action->property("is_default_action"), false)) style.fontWeight = 600;
        row.label.readFrom(action);
        row.icon.readFrom(action);
        QQuickItem* parent = row.item.get();
        // A "content" child is built as a widget. Otherwise the label text comes from the content
        // property when it is text, then from the text property, and is empty when neither is
        // text.
        if (action->child("content")) {
            row.label.buildTextOrWidget(owner_, parent, "content", style);
        } else {
            const Value& text = action->property("content").isText() ? action->property("content")
                                                                     : action->property("text");
            const std::string_view t = text.isText() ? text.text() : std::string_view();
            row.label.showText(owner_, parent, QString::fromUtf8(t.data(), qsizetype(t.size())), style);
        }
        row.icon.buildIconOrWidget(owner_, parent, "trailing_icon", style.color, kIconSize);
        row.line->setDecoration(flatBox(palette.separator));
        // The last row has no separator; the list's own edge closes it.
        row.line->setVisible(i + 1 < rows_.size());
    }
    place();
}

void CupertinoMenuSheet::place() {
    QQuickItem* surface = panel_->surface();
    const QSizeF area = panel_->area()->size();
    surface->setPosition(QPointF(0, 0));
    surface->setSize(area);
    const QRectF whole(QPointF(0, 0), area);
    const Palette palette = paletteOf(owner_.context());
    dim_->setDecoration(flatBox(palette.dim));
    dim_->setBox(whole);
    outside_->setSize(area);
    backdrop_->setArea(whole);
    blur_->set(whole, kBlurSigma, kBlurSigma, ShapeMask{whole, {}, false});

    // The rows, top to bottom, in the list's width.
    const bool rtl = owner_.context().rtl;
    // Narrow windows shrink the list to keep 8 px free on each side: in a 200-wide area the list
    // is 184 wide, leaving 152 for each row's label and icon.
    const double width = std::min(kListWidth, area.width() - 2 * kWindowEdge);
    const double inner = std::max(0.0, width - 2 * kRowPadding);
    double y = 0;
    for (const auto& row : rows_) {
        const Size icon = row->icon.layout(loose(Size{inner, kUnbounded}));
        // The 8-px gap between label and icon exists only when the row has an icon.
        const double gap = icon.width > 0 ? kGap : 0;
        const Size label = row->label.layout(loose(Size{std::max(0.0, inner - icon.width - gap), kUnbounded}));
        // A row is at least 44 high and keeps 11 px above and below the taller of its label and
        // icon: a label 30 high makes a row 52 high.
        const double height = std::max({kRowHeight, label.height + 2 * 11, icon.height + 2 * 11});
        // Right to left, the label moves to the right side and the icon to the left.
        const double labelX = rtl ? width - kRowPadding - label.width : kRowPadding;
        const double iconX = rtl ? kRowPadding : width - kRowPadding - icon.width;
        row->label.setOffset(Offset{labelX, (height - label.height) / 2});
        row->icon.setOffset(Offset{iconX, (height - icon.height) / 2});
        row->item->setPosition(QPointF(0, y));
        row->item->setSize(QSizeF(width, height));
        row->shade->setBox(QRectF(0, 0, width, height));
        row->line->setBox(QRectF(0, height - 0.5, width, 0.5));
        y += height;
    }
    const double listHeight = y;

    // The picture: lifted over where the content stands, smaller when the
    // list would not fit beside it otherwise.
    QRectF content = content_ ? content_->mapRectToScene(QRectF(0, 0, content_->width(), content_->height()))
                              : QRectF(area.width() / 2, area.height() / 2, 0, 0);
    // This is the height left for the picture once the list, the gap and both window edges are
    // taken out.
    const double roomHigh = area.height() - 2 * kWindowEdge - listHeight - kGap;
    const double roomWide = area.width() - 2 * kWindowEdge;
    double scale = kLift;
    // The lift of 1.05 shrinks only when there is no room for it. With an 800-high area and a
    // 200-high list, roomHigh is 576: content 300 high keeps 1.05 (576/300 = 1.92), while content
    // 600 high gets 0.96.
    if (content.height() > 0) scale = std::min(scale, std::max(0.0, roomHigh) / content.height());
    if (content.width() > 0) scale = std::min(scale, roomWide / content.width());
    const QSizeF shown = content.size() * std::max(0.0, scale);
    // The scaled picture keeps the content's centre.
    QRectF picture(content.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    // The list goes under the picture, over it when there is more room there.
    const bool below = area.height() - picture.bottom() >= picture.top() ||
                       picture.bottom() + kGap + listHeight <= area.height() - kWindowEdge;
    double top = below ? picture.top() : picture.top() - kGap - listHeight;
    const double groupHeight = shown.height() + kGap + listHeight;
    // The whole group of picture, gap and list is kept within the window edges. The max keeps the
    // upper bound at or above 8, so a group taller than the window starts at the top edge.
    top = std::clamp(top, kWindowEdge, std::max(kWindowEdge, area.height() - kWindowEdge - groupHeight));
    double left = std::clamp(picture.left(), kWindowEdge, std::max(kWindowEdge, area.width() - kWindowEdge - shown.width()));
    // Placed above, the list takes the group's top and the picture follows after the list and the
    // gap.
    picture.moveTopLeft(QPointF(left, below ? top : top + listHeight + kGap));
    const double listTop = below ? picture.bottom() + kGap : top;

    // The layer covers the content at its unscaled scene size, while the preview item takes the
    // scaled picture's size.
    setLayerRect(layer_, QRectF(0, 0, content.width(), content.height()));
    preview_->setPosition(picture.topLeft());
    preview_->setSize(picture.size());
    EffectParams params;
    const float r = float(kPreviewRadius);
    // The mask rounds the preview's corners by 12.
    params.mask = ShapeMask{QRectF(QPointF(0, 0), picture.size()), {r, r, r, r}, true};
    preview_->setParams(params);

    // The list lines up with the picture's side nearer the window's edge; centred for a centred picture.
    const double middle = picture.center().x();
    // In a 900-wide area, a picture centred at x = 200 (under 300) lines the list's left edge up
    // with its own; at x = 700 (over 600) it lines up the right edges; at x = 450 the list is
    // centred under it.
    double listLeft = middle < area.width() / 3       ? picture.left()
                      : middle > area.width() * 2 / 3 ? picture.right() - width
                                                      : middle - width / 2;
    listLeft = std::clamp(listLeft, kWindowEdge, std::max(kWindowEdge, area.width() - kWindowEdge - width));
    list_->setDecoration(flatBox(palette.list, kListRadius));
    list_->setBox(QRectF(listLeft, listTop, width, listHeight));
    // The current highlight is applied again, so it gets the new row sizes; an index that is no
    // longer a row clears it.
    highlight(highlighted_);
}

void CupertinoMenuSheet::highlight(int index) {
    // Any index out of range, including -1, leaves every row unshaded.
    highlighted_ = index >= 0 && size_t(index) < rows_.size() ? index : -1;
    const Palette palette = paletteOf(owner_.context());
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (int(i) != highlighted_) {
            rows_[i]->shade->setDecoration(std::nullopt);
            continue;
        }
        // The first and last rows' shades follow the list's rounded corners.
        BoxDecoration shade = flatBox(palette.pressed);
        const Radius round = Radius::circular(kListRadius);
        BorderRadius corners;
        if (i == 0) corners.topLeft = corners.topRight = round;
        // A single row is both first and last, so its shade gets all four corners.
        if (i + 1 == rows_.size()) corners.bottomLeft = corners.bottomRight = round;
        shade.borderRadius = corners;
        rows_[i]->shade->setDecoration(shade);
    }
}

void CupertinoMenuSheet::choose(int index) {
    // Enter with no row lit passes -1 and is ignored.
    if (index < 0 || size_t(index) >= actions_.size()) return;
    // onChosen is copied first, so the call still happens whatever close() and the onClosed it
    // triggers do to the member.
    auto chosen = onChosen;
    close();
    if (chosen) chosen(index);
}

bool CupertinoMenuSheet::key(QKeyEvent* event) {
    const int n = int(rows_.size());
    switch (event->key()) {
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_Down:
            // Both arrows wrap around. Down from no highlight lights the first row and Up lights
            // the last; with 3 rows, Up from row 0 gives (0 + 3 - 1) % 3 = 2.
            if (n) highlight(highlighted_ < 0 ? 0 : (highlighted_ + 1) % n);
            return true;
        case Qt::Key_Up:
            if (n) highlight(highlighted_ < 0 ? n - 1 : (highlighted_ + n - 1) % n);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: choose(highlighted_); return true;
        default: return true;  // the sheet is modal: no key reaches the page
    }
}

}  // namespace zuna
