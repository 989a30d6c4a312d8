"""Faults the soak has found, kept as fixed scripts so they stay fixed.

Each case is a page for the registration reply and a list of steps; after
the steps the client must still run, answer its liveness probes for a few
seconds and have answered every method call of the steps. A step is one of

    ("patch", control id, patch)          a patchControl message
    ("call", control id, name, args, s)   a method call that must be answered within s seconds
    ("packet", bytes)                     a raw packet
    ("wait", seconds)
"""

import math

from values import INT64_MAX, InvalidUtf8, mixed_text
from wire import encode, encode_raw
from zuna.packets import Action

VIEW_ID = 100


def page(*controls, **page_props):
    return dict(page_props, views=[{"_c": "View", "_i": VIEW_ID, "route": "/", "controls": list(controls)}])


def text(id_, value="a", **props):
    return dict(props, _c="Text", _i=id_, value=value)


def holder(type_, *items):
    """A list or grid that shows its items (bounded, so it does not shrink them away)."""
    return {"_c": type_, "_i": 10, "height": 200, "controls": list(items)}


def key_cases():
    cases = []
    for type_ in ("ListView", "GridView", "PageView", "Column"):
        for key in ({}, {"_type": "bogus"}):
            cases.append(("%s item with key %r in the registration" % (type_, key),
                          page(holder(type_, text(11, key=key))), []))
        cases.append(("%s item's key replaced by a bogus one" % type_,
                      page(holder(type_, text(11, key="k"), text(12))),
                      [("patch", 11, [[0], [0, 0, "key", {"_type": "bogus"}]]),
                       ("patch", 10, [[0, {"controls": [1]}], [1, 1, 0, text(13, key={"_type": 5})]])]))
    return cases


def _boxes():
    """A Stack of a card, a divider and a painted box, and more dividers below."""
    return [
        {"_c": "Column", "_i": 20, "controls": [
            {"_c": "Stack", "_i": 24, "controls": [
                {"_c": "Card", "_i": 21, "elevation": 8, "content": text(22, "card")},
                {"_c": "Divider", "_i": 23},
                {"_c": "Container", "_i": 25, "width": 50, "height": 50,
                 "gradient": {"_type": "linear", "colors": ["red", "blue"]},
                 "shadow": {"blur_radius": 10, "color": "black"}, "content": text(26, "box")},
                {"_c": "Container", "_i": 27, "width": 30, "height": 30, "bgcolor": "blue"}]},
            {"_c": "Row", "_i": 28, "height": 40, "controls": [
                {"_c": "VerticalDivider", "_i": 29}, {"_c": "Container", "_i": 30, "width": 20}]},
            {"_c": "Divider", "_i": 31, "thickness": 4}]}]


def _blurred_column():
    """A column of many rows with boxes that blur what lies behind them."""
    rows = []
    for i in range(600):
        rows.append(text(1000 + i, "row %d" % i))
        if i % 30 == 0:
            rows.append({"_c": "Container", "_i": 2000 + i, "blur": [1, 4], "width": 100, "height": 30,
                         "content": text(3000 + i, "blur")})
    return {"_c": "Column", "_i": 10, "height": 300, "controls": rows}


def _set(id_, name, value):
    return ("patch", id_, [[0], [0, 0, name, value]])


CASES = key_cases() + [
    ("take_screenshot with a negative delay is answered",
     page(text(11, "shot"), enable_screenshots=True),
     [("call", 1, "take_screenshot", {"delay": -1}, 15),
      ("call", 1, "take_screenshot", {"delay": -1000, "pixel_ratio": 1}, 15),
      ("call", 1, "take_animation", {"frame_delays_ms": [-1, 0]}, 15)]),
    # One megabyte laid out in one go took the event loop longer than a probe may wait.
    ("a megabyte of mixed Latin and Arabic text keeps the window responsive",
     page(text(11, mixed_text(None, 1_000_000)), text(12, "short")),
     [_set(12, "value", mixed_text(None, 1_000_001)), ("wait", 6.0)]),
    ("extreme width, rotation and scale around a card and dividers",
     page(*_boxes(), padding=0),
     [("patch", 24, [[0], [0, 0, "width", INT64_MAX], [0, 0, "height", 1e18]]),
      ("patch", 21, [[0], [0, 0, "rotate", -math.inf], [0, 0, "scale", -1e6]]),
      ("patch", 23, [[0], [0, 0, "scale", -100.5], [0, 0, "rotate", math.nan]]),
      ("patch", 25, [[0], [0, 0, "width", 1e15], [0, 0, "height", 1e15],
                     [0, 0, "offset", {"x": math.inf, "y": 0}]]),
      _set(27, "scale", {"scale_x": -100.5, "scale_y": 1e6}), _set(29, "scale", -1e6),
      _set(20, "width", INT64_MAX), _set(28, "rotate", {"angle": -math.inf}), ("wait", 3.0)]),
    # Each blurred box captured every row painted before it, each capture a
    # layer drawn every frame: the window froze while memory passed 2 GB.
    ("boxes blurring what lies behind them in a long column",
     page(_blurred_column(), enable_screenshots=True),
     [("call", 1, "take_screenshot", {"delay": 0}, 15), ("wait", 3.0)]),
    ("texts that are not UTF-8 inside MessagePack",
     page(text(11, "utf8", key={"_type": "scroll", "value": InvalidUtf8("k")}), title=InvalidUtf8("t")),
     [_set(11, "value", InvalidUtf8("total ")),
      _set(VIEW_ID, "route", InvalidUtf8("/")),
      ("patch", 11, [[0], [0, 0, InvalidUtf8("k"), 1]]),
      ("patch", 11, [[0, {InvalidUtf8(): [1]}], [0, 1, "x", 1]]),
      ("patch", VIEW_ID, [[0, {"controls": [1]}], [1, 1, 0, {"_c": InvalidUtf8("Text"), "_i": 40}]]),
      ("packet", encode(Action.INVOKE_CONTROL_METHOD,
                        {"control_id": 1, "call_id": "r0", "name": InvalidUtf8("get_"), "args": None})),
      ("packet", encode(Action.INVOKE_CONTROL_METHOD,
                        {"control_id": 1, "call_id": "r00", "name": "push_route",
                         "args": {"route": InvalidUtf8("/")}})),
      ("call", 1, "push_route", {"route": "/" + "\u0301" * 3}, 15),
      ("packet", encode(Action.PYTHON_OUTPUT, {"text": InvalidUtf8("out ")})),
      ("packet", encode(Action.SESSION_CRASHED, {"message": InvalidUtf8("crash ")})),
      ("packet", encode(Action.REGISTER_CLIENT, {"session_id": InvalidUtf8("s"), "error": None,
                                                 "page_patch": {}})),
      ("packet", encode_raw([2, {InvalidUtf8(): 11, "id": 11, "patch": [[0], [0, 0, "data", 1]]}]))]),
    ("texts whose font families are half a megabyte each",
     page({"_c": "Column", "_i": 10, "controls": [
         text(20 + i, "total", font_family="F%d" % i + "x" * 500_000) for i in range(30)]}),
     [("call", 1, "get_device_info", None, 10), ("wait", 2.0)]),
    ("an icon whose shadow blurs by 1e308",
     page({"_c": "Icon", "_i": 10, "icon": 0x10aa0, "shadows": [{"blur_radius": 1e308, "color": "red"}]},
          enable_screenshots=True),
     [("call", 1, "take_screenshot", {"delay": 0}, 15)]),
]


def steps(case):
    """The case's steps as (gap, kind, packets, calls) for the script driver."""
    name, _, script = case
    out = []
    count = 0
    for step in script:
        if step[0] == "wait":
            out.append((step[1], "wait", [], []))
        elif step[0] == "patch":
            out.append((0.05, "patch", [encode(Action.PATCH_CONTROL, {"id": step[1], "patch": step[2]})], []))
        elif step[0] == "packet":
            out.append((0.05, "packet", [step[1]], []))
        elif step[0] == "call":
            count += 1
            _, control, method, args, seconds = step
            call_id = "r%d" % count
            body = {"control_id": control, "call_id": call_id, "name": method, "args": args, "timeout": 5}
            out.append((0.05, "call", [encode(Action.INVOKE_CONTROL_METHOD, body)],
                        [(call_id, seconds, False, "%s on %s" % (method[:40], control))]))
        else:
            raise ValueError("unknown step %r in %s" % (step[0], name))
    return out


def registration(case):
    return {"session_id": "reproducer", "error": None, "page_patch": case[1]}
