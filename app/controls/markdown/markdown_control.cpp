/*
 * Drives a Markdown control. Each apply drops the old nodes, parses the text again only when the
 * value or extension set changed, rebuilds the look from the props and starts a MarkdownBuilder
 * under the surface. The first slice is built at once; the single-shot slices_ timer then builds
 * the rest one slice per event-loop turn, asking for a layout a few times a second and at the end.
 * Every formula is requested from the typesetter up front, and each typeset signal restarts
 * arrivals_, so a burst of arrivals refreshes the math text nodes once. Link and text taps come
 * back through the surface and the per-text selection handlers and are raised as control events.
 */
#include "markdown_control.h"

#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <cmath>

#include "controls/core/build_context.h"
#include "controls/core/open_link.h"
#include "controls/paint/qt_types.h"
#include "controls/text/selection_events.h"
#include "layout/box_constraints.h"
#include "markdown_builder.h"
#include "markdown_document.h"
#include "markdown_links.h"
#include "markdown_picture_node.h"
#include "markdown_surface.h"
#include "math_typesetter.h"
#include "utils/debug_log.h"
#include "utils/parsers/links.h"
#include "utils/parsers/text_selection.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

// The width code blocks and tables take where the width is unbounded.
constexpr double kUnboundedWidth = 10000;
// Building time per turn of the event loop: the first slice shows the
// start of the document in the first frame, later ones leave the window
// room to draw and answer between them.
constexpr qint64 kFirstSliceNs = 40'000'000;
// Later slices get 30 ms each, against 40 ms for the first.
constexpr qint64 kSliceNs = 30'000'000;
// A slice asks for a layout only if more than 250 ms passed since the last one it asked for, or
// when it finishes the document: with a slice every turn, that is about four layouts a second
// while building.
constexpr qint64 kLayoutEveryMs = 250;

}  // namespace

MarkdownControl::MarkdownControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      surface_(std::make_unique<MarkdownSurface>()),
      doc_(std::make_unique<MdDocument>()),
      look_(std::make_unique<MarkdownLook>()) {
    // The tap handler holds the control only weakly, so a tap that arrives after the control is
    // gone does nothing.
    const std::weak_ptr<Control> weak = this->control();
    surface_->onTap = [weak] {
        if (auto c = weak.lock(); c && c->hasEventHandler("tap_text")) c->triggerEvent("tap_text");
    };
    // The surface reports the string a text item gives for its link; linkTapped turns it back into
    // an index into the document's links.
    surface_->onLink = [this](const QString& link) { linkTapped(link); };
    // Both timers are children of the surface and their connections use it as context, so they
    // stop and go with the surface.
    arrivals_ = new QTimer(surface_.get());
    arrivals_->setSingleShot(true);
    // A 30 ms single shot restarted on each typeset signal: ten formulas finishing 5 ms apart give
    // one formulasArrived, 30 ms after the last.
    arrivals_->setInterval(30);
    QObject::connect(arrivals_, &QTimer::timeout, surface_.get(), [this] { formulasArrived(); });
    // The typesetter is a single shared instance, so the connection is kept in typeset_ and cut in
    // the destructor.
    typeset_ = QObject::connect(&MathTypesetter::instance(), &MathTypesetter::typeset,
                                surface_.get(), [this](const QString&) { arrivals_->start(); });
    slices_ = new QTimer(surface_.get());
    slices_->setSingleShot(true);
    // An interval of 0 fires once the event loop has handled the events already waiting, so
    // drawing and input get a turn between slices.
    slices_->setInterval(0);
    QObject::connect(slices_, &QTimer::timeout, surface_.get(), [this] { buildSlice(); });
}

MarkdownControl::~MarkdownControl() {
    // Cut first, so a formula typeset during teardown cannot restart arrivals_.
    QObject::disconnect(typeset_);
    builder_.reset();  // the nodes' items before the surface
}

QQuickItem* MarkdownControl::item() const {
    return surface_.get();
}

void MarkdownControl::parse() {
    const MarkdownProps& p = props();
    // An empty document is always parsed again, even for an unchanged value and extension set.
    if (p.value == parsedValue_ && p.extensionSet == parsedSyntax_ && !doc_->root.children.empty())
        return;
    // A missing extension set is passed as an empty name, which markdownSyntax reads as the base
    // syntax.
    const QString source = QString::fromStdString(p.value);
    *doc_ =
        parseMarkdown(source, markdownSyntax(QString::fromStdString(p.extensionSet.value_or(""))));
    // A failed parse is only logged: the blocks read before md4c stopped are still built and
    // drawn.
    if (!doc_->ok) debugLog("Markdown: the text could not be read to its end.");
    parsedValue_ = p.value;
    parsedSyntax_ = p.extensionSet;
}

void MarkdownControl::apply() {
    const MarkdownProps& p = props();
    builder_.reset();  // the old nodes read the document and the look: they go first
    parse();
    // Decorations resolve assets against the session's page address and assets folder; without a
    // session they stay unset.
    DecorationContext decorations;
    decorations.theme = context().theme.get();
    if (context().session) {
        decorations.assets = AssetLocation{context().session->options().pageUri.toStdString(),
                                           context().session->options().assetsDir.toStdString()};
    }
    look_->sheet = markdownStyle(p.mdStyleSheet, context(), decorations);
    look_->codeSheet = markdownStyle(p.codeStyleSheet, context(), decorations, true);
    look_->codeTheme = parseCodeTheme(p.codeTheme, context().theme.get());
    look_->latex = p.latexStyle.value_or(TextStyle{});
    look_->latexScale = p.latexScaleFactor;
    look_->softLineBreak = p.softLineBreak;
    look_->selectable = p.selectable;
    // build() makes the first slice; markNeedsLayout then lays out what it made.
    build();
    markNeedsLayout();
}

void MarkdownControl::build() {
    // The builder keeps references to the context, look and document; look_ and doc_ are assigned
    // in place by apply and parse, so those references stay valid across applies.
    builder_ = std::make_unique<MarkdownBuilder>(context(), *look_, *doc_);
    builder_->setLinkReceiver(surface_.get());
    builder_->setOnText([this](MdTextNode& text) { watchText(text); });
    // The page address and assets folder are copied into the picture callback now, so pictures
    // built by later slices resolve against the same values.
    const QString pageUrl = context().session ? context().session->options().pageUri : QString();
    const QString assetsDir =
        context().session ? context().session->options().assetsDir : QString();
    builder_->setPictures([this, pageUrl, assetsDir](int image, QQuickItem* parent) {
        const MdImage& picture = doc_->images[size_t(image)];
        // The picture building reads local files by their path.
        QString src = resolveMarkdownAddress(picture.src, pageUrl, assetsDir);
        if (const QUrl url(src); url.isLocalFile()) src = url.toLocalFile();
        // The last argument lets the picture ask for a new layout whenever it calls it.
        return markdownPicture(*this, parent, src, picture.alt, props().imageErrorContent,
                               [this] { markNeedsLayout(); });
    });
    builder_->start(surface_.get());
    requestFormulas(doc_->root);
    builder_->buildSlice(kFirstSliceNs);
    // Only a document longer than one slice starts the timer; buildSlice rearms it until no block
    // is left.
    if (builder_->more()) slices_->start();
}

// Every formula of the document is asked for at once, so that the worker
// typesets while the blocks are still being built.
void MarkdownControl::requestFormulas(const MdBlock& block) {
    // Only Math and DisplayMath runs are asked for, flagged by kind; the recursion covers every
    // nested block, so formulas in lists, quotes and cells are requested too.
    for (const MdInline& run : block.inlines) {
        if (run.kind == MdInline::Math || run.kind == MdInline::DisplayMath) {
            MathTypesetter::instance().find(run.text, run.kind == MdInline::DisplayMath);
        }
    }
    for (const MdBlock& child : block.children)
        requestFormulas(child);
}

void MarkdownControl::buildSlice() {
    // A timer firing after apply replaced or cleared the builder, or after the last block, does
    // nothing.
    if (!builder_ || !builder_->more()) return;
    builder_->buildSlice(kSliceNs);
    // The left-out count is logged once, by the slice that finishes the document.
    if (!builder_->more() && builder_->blocksLeftOut() > 0) {
        debugLog("Markdown: " + std::to_string(builder_->blocksLeftOut()) +
                 " blocks left out of a document too long.");
    }
    if (builder_->more()) slices_->start();
    // Laying the whole document out again after every slice would cost more
    // than the slices: a few times a second, and at the end. Blocks not laid
    // out yet stay hidden.
    if (!builder_->more() || !sinceLayout_.isValid() || sinceLayout_.elapsed() > kLayoutEveryMs) {
        sinceLayout_.start();
        markNeedsLayout();
    }
}

void MarkdownControl::formulasArrived() {
    bool changed = false;
    if (!builder_) return;
    // The call is written first so refresh() runs on every math node even once changed is true;
    // any change leads to one layout.
    for (MdTextNode* text : builder_->mathNodes())
        changed = text->refresh() || changed;
    if (changed) markNeedsLayout();
}

void MarkdownControl::linkTapped(const QString& link) {
    bool ok = false;
    // Link strings are "md:" and an index into doc_->links, e.g. "md:3" gives 3; any other string,
    // or an index out of range, is ignored.
    const int index = link.startsWith(QLatin1String("md:")) ? link.mid(3).toInt(&ok) : -1;
    if (!ok || index < 0 || size_t(index) >= doc_->links.size()) return;
    const QString href = doc_->links[size_t(index)].href;
    const MarkdownProps& p = props();
    // Following happens before the event and only for a non-empty href; the event is raised either
    // way, with a null value for an empty href.
    if (p.autoFollowLinks && !href.isEmpty()) {
        const QString pageUrl =
            context().session ? context().session->options().pageUri : QString();
        const QString assetsDir =
            context().session ? context().session->options().assetsDir : QString();
        openLink(Url{resolveMarkdownAddress(href, pageUrl, assetsDir).toStdString(),
                     p.autoFollowLinksTarget});
    }
    if (control()->hasEventHandler("tap_link")) {
        control()->triggerEvent("tap_link", href.isEmpty() ? Value() : Value(href.toStdString()));
    }
}

void MarkdownControl::watchText(MdTextNode& text) {
    // Selection handling is attached only if selectable is set when the text is built; apply
    // builds the texts again when it changes.
    if (!props().selectable) return;
    QQuickItem* item = text.item();
    if (const auto* theme = context().theme.get()) {
        QColor selection = toQColor(theme->scheme(ColorRole::Primary));
        // The selection shows the theme's primary colour at 40% opacity; without a theme the item
        // keeps its own colour.
        selection.setAlphaF(0.4f);
        item->setProperty("selectionColor", selection);
    }
    auto* events = new SelectionEvents(item);
    const std::weak_ptr<Control> weak = control();
    events->onTap = [weak] {
        if (auto c = weak.lock(); c && c->hasEventHandler("tap_text")) c->triggerEvent("tap_text");
    };
    events->onSelectionChange = [weak, item](const TextSelection& selection,
                                             const std::string& cause) {
        auto c = weak.lock();
        if (!c || !c->hasEventHandler("selection_change")) return;
        const std::string selected = item->property("selectedText").toString().toStdString();
        // Offsets are put in order: a selection dragged back from 12 to 4 reports start 4, end 12,
        // collapsed false, normalized false.
        const int64_t start = std::min(selection.baseOffset, selection.extentOffset);
        const int64_t end = std::max(selection.baseOffset, selection.extentOffset);
        Map map = textSelectionToMap(selection);
        map.set("start", Value(start));
        map.set("end", Value(end));
        map.set("selection", Value(selected));
        map.set("collapsed", Value(start == end));
        // valid needs both ends at zero or above.
        map.set("valid", Value(start >= 0 && end >= 0));
        map.set("normalized", Value(selection.baseOffset <= selection.extentOffset));
        c->triggerEvent("selection_change", Value(Map{{"text", Value(selected)},
                                                      {"cause", Value(cause)},
                                                      {"selection", Value(std::move(map))}}));
    };
}

Size MarkdownControl::layout(const BoxConstraints& constraints) {
    const bool bounded = std::isfinite(constraints.maxWidth);
    // Without a width bound, code blocks and tables are laid out in 10000 so their widths stay
    // finite.
    const double width = bounded ? constraints.maxWidth : kUnboundedWidth;
    const double built = builder_ ? builder_->root().layout(width) : 0;
    // The estimate for blocks not built yet keeps the height, and so a scroll range, close to
    // final while slices are still coming.
    const double height = built + (builder_ ? builder_->pendingHeight(built) : 0);
    // The used width counts only once every block is built; until then the full width is kept, so
    // the control does not widen as slices arrive.
    const double used = builder_ && !builder_->more() ? builder_->root().usedWidth() : width;
    // Shrinking to the used width needs fitContent or an unbounded width: with a bound of 500 and
    // text needing 320, fitContent gives 320, otherwise 500.
    const double shown = props().fitContent || !bounded ? std::min(width, used) : width;
    const Size size = constrain(constraints, Size{shown, height});
    surface_->setSize(QSizeF(size.width, size.height));
    return size;
}

std::optional<double> MarkdownControl::baseline() const {
    // Without a builder there is no baseline.
    return builder_ ? builder_->root().baseline() : std::nullopt;
}

}  // namespace zuna
