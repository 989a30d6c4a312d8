"""Reading the control declarations: the families' controls.toml files, the
shared property groups and the enumerations, checked and flattened."""

import os
import re
import tomllib
from dataclasses import dataclass, field

from kinds import KINDS

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), os.pardir, os.pardir))
CONTROLS = os.path.join(ROOT, "app", "controls")
# The services of the local machine and the device: non-visual controls.
SERVICES = os.path.join(ROOT, "app", "services", "controls.toml")
GROUPS = os.path.join(CONTROLS, "contract", "common.toml")
ENUMS = os.path.join(ROOT, "app", "utils", "parsers", "enums.h")


class DeclarationError(Exception):
    pass


@dataclass
class Prop:
    name: str
    kind: str
    doc: str
    default: object = None
    enum: str = None
    # A child list that a fresh control leaves out until it is assigned
    # (rarely used lists, which would otherwise be sent empty with every control).
    lazy: bool = False
    # Sent inside the control's "_internals" record, where the element reads it.
    internal: bool = False
    # False: the client reads it but the Python class does not offer it (a
    # peer's older way to do what a method of the class does).
    python: bool = True


@dataclass
class Arg:
    name: str
    kind: str
    optional: bool


@dataclass
class Method:
    name: str
    args: list
    result: str
    doc: str
    # Seconds the Python side waits for the answer (its default when None):
    # longer for methods that wait for the user, such as a file dialog.
    timeout: int = None


@dataclass
class Event:
    name: str
    data: str
    doc: str


@dataclass
class Group:
    name: str
    doc: str
    includes: list
    props: list
    events: list
    methods: list
    # The element reads the group's properties (else the control host does):
    # they join the props struct of every type that includes the group.
    read_by_element: bool = False


@dataclass
class Declaration:
    type: str
    family: str
    doc: str
    element: str = None
    element_args: list = field(default_factory=list)
    header: str = None
    props_struct: str = None
    includes: list = field(default_factory=list)
    positional: list = field(default_factory=list)
    internals: dict = None
    part: bool = False
    # A non-visual control served by a service object on the client (no
    # element, no props struct); its Python class derives from Service.
    service: bool = False
    python_base: str = ""
    same_as: str = None    # the type this one is another name for
    adds: bool = False     # with same_as: declares properties or events of its own too
    own_props: list = field(default_factory=list)
    own_events: list = field(default_factory=list)
    own_methods: list = field(default_factory=list)
    # Flattened: the groups' (in include order) followed by the type's own.
    props: list = field(default_factory=list)
    events: list = field(default_factory=list)
    methods: list = field(default_factory=list)
    groups: list = field(default_factory=list)   # every group reached, in order
    # The C++ struct's fields: the own properties of every type sharing it.
    struct_props: list = field(default_factory=list)
    struct_events: list = field(default_factory=list)


def read_enums(path=ENUMS):
    """Wire names of every enumeration, by C++ name, in member order."""
    text = open(path, encoding="utf-8").read()
    enums = {}
    for name, body in re.findall(r"^ZUNA_ENUM_NAMES\(\s*(\w+)\s*,\s*\w+\s*,(.*?)\);", text, re.S | re.M):
        enums[name] = re.findall(r'"([^"]*)"', body)
    return enums


def _props(table, where, enums):
    props = []
    for name, spec in table.get("properties", {}).items():
        kind = spec.get("kind")
        if kind not in KINDS:
            raise DeclarationError(f"{where}.{name}: unknown kind {kind!r}")
        enum = spec.get("enum")
        default = spec.get("default")
        if kind == "enum":
            if enum not in enums:
                raise DeclarationError(f"{where}.{name}: unknown enumeration {enum!r}")
            if default is not None and default not in enums[enum]:
                raise DeclarationError(f"{where}.{name}: {default!r} is not a {enum}")
        elif enum is not None:
            raise DeclarationError(f"{where}.{name}: 'enum' is for kind \"enum\" only")
        if default is not None and kind in ("control", "controls"):
            raise DeclarationError(f"{where}.{name}: children have no default")
        lazy = spec.get("lazy", False)
        if lazy and kind != "controls":
            raise DeclarationError(f"{where}.{name}: 'lazy' is for child lists only")
        props.append(Prop(name, kind, spec.get("doc", ""), default, enum, lazy, spec.get("internal", False),
                          spec.get("python", True)))
    return props


def _kind_name(kind, where):
    base = kind.rstrip("?")
    if base not in KINDS and base != "none":
        raise DeclarationError(f"{where}: unknown kind {base!r}")
    return base


def _events(table, where):
    return [Event(name, _kind_name(spec.get("data", "none"), f"{where}.{name}"), spec.get("doc", ""))
            for name, spec in table.get("events", {}).items()]


def _methods(table, where):
    methods = []
    for name, spec in table.get("methods", {}).items():
        args = []
        for arg, kind in spec.get("args", {}).items():
            optional = kind.endswith("?")
            if args and args[-1].optional and not optional:
                raise DeclarationError(f"{where}.{name}: required {arg!r} after optional arguments")
            args.append(Arg(arg, _kind_name(kind, f"{where}.{name}.{arg}"), optional))
        methods.append(Method(name, args, _kind_name(spec.get("result", "none"), f"{where}.{name}"),
                              spec.get("doc", ""), spec.get("timeout")))
    return methods


def read_groups(enums, path=GROUPS):
    with open(path, "rb") as f:
        data = tomllib.load(f)
    return {name: Group(name, t.get("doc", ""), t.get("includes", []), _props(t, name, enums),
                        _events(t, name), _methods(t, name), t.get("read_by_element", False))
            for name, t in data.items()}


def _group_order(names, groups, where, seen=None):
    order = [] if seen is None else seen
    for name in names:
        if name not in groups:
            raise DeclarationError(f"{where}: unknown property group {name!r}")
        if name in order:
            continue
        _group_order(groups[name].includes, groups, where, order)
        order.append(name)
    return order


def _merge(parts):
    merged = {}
    for item in parts:
        merged[item.name] = item   # a type's own declaration overrides a group's
    return list(merged.values())


def declaration_files():
    found = []
    for folder, dirs, files in os.walk(CONTROLS):
        dirs.sort()
        if "controls.toml" in files:
            found.append(os.path.join(folder, "controls.toml"))
    return sorted(found) + ([SERVICES] if os.path.exists(SERVICES) else [])


def _with_original(name, table, family):
    """A declaration with "same_as" is another type name for a type declared
    earlier in its family: it takes everything of that type but what it
    gives itself (its doc, its element's arguments), and adds the
    properties and events it declares."""
    original = table.get("same_as")
    if original is None:
        return table
    if original not in family or original == name or "same_as" in family[original]:
        raise DeclarationError(f"{name}: same_as {original!r} is not a type declared in its family")
    merged = {key: value for key, value in family[original].items()}
    merged.setdefault("props", original + "Props")
    for key, value in table.items():
        if key == "same_as":
            continue
        # Properties and events given here come on top of the original's:
        # an iOS-style counterpart may read a few more.
        if key in ("properties", "events") and key in merged:
            value = {**merged[key], **value}
        merged[key] = value
    return merged


def read_declarations():
    """(declarations by type name in file order, groups, enumerations)."""
    enums = read_enums()
    groups = read_groups(enums)
    declarations = {}
    for path in declaration_files():
        family = os.path.basename(os.path.dirname(path))
        with open(path, "rb") as f:
            data = tomllib.load(f)
        for name, t in data.items():
            if name in declarations:
                raise DeclarationError(f"{name} is declared twice")
            same_as = t.get("same_as")
            t = _with_original(name, t, data)
            d = Declaration(
                type=name, family=family, doc=t.get("doc", ""), element=t.get("element"),
                element_args=t.get("element_args", []), header=t.get("header"),
                props_struct=t.get("props", name + "Props"), includes=t.get("includes", []),
                positional=t.get("positional", []), internals=t.get("internals"),
                part=t.get("part", False), service=t.get("service", False), python_base=t.get("python_base", ""), same_as=same_as,
                own_props=_props(t, name, enums), own_events=_events(t, name),
                own_methods=_methods(t, name),
                adds=bool(same_as) and ("properties" in data[name] or "events" in data[name]))
            if not d.part and not d.service and not (d.element and d.header):
                raise DeclarationError(f"{name}: a control needs 'element' and 'header'")
            d.groups = _group_order(d.includes, groups, name)
            d.props = _merge([p for g in d.groups for p in groups[g].props] + d.own_props)
            d.events = _merge([e for g in d.groups for e in groups[g].events] + d.own_events)
            d.methods = _merge([m for g in d.groups for m in groups[g].methods] + d.own_methods)
            names = {p.name for p in d.props}
            for p in d.positional:
                if p not in names:
                    raise DeclarationError(f"{name}: positional {p!r} is not a property")
            declarations[name] = d
    _check_shared_structs(declarations, groups)
    return declarations, groups, enums


def _check_shared_structs(declarations, groups):
    """Types that share a props struct (one element for several types) give
    it the union of their own properties and events; a name they share must
    have one kind and default."""
    by_struct = {}
    for d in declarations.values():
        by_struct.setdefault(d.props_struct, []).append(d)
    for struct, sharing in by_struct.items():
        props, events = {}, {}
        for d in sharing:
            read = [g for g in d.groups if groups[g].read_by_element]
            own_props = [p for g in read for p in groups[g].props] + d.own_props
            own_events = [e for g in read for e in groups[g].events] + d.own_events
            for p in own_props:
                seen = props.setdefault(p.name, p)
                if (seen.kind, seen.default, seen.enum) != (p.kind, p.default, p.enum):
                    raise DeclarationError(f"{struct}: {p.name!r} differs between the types that share it")
            for e in own_events:
                events.setdefault(e.name, e)
        for d in sharing:
            d.struct_props = list(props.values())
            d.struct_events = list(events.values())
