import copy
import datetime as dt
import random
from collections import Counter

import pytest
from patch_applier import ClientControl

import zuna
from zuna.page import Dialogs, Overlay
from zuna import Column, Container, Control, ControlList, Text

OP_NAMES = {0: "replace", 1: "add", 2: "remove", 3: "move"}


def op_counts(patch):
    return Counter(OP_NAMES[op[0]] for op in patch[1:]) if patch else Counter()


# -- properties of one control ---------------------------------------------------

@pytest.mark.parametrize("before, after, expected", [
    (1, 1, {}),
    ("a", "b", {"replace": 1}),
    (1, 1.0, {"replace": 1}),         # equal in Python, not on the wire
    (1, True, {"replace": 1}),
    (None, 0, {"replace": 1}),
    (0, None, {"remove": 1}),
    (None, None, {}),
    ({"a": 1}, {"a": 1}, {}),         # a fresh but equal map is no change
    ({"a": 1}, {"a": 2}, {"replace": 1}),
    ([1, 2], [1, 2, 3], {"replace": 1}),
    (dt.timedelta(seconds=1), dt.timedelta(seconds=1), {}),
])
def test_property_change(harness, before, after, expected):
    text = Text("x", width=before)
    harness.add(text)
    text.width = after
    assert op_counts(harness.update(text)) == Counter(expected)
    harness.assert_in_step(text)


def test_map_changed_in_place_is_sent_when_assigned_again(harness):
    style = {"color": "red"}
    text = Text("a", style=style)
    harness.add(text)
    style["color"] = "blue"
    text.style = style
    assert op_counts(harness.update(text)) == Counter(replace=1)
    harness.assert_in_step(text)


def test_handlers_are_true_on_the_wire_while_set(harness):
    button = zuna.Control("Button", text="go", on_click=lambda e: None)
    harness.add(button)
    assert harness.client(button).props["on_click"] is True
    button.on_click = lambda e: 1          # another handler: nothing to send
    assert harness.update(button) is None
    button.on_click = None
    assert op_counts(harness.update(button)) == Counter(remove=1)
    assert "on_click" not in harness.client(button).props


def test_handler_must_be_callable():
    with pytest.raises(TypeError):
        Text(on_tap=True)


def test_unsendable_value_is_refused_at_assignment():
    with pytest.raises(TypeError, match="width"):
        Text(width=object())


def test_second_update_sends_nothing(harness):
    text = Text("a")
    harness.add(text)
    text.value = "b"
    assert harness.update(harness.page) is not None
    assert harness.update(harness.page) is None


def test_unchanged_subtrees_are_not_visited_in_the_patch(harness):
    rows = [Text(str(i)) for i in range(5)]
    harness.add(Column(rows), Column([Text("other")]))
    rows[3].value = "three"
    patch = harness.update(harness.page)
    assert patch[1:] == [[0, patch[1][1], "value", "three"]]
    assert harness.client(rows[3]).props["value"] == "three"


# -- child controls ---------------------------------------------------------------

def test_same_child_recurses_other_child_is_replaced(harness):
    inner = Text("a")
    box = Container(inner)
    harness.add(box)
    client_box = harness.client(box)
    inner.value = "b"
    assert op_counts(harness.update(box)) == Counter(replace=1)
    assert harness.client(inner) is client_box.props["content"]

    new = Text("c")
    box.content = new
    patch = harness.update(box)
    assert patch[1][2:] == ["content", {"_c": "Text", "_i": new.id, "value": "c"}]
    harness.assert_in_step(box)


def test_child_update_is_addressed_to_the_child(harness):
    text = Text("a")
    harness.add(Column([text]))
    text.value = "b"
    assert harness.update(text) == [[0], [0, 0, "value", "b"]]


def test_control_not_on_the_page_cannot_update(harness):
    loose = Text("a")
    with pytest.raises(RuntimeError):
        loose.update()
    harness.add(loose)
    harness.page.controls.remove(loose)
    harness.update(harness.page)
    with pytest.raises(RuntimeError):
        loose.update()


def test_control_placed_twice_is_refused(harness):
    text = Text("a")
    harness.page.controls.extend([Column([text]), Column([text])])
    with pytest.raises(ValueError):
        harness.page.update()


def test_ids_start_at_3_and_are_kept_when_re_added(harness):
    text = Text("a")
    harness.add(text)
    first_id = text.id
    assert first_id >= 3
    harness.page.controls.clear()
    harness.update(harness.page)
    harness.page.controls.append(text)
    harness.update(harness.page)
    assert text.id == first_id
    harness.assert_in_step()


# -- lists of child controls ---------------------------------------------------------

@pytest.mark.parametrize("before, after, expected", [
    ("abc", "abc", {}),
    ("abc", "abcd", {"add": 1}),
    ("abc", "xabc", {"add": 1}),
    ("abc", "ac", {"remove": 1}),
    ("abcd", "bcda", {"move": 1}),
    ("abcd", "dabc", {"move": 1}),
    ("abcd", "dcba", {"move": 3}),
    ("abcde", "aedcb", {"move": 3}),
    ("abcd", "dxb", {"remove": 2, "move": 1, "add": 1}),
    ("abcd", "cxyb", {"remove": 2, "move": 1, "add": 2}),
    ("abc", "xyz", {"replace": 1}),   # nothing survives: one replace of the list
    ("abc", "", {"replace": 1}),
    ("", "ab", {"replace": 1}),
])
def test_list_edit(harness, before, after, expected):
    made = {name: Text(name) for name in set(before + after)}
    column = Column([made[n] for n in before])
    harness.add(column)
    survivors = {n: harness.client(made[n]) for n in before if n in after}

    column.controls = [made[n] for n in after]
    assert op_counts(harness.update(column)) == Counter(expected)

    client_list = harness.client(column).props["controls"]
    assert [c.props["value"] for c in client_list] == list(after)
    for name, client_control in survivors.items():
        # Moved controls keep their client objects (and so their UI state).
        assert client_list[after.index(name)] is client_control


def test_nested_changes_follow_moves_with_final_indexes(harness):
    a, b, c = Text("a"), Text("b"), Text("c")
    column = Column([a, b, c])
    harness.add(column)
    column.controls.reverse()
    a.value = "A"
    b.value = "B"
    harness.update(column)
    assert [x.props["value"] for x in harness.client(column).props["controls"]] == ["c", "B", "A"]


@pytest.mark.parametrize("mutate", [
    lambda items, new: items.append(new),
    lambda items, new: items.extend([new]),
    lambda items, new: items.insert(0, new),
    lambda items, new: items.remove(items[1]),
    lambda items, new: items.pop(),
    lambda items, new: items.pop(0),
    lambda items, new: items.clear(),
    lambda items, new: items.sort(key=lambda t: t.value, reverse=True),
    lambda items, new: items.reverse(),
    lambda items, new: items.__setitem__(1, new),
    lambda items, new: items.__setitem__(slice(0, 2), [new]),
    lambda items, new: items.__delitem__(0),
    lambda items, new: items.__iadd__([new]),
], ids=["append", "extend", "insert", "remove", "pop", "pop0", "clear", "sort",
        "reverse", "setitem", "setslice", "delitem", "iadd"])
def test_each_list_mutator_is_tracked(harness, mutate):
    column = Column([Text("a"), Text("b"), Text("c")])
    harness.add(column)
    mutate(column.controls, Text("new"))
    assert harness.update(column) is not None
    harness.assert_in_step(column)


def test_list_holds_only_controls():
    with pytest.raises(TypeError):
        Column().controls.append("text")


def test_generic_control_with_a_list_of_controls(harness):
    card = Control("Card", rows=[Text("1"), Text("2")], title="t")
    harness.add(card)
    card.rows.reverse()
    assert op_counts(harness.update(card)) == Counter(move=1)
    harness.assert_in_step(card)


# -- random rounds -------------------------------------------------------------------

SCALARS = [0, 1, 1.0, True, False, -5, 2.5, "", "a", "b", None, None,
           {"a": 1}, {"a": 1.0, "b": [1, 2]}, [], [1, "x"], b"\x00\x01",
           dt.datetime(2024, 1, 2, 3, 4, 5, 6000, tzinfo=dt.timezone.utc),
           dt.timedelta(milliseconds=1500), dt.time(9, 5)]
PROPS = ["value", "width", "bgcolor", "visible", "style"]
MAX_CONTROLS = 60


class RandomEditor:
    """Applies random edits to the Python tree, keeping it a tree."""

    def __init__(self, harness, rng):
        self.h = harness
        self.rng = rng

    # The Python tree as it is now: control -> (holder, property).
    def holders(self):
        found = {}

        def walk(control):
            for name, value in list(control._props.items()):
                if isinstance(value, Control):
                    found[value] = (control, name)
                    walk(value)
                elif isinstance(value, ControlList):
                    for child in value:
                        found[child] = (control, name)
                        walk(child)

        walk(self.h.page)
        return found

    def subtree(self, control):
        out = {control}
        for value in control._props.values():
            if isinstance(value, Control):
                out |= self.subtree(value)
            elif isinstance(value, ControlList):
                for child in value:
                    out |= self.subtree(child)
        return out

    # Controls built by type name: the patches are what is tested here, with
    # any properties, not what the declared classes accept.
    def new_subtree(self, depth=0):
        kind = self.rng.choice(["text", "text", "column", "container", "card"]
                               if depth < 2 else ["text"])
        if kind == "text":
            return Control("Text", value=self.rng.choice(["p", "q", "r"]), width=self.rng.choice(SCALARS))
        if kind == "column":
            return Control("Column", controls=[self.new_subtree(depth + 1) for _ in range(self.rng.randrange(3))])
        if kind == "container":
            return Control("Container", content=self.new_subtree(depth + 1) if self.rng.random() < 0.7 else None)
        return Control("Card", header=Control("Text", value="h"),
                       rows=[self.new_subtree(depth + 1) for _ in range(1 + self.rng.randrange(2))])

    def lists(self, tree):
        owners = [self.h.page.views[0]] + list(tree)
        return [(c, name) for c in owners for name, v in c._props.items()
                if isinstance(v, ControlList)]

    def detach(self, control, tree):
        holder, name = tree[control]
        value = getattr(holder, name)
        if isinstance(value, list):
            value.remove(control)
        else:
            setattr(holder, name, None)

    def edit(self):
        rng = self.rng
        tree = self.holders()
        # The page's own parts (its view, window, overlay and dialogs) stay.
        controls = [c for c in tree if not isinstance(c, (zuna.View, zuna.Window, Overlay, Dialogs))]
        lists = self.lists(tree)
        # Growth is favoured while the tree is small, so that rounds work on
        # lists of several controls nested a few levels deep.
        choice = 2 if len(tree) < 25 and rng.random() < 0.4 else rng.randrange(9)
        if choice == 0 and controls:                       # property change
            c = rng.choice(controls)
            # A copy: one shared map edited in place below would change two
            # properties behind the framework's back.
            setattr(c, rng.choice(PROPS), copy.deepcopy(rng.choice(SCALARS)))
        elif choice == 1 and controls:                     # in-place map change
            c = rng.choice(controls)
            style = c.style if isinstance(c.style, dict) else {}
            style[rng.choice("xyz")] = rng.randrange(3)
            c.style = style
        elif choice == 2 and len(tree) < MAX_CONTROLS:     # insert new
            owner, name = rng.choice(lists)
            items = getattr(owner, name)
            items.insert(rng.randrange(len(items) + 1), self.new_subtree())
        elif choice == 3 and controls:                     # remove
            self.detach(rng.choice(controls), tree)
        elif choice == 4:                                  # reorder
            owner, name = rng.choice(lists)
            items = getattr(owner, name)
            if rng.random() < 0.5:
                order = list(items)
                rng.shuffle(order)
                setattr(owner, name, order)
            elif len(items) > 1:
                items.insert(rng.randrange(len(items)), items.pop(rng.randrange(len(items))))
        elif choice == 5 and controls:                     # move elsewhere
            moving = rng.choice(controls)
            inside = self.subtree(moving)
            targets = [(o, n) for o, n in lists if o not in inside]
            self.detach(moving, tree)
            owner, name = rng.choice(targets)
            items = getattr(owner, name)
            items.insert(rng.randrange(len(items) + 1), moving)
        elif choice == 6:                                  # replace a single child
            slots = [(c, "content") for c in controls if c._type == "Container"] + \
                    [(c, "header") for c in controls if c._type == "Card"]
            if slots:
                owner, name = rng.choice(slots)
                candidates = [c for c in controls if c not in self.subtree(owner)]
                if candidates and rng.random() < 0.5:
                    # Possibly from a list of the same owner: one update then
                    # drops it from one property and sends it under another.
                    child = rng.choice(candidates)
                    self.detach(child, tree)
                else:
                    child = self.new_subtree(1) if rng.random() < 0.8 else None
                setattr(owner, name, child)
        elif choice == 7 and controls:                     # handlers
            c = rng.choice(controls)
            c.on_click = rng.choice([None, lambda e: None])
        elif choice == 8:                                  # new list, some kept
            owner, name = rng.choice(lists)
            kept = [c for c in getattr(owner, name) if rng.random() < 0.6]
            if len(tree) < MAX_CONTROLS:
                kept.insert(rng.randrange(len(kept) + 1), self.new_subtree(1))
            setattr(owner, name, kept)


@pytest.mark.parametrize("seed", [1, 2, 3])
def test_random_edits_keep_the_client_copy_in_step(harness, seed):
    rng = random.Random(seed)
    editor = RandomEditor(harness, rng)
    for _ in range(300):
        for _ in range(rng.randrange(1, 5)):
            editor.edit()
        if rng.random() < 0.3:
            # Updating a part first: that part must come out in step on its own.
            on_page = [c for c in editor.holders() if c._sent is not None
                       and c.page is harness.page]
            part = rng.choice(on_page)
            harness.update(part)
            harness.assert_in_step(part)
        harness.update(harness.page)
        harness.assert_in_step()
        assert harness.update(harness.page) is None
        ids = [c.id for c in harness.tree.controls()]
        assert len(ids) == len(set(ids)), "a control id appears twice on the client"
        assert all(isinstance(c, ClientControl) for c in harness.tree.controls())
