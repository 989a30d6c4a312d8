"""Turns recorded changes into the client's patch format.

A patch is [path tree, operation, ...]. The path tree names the containers
the operations act on: a node is [index] or [index, {key: node}], keys being
property names (below a control) or list positions (below a list); the root
node, index 0, is the patched control. Operations:

    [0, node, key, value]             replace (set) container[key]
    [1, node, index, value]           add: insert into a list
    [2, node, key]                    remove
    [3, node, from, node, to]         move: remove at `from`, insert at `to`

The client applies operations one after another and resolves a node's path
when it applies each operation, so every index we write is the one valid at
that moment: removals go from the highest index down, and changes inside
surviving children come after their list's structural operations, addressed
by the children's final positions.

A property set to None is removed from the client's control (rather than set
to nil), so the client's copy never holds keys the Python side does not.
"""

from bisect import bisect_left

from .control import Control, ControlList
from .snapshots import same, snapshot

REPLACE = 0
ADD = 1
REMOVE = 2
MOVE = 3


class _Node:
    __slots__ = ("index", "children", "parent", "used")

    def __init__(self, parent):
        self.index = None
        self.children = None
        self.parent = parent
        self.used = False

    def child(self, key):
        children = self.children
        if children is None:
            children = self.children = {}
        node = children.get(key)
        if node is None:
            node = children[key] = _Node(self)
        return node


class PatchBuilder:
    """Builds one patch, and records on the controls that it has been sent.

    Nodes are created freely while walking; only those that an operation
    refers to, and their ancestors, make it into the tree.
    """

    def __init__(self, session):
        self._session = session
        self._root = _Node(None)
        self._root.index = 0
        self._root.used = True
        self._next_index = 1
        self._ops = []
        self._sent_now = set()      # ids of controls sent in full by this patch
        self._dropped = []          # (holder, control) pairs no longer held

    # -- results ----------------------------------------------------------------

    def control_patch(self, control):
        """The patch for everything changed under `control`, or None."""
        self._diff(control, self._root)
        self._finish()
        if not self._ops:
            return None
        return [self._tree(self._root)] + self._ops

    def page_patch(self, page):
        """Property map for the registration reply: the page as it is now."""
        wire = self.full(page, None)
        self._finish()
        del wire["_c"], wire["_i"]
        return wire

    # -- full wire form --------------------------------------------------------

    def full(self, control, parent):
        """Wire map of a control and its subtree; from now on the client has them."""
        if not isinstance(control, Control):
            raise TypeError("expected a control, got %r" % (control,))
        session = self._session
        cid = control._id
        if cid is None:
            cid = control._id = session._new_id()
            session._index[cid] = control
        elif session._index.get(cid) is not control:
            raise RuntimeError("%r belongs to another session" % control)
        if cid in self._sent_now:
            raise ValueError("%r is placed twice in the tree" % control)
        self._sent_now.add(cid)
        control._parent = parent
        wire = {"_c": control._type, "_i": cid}
        sent = {}
        for name, value in control._props.items():
            if isinstance(value, Control):
                wire[name] = self.full(value, control)
                sent[name] = value
            elif isinstance(value, ControlList):
                wire[name] = [self.full(x, control) for x in value]
                sent[name] = tuple(value)
            else:
                wire[name] = value
                sent[name] = snapshot(value)
        control._sent = sent
        control._changed = None
        control._dirty_below = False
        return wire

    # -- changes -------------------------------------------------------------

    def _ref(self, node):
        if node.index is None:
            node.index = self._next_index
            self._next_index += 1
        ancestor = node
        while ancestor is not None and not ancestor.used:
            ancestor.used = True
            ancestor = ancestor.parent
        return node.index

    def _diff(self, control, node):
        changed = control._changed
        if changed:
            control._changed = None
            for name in changed:
                self._diff_property(control, name, node)
        if control._dirty_below:
            control._dirty_below = False
            for name, value in control._props.items():
                if isinstance(value, Control):
                    if value._changed or value._dirty_below:
                        self._diff(value, node.child(name))
                elif isinstance(value, ControlList):
                    list_node = None
                    for i, child in enumerate(value):
                        if child._changed or child._dirty_below:
                            if list_node is None:
                                list_node = node.child(name)
                            self._diff(child, list_node.child(i))

    def _diff_property(self, control, name, node):
        sent = control._sent
        had = name in sent
        old = sent.get(name)
        new = control._props.get(name)
        if new is None:
            if had:
                self._ops.append([REMOVE, self._ref(node), name])
                del sent[name]
                self._drop(control, old)
            return
        if isinstance(new, Control):
            if old is new:
                return
            self._ops.append([REPLACE, self._ref(node), name, self.full(new, control)])
            sent[name] = new
            self._drop(control, old)
        elif isinstance(new, ControlList):
            if type(old) is tuple:
                self._diff_list(control, name, old, new, node)
            else:
                self._ops.append([REPLACE, self._ref(node), name,
                                  [self.full(x, control) for x in new]])
                self._drop(control, old)
            sent[name] = tuple(new)
        else:
            snap = snapshot(new)
            if had and same(old, snap):
                return
            self._ops.append([REPLACE, self._ref(node), name, new])
            sent[name] = snap
            self._drop(control, old)

    def _diff_list(self, owner, name, old, new, node):
        new_ids = {id(x) for x in new}
        if len(new_ids) != len(new):
            raise ValueError("a control appears twice in %r.%s" % (owner, name))
        work = [x for x in old if id(x) in new_ids]
        if not work:
            # Nothing survives: one replace says it all.
            if old or new:
                self._ops.append([REPLACE, self._ref(node), name,
                                  [self.full(x, owner) for x in new]])
                for x in old:
                    self._drop(owner, x)
            return
        list_node = node.child(name)
        ops = self._ops
        if len(work) < len(old):
            ref = self._ref(list_node)
            for i in range(len(old) - 1, -1, -1):
                if id(old[i]) not in new_ids:
                    ops.append([REMOVE, ref, i])
                    self._drop(owner, old[i])
        if len(work) == len(new) and all(a is b for a, b in zip(work, new)):
            return
        # Survivors on a longest increasing run of their old positions stay
        # where they are; every other survivor moves, and new controls are
        # added. Each one is placed right after its predecessor in the new
        # order, which is already in place, so the final order comes out right.
        position = {id(x): k for k, x in enumerate(work)}
        order = [position[id(x)] for x in new if id(x) in position]
        staying = _longest_increasing(order)
        for i, item in enumerate(new):
            k = position.get(id(item))
            if k is not None and k in staying:
                continue
            if k is not None:
                src = work.index(item)
                del work[src]
            dest = 0 if i == 0 else work.index(new[i - 1], i - 1) + 1
            work.insert(dest, item)
            if k is None:
                ops.append([ADD, self._ref(list_node), dest, self.full(item, owner)])
            elif src != dest:
                ref = self._ref(list_node)
                ops.append([MOVE, ref, src, ref, dest])

    def _drop(self, holder, value):
        if isinstance(value, Control):
            self._dropped.append((holder, value))
        elif type(value) is tuple:
            self._dropped.extend((holder, x) for x in value)

    def _finish(self):
        # Done at the end because a control dropped from one property may have
        # been sent again under another in the same patch.
        for holder, control in self._dropped:
            if control._parent is holder and control._id not in self._sent_now:
                control._parent = None
        self._dropped = []

    def _tree(self, node):
        if node.index is None:
            node.index = self._next_index
            self._next_index += 1
        if node.children:
            children = {key: self._tree(child)
                        for key, child in node.children.items() if child.used}
            if children:
                return [node.index, children]
        return [node.index]


def _longest_increasing(seq):
    """Values of one longest strictly increasing subsequence of `seq`."""
    if all(a < b for a, b in zip(seq, seq[1:])):
        return set(seq)
    tail_values = []
    tail_at = []
    previous = [-1] * len(seq)
    for i, v in enumerate(seq):
        k = bisect_left(tail_values, v)
        if k:
            previous[i] = tail_at[k - 1]
        if k == len(tail_values):
            tail_values.append(v)
            tail_at.append(i)
        else:
            tail_values[k] = v
            tail_at[k] = i
    result = set()
    i = tail_at[-1] if tail_at else -1
    while i >= 0:
        result.add(seq[i])
        i = previous[i]
    return result


def wire_form(control):
    """The wire map of a control as it is now, without sending or recording anything."""
    wire = {"_c": control._type, "_i": control._id}
    for name, value in control._props.items():
        if isinstance(value, Control):
            wire[name] = wire_form(value)
        elif isinstance(value, ControlList):
            wire[name] = [wire_form(x) for x in value]
        else:
            wire[name] = value
    return wire
