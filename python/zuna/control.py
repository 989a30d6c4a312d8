"""Controls as Python objects.

A control keeps its properties under their wire (snake_case) names; reading
and assigning attributes reads and assigns them. Names starting with "_" and
Python properties declared on the class (such as `data`) stay on the Python
side. Every assignment is recorded, and `update()` turns the recorded changes
of a control and its descendants into one patch for the client.

Children are held either directly by a property or in a list of controls
(`ControlList`), which records in-place changes (append, insert, remove,
sort...) the same way. A control is in one place of one page at a time.

Plain maps and lists are values: a change made inside one is sent when the
property is assigned again (`box.style = style`), as it cannot be seen
otherwise. Controls belong to their session's event loop; change and update
them from its thread only.
"""

import difflib
import enum
import inspect

from . import codec
from .snapshots import IMMUTABLE_TYPES, snapshot


class UnknownPropertyError(AttributeError, TypeError):
    """A keyword or attribute that the control's type does not declare.

    Raised both when constructing (where Python raises TypeError for a bad
    keyword) and on attribute access (AttributeError, so hasattr() works).
    """


def method_args(**args):
    """A method call's arguments: those not given (None) are left out."""
    return {name: value for name, value in args.items() if value is not None}


def internal_property(name, doc=None):
    """A property the client reads from the control's "_internals" record
    rather than as a property of its own (an icon button's style)."""

    def get(self):
        internals = self._props.get("_internals")
        return internals.get(name) if internals else None

    def set(self, value):
        internals = dict(self._props.get("_internals") or {})
        if value is None:
            internals.pop(name, None)
        else:
            internals[name] = value
        self._set("_internals", internals or None)

    return property(get, set, lambda self: set(self, None), doc)


class ControlEvent:
    """What an event handler receives."""

    __slots__ = ("control", "name", "data")

    def __init__(self, control, name, data):
        self.control = control
        self.name = name
        self.data = data

    @property
    def page(self):
        return self.control.page

    def __repr__(self):
        return "ControlEvent(%r, %r, %r)" % (self.control, self.name, self.data)


def _check_control(item):
    if not isinstance(item, Control):
        raise TypeError("a list of controls cannot hold %r; a list of plain "
                        "values is sent when assigned, so assign a new list" % (item,))
    return item


class ControlList(list):
    """A property's list of child controls that records its own mutation."""

    __slots__ = ("_owner", "_name")

    def __init__(self, owner, name, items=()):
        super().__init__(_check_control(x) for x in items)
        self._owner = owner
        self._name = name

    def _touch(self):
        self._owner._mark_changed(self._name)

    def append(self, item):
        super().append(_check_control(item))
        self._touch()

    def extend(self, items):
        super().extend([_check_control(x) for x in items])
        self._touch()

    def insert(self, index, item):
        super().insert(index, _check_control(item))
        self._touch()

    def remove(self, item):
        super().remove(item)
        self._touch()

    def pop(self, index=-1):
        item = super().pop(index)
        self._touch()
        return item

    def clear(self):
        super().clear()
        self._touch()

    def sort(self, *, key=None, reverse=False):
        super().sort(key=key, reverse=reverse)
        self._touch()

    def reverse(self):
        super().reverse()
        self._touch()

    def __setitem__(self, index, value):
        if isinstance(index, slice):
            value = [_check_control(x) for x in value]
        else:
            _check_control(value)
        super().__setitem__(index, value)
        self._touch()

    def __delitem__(self, index):
        super().__delitem__(index)
        self._touch()

    def __iadd__(self, items):
        self.extend(items)
        return self

    def __imul__(self, times):
        super().__imul__(times)
        self._touch()
        return self


class Control:
    """A control of any type: `Control("Slider", value=3, on_change=fn)`.

    Typed subclasses set `_type` and list the properties that hold lists of
    child controls in `_child_lists`; those always exist, so
    `column.controls.append(...)` works on a fresh control.
    """

    _type = None
    _child_lists = ()
    _local_attrs = frozenset()
    # The declared property and event names of a typed class; None accepts
    # any name (a control built by type name).
    _properties = None
    _events = None
    # "_internals" sent with every control of the class.
    _internals = None
    # A part of the control that holds it (a text span, a badge), which the
    # client reads with its holder rather than building on its own.
    _part = False
    # A typed class's arguments that may be given by position, and every
    # argument's type hint in signature order (the keyword-only ones after
    # the positional ones): they make the signature help() and inspect show.
    _positional = ()
    _hints = None

    def __init_subclass__(cls, **kwargs):
        super().__init_subclass__(**kwargs)
        cls._local_attrs = _python_properties(cls)
        if "_hints" in vars(cls):
            cls.__signature__ = _signature(cls._positional, cls._hints)
        elif "__init__" in vars(cls):
            cls.__signature__ = None    # a framework class's own constructor shows

    def __init__(self, *args, **props):
        # Typed classes take any keyword here, at the cost of a dict, and
        # check the names themselves: a signature of some fifty keywords
        # would cost ten times as much for every control made.
        if self._properties is None:
            if len(args) > 1:
                raise TypeError("Control takes the type name and keywords only")
            if args:
                self._type = args[0]
            elif self._type is None:
                raise TypeError("Control needs a type name, e.g. Control('Slider')")
        elif args:
            self._take_positional(args, props)
        self._id = None
        self._props = {}
        # Last values sent, by property name; None while the client does not
        # have this control.
        self._sent = None
        self._changed = None          # property names changed since sent
        self._dirty_below = False     # some descendant has changes
        self._parent = None           # holder on the client, set when sent
        self._handlers = None
        self._data = None
        for name in self._child_lists:
            self._props[name] = ControlList(self, name)
        if self._internals:
            self._set("_internals", dict(self._internals))
        for name, value in props.items():
            if value is not None:
                setattr(self, name, value)
            elif name[0] != "_" and name not in self._local_attrs:
                self._check_name(name)

    def _take_positional(self, args, props):
        names = self._positional
        if len(args) > len(names):
            raise TypeError("%s takes %d positional argument%s (%s), %d given"
                            % (self._type, len(names), "" if len(names) == 1 else "s",
                               ", ".join(names), len(args)))
        for name, value in zip(names, args):
            if name in props:
                raise TypeError("%s got two values for %r" % (self._type, name))
            props[name] = value

    # -- attribute access ----------------------------------------------------

    def __setattr__(self, name, value):
        if name[0] == "_" or name in self._local_attrs:
            object.__setattr__(self, name, value)
        else:
            known = self._properties
            if known is not None and name not in known:
                self._check_name(name)    # an event, or an error
            self._set(name, value)

    def __getattr__(self, name):
        # Only reached for names that are not ordinary attributes.
        if name[0] == "_":
            raise AttributeError(name)
        self._check_name(name)
        if name.startswith("on_") and name not in (self._properties or ()):
            handlers = self._handlers
            return handlers.get(name) if handlers else None
        return self._props.get(name)

    def __delattr__(self, name):
        if name[0] == "_" or name in self._local_attrs:
            object.__delattr__(self, name)
        else:
            self._check_name(name)
            self._set(name, None)

    def _check_name(self, name):
        known = self._properties
        if known is None or name in known:
            return
        if name.startswith("on_") and name[3:] in self._events:
            return
        names = sorted(known) + sorted("on_" + e for e in self._events)
        close = difflib.get_close_matches(name, names, n=1)
        hint = f" (did you mean {close[0]!r}?)" if close else f" ({self._type} has no such property)"
        raise UnknownPropertyError(f"unknown property {name!r}{hint}")

    @property
    def data(self):
        """Arbitrary Python-side data; never sent to the client."""
        return self._data

    @data.setter
    def data(self, value):
        self._data = value

    @property
    def id(self):
        """The id the session gave this control when it was first sent."""
        return self._id

    @property
    def page(self):
        """The page this control was last sent under, or None."""
        root = self._root()
        return root if getattr(root, "_session", None) is not None else None

    def __repr__(self):
        return "%s(%s)" % (self._type, self._id if self._id is not None else "new")

    # -- changes -------------------------------------------------------------

    def _set(self, name, value):
        # A declared property may begin with "on_" too (a switch's
        # "on_label_color"): only the other names are handlers.
        if name.startswith("on_") and name not in (self._properties or ()):
            self._set_handler(name, value)
            return
        props = self._props
        if value is None:
            if name in self._child_lists:
                value = ControlList(self, name)
            else:
                if name in props:
                    del props[name]
                    self._mark_changed(name)
                return
        old = props.get(name)
        kind = type(value)
        if kind in IMMUTABLE_TYPES:
            if type(old) is kind and old == value:
                return
        elif isinstance(value, Control):
            if old is value:
                return
        elif isinstance(value, enum.Enum):
            # Sent, compared and read back as its wire name.
            self._set(name, value.value)
            return
        else:
            value = self._coerce(name, value)
            if value is old and isinstance(value, ControlList):
                # `c.controls += [...]` assigns back the list it just changed.
                return
        props[name] = value
        self._mark_changed(name)

    def _coerce(self, name, value):
        if isinstance(value, (list, tuple)):
            # An empty list becomes a tracked list too: appending controls to
            # it later is then sent, and appending plain values fails loudly
            # instead of being lost (plain lists are only sent when assigned).
            if not value or name in self._child_lists or \
                    all(isinstance(x, Control) for x in value):
                if isinstance(value, ControlList) and value._owner is self \
                        and value._name == name:
                    return value
                return ControlList(self, name, value)
        try:
            codec.packb(value)
        except (TypeError, ValueError, OverflowError) as e:
            # Refused here rather than at update(), where the failure would
            # point nowhere near the assignment that caused it.
            raise TypeError("property %r of %r: %s" % (name, self, e)) from None
        return value

    def _set_handler(self, name, handler):
        props = self._props
        if handler is None:
            if self._handlers:
                self._handlers.pop(name, None)
            if name in props:
                del props[name]
                self._mark_changed(name)
            return
        if not callable(handler):
            raise TypeError("%s takes a function or None, not %r" % (name, handler))
        if self._handlers is None:
            self._handlers = {}
        self._handlers[name] = handler
        if props.get(name) is not True:
            props[name] = True
            self._mark_changed(name)

    def _mark_changed(self, name):
        changed = self._changed
        if changed is None:
            # A dict, not a set, so that patches list changes in the order made.
            self._changed = {name: None}
        else:
            changed[name] = None
        parent = self._parent
        while parent is not None and not parent._dirty_below:
            parent._dirty_below = True
            parent = parent._parent

    def _apply_client_props(self, props):
        """Takes values the client reports (user input, page size...).

        They are what the client already shows, so they become the sent state
        too and are not patched back; a pending change of ours to the same
        property gives way to the client's newer value.
        """
        own = self._props
        sent = self._sent
        changed = self._changed
        for name, value in props.items():
            current = own.get(name)
            # The client never writes controls; a property holding some is
            # ours alone. An empty list may well be a plain value (a selection).
            if not isinstance(name, str) or name.startswith("on_") \
                    or isinstance(current, Control) \
                    or (isinstance(current, ControlList) and current):
                continue
            if value is None:
                own.pop(name, None)
                if sent is not None:
                    sent.pop(name, None)
            else:
                own[name] = value
                if sent is not None:
                    sent[name] = snapshot(value)
            if changed:
                changed.pop(name, None)

    # -- session ---------------------------------------------------------------

    def _root(self):
        node = self
        while node._parent is not None:
            node = node._parent
        return node

    def _require_session(self):
        session = getattr(self._root(), "_session", None)
        if session is None or self._sent is None:
            raise RuntimeError(
                "%r is not on the page: add it to a control that is, and update that"
                % self)
        return session

    def update(self):
        """Sends every change made to this control and its descendants as one patch."""
        self._require_session()._send_patch(self)

    async def invoke_method(self, name, args=None, timeout=10):
        """Runs a method of this control on the client and returns its result.

        Raises ControlMethodError with the client's error text when the method
        fails, and TimeoutError when no reply comes in time.
        """
        return await self._require_session().invoke_method(self, name, args, timeout)


def _signature(positional, hints):
    """The signature of a typed class: its positional arguments, then its
    keyword-only ones, all defaulting to None, with their type hints."""
    kinds = (inspect.Parameter.POSITIONAL_OR_KEYWORD, inspect.Parameter.KEYWORD_ONLY)
    params = [inspect.Parameter(name, kinds[name not in positional], default=None, annotation=hint)
              for name, hint in hints.items()]
    params.append(inspect.Parameter("data", inspect.Parameter.KEYWORD_ONLY, default=None,
                                    annotation="Any"))
    return inspect.Signature(params, return_annotation=None)


def _python_properties(cls):
    return frozenset(name for klass in cls.__mro__
                     for name, value in vars(klass).items()
                     if isinstance(value, property))


Control._local_attrs = _python_properties(Control)
