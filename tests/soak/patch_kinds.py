"""Message kinds that patch the tree: valid ones, hostile values, broken patches.

Each kind is a function (generator, out) that appends packets to `out` and
keeps the generator's tree model where the client's tree will be.
"""

import catalogue
import tree as tree_model
from patcher import ADD, MOVE, REMOVE, REPLACE, Patcher
from tree import is_node_list
from values import INT64_MAX, pick
from zuna.packets import Action


def valid_patch(gen, out):
    p = gen.patcher()
    count = 1 if gen.rng.random() < 0.6 else gen.rng.randint(2, 4)
    for _ in range(count):
        p.random_op()
    if not p.ops:
        p.set_property()
    out.patch(p.anchor.id, p.patch())


def set_property(gen, out):
    p = gen.patcher()
    p.set_property()
    out.patch(p.anchor.id, p.patch())


def wrong_property(gen, out):
    """A property of the wrong shape or an extreme value, sometimes after valid ops."""
    p = gen.patcher()
    if gen.rng.random() < 0.2:
        p.random_op()
    p.set_property(bad=True)
    out.patch(p.anchor.id, p.patch())


def wrong_new_control(gen, out):
    """A new control that arrives with a hostile property."""
    p = gen.patcher()
    if not p.add_child(hostile=True):
        return wrong_property(gen, out)
    out.patch(p.anchor.id, p.patch())


def bad_child(gen, out):
    """A child slot ("content", "controls", ...) holding something that is no control."""
    spots = [(n, s) for n in gen.tree.targets() for s in n.type.slots if s != "views"]
    if not spots:
        return set_property(gen, out)
    owner, slot = gen.rng.choice(spots)
    new_id = gen.tree.new_id()
    value = pick(gen.rng, [
        5, "abc", -1e308, [1, 2], [None], [{"no_c": 1}], {"_c": 5, "_i": "x"}, {"_c": "Text"},
        {"_c": "NoSuchControl", "_i": new_id}, {"_c": "Text", "_i": INT64_MAX, "value": "max id"},
        {"_c": "Text", "_i": -7, "value": "negative id"}, {"_c": "", "_i": new_id},
        [{"_c": "Text", "_i": new_id, "value": "x"}, 7, "x", None],
        {"_c": "Page", "_i": new_id}, {"_c": "View", "_i": new_id, "controls": 5},
        {"_c": "Window", "_i": new_id}, {"_c": "C", "_i": new_id, "_b": {"_c": "Text", "_i": new_id + 1}},
        {"_c": "C", "_i": new_id}, {"_c": "Text", "_i": new_id, "_c2": 1, "_i2": 2},
        [{"_c": "C", "_i": new_id, "_b": 5}],
    ])
    gen.tree.new_id()   # new_id + 1 is taken too, by the wrapped Text
    out.patch(owner.id, [[0], [REPLACE, 0, slot, value]])
    old = owner.props.get(slot)
    if isinstance(old, tree_model.Node):
        gen.tree.forget(old)
    elif is_node_list(old):
        for x in old:
            gen.tree.forget(x)
    owner.props[slot] = value


# -- invalid patches ------------------------------------------------------------------

def _some_list(gen, out):
    """A list of controls to work in; the view's, mended first, when there is none."""
    spots = [(n, s) for n in gen.tree.targets() for s, shape in n.type.slots.items()
             if shape == catalogue.LIST and s != "views" and is_node_list(n.props.get(s))]
    if spots:
        return gen.rng.choice(spots)
    heal(gen, out, gen.tree.view, "controls")
    return gen.tree.view, "controls"


def _invalid_ops(gen, out):
    """(control id, patch) pairs that must fail without changing anything."""
    rng = gen.rng
    node = rng.choice(gen.tree.targets())
    owner, slot = _some_list(gen, out)
    n = len(owner.props[slot])
    dead = gen.tree.new_id()
    path_to_list = [0, {slot: [1]}]
    cases = [
        # ids nobody holds
        (rng.choice([0, -1, 10 ** 9, INT64_MAX, dead]), [[0], [REPLACE, 0, "width", 10]]),
        # paths that lead nowhere
        (node.id, [[0, {"nope": [1]}], [REPLACE, 1, "x", 1]]),
        (owner.id, [[0, {slot: [1, {n + 5: [2]}]}], [REPLACE, 2, "width", 1]]),
        (owner.id, [[0, {slot: [1, {-1: [2]}]}], [REPLACE, 2, "width", 1]]),
        (node.id, [[0, {"width": [1, {"x": [2]}]}], [REPLACE, 2, "y", 1]]),
        (node.id, [[0, {"value": [1]}], [ADD, 1, 0, 1]]),
        # operation codes and shapes
        (node.id, [[0], [rng.choice([7, -1, 4, 255, INT64_MAX]), 0, "width", 1]]),
        (node.id, [[0], [None, 0, "width", 1]]),
        (node.id, [[0], ["add", 0, "width", 1]]),
        (node.id, [[0], [0.0, 0, "width", 1]]),
        (node.id, [[0], [True, 0, "width", 3]]),
        (node.id, [[0], []]), (node.id, [[0], [REPLACE]]), (node.id, [[0], [REPLACE, 0]]),
        (node.id, [[0], [REPLACE, 0, "width"]]), (node.id, [[0], [ADD, 0]]), (node.id, [[0], [REMOVE, 0]]),
        (node.id, [[0], [MOVE, 0, "width"]]), (node.id, [[0], [MOVE, 0, "width", 0]]),
        (node.id, [[0], {"op": 0}]), (node.id, [[0], 5]), (node.id, [[0], "replace"]),
        # indexes out of range or of the wrong type
        (owner.id, [path_to_list, [ADD, 1, rng.choice([-1, n + 1, 2 ** 40, INT64_MAX]), {"_c": "Text", "_i": dead}]]),
        (owner.id, [path_to_list, [ADD, 1, rng.choice([1.5, "0", None, [0]]), {"_c": "Text", "_i": dead}]]),
        (owner.id, [path_to_list, [REPLACE, 1, n, {"_c": "Text", "_i": dead}]]),
        (owner.id, [path_to_list, [REMOVE, 1, rng.choice([n, -1, 2 ** 63 - 1, "0"])]]),
        (owner.id, [path_to_list, [MOVE, 1, n + 3, 1, 0]]),
        (node.id, [[0], [REMOVE, 0, "no_such_property"]]),
        # moves between a list and a map
        (owner.id, [[0, {slot: [1]}], [MOVE, 1, 0, 0, "content"]] if n else [[0], [MOVE, 0, "width", 0, 0]]),
        (owner.id, [[0, {slot: [1]}], [MOVE, 0, "width", 1, 0]]),
        # path trees that are not trees
        (node.id, [5, [REPLACE, 0, "width", 1]]), (node.id, [[], [REPLACE, 0, "width", 1]]),
        (node.id, [["x"], [REPLACE, 0, "width", 1]]), (node.id, [[0, 5], [REPLACE, 0, "width", 1]]),
        (node.id, [[0, {"content": "x"}], [REPLACE, 0, "width", 1]]),
        (node.id, [[0, {"content": [0]}], [REPLACE, 0, "width", 1]]),
        (node.id, [[0], [REPLACE, 77, "width", 1]]),
        (node.id, [[0, {1.5: [1], None: [2], True: [3], b"k": [4]}], [REPLACE, 1, "width", 1]]),
        (node.id, [_deep_tree(rng.choice([60, 240])), [REPLACE, 0, "width", 1]]),
        # patches that are not patches
        (node.id, []), (node.id, [[0]]), (node.id, 5), (node.id, None), (node.id, {"a": 1}),
        (node.id, [[0], 5, 6]),
    ]
    return rng.choice(cases)


def _deep_tree(depth):
    node = [depth]
    for i in range(depth - 1, -1, -1):
        node = [i, {"content": node}]
    return node


def invalid_patch(gen, out):
    control_id, patch = _invalid_ops(gen, out)
    out.message(Action.PATCH_CONTROL, {"id": control_id, "patch": patch})


def heal(gen, out, owner, slot):
    """Replaces a slot with fresh controls so the model and the client agree again."""
    p = Patcher(gen.tree, gen.tree.page)
    old = owner.props.get(slot)
    if is_node_list(old):
        for x in list(old):
            gen.tree.detach(x)
            gen.tree.forget(x)
    p.ops.append([REPLACE, p.ref(owner), slot, []])
    owner.props[slot] = []
    out.patch(tree_model.PAGE_ID, p.patch())


def move_into_itself(gen, out):
    """A control moved into its own list or a descendant's: a cycle, if applied."""
    candidates = [(n, s) for n in gen.tree.targets() if n.parent is not None
                  and is_node_list(n.parent.props.get(n.slot)) and n.slot != "views"
                  for s, shape in n.type.slots.items() if shape == catalogue.LIST]
    if not candidates:
        return valid_patch(gen, out)
    node, _ = gen.rng.choice(candidates)
    inner = [(d, s) for d in gen.tree.subtree(node) for s, shape in d.type.slots.items()
             if shape == catalogue.LIST and is_node_list(d.props.get(s))]
    if not inner:
        return valid_patch(gen, out)
    dest, dest_slot = gen.rng.choice(inner)
    owner, slot = node.parent, node.slot
    p = Patcher(gen.tree, owner)
    p.ops.append([MOVE, p.ref(owner, slot), gen.tree.index_of(node), p.ref(dest, dest_slot), 0])
    out.patch(owner.id, p.patch())
    # Whether the client refused it or not, replacing the source list settles it.
    heal(gen, out, owner, slot)


def duplicate_id(gen, out):
    """A new control under an id that a live control already has."""
    live = [n for n in gen.tree.targets() if n.id > tree_model.WINDOW_ID and n is not gen.tree.view]
    owner, slot = _some_list(gen, out)
    if not live:
        return valid_patch(gen, out)
    twin = gen.rng.choice(live)
    p = Patcher(gen.tree, owner)
    node = p.fresh(owner, slot)
    del gen.tree.nodes[node.id]
    gen.tree.mark_ambiguous(twin.id)
    node.id = twin.id
    index = gen.rng.randint(0, len(owner.props[slot]))
    p.ops.append([ADD, p.ref(owner, slot), index, gen.tree.wire(node)])
    gen.tree.attach(node, owner, slot, index)
    out.patch(owner.id, p.patch())


def views_junk(gen, out):
    """The page's views replaced by junk (or nothing), then by a fresh view."""
    junk = pick(gen.rng, [[], 5, "views", [5], [{"_c": "Text", "_i": gen.tree.new_id()}], None])
    out.patch(tree_model.PAGE_ID, [[0], [REPLACE, 0, "views", junk]])
    out.message(Action.REGISTER_CLIENT, gen.registration())
