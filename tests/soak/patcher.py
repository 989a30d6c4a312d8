"""Valid patches against the tree model, applied to the model as they are written.

Every operation changes the model exactly as the client applies it: one
operation after another, each path resolved at the moment its operation runs.
"""

import catalogue
from catalogue import LIST, ONE
from tree import Node, is_node_list
from values import BAD_KIND_WEIGHTS, pick

REPLACE, ADD, REMOVE, MOVE = 0, 1, 2, 3


class PathTree:
    """The first element of a patch: a trie of the paths the operations name."""

    def __init__(self):
        self._root = [0, {}]
        self._next = 1

    def ref(self, path):
        node = self._root
        for key in path:
            children = node[1]
            child = children.get(key)
            if child is None:
                child = children[key] = [self._next, {}]
                self._next += 1
            node = child
        return node[0]

    def wire(self, node=None):
        node = node or self._root
        if not node[1]:
            return [node[0]]
        return [node[0], {k: self.wire(v) for k, v in node[1].items()}]


class Patcher:
    """Writes one patch for `anchor`, applying every operation to the model too."""

    def __init__(self, tree, anchor):
        self.tree = tree
        self.anchor = anchor
        self.paths = PathTree()
        self.ops = []
        self.scope = tree.subtree(anchor)

    def patch(self):
        return [self.paths.wire()] + self.ops

    def ref(self, node, *more):
        return self.paths.ref(self.tree.path(self.anchor, node) + list(more))

    def _pick(self, items):
        return self.tree.rng.choice(items) if items else None

    def _lists(self, min_len=0):
        return [(n, s) for n in self.scope for s, shape in n.type.slots.items()
                if shape == LIST and s != "views" and is_node_list(n.props.get(s))
                and len(n.props[s]) >= min_len]

    def _ones(self):
        return [(n, s) for n in self.scope for s, shape in n.type.slots.items() if shape == ONE]

    def _refresh(self):
        self.scope = self.tree.subtree(self.anchor)

    def fresh(self, owner, slot):
        # A Text inside "spans" would not be a span: lists of spans grow spans.
        span = catalogue.BY_NAME["TextSpan"] if slot == "spans" else None
        return self.tree.grow(depth=self.tree.rng.randint(0, 2), type_=span)

    # -- operations: each returns False when the tree offers no place for it ---------

    def add_child(self, hostile=False):
        """A new control in a list; `hostile`: with one hostile property, read
        first when its element is built rather than when it is updated."""
        spot = self._pick(self._lists())
        if spot is None or self.tree.size() >= self.tree.max_controls:
            return False
        owner, slot = spot
        index = self.tree.rng.randint(0, len(owner.props[slot]))
        node = self.fresh(owner, slot)
        if hostile:
            name, kind = self._hostile_property(node)
            node.props[name] = self.tree.keep(self.tree.value(kind, bad=True))
        self.ops.append([ADD, self.ref(owner, slot), index, self.tree.wire(node)])
        self.tree.attach(node, owner, slot, index)
        self._refresh()
        return True

    def _pick_item(self):
        """A list slot with an item in it, and the index of one of its items."""
        owner, slot = self._pick(self._lists(min_len=1)) or (None, None)
        if owner is None:
            return None
        return owner, slot, self.tree.rng.randrange(len(owner.props[slot]))

    def remove_child(self):
        picked = self._pick_item()
        if picked is None:
            return False
        owner, slot, index = picked
        node = owner.props[slot][index]
        self.ops.append([REMOVE, self.ref(owner, slot), index])
        self.tree.detach(node)
        self.tree.forget(node)
        self._refresh()
        return True

    def replace_item(self):
        picked = self._pick_item()
        if picked is None:
            return False
        owner, slot, index = picked
        old = owner.props[slot][index]
        node = self.fresh(owner, slot)
        self.ops.append([REPLACE, self.ref(owner, slot), index, self.tree.wire(node)])
        self.tree.detach(old)
        self.tree.forget(old)
        self.tree.attach(node, owner, slot, index)
        self._refresh()
        return True

    def replace_list(self):
        owner, slot = self._pick(self._lists()) or (None, None)
        if owner is None:
            return False
        for old in list(owner.props[slot]):
            self.tree.detach(old)
            self.tree.forget(old)
        nodes = [self.fresh(owner, slot) for _ in range(self.tree.rng.randint(0, 3))]
        self.ops.append([REPLACE, self.ref(owner), slot, [self.tree.wire(n) for n in nodes]])
        for i, node in enumerate(nodes):
            self.tree.attach(node, owner, slot, i)
        self._refresh()
        return True

    def set_content(self):
        owner, slot = self._pick(self._ones()) or (None, None)
        if owner is None:
            return False
        node = self.fresh(owner, slot)
        self.ops.append([REPLACE, self.ref(owner), slot, self.tree.wire(node)])
        self.tree.attach(node, owner, slot)
        self._refresh()
        return True

    def remove_content(self):
        spots = [(n, s) for n, s in self._ones() if isinstance(n.props.get(s), Node)]
        owner, slot = self._pick(spots) or (None, None)
        if owner is None:
            return False
        self.ops.append([REMOVE, self.ref(owner), slot])
        old = owner.props[slot]
        self.tree.detach(old)
        self.tree.forget(old)
        self._refresh()
        return True

    def _hostile_property(self, node):
        """(name, kind) of a property to spoil: the kind first, so every parser
        gets its share however many properties happen to use it."""
        rng = self.tree.rng
        props = node.type.props
        kinds = sorted(set(props.values()))
        kind = rng.choices(kinds, [BAD_KIND_WEIGHTS.get(k, 1) for k in kinds])[0]
        return rng.choice([n for n, k in props.items() if k == kind]), kind

    def set_property(self, bad=False):
        node = self._pick(self.scope)
        if bad:
            name, kind = self._hostile_property(node)
        else:
            name, kind = self.tree.rng.choice(list(node.type.props.items()))
        value = self.tree.value(kind, bad)
        self.ops.append([self.tree.rng.choice([REPLACE, ADD]), self.ref(node), name, value])
        node.props[name] = self.tree.keep(value)
        return True

    def remove_property(self):
        spots = [(n, k) for n in self.scope for k in n.props if k in n.type.props]
        node, name = self._pick(spots) or (None, None)
        if node is None:
            return False
        self.ops.append([REMOVE, self.ref(node), name])
        del node.props[name]
        return True

    def edit_record(self):
        """An operation inside a record value, such as one key of a "style"."""
        spots = [(n, k) for n in self.scope for k, v in n.props.items()
                 if k in n.type.props and isinstance(v, dict) and not isinstance(v, Node)]
        node, name = self._pick(spots) or (None, None)
        if node is None:
            return False
        record = node.props[name]
        rng = self.tree.rng
        if record and rng.random() < 0.3:
            key = rng.choice(list(record))
            self.ops.append([REMOVE, self.ref(node, name), key])
            del record[key]
        else:
            key = rng.choice(list(record) + ["size", "color", "x", "width", "top_left"])
            value = pick(rng, [1, 12.5, "red", -3, {"x": 1}, True])
            self.ops.append([rng.choice([REPLACE, ADD]), self.ref(node, name), key, value])
            record[key] = value
        return True

    def move_within(self):
        owner, slot = self._pick(self._lists(min_len=2)) or (None, None)
        if owner is None:
            return False
        items = owner.props[slot]
        rng = self.tree.rng
        src = rng.randrange(len(items))
        dst = rng.randrange(len(items))
        ref = self.ref(owner, slot)
        self.ops.append([MOVE, ref, src, ref, dst])
        items.insert(dst, items.pop(src))
        return True

    def move_between(self):
        lists = self._lists()
        sources = [(n, s) for n, s in lists if n.props[s]]
        if not sources or len(lists) < 2:
            return False
        rng = self.tree.rng
        owner, slot = rng.choice(sources)
        index = rng.randrange(len(owner.props[slot]))
        node = owner.props[slot][index]
        inside = {id(x) for x in self.tree.subtree(node)}
        # Spans stay among spans, other controls among other controls.
        spans = slot == "spans"
        dests = [(n, s) for n, s in lists if id(n) not in inside and (n, s) != (owner, slot)
                 and (s == "spans") == spans]
        if not dests:
            return False
        to_owner, to_slot = rng.choice(dests)
        to_index = rng.randint(0, len(to_owner.props[to_slot]))
        # Both paths are resolved before the element leaves its list.
        self.ops.append([MOVE, self.ref(owner, slot), index, self.ref(to_owner, to_slot), to_index])
        self.tree.detach(node)
        self.tree.attach(node, to_owner, to_slot, to_index)
        self._refresh()
        return True

    def move_content(self):
        """A move between two property maps: one control's child becomes another's."""
        full = [(n, s) for n, s in self._ones() if isinstance(n.props.get(s), Node)]
        if not full:
            return False
        rng = self.tree.rng
        owner, slot = rng.choice(full)
        node = owner.props[slot]
        inside = {id(x) for x in self.tree.subtree(node)}
        dests = [(n, s) for n, s in self._ones() if id(n) not in inside and (n, s) != (owner, slot)]
        if not dests:
            return False
        to_owner, to_slot = rng.choice(dests)
        self.ops.append([MOVE, self.ref(owner), slot, self.ref(to_owner), to_slot])
        self.tree.detach(node)
        self.tree.attach(node, to_owner, to_slot)
        self._refresh()
        return True

    STRUCTURAL = ["add_child", "remove_child", "replace_item", "replace_list", "set_content",
                  "remove_content", "move_within", "move_between", "move_content"]
    WEIGHTS = {"add_child": 8, "remove_child": 5, "replace_item": 2, "replace_list": 1,
               "set_content": 2, "remove_content": 1, "move_within": 3, "move_between": 3,
               "move_content": 1, "set_property": 10, "remove_property": 2, "edit_record": 2}

    def random_op(self):
        """One valid operation of a random sort; False when none fitted."""
        rng = self.tree.rng
        names = list(self.WEIGHTS)
        weights = [self.WEIGHTS[n] for n in names]
        if self.tree.size() >= self.tree.max_controls:
            weights[names.index("add_child")] = 0
            weights[names.index("remove_child")] *= 4
        for _ in range(4):
            name = rng.choices(names, weights)[0]
            if getattr(self, name)():
                return name
        return None
