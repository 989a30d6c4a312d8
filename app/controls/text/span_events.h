#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "utils/parsers/text_spans.h"

class QQuickItem;

namespace zuna {

// Turns the link signals of a rich text item into the span callbacks:
// a tap on a span's link, and entering and leaving it with the pointer.
class SpanEvents : public QObject {
    Q_OBJECT
public:
    explicit SpanEvents(QQuickItem* textItem);
    // The spans whose links the text shows, in link order.
    void setSpans(std::vector<TextSpan> spans, std::vector<const TextSpan*> reactive);

private slots:
    void activated(const QString& link);
    void hovered(const QString& link);

private:
    const TextSpan* spanOf(const QString& link) const;

    QQuickItem* item_;
    std::vector<TextSpan> spans_;  // owns what reactive_ points into
    std::vector<const TextSpan*> reactive_;
    QString hoveredLink_;
};

}  // namespace zuna
