#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "models/value.h"

class QQmlEngine;

namespace zuna {

// What one node of the accessibility tree says of itself.
struct SemanticsFacts {
    QAccessible::Role role = QAccessible::Grouping;
    QString name, value, description;
    // The values an increase or a decrease would give, to tell a set value's direction.
    QString increasedValue, decreasedValue;
    QAccessible::State state;
    // The events the program handles; only their actions are offered.
    std::vector<std::string> events;
    // The subtree says nothing of itself (its nodes are left out), or it is
    // folded into this node (labels, states and actions).
    bool excludeChildren = false;
    bool merge = false;

    bool handles(std::string_view event) const;
    bool operator==(const SemanticsFacts&) const = default;
};

// The item of a Semantics or MergeSemantics element: a node of the desktop's
// accessibility tree (through Qt's accessibility, which Qt Quick's own items
// are part of), standing in the tree where it stands among the items.
class AccessibleNodeItem final : public QQuickItem {
    Q_OBJECT
public:
    explicit AccessibleNodeItem(QQmlEngine& engine);

    const SemanticsFacts& facts() const { return facts_; }
    // Tells the assistive technologies what changed.
    void setFacts(SemanticsFacts facts);
    // An assistive technology used the node: the event's name and data.
    std::function<void(const std::string& event, const Value& data)> onAction;

private:
    SemanticsFacts facts_;
};

// The accessibility interface of those items; installed once per process.
void installAccessibleNodes();

}  // namespace zuna
