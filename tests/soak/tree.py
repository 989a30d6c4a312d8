"""The peer's own copy of the control tree.

The soak sends valid patches alongside hostile ones, and a valid patch needs
ids and paths that exist in the client right now. This model tracks what the
client holds: controls with their child slots (one child, or a list) and
their plain property values; patcher.py writes the operations on it.
"""

import catalogue
from catalogue import LIST, ONE
from values import KINDS

PAGE_ID, WINDOW_ID = 1, 2


class Node:
    __slots__ = ("id", "type", "props", "parent", "slot")

    def __init__(self, id_, type_):
        self.id = id_
        self.type = type_
        self.props = {}
        self.parent = None      # the Node holding this one ...
        self.slot = None        # ... under this property

    def __repr__(self):
        return "%s(%d)" % (self.type.name, self.id)

    def children(self):
        for name in self.type.slots:
            value = self.props.get(name)
            if isinstance(value, Node):
                yield value
            elif isinstance(value, list):
                yield from (x for x in value if isinstance(x, Node))


def is_node_list(value):
    return isinstance(value, list) and all(isinstance(x, Node) for x in value)


class Tree:
    def __init__(self, rng, max_controls=400, bad_rate=0.03):
        self.rng = rng
        self.max_controls = max_controls
        self.bad_rate = bad_rate        # share of hostile values in freshly grown controls
        self.next_id = 3
        self.nodes = {}                 # id -> Node, for the controls the client holds
        self.ambiguous = set()          # ids that two live controls share: never targeted
        self.page = Node(PAGE_ID, catalogue.PAGE)
        self.nodes[PAGE_ID] = self.page
        self.view = None

    # -- the page -----------------------------------------------------------------

    def page_patch(self):
        """A fresh view of a few controls, as the registration reply's page patch."""
        if self.view is not None:
            self.forget(self.view)
        view = self.view = self._new(catalogue.BY_NAME["View"])
        view.props["route"] = "/"
        kids = [self.grow(depth=3) for _ in range(self.rng.randint(3, 8))]
        view.props["controls"] = []
        for kid in kids:
            self.attach(kid, view, "controls", len(view.props["controls"]))
        self.page.props["views"] = [view]
        view.parent, view.slot = self.page, "views"
        patch = {"views": [self.wire(view)]}
        # Screenshots mostly on: without them the capture methods answer at once.
        patch["enable_screenshots"] = self.page.props["enable_screenshots"] = self.rng.random() < 0.8
        for name in ("theme_mode", "bgcolor"):
            if self.rng.random() < 0.5:
                patch[name] = self.value(self.page.type.props[name])
                self.page.props[name] = self.keep(patch[name])
        return patch

    # -- building -------------------------------------------------------------------

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _new(self, type_):
        node = Node(self.new_id(), type_)
        self.nodes[node.id] = node
        return node

    def value(self, kind, bad=False):
        return KINDS[kind].pick_bad(self.rng) if bad else KINDS[kind].pick_good(self.rng)

    @staticmethod
    def keep(value):
        # Pool values are shared, and the model edits the top level of its
        # records in place (Patcher.edit_record): a shallow copy is enough.
        return dict(value) if isinstance(value, dict) else value

    def grow(self, depth=2, type_=None, budget=None):
        """A new subtree (entered into the model, not yet attached)."""
        rng = self.rng
        if budget is None:
            budget = [max(1, self.max_controls - len(self.nodes))]
        type_ = type_ or rng.choices(catalogue.CREATABLE,
                                     [t.weight for t in catalogue.CREATABLE])[0]
        node = self._new(type_)
        budget[0] -= 1
        for name, kind in type_.props.items():
            if rng.random() < (0.7 if name in type_.usual else 0.12):
                node.props[name] = self.keep(self.value(kind, rng.random() < self.bad_rate))
        if type_.name == "Text":
            node.props["value"] = self.value("text")
        elif type_.name == "Icon":
            node.props["icon"] = self.value("icon")
        elif type_.name == "ZunaApp":
            node.props["url"] = self.value("app_url")
        for slot, shape in type_.slots.items():
            if depth <= 0 or budget[0] <= 0:
                continue
            if shape == ONE and rng.random() < 0.6:
                child = self.grow(depth - 1, budget=budget)
                self.attach(child, node, slot)
            elif shape == LIST and (slot != "spans" or rng.random() < 0.1):
                span = catalogue.BY_NAME["TextSpan"] if slot == "spans" else None
                node.props[slot] = []
                for _ in range(rng.randint(0, 4)):
                    if budget[0] <= 0:
                        break
                    child = self.grow(depth - 1, type_=span, budget=budget)
                    self.attach(child, node, slot, len(node.props[slot]))
        return node

    def wire(self, node):
        out = {"_c": node.type.name, "_i": node.id}
        for name, value in node.props.items():
            if isinstance(value, Node):
                out[name] = self.wire(value)
            elif is_node_list(value):
                out[name] = [self.wire(x) for x in value]
            else:
                # A copy: later operations of the same patch may edit the model's record.
                out[name] = self.keep(value)
        return out

    # -- structure ------------------------------------------------------------------

    def attach(self, node, parent, slot, index=None):
        node.parent, node.slot = parent, slot
        if index is None:
            old = parent.props.get(slot)
            if isinstance(old, Node):
                self.forget(old)
            parent.props[slot] = node
        else:
            parent.props[slot].insert(index, node)

    def detach(self, node):
        holder = node.parent.props[node.slot]
        if isinstance(holder, list):
            del holder[self.index_of(node)]
        else:
            del node.parent.props[node.slot]
        node.parent = node.slot = None

    def forget(self, node):
        """Drops a subtree that the client no longer holds."""
        for child in list(node.children()):
            self.forget(child)
        if self.nodes.get(node.id) is node:
            del self.nodes[node.id]

    def index_of(self, node):
        holder = node.parent.props[node.slot]
        return next(i for i, x in enumerate(holder) if x is node)

    def ancestors(self, node):
        """The node and the ones above it, up to the page."""
        out = []
        while node is not None:
            out.append(node)
            node = node.parent
        return out

    def path(self, anchor, node):
        keys = []
        while node is not anchor:
            parent = node.parent
            if isinstance(parent.props[node.slot], list):
                keys.append(self.index_of(node))
            keys.append(node.slot)
            node = parent
        keys.reverse()
        return keys

    def subtree(self, node):
        out = [node]
        for child in node.children():
            out.extend(self.subtree(child))
        return out

    def size(self):
        return len(self.nodes)

    def targets(self):
        """Live controls that a message may name by id."""
        return [n for i, n in self.nodes.items() if i not in self.ambiguous]

    def mark_ambiguous(self, id_):
        self.ambiguous.add(id_)
