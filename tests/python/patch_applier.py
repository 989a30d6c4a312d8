"""A client-side copy of the control tree, changed the way the client changes it.

Written from the client's rules, independently of the framework, and
stricter than the client where that catches a wrong patch sooner: an index
out of range or a missing key fails instead of being tolerated.
"""

REPLACE, ADD, REMOVE, MOVE = 0, 1, 2, 3


class PatchFailed(Exception):
    pass


class ClientControl:
    def __init__(self, type_, id_, parent):
        self.type = type_
        self.id = id_
        self.parent = parent
        self.props = {}

    def __repr__(self):
        return "%s(%s)" % (self.type, self.id)


class ClientTree:
    """The page as the client holds it, with the client's id index."""

    def __init__(self, route="/", width=800.0, height=600.0):
        self.index = {}
        self.page = self.from_map({
            "_c": "Page", "_i": 1, "pwa": False, "web": False, "debug": False,
            "wasm": False, "test": False, "multi_view": False, "pyodide": False,
            "window": {"_c": "Window", "_i": 2}})
        # What the client writes into the page before it registers.
        self.page.props.update({
            "route": route, "platform": "linux", "width": width, "height": height,
            "media": {"padding": {"top": 0.0, "right": 0.0, "bottom": 0.0, "left": 0.0},
                      "device_pixel_ratio": 1.0, "orientation": "landscape",
                      "always_use_24_hour_format": True}})

    # -- building -------------------------------------------------------------

    def from_map(self, wire, parent=None):
        if "_c" not in wire:
            raise PatchFailed("Missing _c field in data: %r" % (wire,))
        control = ClientControl(wire["_c"], wire["_i"], parent)
        self.index[control.id] = control
        for key, value in wire.items():
            if key not in ("_c", "_i"):
                control.props[key] = self.transform(value, control)
        return control

    def transform(self, value, owner):
        if isinstance(value, dict):
            if "_c" in value:
                return self.from_map(value, owner)
            return {k: self.transform(v, owner) for k, v in value.items()}
        if isinstance(value, list):
            return [self.transform(v, owner) for v in value]
        return value

    def registration_page(self):
        """The "page" map of the registration request."""
        names = ["route", "pwa", "web", "debug", "wasm", "test", "multi_view",
                 "pyodide", "platform_brightness", "width", "height", "platform"]
        page = {name: self.page.props.get(name) for name in names}
        page["window"] = self._to_map(self.page.props["window"])
        page["media"] = self.page.props.get("media")
        return page

    def _to_map(self, control):
        out = {}
        for key, value in control.props.items():
            if value is None:
                continue
            if isinstance(value, ClientControl):
                value = self._to_map(value)
            elif isinstance(value, list) and value and isinstance(value[0], ClientControl):
                value = [self._to_map(v) for v in value]
            out[key] = value
        return out

    # -- merge update (registration reply, write-back) -----------------------------

    def merge(self, control, props):
        self._merge(control.props, props, control)

    def _merge(self, dest, src, owner):
        for key, value in src.items():
            current = dest.get(key)
            if isinstance(current, dict) and isinstance(value, dict):
                self._merge(current, value, owner)
            elif isinstance(current, ClientControl) and isinstance(value, dict) \
                    and value.get("_i") == current.id:
                self._merge(current.props, value, current)
            elif current is value or (not isinstance(value, (list, dict))
                                      and type(current) is type(value) and current == value):
                pass
            elif key in ("_i", "_c"):
                pass
            else:
                dest[key] = self.transform(value, owner)

    # -- patch ----------------------------------------------------------------

    def apply(self, control_id, patch):
        control = self.index.get(control_id)
        if control is None:
            return      # the client ignores patches for unknown ids
        if len(patch) < 2:
            raise PatchFailed("Patch must be a list with at least 2 elements")
        paths = {}

        def record(node, path):
            if node[0] in paths:
                raise PatchFailed("tree index %r used twice" % node[0])
            paths[node[0]] = path
            if len(node) >= 2:
                for key, child in node[1].items():
                    record(child, path + [key])

        record(patch[0], [])

        def target(i):
            if i not in paths:
                raise PatchFailed("unknown tree index %r" % i)
            item = owner = control
            for key in paths[i]:
                if isinstance(item, ClientControl):
                    item = item.props.get(key)
                elif isinstance(item, dict):
                    if key not in item:
                        raise PatchFailed("missing key %r on path %r" % (key, paths[i]))
                    item = item[key]
                elif isinstance(item, list):
                    _check_index(item, key, len(item) - 1)
                    item = item[key]
                else:
                    raise PatchFailed("path %r runs into %r" % (paths[i], item))
                if isinstance(item, ClientControl):
                    owner = item
            container = item.props if isinstance(item, ClientControl) else item
            if not isinstance(container, (dict, list)):
                raise PatchFailed("path %r has no container" % (paths[i],))
            return container, owner

        for op in patch[1:]:
            code = op[0]
            if code == REPLACE:
                container, owner = target(op[1])
                if isinstance(container, list):
                    _check_index(container, op[2], len(container) - 1)
                container[op[2]] = self.transform(op[3], owner)
            elif code == ADD:
                container, owner = target(op[1])
                if isinstance(container, list):
                    _check_index(container, op[2], len(container))
                    container.insert(op[2], self.transform(op[3], owner))
                else:
                    container[op[2]] = self.transform(op[3], owner)
            elif code == REMOVE:
                container, _ = target(op[1])
                if isinstance(container, list):
                    _check_index(container, op[2], len(container) - 1)
                elif op[2] not in container:
                    raise PatchFailed("remove of missing key %r" % (op[2],))
                del container[op[2]]
            elif code == MOVE:
                source, _ = target(op[1])
                dest, _ = target(op[3])
                if isinstance(source, list) and isinstance(dest, list):
                    _check_index(source, op[2], len(source) - 1)
                    item = source.pop(op[2])
                    _check_index(dest, op[4], len(dest))
                    dest.insert(op[4], item)
                elif isinstance(source, dict) and isinstance(dest, dict):
                    dest[op[4]] = source.pop(op[2])
                else:
                    raise PatchFailed("Move operation can only be applied to lists or maps")
            else:
                raise PatchFailed("Unknown patch operation: %r" % (code,))

    # -- inspection -----------------------------------------------------------

    def wire(self, control):
        """The control as a wire map; nil properties are kept, to be noticed."""
        out = {"_c": control.type, "_i": control.id}
        for key, value in control.props.items():
            out[key] = self._wire_value(value)
        return out

    def _wire_value(self, value):
        if isinstance(value, ClientControl):
            return self.wire(value)
        if isinstance(value, dict):
            return {k: self._wire_value(v) for k, v in value.items()}
        if isinstance(value, list):
            return [self._wire_value(v) for v in value]
        return value

    def controls(self, root=None):
        """Every control in the tree under root (the page by default)."""
        found = []

        def walk(value):
            if isinstance(value, ClientControl):
                found.append(value)
                for v in value.props.values():
                    walk(v)
            elif isinstance(value, dict):
                for v in value.values():
                    walk(v)
            elif isinstance(value, list):
                for v in value:
                    walk(v)

        walk(root or self.page)
        return found


def _check_index(items, index, last):
    if type(index) is not int or not 0 <= index <= last:
        raise PatchFailed("index %r out of range 0..%d" % (index, last))


def canonical(value):
    """A form in which equal means equal on the wire: 1, 1.0 and True differ."""
    if isinstance(value, dict):
        return ("map", tuple(sorted(((k, canonical(v)) for k, v in value.items()),
                                    key=lambda kv: repr(kv[0]))))
    if isinstance(value, (list, tuple)):
        return ("list", tuple(canonical(v) for v in value))
    return (type(value).__name__, value)


def difference(a, b, path="$"):
    """Where two wire values first differ (by wire equality), or None."""
    if isinstance(a, dict) and isinstance(b, dict):
        for key in list(a) + [k for k in b if k not in a]:
            if key not in a or key not in b:
                return "%s.%s: only on %s" % (path, key, "left" if key in a else "right")
            found = difference(a[key], b[key], "%s.%s" % (path, key))
            if found:
                return found
        return None
    if isinstance(a, (list, tuple)) and isinstance(b, (list, tuple)):
        if len(a) != len(b):
            return "%s: lengths %d and %d" % (path, len(a), len(b))
        for i, (x, y) in enumerate(zip(a, b)):
            found = difference(x, y, "%s[%d]" % (path, i))
            if found:
                return found
        return None
    if canonical(a) != canonical(b):
        return "%s: %r != %r" % (path, a, b)
    return None
