"""Message kinds that call methods: on the page, the window and other controls."""

import catalogue
import tree as tree_model
from values import INT64_MAX, InvalidUtf8, may_be_dropped, pick
from zuna.packets import Action

# Seconds a method call may take beyond what it asks for (its "timeout" and
# its own delays) before it counts as unanswered; generous for sanitizer builds.
CALL_MARGIN = 10.0
# The longest a call waits for its control's element, whatever its timeout.
LONGEST_LISTENER_WAIT = 60


def call(gen, out, control_id, name, args, timeout=None, extra=0.0, heavy=False):
    """Appends a method call, and what to expect of its reply, to `out`."""
    call_id = gen.call_id()
    body = {"control_id": control_id, "call_id": call_id, "name": name, "args": args}
    if timeout is not None:
        body["timeout"] = timeout
    out.message(Action.INVOKE_CONTROL_METHOD, body)
    if may_be_dropped(body):
        # Perhaps not decodable: no reply needed (see malformed_call).
        out.calls.append((call_id, None, False, "%s with a text or value it may not decode" % name[:40]))
        return
    # "timeout" bounds only the wait for the control to be ready, and the
    # client waits a minute at most: the page is not ready while it shows
    # an error (a wrong kind of "adaptive"), and other controls may not be
    # built yet. The framework's default is ten seconds.
    waits = 10 if timeout is None else max(0, min(timeout, LONGEST_LISTENER_WAIT))
    out.calls.append((call_id, waits + extra + CALL_MARGIN, heavy, "%s on %s" % (name[:40], control_id)))


def _args(gen, kind):
    k = catalogue.METHOD_ARGS[kind]
    return k.pick_bad(gen.rng) if gen.rng.random() < 0.4 else k.pick_good(gen.rng)


def _extra_wait(name, args):
    """Seconds a call may spend in delays it asked for itself."""
    if name not in ("take_screenshot", "take_animation"):
        return 0.0
    delays = []
    if isinstance(args, dict):
        delays.append(args.get("delay"))
        if isinstance(args.get("frame_delays_ms"), list):
            delays += args["frame_delays_ms"]
    asked = sum(d / 1000 for d in delays
                if isinstance(d, (int, float)) and not isinstance(d, bool) and 0 < d < 1e5)
    # Grabbing and encoding each frame is slow under a sanitizer.
    return asked + 5.0 + len(delays)


def method_call(gen, out):
    rng = gen.rng
    where = rng.choices(["page", "window", "control", "unknown_name", "missing_control"],
                        [8, 1, 6, 2, 1])[0]
    if where == "page":
        name, kind = rng.choice(list(catalogue.PAGE.methods.items()))
        args = _args(gen, kind)
        timeout = pick(rng, [None, 0, 1, 5, -5, INT64_MAX])
        heavy = name in ("take_screenshot", "take_animation")
        call(gen, out, tree_model.PAGE_ID, name, args, timeout, _extra_wait(name, args), heavy)
    elif where == "window":
        name = rng.choice(list(catalogue.WINDOW_METHODS) + ["no_such_method"])
        call(gen, out, tree_model.WINDOW_ID, name, None, rng.choice([None, 1, 3]))
    elif where == "control":
        with_methods = [n for n in gen.tree.targets() if n.type.methods and n.id > tree_model.WINDOW_ID]
        if not with_methods:
            return method_call_unknown(gen, out)
        node = rng.choice(with_methods)
        name, kind = rng.choice(list(node.type.methods.items()))
        args = _args(gen, kind)
        call(gen, out, node.id, name, args, rng.choice([None, 0, 1, 2, 3]), _extra_wait(name, args))
    elif where == "unknown_name":
        method_call_unknown(gen, out)
    else:
        call(gen, out, rng.choice([gen.tree.new_id(), 0, -1, INT64_MAX]), "get_device_info", None,
                 rng.choice([None, 0, 1]))


def method_call_unknown(gen, out):
    node = gen.rng.choice(gen.tree.targets())
    name = pick(gen.rng, catalogue.UNKNOWN_METHODS)
    call(gen, out, node.id, name, pick(gen.rng, [None, {}, 5, [1]]), gen.rng.choice([0, 1, 2]))


def malformed_call(gen, out):
    """Method calls whose request is malformed: none of these needs a reply.

    A text that is not UTF-8 may make the client drop the whole message, or
    read it with replacement characters and answer: either is fine.
    """
    call_id = gen.call_id()
    body = pick(gen.rng, [
        {"control_id": 1, "call_id": call_id, "name": InvalidUtf8("get_")},
        {"control_id": 1, "call_id": InvalidUtf8("c"), "name": "get_device_info"},
        {"control_id": 1, "call_id": call_id, "name": "push_route", "args": {"route": InvalidUtf8("/")}},
        {"control_id": "1", "call_id": call_id, "name": "get_device_info"},
        {"control_id": 1, "call_id": 5, "name": "get_device_info"},
        {"control_id": 1, "call_id": call_id},
        {"control_id": 1, "call_id": call_id, "name": 5},
        {"control_id": 1, "call_id": call_id, "name": "get_device_info", "timeout": "3"},
        {"control_id": 1, "call_id": call_id, "name": "get_device_info", "timeout": None},
        {"control_id": 1, "call_id": call_id, "name": "get_device_info", "timeout": 1.5},
        {"call_id": call_id, "name": "get_device_info"},
    ])
    out.message(Action.INVOKE_CONTROL_METHOD, body)
    shown = {k: _readable(v) for k, v in body.items() if k != "call_id"}
    out.calls.append((call_id, None, False, "malformed %r" % (shown,)))


def _readable(value):
    """A value for the report: placeholders of texts that are not UTF-8 say so."""
    if isinstance(value, InvalidUtf8):
        return "<not UTF-8>"
    if isinstance(value, dict):
        return {k: _readable(v) for k, v in value.items()}
    return value
