/*
 * A declared text control that draws its value with either a TextBox (plain or selectable) or a
 * LongText for long plain values. apply resolves the style from the defaults, the theme style, the
 * style prop and the single props, then parses the spans. It then either sets the plain value on
 * the chosen renderer, or builds span markup and hands the reactive spans to a SpanEvents on the
 * text box. Selectable texts also get selection events and, on request, a selection cursor.
 * Layout, intrinsic sizes and baseline go to the active renderer.
 */
#include "text_control.h"

#include <QQuickItem>
#include <QUrl>

#include "controls/core/control_host.h"
#include "controls/core/item_factory.h"
#include "controls/core/open_link.h"
#include "controls/paint/qt_types.h"
#include "long_text.h"
#include "selection_area_control.h"
#include "selection_cursor.h"
#include "selection_events.h"
#include "span_events.h"
#include "span_markup.h"
#include "text_box.h"
#include "text_look.h"
#include "utils/parsers/text_selection.h"

namespace zuna {

TextControl::TextControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), text_(std::make_unique<TextBox>(*context.items, nullptr)) {}

TextControl::~TextControl() = default;

QQuickItem* TextControl::item() const {
    return long_ ? long_->item() : text_->item();
}

void TextControl::apply() {
    const Control& c = *control();
    const TextProps& p = props();
    // A selection area selects its texts itself, through their text edits.
    const bool inArea = SelectionAreaControl::holds(c);
    const bool selectable = p.selectable || inArea;
    // Switching between Text and TextEdit needs a new item, so the long text is dropped before the
    // new box is built.
    if (selectable != text_->selectable()) {
        useLongText(false);
        useTextBox(selectable);
    }
    watchSelection(selectable);
    // This runs after watchSelection, which sets selectByMouse from the props; inside an area the
    // area handles the mouse itself.
    if (inArea) text_->item()->setProperty("selectByMouse", false);
    const ThemeLookup* theme = context().theme.get();
    TextStyle style = defaultTextStyle(context());
    if (p.themeStyle) {
        if (auto themed = parseTextThemeStyle(Value(*p.themeStyle), theme)) style = style.mergedWith(*themed);
    }
    if (p.style) style = style.mergedWith(*p.style);
    TextStyle single;
    single.fontSize = p.size;
    if (p.weight) single.fontWeight = parseFontWeight(*p.weight);
    single.italic = p.italic;
    single.fontFamily = p.fontFamily;
    single.color = p.color;
    single.bgcolor = p.bgcolor;
    single.overflow = p.overflow;
    // The single props merge last, so a size or colour set on the control wins over the theme
    // style and the style prop.
    style = style.mergedWith(single);

    SpanContext spanContext;
    spanContext.theme = theme;
    spanContext.sendEvent = [](Control& span, std::string_view event) { span.triggerEvent(event); };
    spanContext.openUrl = openLink;
    std::vector<TextSpan> spans = parseTextSpans(c, "spans", spanContext);

    TextBox::Look look = textLook(style, context());
    look.horizontalAlignment = qtTextAlignment(p.textAlign, context().rtl);
    look.wrap = !p.noWrap;
    if (p.maxLines && *p.maxLines > 0) look.maxLines = int(*p.maxLines);
    const QString value = QString::fromStdString(p.value);
    if (spans.empty()) {
        spanEvents_.reset();
        // Long text is used only for plain, unselectable values of at least LongText::kMinChars
        // characters with no line limit or ellipsis.
        const bool isLong = !selectable && !look.maxLines && !look.ellipsis && value.size() >= LongText::kMinChars;
        useLongText(isLong);
        if (long_ ? long_->set(value, look) : text_->set(value, look)) markNeedsLayout();
        return;
    }
    useLongText(false);
    // Spans are drawn as rich text: the value, then each span in its style.
    SpanMarkup markup = spanMarkup(value, spans);
    if (!spanEvents_) spanEvents_ = std::make_unique<SpanEvents>(text_->item());
    // The reactive pointers point into the buffer of spans, and moving the vector into SpanEvents
    // keeps that buffer, so the pointers stay valid.
    spanEvents_->setSpans(std::move(spans), std::move(markup.reactive));
    if (text_->set(markup.html, look, true)) markNeedsLayout();
}

void TextControl::useTextBox(bool selectable) {
    std::unique_ptr<TextBox> old = std::move(text_);
    text_ = std::make_unique<TextBox>(*context().items, nullptr, selectable);
    // The span and selection helpers were tied to the old item.
    spanEvents_.reset();
    selectionEvents_ = nullptr;
    selectionCursor_ = nullptr;
    if (host()) host()->adoptItem(old->item());
    markNeedsLayout();
}

void TextControl::useLongText(bool on) {
    if (on == bool(long_)) return;
    // This is read before long_ is moved, so it is whichever item is in use now.
    QQuickItem* old = item();
    std::unique_ptr<LongText> leaving = std::move(long_);
    if (on) long_ = std::make_unique<LongText>(*context().items, [this] { markNeedsLayout(); });
    if (host()) host()->adoptItem(old);
    if (on) {
        // The text box waits outside the scene, without the long text.
        text_->item()->setParentItem(nullptr);
        // Emptying the box also leaves its stored text different from the next value, so a later
        // set writes the text again.
        text_->set(QString(), TextBox::Look{});
    }
    markNeedsLayout();
}

void TextControl::watchSelection(bool selectable) {
    if (!selectable) return;
    QQuickItem* item = text_->item();
    item->setProperty("selectByMouse", props().enableInteractiveSelection);
    // Material's selection: the primary colour at 40 %.
    if (const auto* theme = context().theme.get()) {
        if (auto primary = theme->schemeColor(ColorRole::Primary)) {
            QColor selection = toQColor(*primary);
            selection.setAlphaF(0.4f);
            item->setProperty("selectionColor", selection);
        }
    }
    updateSelectionCursor();
    if (!selectionEvents_) {
        selectionEvents_ = new SelectionEvents(item);
        // The callbacks hold a weak pointer, so they do nothing once the control is gone.
        const std::weak_ptr<Control> weak = control();
        selectionEvents_->onTap = [weak] {
            if (auto text = weak.lock(); text && text->hasEventHandler("tap")) text->triggerEvent("tap");
        };
        selectionEvents_->onSelectionChange = [weak](const TextSelection& selection, const std::string& cause) {
            auto text = weak.lock();
            if (!text || !text->hasEventHandler("selection_change")) return;
            text->triggerEvent("selection_change", Value(Map{{"selected_text", text->get<std::string>("value", "")},
                                                            {"cause", cause},
                                                            {"selection", textSelectionToMap(selection)}}));
        };
    }
}

void TextControl::updateSelectionCursor() {
    const TextProps& p = props();
    if (!p.showSelectionCursor) {
        delete selectionCursor_;
        return;
    }
    if (!selectionCursor_) selectionCursor_ = new SelectionCursor(text_->item());
    SelectionCursor::Look look;
    const ThemeLookup* theme = context().theme.get();
    // The colour is the prop if set, otherwise the theme's primary, otherwise a default Color.
    look.color = p.selectionCursorColor.value_or(theme ? theme->schemeColor(ColorRole::Primary).value_or(Color{})
                                                       : Color{});
    look.width = p.selectionCursorWidth;
    look.height = p.selectionCursorHeight;
    selectionCursor_->setLook(look);
}

Size TextControl::layout(const BoxConstraints& constraints) {
    // Layout, intrinsic sizes and baseline ask the long text when it is set, and the text box
    // otherwise.
    return long_ ? long_->layout(constraints) : text_->layout(constraints);
}

double TextControl::intrinsic(IntrinsicKind kind, double extent) {
    return long_ ? long_->intrinsic(kind, extent) : text_->intrinsic(kind, extent);
}

std::optional<double> TextControl::baseline() const {
    return long_ ? long_->baseline() : text_->baseline();
}

}  // namespace zuna
