/*
 * Maps the link names of a rich text item back to its reactive spans and runs their tap, enter and
 * exit callbacks.
 */
#include "span_events.h"

#include <QCursor>
#include <QQuickItem>

namespace zuna {

SpanEvents::SpanEvents(QQuickItem* textItem) : item_(textItem) {
    connect(textItem, SIGNAL(linkActivated(QString)), this, SLOT(activated(QString)));
    connect(textItem, SIGNAL(linkHovered(QString)), this, SLOT(hovered(QString)));
}

void SpanEvents::setSpans(std::vector<TextSpan> spans, std::vector<const TextSpan*> reactive) {
    spans_ = std::move(spans);
    reactive_ = std::move(reactive);
    // The remembered link would name a span of the old list, and no exit fires for it.
    hoveredLink_.clear();
}

const TextSpan* SpanEvents::spanOf(const QString& link) const {
    if (!link.startsWith(QLatin1String("span:"))) return nullptr;
    bool ok = false;
    // "span:3" gives 3, which is used only if it is below reactive_'s size; any other link yields
    // no span.
    const int index = link.mid(5).toInt(&ok);
    return ok && index >= 0 && size_t(index) < reactive_.size() ? reactive_[size_t(index)] : nullptr;
}

void SpanEvents::activated(const QString& link) {
    if (const TextSpan* span = spanOf(link); span && span->onTap) span->onTap();
}

void SpanEvents::hovered(const QString& link) {
    if (link == hoveredLink_) return;
    // The signal gives an empty link once the pointer leaves a link, so the remembered span's exit
    // runs before the new span's enter.
    if (const TextSpan* left = spanOf(hoveredLink_); left && left->onExit) left->onExit();
    hoveredLink_ = link;
    const TextSpan* entered = spanOf(link);
    if (entered && entered->onEnter) entered->onEnter();
    if (entered && entered->showsClickCursor()) item_->setCursor(Qt::PointingHandCursor);
    else item_->unsetCursor();
}

}  // namespace zuna
