#pragma once

#include <QQuickItem>
#include <functional>

namespace zuna {

// The item under rendered Markdown: a click that no text item takes (text
// outside links) is a tap on the text, and the text items' links arrive
// here by their address.
class MarkdownSurface : public QQuickItem {
    Q_OBJECT
public:
    explicit MarkdownSurface(QQuickItem* parent = nullptr);

    std::function<void()> onTap;
    std::function<void(const QString& link)> onLink;

public slots:
    void activated(const QString& link);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zuna
