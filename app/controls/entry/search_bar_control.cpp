/*
 * Shows a search bar: a stadium-shaped surface holding a leading icon, the value or a hint, and
 * trailing controls. Tapping it, or pressing Space, Enter or Down while it has the focus, opens an
 * overlay panel docked over it. The panel has a header (back or the program's leading, an editor,
 * clear or the program's trailing), a divider, and a clipped, scrollable column of suggestions.
 * Edits in the editor are written back into the "value" property and recorded in appliedValue_, so
 * that apply() does not reset the editor with its own echo. showBar() and showView() rebuild parts
 * from the properties; layout() and placeView() then position them.
 */
#include "search_bar_control.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "controls/core/builtin_icons.h"
#include "controls/core/control_host.h"
#include "controls/core/focus_method.h"
#include "controls/core/method_listener.h"
#include "controls/core/state_resolve.h"
#include "controls/menus/overlay_panel.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/pointer_item.h"
#include "controls/text/text_box.h"
#include "controls/text/text_look.h"
#include "edit_rules.h"
#include "input_decorator.h"
#include "layout/box_constraints.h"
#include "one_line_entry.h"
#include "text_editor.h"
#include "utils/event_watch.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/state_scalars.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr double kBarHeight = 56;
constexpr double kBarWidth = 360;    // when nothing decides
constexpr double kSide = 16;         // before the leading icon and after the trailing ones
constexpr double kIcon = 24;
constexpr double kButton = 48;       // the view's back and clear buttons
constexpr double kWindowEdge = 8;
// Serves as the docked view's least height unless it shrink-wraps, and also limits how far down
// its top may sit.
constexpr double kLeastViewHeight = 240;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

SearchBarControl::SearchBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<PointerItem>()),
      barBox_(new DecorationItem(root_.get())),
      panel_(std::make_unique<OverlayPanel>()) {
    // A negative z draws the bar's surface behind the text and icons that share its parent.
    barBox_->setZ(-1);
    barText_ = std::make_unique<TextBox>(*context.items, root_.get());
    root_->setActiveFocusOnTab(true);
    // The root item's own focus and key events reach eventFilter() below.
    root_->installEventFilter(this);
    PointerItem::Handlers handlers;
    // The tap clears the pressed look, takes the focus and reports "tap" before opening the view;
    // openView() repaints the bar in its new state.
    handlers.tap = [this] {
        pressed_ = false;
        root_->forceActiveFocus(Qt::MouseFocusReason);
        this->control()->triggerEvent("tap");
        openView();
    };
    handlers.tapDown = [this](QPointF, QPointF) {
        pressed_ = true;
        showBar();
    };
    handlers.hover = [this](bool inside) {
        hovered_ = inside;
        showBar();
    };
    root_->setHandlers(std::move(handlers));

    // The view: header (back, the field, clear), a line, the suggestions.
    QQuickItem* surface = panel_->surface();
    viewBox_ = new DecorationItem(surface);
    divider_ = new DecorationItem(surface);
    list_ = new QQuickItem(surface);
    list_->setClip(true);
    column_ = new QQuickItem(list_);
    back_ = new PointerItem(surface);
    clear_ = new PointerItem(surface);
    editor_ = std::make_unique<TextEditor>(*context.items, surface);
    PointerItem::Handlers backHandlers;
    backHandlers.tap = [this] { closeView(); };
    back_->setHandlers(std::move(backHandlers));
    back_->setClickCursor(true);
    PointerItem::Handlers clearHandlers;
    // Clearing counts as an edit: the value becomes empty, "change" fires, and the editor keeps
    // the focus.
    clearHandlers.tap = [this] {
        editor_->setText(QString());
        edited(QString());
        editor_->focus();
    };
    clear_->setHandlers(std::move(clearHandlers));
    clear_->setClickCursor(true);
    editor_->onEdited = [this](const QString& text) { edited(text); };
    editor_->onSubmit = [this] { submit(); };
    // Only Escape is taken by the panel; every other key goes on to the editor.
    panel_->onKey = [this](QKeyEvent* key) {
        if (key->key() != Qt::Key_Escape) return false;
        closeView();
        return true;
    };
    // The wheel's amount is added to the scroll offset; scrollTo() keeps the result within the
    // content.
    panel_->onWheel = [this](double by) { scrollTo(scroll_ + by); };
    panel_->onPressOutside = [this] { this->control()->triggerEvent("tap_outside_view"); };
    // Closing changes the focus state, since an open view counts as focus, so the bar is repainted
    // and focus is recomputed.
    panel_->onClosed = [this] {
        showBar();
        focusChanged();
    };

    methods_ = std::make_unique<MethodListener>(
        this->control(),
        MethodListener::Methods{
            {"focus", MethodListener::now([this](const Value&) { root_->forceActiveFocus(Qt::OtherFocusReason); })},
            {"open_view", MethodListener::now([this](const Value&) { openView(); })},
            {"close_view", MethodListener::now([this](const Value& args) {
                 // close_view does nothing, text included, when the view is already closed.
                 if (!viewOpen()) return;
                 const Value* text = args.isMap() ? args.map().find("text") : nullptr;
                 if (text && text->isText()) {
                     const std::string value(text->text());
                     // Recorded before the property update, so the next apply() sees no new value
                     // and leaves the editor alone.
                     appliedValue_ = value;
                     editor_->setText(qText(value));
                     this->control()->updateProperties(Map{{"value", value}}, true, false);
                 }
                 closeView();
             })}},
        MethodListener::Options{"Unknown SearchBar method: ", "SearchBar"});
}

SearchBarControl::~SearchBarControl() {
    watchOutside(false);
    root_->removeEventFilter(this);
    // Cleared before close() so that closing does not call back into showBar() and focusChanged()
    // while this object is being destroyed.
    panel_->onClosed = nullptr;
    panel_->close();
    // What lives on the panel goes before the panel.
    suggestions_.clear();
    viewTrailing_.clear();
    viewLeading_.clear();
    backIcon_.clear();
    clearIcon_.clear();
    editor_.reset();
    panel_.reset();
}

QQuickItem* SearchBarControl::item() const {
    return root_.get();
}

bool SearchBarControl::viewOpen() const {
    return panel_->isOpen();
}

QQuickItem* SearchBarControl::view() const {
    return viewOpen() ? panel_->surface() : nullptr;
}

void SearchBarControl::apply() {
    const SearchBarProps& p = props();
    // The value is compared with the last one applied, not with the editor. An echo of the user's
    // own edit is skipped this way, and the editor is rewritten only when its text really differs.
    if (p.value != appliedValue_) {
        appliedValue_ = p.value;
        if (editor_->text() != qText(p.value)) editor_->setText(qText(p.value));
    }
    EditRules rules;
    rules.capitalization = p.capitalization.value_or(TextCapitalization::None);
    editor_->setRules(std::move(rules));
    // focus and blur act as triggers: each change to a non-nil value acts once, and a change to
    // nil is only recorded.
    if (!(p.focus == lastFocus_)) {
        lastFocus_ = p.focus;
        if (!p.focus.isNil()) root_->forceActiveFocus(Qt::OtherFocusReason);
    }
    if (!(p.blur == lastBlur_)) {
        lastBlur_ = p.blur;
        // Blur only gives up the focus if the bar has it.
        if (!p.blur.isNil() && root_->hasActiveFocus()) root_->setFocus(false);
    }
    // Autofocus fires once in the element's life, even if the property is set again later.
    if (p.autofocus && !autofocused_) {
        autofocused_ = true;
        focusSoon(root_.get());
    }
    // A disabled bar cannot keep its view open; openView() refuses it as well.
    if (control()->disabled()) panel_->close();
    showBar();
    if (viewOpen()) showView();
}

void SearchBarControl::showBar() {
    const SearchBarProps& p = props();
    const BuildContext& c = context();
    const theme::Theme& t = *c.theme;
    const bool disabled = control()->disabled();
    root_->setEnabled(!disabled);
    // Only one state is resolved, in the order disabled, pressed, hovered, focused; a hovered,
    // focused bar resolves as Hovered alone.
    WidgetStates states;
    if (disabled) states = {WidgetState::Disabled};
    else if (pressed_) states = {WidgetState::Pressed};
    else if (hovered_) states = {WidgetState::Hovered};
    else if (focused_) states = {WidgetState::Focused};

    SurfaceLook surface;
    surface.color = resolveFor(parseWidgetStateColor(p.barBgcolor, &t), states)
                        .value_or(t.scheme(ColorRole::SurfaceContainerHigh));
    // A program's overlay colour replaces the default layer. Otherwise an enabled bar gets
    // OnSurface at 0.1 alpha when pressed and 0.08 when hovered.
    if (auto layer = resolveFor(parseWidgetStateColor(p.barOverlayColor, &t), states)) surface.color = surface.color->overlaid(*layer);
    else if (!disabled && (hovered_ || pressed_))
        surface.color = surface.color->overlaid(t.scheme(ColorRole::OnSurface).withAlpha(pressed_ ? 0.1 : 0.08));
    // Elevation defaults to 6, and negative values become 0.
    surface.elevation = std::max(0.0, resolveFor(parseWidgetStateDouble(p.barElevation), states).value_or(6.0));
    surface.shadowColor = resolveFor(parseWidgetStateColor(p.barShadowColor, &t), states).value_or(t.scheme(ColorRole::Shadow));
    surface.shape.kind = OutlinedBorder::Kind::Stadium;
    if (auto side = resolveFor(parseWidgetStateBorderSide(p.barBorderSide, &t), states)) surface.shape.side = *side;

    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const Color quiet = disabled ? onSurface.withAlpha(0.38) : t.scheme(ColorRole::OnSurfaceVariant);
    QQuickItem* parent = root_.get();
    leading_.buildIconOrWidget(*this, parent, "bar_leading", quiet, kIcon);
    // The search icon fills the leading slot only when the program's bar_leading builds nothing.
    if (leading_.empty()) leading_.showIcon(*this, parent, Value(kSearchIcon), quiet, kIcon);
    trailing_.reconcile(p.barTrailing, c, parent, host());

    TextStyle style = InputDecorator::inputStyle(*this);
    // Whether the editor is empty decides both the text shown and its style. The hint style merges
    // in when empty; otherwise the bar text style does.
    const bool empty = editor_->text().isEmpty();
    if (empty) style = style.mergedWith(p.barHintTextStyle.value_or(TextStyle{}));
    else if (p.barTextStyle) style = style.mergedWith(*p.barTextStyle);
    // Empty text is always painted quiet unless the hint style names a colour. For example, an
    // empty disabled bar with a colourless hint style gets OnSurface at 0.38 alpha. Non-empty text
    // falls back to OnSurface only when no colour was given.
    if (!style.color || empty) style.color = empty ? quiet : onSurface;
    if (empty && p.barHintTextStyle && p.barHintTextStyle->color) style.color = p.barHintTextStyle->color;
    TextBox::Look look = textLook(style, c);
    // The bar's text stays on one line and is cut with an ellipsis rather than wrapping.
    look.wrap = false;
    look.maxLines = 1;
    look.ellipsis = true;
    look.horizontalAlignment = qtTextAlignment(TextAlign::Start, c.rtl);
    barText_->set(empty ? qText(p.barHintText.value_or("")) : editor_->text(), look);
    // The surface look is kept for layout(), which builds the decoration once the bar's size is
    // known.
    barSurface_ = surface;
    markNeedsLayout();
}

Size SearchBarControl::layout(const BoxConstraints& constraints) {
    BoxConstraints c = constraints;
    // barSizeConstraints are enforced onto the incoming ones. An open side falls back to 360 wide
    // and 56 tall.
    if (auto limits = parseBoxConstraints(props().barSizeConstraints)) c = enforce(*limits, c);
    const double width = constrainWidth(c, kBarWidth);
    const double height = constrainHeight(c, kBarHeight);
    const bool rtl = context().rtl;
    // Mirrors an x measured from the left in right-to-left layouts and centres each part
    // vertically.
    auto put = [&](LayoutBox& box, Size size, double x) {
        box.setOffset(Offset{rtl ? width - x - size.width : x, (height - size.height) / 2});
    };
    const Size lead = leading_.layout(loose(Size{kButton, height}));
    put(leading_, lead, kSide);
    // The trailing controls from the end, then the text between.
    double end = width - kSide;
    // Trailing controls go from the last to the first, each ending where the one after it began,
    // with 8 between them. At width 360 with one 48-wide control, end goes 344, 296, then 288.
    for (size_t i = trailing_.size(); i-- > 0;) {
        ControlHost& h = trailing_[i];
        const Size size = h.layout(loose(Size{std::max(0.0, end - kSide), height}));
        end -= size.width;
        put(h, size, end);
        end -= 8;
    }
    // The text starts 16 after the leading part and fills the space up to the trailing controls.
    // With a 24-wide icon, textX is 56, and the 288 end above leaves 232.
    const double textX = kSide + lead.width + kSide;
    const Size text = barText_->layout(loose(Size{std::max(0.0, end - textX), height}));
    const double textLeft = rtl ? width - textX - text.width : textX;
    barText_->item()->setPosition(QPointF(textLeft, (height - text.height) / 2));
    barBox_->setDecoration(surfaceDecoration(barSurface_, Size{width, height}));
    barBox_->setBox(QRectF(0, 0, width, height));
    root_->setSize(QSizeF(width, height));
    // The open view is docked to the bar, so it moves whenever the bar is laid out again.
    if (viewOpen()) placeView();
    return constrain(constraints, Size{width, height});
}

// The view's parts in step with the properties; placed by placeView().
void SearchBarControl::showView() {
    const SearchBarProps& p = props();
    const BuildContext& c = context();
    const theme::Theme& t = *c.theme;
    QQuickItem* surface = panel_->surface();
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const Color quiet = t.scheme(ColorRole::OnSurfaceVariant);

    viewLeading_.buildTextOrWidget(*this, surface, "view_leading");
    back_->setVisible(viewLeading_.empty());
    if (viewLeading_.empty()) backIcon_.showIcon(*this, back_, Value(kArrowBackIcon), onSurface, kIcon);
    viewTrailing_.reconcile(p.viewTrailing, c, surface, host());
    const bool clearShown = p.viewTrailing.empty() && !editor_->text().isEmpty();
    clear_->setVisible(clearShown);
    if (clearShown) clearIcon_.showIcon(*this, clear_, Value(kCloseIcon), quiet, kIcon);
    suggestions_.reconcile(p.controls, c, column_, host());

    TextStyle style = InputDecorator::inputStyle(*this);
    if (p.viewHeaderTextStyle) style = style.mergedWith(*p.viewHeaderTextStyle);
    if (!style.color) style.color = onSurface;
    editor_->setLook(one_line_entry::look(style, c, true));
    placeView();
}

void SearchBarControl::placeView() {
    const SearchBarProps& p = props();
    const theme::Theme& t = *context().theme;
    const QSizeF area = panel_->area()->size();
    const bool rtl = context().rtl;
    // The bar's rectangle in scene terms is what the docked view lines up with.
    const QRectF bar = root_->mapRectToScene(QRectF(0, 0, root_->width(), root_->height()));

    // Docked over the bar, as wide as the bar (360 at least), down to the
    // window's foot at most; or the whole window.
    QRectF box;
    if (p.fullScreen) {
        box = QRectF(0, 0, area.width(), area.height());
    } else {
        // The view is at least as wide as the bar and at least 360. viewSizeConstraints may clamp
        // it, and a maximum below the minimum counts as the minimum. It then never exceeds the
        // window less 8 at each side.
        double width = std::max(bar.width(), kBarWidth);
        if (auto limits = parseBoxConstraints(p.viewSizeConstraints)) width = std::clamp(width, limits->minWidth, std::max(limits->minWidth, limits->maxWidth));
        width = std::min(width, std::max(0.0, area.width() - 2 * kWindowEdge));
        // The view lines up with the bar's left edge, or its right edge in right-to-left layouts,
        // kept 8 inside the window. The max keeps the clamp's bounds in order when the view fills
        // the width: in a 400-wide area a 384-wide view can only sit at 8.
        const double x = std::clamp(rtl ? bar.right() - width : bar.left(), kWindowEdge,
                                    std::max(kWindowEdge, area.width() - kWindowEdge - width));
        // The top follows the bar, but is raised if needed so that at least 240 fits above the
        // bottom margin.
        const double y = std::clamp(bar.top(), kWindowEdge, std::max(kWindowEdge, area.height() - kWindowEdge - kLeastViewHeight));
        box = QRectF(x, y, width, 0);
    }
    // The header is never shorter than a 48 button and is 56 by default.
    const double header = std::max(kButton, p.viewHeaderHeight.value_or(kBarHeight));
    const EdgeInsets barPad = p.viewBarPadding.value_or(EdgeInsets{8, 0, 8, 0});
    const EdgeInsets pad = p.viewPadding.value_or(EdgeInsets{});
    const double listWidth = std::max(0.0, box.width() - pad.left - pad.right);

    // The suggestions, one under the other, as tall as each wants.
    double y = 0;
    // Each suggestion is exactly the list's width and as tall as it wants, stacked from the top.
    for (size_t i = 0; i < suggestions_.size(); ++i) {
        ControlHost& h = suggestions_[i];
        const Size size = h.layout(BoxConstraints{listWidth, listWidth, 0, kUnbounded});
        h.setOffset(Offset{0, y});
        y += size.height;
    }
    contentHeight_ = y;
    // The view's wanted height counts the 1-pixel divider along with the header, the padding and
    // the suggestions.
    const double wanted = header + 1 + pad.top + pad.bottom + contentHeight_;
    if (!p.fullScreen) {
        const double room = area.height() - kWindowEdge - box.top();
        // Without shrinkWrap the view is at least 240 tall. With a 56 header, no padding and 100
        // of suggestions, wanted is 157 and the height becomes 240, then is cut to the room left
        // below the top. A full-screen view keeps the area's height.
        double height = p.shrinkWrap ? wanted : std::max(wanted, kLeastViewHeight);
        if (auto limits = parseBoxConstraints(p.viewSizeConstraints))
            height = std::clamp(height, limits->minHeight, std::max(limits->minHeight, limits->maxHeight));
        box.setHeight(std::min(height, std::max(0.0, room)));
    }
    QQuickItem* surface = panel_->surface();
    surface->setPosition(box.topLeft());
    surface->setSize(box.size());

    SurfaceLook look;
    look.color = p.viewBgcolor.value_or(t.scheme(ColorRole::SurfaceContainerHigh));
    look.elevation = std::max(0.0, p.viewElevation.value_or(6.0));
    look.shadowColor = t.scheme(ColorRole::Shadow);
    // viewShape replaces the whole default shape, its 28 radius (0 full screen) included; viewSide
    // then overrides just the side.
    look.shape.radius = BorderRadius::all(Radius::circular(p.fullScreen ? 0 : 28));
    if (p.viewShape) look.shape = *p.viewShape;
    if (p.viewSide) look.shape.side = *p.viewSide;
    viewBox_->setDecoration(surfaceDecoration(look, Size{box.width(), box.height()}));
    viewBox_->setBox(QRectF(0, 0, box.width(), box.height()));

    // The header: back (or the program's leading), the field, clear (or the program's trailing).
    auto put = [&](QRectF r) { return rtl ? QRectF(box.width() - r.right(), r.top(), r.width(), r.height()) : r; };
    double start = barPad.left;
    if (!viewLeading_.empty()) {
        // A program's leading part may take up to half the view's width and is centred in the
        // header.
        const Size size = viewLeading_.layout(loose(Size{box.width() / 2, header}));
        const QRectF r = put(QRectF(start, (header - size.height) / 2, size.width, size.height));
        viewLeading_.setOffset(Offset{r.x(), r.y()});
        start += size.width;
    } else {
        const QRectF r = put(QRectF(start, (header - kButton) / 2, kButton, kButton));
        back_->setPosition(r.topLeft());
        back_->setSize(r.size());
        backIcon_.layout(loose(Size{kIcon, kIcon}));
        backIcon_.setOffset(Offset{(kButton - kIcon) / 2, (kButton - kIcon) / 2});
        start += kButton;
    }
    double end = box.width() - barPad.right;
    // The view's trailing controls are packed from the end with no gaps between them.
    for (size_t i = viewTrailing_.size(); i-- > 0;) {
        ControlHost& h = viewTrailing_[i];
        const Size size = h.layout(loose(Size{box.width() / 2, header}));
        end -= size.width;
        const QRectF r = put(QRectF(end, (header - size.height) / 2, size.width, size.height));
        h.setOffset(Offset{r.x(), r.y()});
    }
    // The clear button only shows when the program gives no trailing controls, so it takes the end
    // slot itself.
    if (clear_->isVisible()) {
        end -= kButton;
        const QRectF r = put(QRectF(end, (header - kButton) / 2, kButton, kButton));
        clear_->setPosition(r.topLeft());
        clear_->setSize(r.size());
        clearIcon_.layout(loose(Size{kIcon, kIcon}));
        clearIcon_.setOffset(Offset{(kButton - kIcon) / 2, (kButton - kIcon) / 2});
    }
    const double line = editor_->linesHeight(1);
    // The editor fills the room between the leading and trailing parts, 8 in from each side, and
    // is never given a negative width.
    editor_->place(put(QRectF(start + 8, (header - line) / 2, std::max(0.0, end - start - 16), line)));

    divider_->setDecoration(flatBox(p.dividerColor.value_or(t.scheme(ColorRole::Outline))));
    divider_->setBox(QRectF(0, header, box.width(), 1));
    list_->setPosition(QPointF(pad.left, header + 1 + pad.top));
    // The list's visible height is what the view has left below the header, the divider and the
    // padding, and never negative.
    list_->setSize(QSizeF(listWidth, std::max(0.0, box.height() - header - 1 - pad.top - pad.bottom)));
    column_->setSize(QSizeF(listWidth, contentHeight_));
    // The old offset is reapplied so that it is clamped to the new content and list heights.
    scrollTo(scroll_);
}

void SearchBarControl::scrollTo(double offset) {
    // Limits the offset to the content that overflows the list: with 500 of content in a 300-tall
    // list it runs from 0 to 200. The column moves up by that amount.
    scroll_ = std::clamp(offset, 0.0, std::max(0.0, contentHeight_ - list_->height()));
    column_->setY(-scroll_);
}

void SearchBarControl::openView() {
    // This does nothing while the view is open or the bar is disabled, and also when the panel
    // does not open.
    if (viewOpen() || control()->disabled()) return;
    if (!panel_->open(root_.get(), true)) return;
    // Each opening starts at the top of the suggestions, and the view is built and placed before
    // the editor takes the focus.
    scroll_ = 0;
    showView();
    editor_->focus();
    showBar();
}

void SearchBarControl::closeView() {
    panel_->close();
}

void SearchBarControl::edited(const QString& text) {
    // The editor has applied the capitalisation already.
    const std::string value = text.toStdString();
    // Recorded before the property update so that apply() does not push the same text back into
    // the editor. An open view is rebuilt for the clear button and the suggestions.
    appliedValue_ = value;
    control()->updateProperties(Map{{"value", value}}, true, false);
    control()->triggerEvent("change", Value(value));
    if (viewOpen()) showView();
}

void SearchBarControl::submit() {
    // Submitting reports the editor's text as the value without closing the view.
    const std::string value = editor_->text().toStdString();
    appliedValue_ = value;
    control()->updateProperties(Map{{"value", value}}, true, false);
    control()->triggerEvent("submit", Value(value));
}

void SearchBarControl::focusChanged() {
    // The open view belongs to the bar: typing into it is no blur.
    const bool focused = root_->hasActiveFocus() || viewOpen();
    // Presses outside are watched only while the bar itself holds the focus and a
    // "tap_outside_bar" handler exists. This is rechecked on every call, even when the focus state
    // stays the same.
    watchOutside(root_->hasActiveFocus() && control()->hasEventHandler("tap_outside_bar"));
    if (focused == focused_) return;
    focused_ = focused;
    // A disabled bar still tracks its focus but reports no focus or blur events.
    if (!control()->disabled()) control()->triggerEvent(focused ? "focus" : "blur");
    showBar();
}

// Presses in the window while the bar has the focus: those outside it are
// "tap_outside_bar".
void SearchBarControl::watchOutside(bool on) {
    // Passing off, or having no window, removes any watcher.
    QQuickWindow* window = on ? root_->window() : nullptr;
    // Nothing changes when the window is the same and a watcher exists exactly when one is wanted.
    if (window == watched_ && (outside_ != nullptr) == on) return;
    if (watched_ && outside_) watched_->removeEventFilter(outside_.get());
    if (outside_) outside_.release()->deleteLater();  // it may be the one filtering now
    watched_ = window;
    if (!window) return;
    outside_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Presses that land inside the bar are not outside taps. The watcher never consumes
            // the press.
            const QPointF at = root_->mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition());
            if (!root_->contains(at)) control()->triggerEvent("tap_outside_bar");
        }
        return false;
    });
    window->installEventFilter(outside_.get());
}

bool SearchBarControl::eventFilter(QObject* watched, QEvent* event) {
    // Only the root item's own events are handled here.
    if (watched != root_.get()) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: focusChanged(); return false;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Space, Return, Enter and Down open the view and are consumed; other keys pass on.
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
                openView();
                return true;
            }
            return false;
        }
        default: return false;
    }
}

}  // namespace zuna
