// Path-addressed patch operations on a control's subtree.
#include <unordered_map>

#include "control.h"
#include "utils/error.h"

namespace zuna {
namespace {

// The numbers are the wire codes carried in the first element of each patch operation.
enum class OperationType { unknown = -1, replace = 0, add = 1, remove = 2, move = 3 };

// A code that is not an integer from 0 to 3 (a double, text, nil) is unknown, which apply reports
// as an error.
OperationType operationType(const Value& code) {
    if (!code.isInt()) return OperationType::unknown;
    switch (code.asInt()) {
        case 0:
            return OperationType::replace;
        case 1:
            return OperationType::add;
        case 2:
            return OperationType::remove;
        case 3:
            return OperationType::move;
        default:
            return OperationType::unknown;
    }
}

// Every node of the path tree: its key under its parent node. Paths are
// rebuilt by walking up, so a deep tree costs memory linear in its size.
class PathTree {
public:
    // Each node is [tree index] or [tree index, {key: child node, ...}]. The root's path is empty,
    // so the root's index addresses the patched control itself.
    explicit PathTree(const Value& root) { add(root, -1, nullptr); }

    // Collects keys from the node up to the root, then reverses them. For the tree [0,
    // {"controls": [1, {2: [5]}]}], index 5 gives ["controls", 2] and index 0 gives [].
    std::vector<const Value*> path(const Value& treeIndex) const {
        if (!treeIndex.isInt()) throw ZunaError("Invalid tree index: " + treeIndex.toString());
        auto it = byIndex_.find(treeIndex.asInt());
        if (it == byIndex_.end()) throw ZunaError("Unknown tree index: " + treeIndex.toString());
        std::vector<const Value*> keys;
        for (int64_t n = it->second; nodes_[n].parent >= 0; n = nodes_[n].parent) {
            keys.push_back(nodes_[n].key);
        }
        return {keys.rbegin(), keys.rend()};
    }

private:
    // key points into the patch's own map, so a PathTree is valid only while the patch is.
    struct Node {
        int64_t parent;
        const Value* key;
    };

    // Nodes are numbered in depth-first order. A tree index that appears twice keeps the node
    // added last.
    void add(const Value& node, int64_t parent, const Value* key) {
        if (!node.isList() || node.list().empty() || !node.list()[0].isInt()) {
            throw ZunaError("Invalid patch path tree node: " + node.toString());
        }
        const List& list = node.list();
        const int64_t self = static_cast<int64_t>(nodes_.size());
        nodes_.push_back({parent, key});
        byIndex_[list[0].asInt()] = self;
        if (list.size() < 2) return;
        if (!list[1].isMap()) throw ZunaError("Invalid patch path tree node: " + node.toString());
        for (const auto& [childKey, child] : list[1].map()) add(child, self, &childKey);
    }

    std::vector<Node> nodes_;
    std::unordered_map<int64_t, int64_t> byIndex_;
};

// Where an operation lands: the container it edits and the control that owns it, which is the
// deepest control on the path and the one notified afterwards.
struct Target {
    Value container;  // the map or list an operation acts on; nil when the path ran into nothing
    ControlPtr owner;
    // Every list, map and control passed on the way, to refuse a move of a
    // value into itself.
    std::vector<const void*> visited;

    bool isList() const { return container.isList(); }
    bool isMap() const { return container.isMap(); }
};

// The address of a list's, map's or control's storage, used to recognise the same container
// reached twice. Scalars have none.
const void* identity(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::List:
            return &v.list();
        case Value::Kind::Map:
            return &v.map();
        case Value::Kind::Control:
            return &v.control();
        default:
            return nullptr;
    }
}

// A list index from a key, or -1 when the key is no integer.
int64_t listIndex(const Value& key) { return key.isInt() ? key.asInt() : -1; }

class PatchRunner {
public:
    // Holds references only, so the control and the patch must outlive run().
    PatchRunner(Control& control, const List& patch) : control_(control), patch_(patch) {}

    // tree_ points at a local PathTree and is valid only inside run(). Operations run in order,
    // and the first failure stops the rest.
    void run() {
        if (patch_.size() < 2) {
            throw ZunaError(
                "Patch must be a list with at least 2 elements: tree_index, operation");
        }
        PathTree tree(patch_[0]);
        tree_ = &tree;
        for (size_t i = 1; i < patch_.size(); ++i) apply(patch_[i]);
    }

private:
    // Walks the path from the control: a control is entered through its properties, a map by key
    // and a list by integer index. A missing key, an out-of-range index or a scalar on the way
    // makes every later step nil, so the target has no container and the operation fails.
    Target target(const Value& treeIndex) const {
        Target t;
        t.owner = control_.shared_from_this();
        Value item(t.owner);
        for (const Value* key : tree_->path(treeIndex)) {
            if (const void* id = identity(item)) t.visited.push_back(id);
            Value next;
            if (item.isControl()) {
                next = item.control().properties().get(*key);
            } else if (item.isMap()) {
                next = item.map().get(*key);
            } else if (item.isList()) {
                const int64_t i = listIndex(*key);
                if (i >= 0 && i < static_cast<int64_t>(item.list().size())) next = item.list()[i];
            }
            item = std::move(next);
            // owner follows the deepest control reached, the final item included, so each edit is
            // reported to the control that holds it.
            if (item.isControl()) t.owner = item.controlPtr();
        }
        if (const void* id = identity(item)) t.visited.push_back(id);
        if (item.isControl()) {
            // The container is the control's own properties map, wrapped by an aliasing shared_ptr
            // that keeps the control alive while the operation edits it.
            t.container = Value(std::shared_ptr<Map>(item.controlPtr(), &item.control().properties()));
        } else if (item.isList() || item.isMap()) {
            t.container = std::move(item);
        }
        return t;
    }

    // A missing argument reads as nil, so a short operation fails on its nil tree index or key
    // instead of reading past the end.
    static const Value& element(const List& op, size_t i) {
        static const Value nil;
        return i < op.size() ? op[i] : nil;
    }

    [[noreturn]] static void fail(const char* prefix, const Value& op) {
        throw ZunaError(prefix + op.toString());
    }

    // An insertion position: 0..size.
    static void checkIndex(int64_t i, size_t size, const Value& key) {
        if (i < 0 || static_cast<size_t>(i) > size) {
            throw ZunaError("Index out of range: " + key.toString());
        }
    }

    // An existing element: 0..size-1.
    static void checkElement(int64_t i, size_t size, const Value& key) {
        if (i < 0 || static_cast<size_t>(i) >= size) {
            throw ZunaError("Index out of range: " + key.toString());
        }
    }

    // Each operation is a list [code, ...]. A non-list or an empty list is rejected before any
    // code is read.
    void apply(const Value& opValue) {
        if (!opValue.isList() || opValue.list().empty()) {
            throw ZunaError("Unknown patch operation: " + opValue.toString());
        }
        const List& op = opValue.list();
        switch (operationType(op[0])) {
            case OperationType::replace:
                return replace(op, opValue);
            case OperationType::add:
                return add(op, opValue);
            case OperationType::remove:
                return remove(op, opValue);
            case OperationType::move:
                return move(op, opValue);
            case OperationType::unknown:
                throw ZunaError("Unknown patch operation: " + op[0].toString());
        }
    }

    // Op: [0, tree index, key, value]. On a map this sets the key, adding it when absent; on a
    // list the index must name an existing element. The value is transformed, so control maps
    // inside it become controls owned by the target's owner.
    void replace(const List& op, const Value& opValue) {
        Target t = target(element(op, 1));
        const Value& key = element(op, 2);
        if (t.isMap()) {
            t.container.map().set(key, Control::transform(element(op, 3), t.owner));
        } else if (t.isList()) {
            List& list = t.container.list();
            const int64_t i = listIndex(key);
            checkElement(i, list.size(), key);
            list[i] = Control::transform(element(op, 3), t.owner);
        } else {
            fail("Replace operation can be applied to lists or maps: ", opValue);
        }
        t.owner->notify();
        // Only a text key can name a property, so integer list indexes never reach the
        // parent-notification check.
        if (key.isText()) t.owner->notifyParentIfPropertyChanged(key.text());
    }

    // Op: [1, tree index, key, value]. On a map it acts like replace. On a list the value goes
    // before the index, which may equal the size: index 3 on a list of 3 appends.
    void add(const List& op, const Value& opValue) {
        Target t = target(element(op, 1));
        const Value& key = element(op, 2);
        if (t.isMap()) {
            t.container.map().set(key, Control::transform(element(op, 3), t.owner));
        } else if (t.isList()) {
            List& list = t.container.list();
            const int64_t i = listIndex(key);
            checkIndex(i, list.size(), key);
            list.insert(list.begin() + i, Control::transform(element(op, 3), t.owner));
        } else {
            fail("Add operation can be applied to lists or maps: ", opValue);
        }
        t.owner->notify();
    }

    // Op: [2, tree index, key]. Erasing an absent map key changes nothing, but the owner is still
    // notified.
    void remove(const List& op, const Value& opValue) {
        Target t = target(element(op, 1));
        const Value& key = element(op, 2);
        if (t.isList()) {
            List& list = t.container.list();
            const int64_t i = listIndex(key);
            checkElement(i, list.size(), key);
            list.erase(list.begin() + i);
        } else if (t.isMap()) {
            t.container.map().erase(key);
        } else {
            fail("Remove operation can be applied to lists or maps: ", opValue);
        }
        t.owner->notify();
    }

    // Op: [3, from tree index, from key, to tree index, to key]. Both ends must be lists, or both
    // maps. The cycle check runs before anything is removed, so a refused move leaves the tree
    // untouched.
    void move(const List& op, const Value& opValue) {
        Target from = target(element(op, 1));
        const Value& fromKey = element(op, 2);
        Target to = target(element(op, 3));
        const Value& toKey = element(op, 4);

        Value moved;
        if (from.isList() && to.isList()) {
            List& source = from.container.list();
            const int64_t i = listIndex(fromKey);
            checkElement(i, source.size(), fromKey);
            refuseCycle(source[i], to, opValue);
            List& destination = to.container.list();
            // Within one list the element leaves before it is inserted, so the insertion range
            // shrinks by one: in a list of 3, the element can go to positions 0 to 2.
            const size_t destinationSize = destination.size() - (&source == &destination ? 1 : 0);
            const int64_t j = listIndex(toKey);
            checkIndex(j, destinationSize, toKey);
            moved = std::move(source[i]);
            source.erase(source.begin() + i);
            destination.insert(destination.begin() + j, moved);
        } else if (from.isMap() && to.isMap()) {
            if (const Value* v = from.container.map().find(fromKey)) refuseCycle(*v, to, opValue);
            from.container.map().erase(fromKey, &moved);
            to.container.map().set(toKey, moved);
        } else {
            fail("Move operation can only be applied to lists or maps: ", opValue);
        }
        reparent(moved, to.owner);
        // Owners are compared by id, so when both ends share one owner it is notified only once.
        if (from.owner->id() != to.owner->id()) from.owner->notify();
        to.owner->notify();
    }

    // Moving a value into itself would make the tree a cycle that is never freed.
    static void refuseCycle(const Value& moved, const Target& to, const Value& opValue) {
        const void* id = identity(moved);
        if (!id) return;
        // to.visited holds every container on the destination path, so a match means the
        // destination lies inside the moved value, as when a list would be moved into a map held
        // within that same list.
        for (const void* v : to.visited) {
            if (v == id) fail("Move operation cannot move a value into itself: ", opValue);
        }
    }

    // A moved control, and the controls directly inside a moved plain list or
    // map, now belong to the destination owner.
    static void reparent(const Value& value, const ControlPtr& owner) {
        // Recursion stops at controls, so a moved control's own children keep it as their parent.
        // The identity check keeps a control from becoming its own parent.
        if (value.isControl()) {
            if (&value.control() != owner.get()) value.control().setParent(owner);
        } else if (value.isList()) {
            for (const auto& v : value.list()) reparent(v, owner);
        } else if (value.isMap()) {
            for (const auto& [k, v] : value.map()) reparent(v, owner);
        }
    }

    Control& control_;
    const List& patch_;
    const PathTree* tree_ = nullptr;
};

}  // namespace

// A new runner is built for each call, so no state outlives the patch.
void Control::applyPatch(const List& patch) { PatchRunner(*this, patch).run(); }

}  // namespace zuna
