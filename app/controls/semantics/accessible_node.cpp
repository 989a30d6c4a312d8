/*
 * Exposes AccessibleNodeItem to Qt's accessibility layer. installAccessibleNodes registers a
 * factory once, so Qt builds an AccessibleNode for each such item, and markAccessible gives the
 * item QML's Accessible attached object so Qt Quick lists it among accessible items.
 * AccessibleNode answers every query from the item's SemanticsFacts, walks the Qt Quick tree for
 * parent and children, and turns actions, value steps and text edits from assistive technology
 * into events passed to the item's onAction callback. With merge set, the node lists no children
 * and folds their roles, states, names and actions into its own. setFacts reports changes to Qt
 * while accessibility is active.
 */
#include "accessible_node.h"

#include <QAccessibleObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <memory>

namespace zuna {
namespace {

// The accessibility action that stands for each event an assistive
// technology can raise; Qt's own names where it has one.
struct ActionName {
    // The program's event name; qtName is null for events without a Qt action, and ownName is then
    // the name offered instead.
    const char* event;
    QString (*qtName)();
    const char* ownName;
};
// Qt's standard names come through functions because they are QStrings returned by static calls;
// doAction and actionNames walk this table in order.
const std::array<ActionName, 16> kActions{{
    {"click", []() -> QString { return QAccessibleActionInterface::pressAction(); }, nullptr},
    {"increase", []() -> QString { return QAccessibleActionInterface::increaseAction(); }, nullptr},
    {"decrease", []() -> QString { return QAccessibleActionInterface::decreaseAction(); }, nullptr},
    {"scroll_left", []() -> QString { return QAccessibleActionInterface::scrollLeftAction(); },
     nullptr},
    {"scroll_right", []() -> QString { return QAccessibleActionInterface::scrollRightAction(); },
     nullptr},
    {"scroll_up", []() -> QString { return QAccessibleActionInterface::scrollUpAction(); },
     nullptr},
    {"scroll_down", []() -> QString { return QAccessibleActionInterface::scrollDownAction(); },
     nullptr},
    {"did_gain_accessibility_focus",
     []() -> QString { return QAccessibleActionInterface::setFocusAction(); }, nullptr},
    {"dismiss", nullptr, "Dismiss"},
    {"copy", nullptr, "Copy"},
    {"cut", nullptr, "Cut"},
    {"paste", nullptr, "Paste"},
    {"long_press", nullptr, "LongPress"},
    {"move_cursor_forward_by_character", nullptr, "MoveCursorForwardByCharacter"},
    {"move_cursor_backward_by_character", nullptr, "MoveCursorBackwardByCharacter"},
    {"did_lose_accessibility_focus", nullptr, "LoseFocus"},
}};

// The name Qt shows for an entry: Qt's standard one when there is one, else the entry's own
// Latin-1 name.
QString actionName(const ActionName& action) {
    return action.qtName ? action.qtName() : QString::fromLatin1(action.ownName);
}

// Data of the cursor moves: whether the selection extends, which an action
// cannot say, so never.
Value actionData(std::string_view event) {
    // Any event starting with "move_cursor" gets false, e.g. "move_cursor_forward_by_character";
    // every other event gets an empty Value.
    return event.starts_with("move_cursor") ? Value(false) : Value();
}

// The accessible items under item, as Qt Quick lists them: an item that is
// not accessible itself stands for the accessible ones under it.
void accessibleChildren(QQuickItem* item, QList<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        // Hidden items and everything under them are left out.
        if (!child->isVisible()) continue;
        // An item with no accessible interface is skipped over, its accessible children taking its
        // place in the list.
        if (QAccessible::queryAccessibleInterface(child))
            out.append(child);
        else
            accessibleChildren(child, out);
    }
}

// Everything accessible below an interface, depth first.
void descendants(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // A null child is skipped, but the loop goes on to the next index.
        if (!child) continue;
        out.push_back(child);
        descendants(child, out);
    }
}

// The roles that count as a control when a merged node picks the role of one of its parts.
bool interactive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::Link:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::EditableText:
            return true;
        default:
            return false;
    }
}

class AccessibleNode final : public QAccessibleObject,
                             public QAccessibleActionInterface,
                             public QAccessibleValueInterface,
                             public QAccessibleEditableTextInterface {
public:
    // The item is held as the QObject; item() casts it back, which holds because the factory makes
    // nodes only for AccessibleNodeItem.
    explicit AccessibleNode(AccessibleNodeItem* item) : QAccessibleObject(item) {}

    AccessibleNodeItem* item() const { return static_cast<AccessibleNodeItem*>(object()); }
    const SemanticsFacts& facts() const { return item()->facts(); }

    // The value and text-editing interfaces are offered only while the facts handle their events,
    // so a change of facts changes what Qt sees on its next query; the action interface is always
    // offered.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface &&
            (facts().handles("increase") || facts().handles("decrease")))
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::EditableTextInterface && facts().handles("set_text"))
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return nullptr;
    }

    QWindow* window() const override { return item()->window(); }
    QAccessibleInterface* parent() const override {
        // The parent is the nearest accessible ancestor item, else the window's interface, else
        // null when the item has no window.
        for (QQuickItem* up = item()->parentItem(); up; up = up->parentItem()) {
            if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(up))
                return found;
        }
        return item()->window() ? QAccessible::queryAccessibleInterface(item()->window()) : nullptr;
    }
    QList<QQuickItem*> childItems() const {
        QList<QQuickItem*> items;
        // Excluded and merged nodes report no children; a merged node reaches its parts only
        // through merged().
        if (!facts().excludeChildren && !facts().merge) accessibleChildren(item(), items);
        return items;
    }
    // The list is rebuilt on each call, so a count and later indexes agree only while the item
    // tree stays the same between calls.
    int childCount() const override { return int(childItems().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QQuickItem*> items = childItems();
        return index >= 0 && index < items.size()
                   ? QAccessible::queryAccessibleInterface(items[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface that is not on a Qt Quick item, or not among the children, gives -1.
        return child ? int(childItems().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QRect rect() const override {
        const QQuickItem* node = item();
        // Outside a window the node has an empty rectangle.
        if (!node->window()) return {};
        const QRectF scene = node->mapRectToScene(QRectF(0, 0, node->width(), node->height()));
        // The item's box is mapped to scene coordinates, then its top-left corner to screen
        // coordinates; the size is kept from the scene rectangle.
        return QRect(node->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    QAccessible::Role role() const override {
        if (!facts().merge) return facts().role;
        // The first control role met depth-first wins, e.g. a merged node over a text and a check
        // box reports CheckBox; with none, the node's own role.
        for (QAccessibleInterface* d : merged())
            if (interactive(d->role())) return d->role();
        return facts().role;
    }
    QAccessible::State state() const override {
        QAccessible::State state = facts().state;
        // A hidden item is reported invisible whatever its facts say.
        if (!item()->isVisible()) state.invisible = true;
        if (!facts().merge) return state;
        // The merged node is checked, selected or expanded when a part is.
        for (QAccessibleInterface* d : merged()) {
            const QAccessible::State s = d->state();
            state.checkable |= s.checkable;
            state.checked |= s.checked;
            state.selected |= s.selected;
            state.expanded |= s.expanded;
            // Flags are only ever added, so the node's own set flags stay set.
            state.focusable |= s.focusable;
        }
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                // A merged node speaks its parts' names as well as its own.
                return facts().merge ? mergedName() : facts().name;
            case QAccessible::Value:
                return facts().value;
            case QAccessible::Description:
                return facts().description;
            default:
                return {};
        }
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        // Only the value can be set; it is passed on as set_text when the program handles that
        // event.
        if (kind == QAccessible::Value) sendText(text);
    }

    // Actions: the events the program handles, and those of the merged parts.
    QStringList actionNames() const override {
        // The node's own handled actions come first, in the table's order, then each part's names
        // not already listed.
        QStringList names;
        for (const ActionName& action : kActions)
            if (facts().handles(action.event)) names << actionName(action);
        for (QAccessibleInterface* d : merged()) {
            if (QAccessibleActionInterface* actions = d->actionInterface())
                for (const QString& name : actions->actionNames())
                    if (!names.contains(name)) names << name;
        }
        return names;
    }
    void doAction(const QString& name) override {
        for (const ActionName& action : kActions) {
            // A name the node does not handle falls through to the parts; the first part that
            // lists it performs it, and an unknown name does nothing.
            if (actionName(action) == name && facts().handles(action.event)) {
                send(action.event, actionData(action.event));
                return;
            }
        }
        for (QAccessibleInterface* d : merged()) {
            QAccessibleActionInterface* actions = d->actionInterface();
            if (actions && actions->actionNames().contains(name)) {
                actions->doAction(name);
                return;
            }
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override { return facts().value; }
    // An assistive technology sets a value: a step up or down, told apart by
    // the values the program gave for either, else by comparing numbers.
    void setCurrentValue(const QVariant& value) override {
        const QString text = value.toString();
        bool increase = false;
        // The empty check keeps an empty value from counting as a step when the program gave no
        // stepped value.
        if (text == facts().increasedValue && !text.isEmpty()) {
            increase = true;
        } else if (text == facts().decreasedValue && !text.isEmpty()) {
            increase = false;
        } else {
            bool ok1 = false, ok2 = false;
            const double wanted = text.toDouble(&ok1), now = facts().value.toDouble(&ok2);
            // E.g. with value "5", "6" sends increase and "4" sends decrease; "5", or text that is
            // not a number, sends nothing.
            if (!ok1 || !ok2 || wanted == now) return;
            increase = wanted > now;
        }
        const char* event = increase ? "increase" : "decrease";
        // A step is sent only when the program handles that event.
        if (facts().handles(event)) send(event, Value());
    }
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Out-of-range positions are clamped, e.g. value "abc" with start 5 and end 1 gives start 3
    // and end 3, and inserting "x" there sends "abcx".
    void replaceText(int start, int end, const QString& text) override {
        QString value = facts().value;
        start = std::clamp(start, 0, int(value.size()));
        end = std::clamp(end, start, int(value.size()));
        sendText(value.replace(start, end - start, text));
    }

private:
    void send(const std::string& event, const Value& data) const {
        // With no onAction set, events are dropped.
        if (item()->onAction) item()->onAction(event, data);
    }
    void sendText(const QString& text) const {
        if (facts().handles("set_text")) send("set_text", Value(text.toStdString()));
    }
    // The accessible parts of a merged node's subtree.
    std::vector<QAccessibleInterface*> merged() const {
        std::vector<QAccessibleInterface*> all;
        if (!facts().merge) return all;
        QList<QQuickItem*> items;
        accessibleChildren(item(), items);
        for (QQuickItem* child : items) {
            if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child)) {
                all.push_back(node);
                descendants(node, all);
            }
        }
        return all;
    }
    // The node's label, then its parts' labels, one a line.
    QString mergedName() const {
        QStringList names;
        if (!facts().name.isEmpty()) names << facts().name;
        for (QAccessibleInterface* d : merged()) {
            const QString name = d->text(QAccessible::Name);
            // Only a repeat of the name just before it is dropped, e.g. "Save", "Save", "Ctrl+S"
            // gives "Save" and "Ctrl+S" on two lines.
            if (!name.isEmpty() && (names.isEmpty() || names.back() != name)) names << name;
        }
        return names.join('\n');
    }
};

QAccessibleInterface* accessibleNodeFactory(const QString& className, QObject* object) {
    // Other classes get null, which leaves them to Qt's other factories.
    if (className == QLatin1String(AccessibleNodeItem::staticMetaObject.className()))
        return new AccessibleNode(static_cast<AccessibleNodeItem*>(object));
    return nullptr;
}

// Qt Quick lists an item among the accessible ones once it has the
// "Accessible" attached object of QML. Its type is private to Qt Quick, so
// it is found once on an item that QML gave one.
void markAccessible(QQuickItem* item, QQmlEngine& engine) {
    // The type is cached for the whole process once found; a failed probe caches nothing, so a
    // later call tries again.
    static const QMetaObject* attachedType = nullptr;
    if (!attachedType) {
        QQmlComponent probe(&engine);
        probe.setData("import QtQuick\nItem { Accessible.ignored: false }", QUrl());
        // The probe object is deleted when this block ends; only its attached object's meta-object
        // is kept.
        std::unique_ptr<QObject> made(probe.create());
        for (QObject* child : made ? made->children() : QObjectList())
            if (QByteArray(child->metaObject()->className()) == "QQuickAccessibleAttached")
                attachedType = child->metaObject();
        if (!attachedType) return;
    }
    // Passing true makes the attached object on the item if it has none yet.
    qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, attachedType), true);
}

}  // namespace

bool SemanticsFacts::handles(std::string_view event) const {
    // A linear search of the handled event names.
    return std::find(events.begin(), events.end(), event) != events.end();
}

void installAccessibleNodes() {
    static bool installed = false;
    if (installed) return;
    // The flag keeps the factory from being installed more than once, however many items are made.
    installed = true;
    QAccessible::installFactory(accessibleNodeFactory);
}

AccessibleNodeItem::AccessibleNodeItem(QQmlEngine& engine) {
    // The factory is installed before the item is marked, so Qt can build the item's interface as
    // soon as it looks for one.
    installAccessibleNodes();
    markAccessible(this, engine);
}

void AccessibleNodeItem::setFacts(SemanticsFacts facts) {
    // Equal facts change nothing and send no events.
    if (facts == facts_) return;
    // The old facts are kept only to compare with the new ones.
    const SemanticsFacts old = std::exchange(facts_, std::move(facts));
    // With no assistive technology active, the facts are stored and no events are sent.
    if (!QAccessible::isActive()) return;
    auto tell = [this](QAccessible::Event event) {
        QAccessibleEvent change(this, event);
        QAccessible::updateAccessibility(&change);
    };
    if (old.name != facts_.name) tell(QAccessible::NameChanged);
    if (old.description != facts_.description) tell(QAccessible::DescriptionChanged);
    if (old.value != facts_.value) {
        QAccessibleValueChangeEvent change(this, facts_.value);
        QAccessible::updateAccessibility(&change);
    }
    if (!(old.state == facts_.state)) {
        // The state change is reported with an empty State rather than with the flags that
        // changed.
        QAccessibleStateChangeEvent change(this, QAccessible::State());
        QAccessible::updateAccessibility(&change);
    }
}

}  // namespace zuna
