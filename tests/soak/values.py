"""Property values by kind: ones a correct program sends, and ones a buggy or
hostile program sends.

Each kind is a row of KINDS with two pools. A pool entry is a literal value
or a function of the random generator (for values that are large or need
variety). The hostile pools aim at the client's parsers: the wrong shape,
extreme numbers, broken records and tags, and texts that are long, mixed in
direction or not UTF-8 at all.
"""

import datetime
import math
import random

import msgpack

INT64_MAX = 9223372036854775807
INT64_MIN = -9223372036854775808
UINT64_MAX = 18446744073709551615


class InvalidUtf8(str):
    """A text that goes on the wire as bytes that are not UTF-8.

    It is a placeholder string of the same byte length as those bytes; the
    encoder swaps them in after packing, so MessagePack itself stays ours to
    write with the framework's codec.
    """

    # Overlong "/", a lone continuation byte, 0xFF, a UTF-16 surrogate and a
    # truncated three-byte sequence: the classic ways UTF-8 goes wrong.
    BAD = b"\xc0\xaf\x80\xff\xed\xa0\x80\xe2\x82"
    _count = 0

    def __new__(cls, prefix=""):
        InvalidUtf8._count += 1
        # U+10FFFD is a private-use code point (4 bytes); the counter makes the
        # placeholder unique, so swapping it cannot touch anything else.
        marker = "\U0010fffd%05d" % (InvalidUtf8._count % 100000)
        pad = len(cls.BAD) - len(marker.encode())
        self = super().__new__(cls, prefix + marker + "z" * pad)
        self.marker = (marker + "z" * pad).encode()
        return self


def swap_invalid_utf8(packet, value):
    """Puts the bad bytes of every InvalidUtf8 inside `value` into `packet`."""
    for text in _invalid_texts(value):
        packet = packet.replace(text.marker, InvalidUtf8.BAD)
    return packet


def may_be_dropped(value):
    """True when the client may refuse to decode a message holding `value`:
    texts that are not UTF-8 and extension values with payloads of our own."""
    stack = [value]
    while stack:    # not recursive: some hostile values are nested hundreds deep
        item = stack.pop()
        if isinstance(item, (InvalidUtf8, msgpack.ExtType)):
            return True
        if isinstance(item, dict):
            stack.extend(item)
            stack.extend(item.values())
        elif isinstance(item, list) and len(item) < 1000:
            stack.extend(item)
    return False


def _invalid_texts(value):
    stack = [value]
    while stack:
        item = stack.pop()
        if isinstance(item, InvalidUtf8):
            yield item
        elif isinstance(item, dict):
            stack.extend(item)
            stack.extend(item.values())
        elif isinstance(item, (list, tuple)) and len(item) < 1000:
            stack.extend(item)


# -- texts ------------------------------------------------------------------------

_LATIN = ["total", "café", "naïve", "Grüße", "receipt", "VAT", "ﬁnal", "x"]
_ARABIC = ["مرحبا", "فاتورة", "المجموع", "ضريبة", "شكرا", "١٢٣"]
_MARKS = ["\u200f", "\u200e", "\u202e", "\u2066", "\u0301", "\ufeff", "\u200d"]

_text_cache = {}


def mixed_text(rng, size):
    """About `size` bytes of Latin and Arabic words with direction marks."""
    # A few variants per size: building a megabyte each time would make the
    # peer the bottleneck.
    variant = rng.randrange(3) if rng else 0
    key = (size, variant)
    if key not in _text_cache:
        words = []
        total = 0
        local = random.Random(size * 7 + variant)
        while total < size:
            pool = _ARABIC if local.random() < 0.5 else _LATIN
            word = local.choice(pool)
            if local.random() < 0.05:
                word += local.choice(_MARKS)
            if local.random() < 0.02:
                word += "\n"
            words.append(word)
            total += len(word.encode()) + 1
        _text_cache[key] = " ".join(words)
    return _text_cache[key]


def long_text(rng):
    return mixed_text(rng, rng.choice([10_000, 100_000]))


def megabyte_text(rng):
    return mixed_text(rng, 1_000_000)


def odd_text(rng):
    return rng.choice([
        "", " ", "\x00", "a\x00b", "\n" * 50, "\t\r\n", "🧾💳" * 20, "e\u0301" * 40,
        "\ud7ff\ue000", "\U0001f600" * 3, "\u202e" + "reversed", "#" * 300,
        "%s%n%x", "{\"_c\": \"Text\"}", "\\" * 64,
    ])


def invalid_utf8(rng):
    return InvalidUtf8(rng.choice(["", "a", "total "]))


# -- shapes that every hostile pool shares ------------------------------------------

EXTREME_NUMBERS = [
    math.nan, math.inf, -math.inf, -1e308, 1e308, 5e-324, -0.0,
    INT64_MAX, INT64_MIN, UINT64_MAX, -1, -1000, 2 ** 31, -(2 ** 31) - 1, 1e15,
]


def _deep_list(rng):
    value = []
    # MessagePack writers stop at 512 levels; deeper ones are built byte by
    # byte in messages.malformed_packet.
    for _ in range(rng.choice([50, 200, 450])):
        value = [value]
    return value


def _big_list(rng):
    return [rng.randrange(-5, 300) for _ in range(rng.choice([1000, 20000]))]


def ext_value(rng):
    return rng.choice([
        msgpack.ExtType(1, b"not a date"), msgpack.ExtType(1, b""),
        msgpack.ExtType(2, b"25:99"), msgpack.ExtType(2, b":"),
        msgpack.ExtType(3, b"abc"), msgpack.ExtType(3, b"99999999999999999999999999"),
        msgpack.ExtType(3, b"-9223372036854775808"), msgpack.ExtType(42, b"\x00" * 8),
        msgpack.ExtType(127, b""), datetime.timedelta(days=-3),
        datetime.datetime(1, 1, 1, tzinfo=datetime.timezone.utc),
    ])


WRONG_SHAPES = [
    None, True, False, 0, "", "abc", [], {}, [1, 2, 3], {"x": 1}, b"\x00\xff",
    {"_c": "Text"}, {"_type": None}, [None, None], {"": ""}, "inf", "-1", "1e309",
    _deep_list, _big_list, ext_value, odd_text, invalid_utf8,
]


class Kind:
    """One property kind: what a correct program sends, and what a hostile one does.

    Hostile values are the kind's own (aimed at its parser) more often than
    the shapes every kind shares, which would otherwise outnumber them.
    """

    def __init__(self, good, bad=(), shared=True):
        self.good = list(good)
        self.own_bad = list(bad)
        self.shared_bad = WRONG_SHAPES + EXTREME_NUMBERS if shared else []

    def pick_good(self, rng):
        return pick(rng, self.good)

    def pick_bad(self, rng):
        own = self.own_bad and (not self.shared_bad or rng.random() < 0.6)
        return pick(rng, self.own_bad if own else self.shared_bad)


def pick(rng, pool):
    entry = rng.choice(pool)
    return entry(rng) if callable(entry) else _realise(rng, entry)


def _realise(rng, literal):
    """A pool literal with the functions inside it (a megabyte message) called."""
    if callable(literal):
        return literal(rng)
    if isinstance(literal, dict):
        return {k: _realise(rng, v) for k, v in literal.items()}
    if isinstance(literal, list):
        return [_realise(rng, v) for v in literal]
    return literal


# -- the kinds -------------------------------------------------------------------

_COLOURS = ["red", "blue200", "#abc", "#8abc", "#ff336699", "0xff00ff00", "0x00ff00",
            "primary", "onSurface", "white54", "black87", "systemgrey3", "redaccent400",
            "transparent", "red,0.5", "#80ff0000,1", "deeporange900"]
_BAD_COLOURS = ["#12345", "#zzzzzz", "0x", "#", "red,abc", "red,", ",", "no such colour",
                "blue99999999999999999999", "#" + "f" * 1000, "0x" + "f" * 17,
                "red,nan", "red,-inf", "red,1e308", "PRIMARY1", "rgba(1,2,3)"]

_BORDER_SIDES = [{"color": "red", "width": 2}, {"width": 0}, {"color": "blue", "style": "none"},
                 {"width": 3, "stroke_align": 1}]
_BAD_SIDES = [{"width": math.nan}, {"width": -5}, {"width": 1e308}, {"width": math.inf},
              {"color": 5, "width": "wide"}, {"style": "dotted", "stroke_align": -1e308},
              {"stroke_align": math.nan}]

_DURATIONS = [0, 1, 150, 1000, {"seconds": 1, "milliseconds": 500}, {"milliseconds": 250}]
_BAD_DURATIONS = [{"days": 10 ** 12}, {"hours": INT64_MAX}, {"microseconds": INT64_MIN},
                  {"seconds": -5}, {"seconds": "x"}, {"minutes": math.nan},
                  {"days": 106751991}, datetime.timedelta(seconds=2)]

_CURVES = ["ease", "linear", "easeInOut", "bounceOut", "elasticIn", "fastOutSlowIn", "decelerate"]

_SHADOWS = [{"color": "black26", "blur_radius": 6, "offset": [2, 2]},
            {"blur_radius": 2, "spread_radius": 1, "blur_style": "outer"},
            [{"blur_radius": 3}, {"color": "red", "offset": {"x": -1, "y": 3}}]]
_BAD_SHADOWS = [{"blur_radius": 1e308}, {"blur_radius": -1e6}, {"spread_radius": 1e308},
                {"offset": [math.inf, -math.inf]}, {"blur_radius": math.nan},
                [{"blur_radius": 9000}] * 40, {"offset": "far"}, [5, "x", None],
                {"blur_style": "inner", "blur_radius": 5e5, "spread_radius": -5e5}]

_GRADIENTS = [
    {"_type": "linear", "colors": ["red", "blue"]},
    {"_type": "linear", "colors": ["red", "green", "blue"], "stops": [0, 0.5, 1],
     "begin": {"x": -1, "y": -1}, "end": {"x": 1, "y": 1}, "tile_mode": "mirror"},
    {"_type": "radial", "colors": ["white", "black"], "radius": 0.8, "focal": {"x": 0.2, "y": 0}},
    {"_type": "sweep", "colors": ["red", "yellow", "red"], "start_angle": 0, "end_angle": 3.14},
]
_BAD_GRADIENTS = [
    {"_type": "linear", "colors": ["red", "no such"]}, {"_type": "linear", "colors": []},
    {"_type": "linear", "colors": ["red"]}, {"_type": "linear", "colors": ["red", "blue"], "stops": [0]},
    {"_type": "linear", "colors": ["red", "blue"], "stops": [math.nan, -math.inf]},
    {"_type": "radial", "colors": ["red", "blue"], "radius": -1e308},
    {"_type": "radial", "colors": ["red", "blue"], "radius": math.inf, "focal_radius": math.nan},
    {"_type": "sweep", "colors": ["red", "blue"], "start_angle": 1e308, "end_angle": -1e308},
    {"_type": "linear", "colors": ["red", "blue"], "rotation": math.inf},
    {"_type": "linear", "colors": ["red"] * 5000}, {"_type": "conic", "colors": ["red", "blue"]},
    {"_type": 7, "colors": 7}, {"colors": ["red", "blue"]},
]

_TEXT_STYLES = [
    {"size": 18, "weight": "bold"}, {"italic": True, "color": "blue", "decoration": 1},
    {"weight": "w300", "letter_spacing": 1.5, "height": 1.4, "font_family": "Roboto"},
    {"decoration": 5, "decoration_style": "wavy", "decoration_color": "red", "shadow": {"blur_radius": 2}},
    {"bgcolor": "yellow", "overflow": "ellipsis", "word_spacing": 4,
     "font_family_fallback": ["Noto Sans Arabic", "DejaVu Sans"]},
]
_BAD_TEXT_STYLES = [
    {"size": 1e308}, {"size": -20}, {"size": math.nan}, {"size": 0}, {"size": 5000},
    {"weight": "w99999"}, {"weight": "w"}, {"weight": 700}, {"decoration": -1},
    {"decoration": INT64_MAX}, {"letter_spacing": math.inf}, {"height": -1e308},
    {"word_spacing": math.nan}, {"font_family_fallback": [1, None, [], {}]},
    {"shadow": [{"blur_radius": 1e308}]}, {"foreground": {"blur": 1e308, "stroke_width": -1}},
    {"foreground": {"gradient": {"_type": "linear", "colors": ["red"]}}}, {"font_family": ""},
    {"decoration_thickness": 1e308, "decoration": 7},
]

_ANIMATIONS = [True, 300, 0, {"duration": 500, "curve": "easeIn"}, {"duration": 150}]
_BAD_ANIMATIONS = [{"duration": -5, "curve": 7}, {"duration": INT64_MAX},
                   {"duration": {"days": 10 ** 9}}, {"curve": "no such curve"}, -1,
                   {"duration": math.nan}]

_MATRICES = [
    {"matrix": {"ctor": {"name": "identity"}, "ops": [{"name": "scale", "args": [2, 3]}]}},
    {"matrix": {"ctor": {"name": "rotation_z", "args": [0.3]},
                "ops": [{"name": "translate", "args": [10, 5]}]}},
    {"matrix": {"ctor": {"name": "skew_x", "args": [0.2]}}, "alignment": {"x": 0, "y": 0}},
]
_BAD_MATRICES = [
    {"matrix": 5}, {"matrix": {"ctor": {"name": "frobnicate"}}},
    {"matrix": {"ops": [{"name": "explode"}]}},
    {"matrix": {"ops": [{"name": "scale", "args": [math.inf, math.nan]}]}},
    {"matrix": {"ops": [{"name": "set_entry", "args": [99, -7, 1]}]}},
    {"matrix": {"ops": [{"name": "set_entry", "args": [3, 3, 0]}]}},
    {"matrix": {"ctor": {"name": "diagonal3_values", "args": [0, 0, 0]}}},
    {"matrix": {"ops": [{"name": "multiply", "args": [{"ops": [{"name": "multiply"}]}]}]}},
    {"matrix": {"ops": [{"name": "translate", "args": [1e308, -1e308, 1e308]}]}},
    {"matrix": {"ops": ["x", 5, None]}},
]

_KEYS = ["k", 7, {"_type": "value", "value": "row"}, {"_type": "scroll", "value": "target"}, 3.5]
_BAD_KEYS = [{}, {"_type": "bogus"}, {"_type": 5}, {"_type": "scroll"}, {"value": "x"},
             {"_type": "value", "value": {"_c": "Text", "_i": 5}}, {"_type": None}]

# How much more often a hostile value goes to a kind than to the others:
# keys decide which element a control keeps, child reconciliation and lazy
# lists read them at every turn.
BAD_KIND_WEIGHTS = {"key": 8}

# A button's look per state: a value, or a map from state (and "default") to one.
_BUTTON_STYLES = [
    {"bgcolor": {"hovered": "red", "default": "blue"}, "padding": 4},
    {"shape": {"_type": "stadium"}, "side": {"width": 2, "color": "red"}},
    {"elevation": {"pressed": 8, "default": 2}, "text_style": {"size": 20, "weight": "bold"}},
    {"fixed_size": {"width": 100, "height": 50}, "alignment": {"x": -1, "y": 0}},
    {"color": {"disabled": "grey", "": "white"}, "overlay_color": "#20000000", "icon_size": 30},
]
_BAD_BUTTON_STYLES = [
    {"bgcolor": 5}, {"padding": -1e308}, {"elevation": math.inf}, {"elevation": -1e308},
    {"shape": "circle?"}, {"minimum_size": {"width": -5, "height": 1e308}},
    {"maximum_size": {"width": math.nan, "height": 10}}, {"fixed_size": {"width": INT64_MAX, "height": -1}},
    {"icon_size": 1e308}, {"side": {"width": math.inf}}, {"text_style": {"size": 1e308}},
    {"hovered": {}}, {"padding": {"pressed": math.nan}}, "style", [1, 2],
]

KINDS = {
    "any": Kind(["x", 1, {"a": [1, 2]}, None], [megabyte_text]),
    "text": Kind(["Hello", "Total: 12.50", "مرحبا بالعالم", "🧾 receipt", "a\nb\nc", ""],
                 [long_text, megabyte_text, odd_text, invalid_utf8, 12345, 1.5, True]),
    "flag": Kind([True, False], ["true", "TRUE", "yes", 1, 0]),
    "number": Kind([0, 1, 5, 10.5, 48, 120, 0.25], ["12", "inf", "-inf", "nan", "1e400"]),
    "size": Kind([20, 40, 64, 100, 150.5, 240], [-1, -100, -1e308, 0, 1e9, INT64_MAX, "100"]),
    "int": Kind([0, 1, 2, 3, 5, 10], ["3.5", 3.9, -7, INT64_MAX, UINT64_MAX]),
    # Markdown sources, with code, formulas and tables; hostile ones nest
    # without end, break their TeX or run to megabytes.
    "markdown": Kind(["# Total\n\n**42** items, *paid*", "```python\nprint('hi')\n```",
                      "Sum $\\sum_{i=1}^n i$\n\n$$\\frac{a}{b}$$", "| a | b |\n|---|---|\n| 1 | 2 |",
                      "- [x] done\n- [ ] open\n\n> quoted ~~old~~", "[link](https://example.org) ![pic](a.png)"],
                     ["> " * 5000 + "deep", "$\\frac{a$ $$\\begin{x}$$", "$" * 3000, megabyte_text,
                      "```\n" + "x" * 100000, 12, None]),
    "code_theme": Kind(["github", "atom-one-dark", "dracula", {"keyword": {"color": "red"}, "class_name": {"bold": True}}],
                       ["no-such-theme", {"keyword": "red"}, {"": None}, [1], 5]),
    "md_extension_set": Kind(["commonmark", "GitHubWeb", "githubflavored"], ["", "x" * 1000, 3]),
    "opacity": Kind([0, 0.3, 0.5, 1], [-1, 2, math.nan, 1e308]),
    "expand": Kind([True, False, 1, 2], [-1, 0, INT64_MAX, 1e308, "2"]),
    "colour": Kind(_COLOURS, _BAD_COLOURS),
    "insets": Kind([5, 0, {"left": 4, "top": 8}, {"left": 1, "top": 2, "right": 3, "bottom": 4}],
                   [{"left": math.nan}, {"top": "x"}, [1, 2], {"right": -1e308, "bottom": 1e308},
                    {"left": INT64_MAX}, -50]),
    "alignment": Kind([{"x": 0, "y": 0}, {"x": -1, "y": -1}, {"x": 1, "y": 0.5}],
                      [{"x": math.inf}, {"x": "a"}, {"x": 1e308, "y": -1e308}, {"y": math.nan}]),
    "radius": Kind([4, 0, 12, {"top_left": 8, "bottom_right": 2}],
                   [-5, {"top_left": -1e308}, {"top_right": math.nan}, {"bottom_left": math.inf}]),
    "border": Kind([{"top": s, "left": s} for s in _BORDER_SIDES] + [{"bottom": _BORDER_SIDES[0]}],
                   [{"top": s, "right": s, "bottom": s, "left": s} for s in _BAD_SIDES]),
    "side": Kind(_BORDER_SIDES, _BAD_SIDES),
    "shape": Kind([{"_type": "roundedRectangle", "radius": 8}, {"_type": "stadium"},
                   {"_type": "circle", "eccentricity": 0.5}, {"_type": "beveledRectangle", "radius": 4},
                   {"_type": "continuousRectangle", "radius": {"top_left": 10}, "side": _BORDER_SIDES[0]}],
                  [{"_type": "circle", "eccentricity": math.nan}, {"_type": "blob"},
                   {"_type": "roundedRectangle", "radius": -1e308, "side": {"width": 1e308}},
                   {"_type": "stadium", "side": {"width": math.inf}}]),
    "shadow": Kind(_SHADOWS, _BAD_SHADOWS),
    "gradient": Kind(_GRADIENTS, _BAD_GRADIENTS),
    "text_style": Kind(_TEXT_STYLES, _BAD_TEXT_STYLES),
    "theme_style": Kind(["bodyLarge", "titleMedium", "labelSmall", "displayLarge"], ["nope", "BODY"]),
    "weight": Kind(["bold", "normal", "w100", "w900"], ["w0", "w1000000", "heavy", "w-5"]),
    "icon": Kind([0x10000, 0x10000 + 42, 0x10000 + 8000, 0x20000 + 5, 0x20000 + 1000],
                 [0x1ffff, 0x20000 + 0xffff, 0x30000, 0xff0000, 2 ** 40, -0x10000]),
    "duration": Kind(_DURATIONS, _BAD_DURATIONS),
    "animation": Kind(_ANIMATIONS, _BAD_ANIMATIONS),
    "curve": Kind(_CURVES, ["no such curve", ""]),
    "key": Kind(_KEYS, _BAD_KEYS),
    "rotate": Kind([0.5, -1.2, {"angle": 0.3, "alignment": {"x": 0, "y": 0}}],
                   [-math.inf, math.inf, 1e308, {"angle": -math.inf},
                    {"angle": math.nan, "origin": {"x": 1e308, "y": 0}}]),
    "scale": Kind([1.5, 0.5, {"scale_x": 2, "scale_y": 0.5}, {"scale": 1.2, "alignment": {"x": 1, "y": 1}}],
                  [-1e6, -100.5, 0, {"scale_x": -100.5, "scale_y": 1e6}, {"scale": math.nan},
                   {"scale": 1e308}, 1e6]),
    "offset": Kind([[10, 5], {"x": 0.5, "y": -0.5}, [0, 0]],
                   [[math.inf, 1], {"x": 1e308, "y": -math.inf}, [1], {"x": "a"}, [INT64_MAX, INT64_MIN]]),
    "flip": Kind([{"flip_x": True}, {"flip_y": True, "origin": {"x": 5, "y": 5}}],
                 [{"flip_x": "yes", "origin": [math.nan, math.inf]}]),
    "transform": Kind(_MATRICES, _BAD_MATRICES),
    "blur": Kind([2, [1, 4], {"sigma_x": 3, "sigma_y": 1, "tile_mode": "mirror"}],
                 [1e308, [math.inf], {"sigma_x": -1e6}, [math.nan, 5], 1e5]),
    "color_filter": Kind([{"color": "red", "blend_mode": "multiply"}, {"color": "blue", "blend_mode": "srcIn"}],
                         [{"color": "red"}, {"color": "nope", "blend_mode": "nope"}]),
    "blend_mode": Kind(["multiply", "screen", "srcOver", "xor"], ["nope", ""]),
    "clip": Kind(["none", "hardEdge", "antiAlias", "antiAliasWithSaveLayer"], ["nope"]),
    "image": Kind([{"src": "/nonexistent/pic.png", "fit": "cover"},
                   {"src": "iVBORw0KGgo", "repeat": "repeatX", "opacity": 0.5}],
                  [{"src": "http://127.0.0.1:9/missing.png"}, {"src": [300, -1, 5]},
                   {"src": "data:image/png;base64,@@@@"}, {"src": b"\x89PNG\r\n\x1a\n" + b"\x00" * 64},
                   {"src": 5}, {"src": "/etc/passwd", "scale": 0, "opacity": math.nan}]),
    "button_style": Kind(_BUTTON_STYLES, _BAD_BUTTON_STYLES),
    "internals_style": Kind([{"style": st} for st in _BUTTON_STYLES],
                            [{"style": st} for st in _BAD_BUTTON_STYLES] + [5, "style", {"style": None}]),
    "constraints": Kind([{"min_width": 48, "min_height": 48}, {"max_width": 30, "max_height": 30}],
                        [{"min_width": -1}, {"max_width": math.nan}, {"min_width": 1e308, "min_height": 1e308},
                         {"min_width": 50, "max_width": 10}, "tight"]),
    "input_filter": Kind([{"regex_string": "^[0-9]*$"}, {"regex_string": "[a-z]", "case_sensitive": False,
                          "dot_all": True, "multiline": True, "unicode": True}],
                         [{"regex_string": "(["}, {"regex_string": "(a+)+$"}, {"regex_string": 5},
                          {"regex_string": "a" * 100000}, "^[0-9]*$"]),
    "text_selection": Kind([{"base_offset": 0, "extent_offset": 3},
                            {"base_offset": 5, "extent_offset": 1, "affinity": "upstream", "directional": True}],
                           [{"base_offset": -5, "extent_offset": INT64_MAX}, {"base_offset": "x"}, 5,
                            {"base_offset": math.nan, "extent_offset": 1e308}]),
    "capitalization": Kind(["words", "sentences", "characters", "none"], ["shout", ""]),
    "form_border": Kind(["outline", "underline", "none"], ["double"]),
    "overlay_mode": Kind(["never", "editing", "notEditing", "always"], ["sometimes"]),
    "cupertino_button_size": Kind(["small", "medium", "large"], ["huge", 3]),
    "tristate_value": Kind([True, False, None], ["yes", 2, 0.5, []]),
    "label_position": Kind(["left", "right"], ["top", ""]),
    "state_colour": Kind(_COLOURS[:3] + [{"hovered": _COLOURS[0], "default": _COLOURS[1]},
                                         {"selected": "red", "disabled": "grey"}],
                         _BAD_COLOURS[:3] + [{"hovered": 5}, {"nonsense": "red"}, [1, 2]]),
    "state_side": Kind(_BORDER_SIDES[:2] + [{"selected": _BORDER_SIDES[0], "default": _BORDER_SIDES[1]}],
                       _BAD_SIDES[:3] + [{"hovered": _BAD_SIDES[0]}]),
    "state_number": Kind([1, 2.5, {"selected": 4, "default": 1}], [-1, math.nan, 1e308, {"hovered": math.inf}]),
    "selection": Kind([[], ["a"], ["a", "b"], [1, "x"]], ["a", 5, [None, [1]], {"a": 1}]),
    "axis": Kind(["horizontal", "vertical"], ["diagonal"]),
    "context_trigger": Kind(["disabled", "down", "longPress"], ["up", ""]),
    "card_variant": Kind(["elevated", "filled", "outlined"], ["glass"]),
    "nav_label_behavior": Kind(["alwaysShow", "alwaysHide", "onlyShowSelected"], ["sometimes", ""]),
    "rail_label_type": Kind(["none", "selected", "all"], ["some", 3]),
    "stroke_cap": Kind(["butt", "round", "square"], ["pointy", ""]),
    "shimmer_direction": Kind(["ltr", "rtl", "ttb", "BTT"], ["diagonal", ""]),
    "switch_transition": Kind(["fade", "rotation", "SCALE"], ["spin", ""]),
    "shape_name": Kind(["rectangle", "circle"], ["triangle"]),
    "enum_axis": Kind(["start", "end", "center", "spaceBetween", "spaceAround", "spaceEvenly"],
                      ["nope", "STRETCH"]),
    "enum_cross": Kind(["start", "end", "center", "stretch", "baseline"], ["spaceBetween"]),
    "text_align": Kind(["left", "right", "center", "justify", "start", "end"], ["middle"]),
    "overflow": Kind(["clip", "fade", "ellipsis", "visible"], ["scroll"]),
    "stack_fit": Kind(["loose", "expand", "passthrough"], ["tight"]),
    # A picture's source: bytes, Base64, paths, URLs, SVG markup, and what no decoder reads.
    "image_src": Kind(["iVBORw0KGgo", "/nonexistent/pic.png", "assets/logo.svg",
                       '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>'],
                      [b"\x89PNG\r\n\x1a\n" + b"\x00" * 64, "http://127.0.0.1:9/missing.svg", [300, -1, 5], 5, "",
                       '<svg xmlns="http://www.w3.org/2000/svg"><rect', "data:image/png;base64,@@@@", {"src": 1}]),
    "box_fit": Kind(["fill", "contain", "cover", "fitWidth", "fitHeight", "none", "scaleDown"], ["nope", 3]),
    "image_repeat": Kind(["repeat", "repeatX", "repeatY", "noRepeat"], ["nope"]),
    "filter_quality": Kind(["none", "low", "medium", "high"], ["nope"]),
    "scroll": Kind(["auto", "always", "hidden", "adaptive", {"mode": "always", "thickness": 8, "radius": 4}],
                   [{"thickness": -1e308}, {"thickness": math.inf, "radius": math.nan},
                    {"mode": "nope", "orientation": "diagonal"}, 7]),
    "responsive": Kind([6, 12, 4, {"xs": 12, "md": 6}, {"sm": 6, "xl": 3}],
                       [{"md": "x"}, {"": math.nan}, 0, -1, {"xs": 1e308}, {"zz": 3}, {"md": -5}]),
    "breakpoints": Kind([{"xs": 0, "sm": 576, "md": 768}, {"a": 0, "b": 300}],
                        [{"md": "x"}, {"a": math.nan}, {"xs": -1e308, "md": math.inf}]),
    "tooltip": Kind(["Tip", {"message": "Hello", "bgcolor": "red"}, {"message": "x", "tap_to_dismiss": True}],
                    [{"message": megabyte_text}, {"message": 5, "decoration": 7}, {"bgcolor": "#zz"}]),
    "badge": Kind(["3", {"label": "new", "bgcolor": "red"}, {"small_size": 8}],
                  [{"small_size": -1e308, "large_size": math.inf}, {"offset": [math.nan, 1]},
                   {"text_style": {"size": 1e308}}, {"label": megabyte_text}]),
    "decoration": Kind([{"bgcolor": "red", "border_radius": 4}, {"shape": "circle", "gradient": _GRADIENTS[0]}],
                       [{"border_radius": -1e308, "shadows": _BAD_SHADOWS[0]}, {"gradient": _BAD_GRADIENTS[0]}]),
    "url": Kind(["http://127.0.0.1:9/", {"url": "http://127.0.0.1:9/", "target": "_blank"}], []),
    "theme": Kind([{"color_scheme_seed": "green"}, {"color_scheme": {"primary": "red"}, "use_material3": True},
                   {"font_family": "Roboto", "visual_density": "compact"}],
                  [{"color_scheme_seed": "nope"}, {"color_scheme": 5}, {"text_theme": {"body_large": {"size": 1e308}}},
                   {"page_transitions": {"linux": "nope"}}]),
    "theme_mode": Kind(["system", "light", "dark"], ["dim"]),
    "fonts": Kind([{}], [{"Evil": "/etc/passwd"}, {"Nope": "/nonexistent.ttf"},
                         {"Far": "http://127.0.0.1:9/font.ttf"}, {"": ""}]),
    "platform": Kind(["windows", "linux", "MACOS", "iOS", "android"], ["amiga"]),
    "route": Kind(["/", "/orders", "/orders/7?x=1"], ["", "no-slash", "//", "/" + "a" * 5000]),
    # Extension values: instants (sent in UTC) and wall-clock times.
    "date": Kind([datetime.datetime(2024, 3, 5, tzinfo=datetime.timezone.utc),
                  datetime.datetime(2030, 12, 31, 23, 59, tzinfo=datetime.timezone.utc)],
                 [datetime.datetime(1, 1, 1, tzinfo=datetime.timezone.utc),
                  datetime.datetime(9999, 12, 31, tzinfo=datetime.timezone.utc),
                  msgpack.ExtType(1, b"not a date"), "2024-03-05", 20240305]),
    "time_of_day": Kind([datetime.time(9, 5), datetime.time(0, 0), datetime.time(23, 59)],
                        [msgpack.ExtType(2, b"25:99"), msgpack.ExtType(2, b"-1:-1"), "9:05", 905]),
    "date_entry_mode": Kind(["calendar", "input", "calendarOnly", "inputOnly"], ["dial", ""]),
    "time_entry_mode": Kind(["dial", "input", "dialOnly", "inputOnly"], ["calendar", ""]),
    "hour_format": Kind(["h12", "h24", "system"], ["h36", ""]),
    "locale": Kind([{"language_code": "en", "country_code": "US"}, {"language_code": "de"}, {}],
                   [{"language_code": 5}, "en_US", {"language_code": "zz", "country_code": "QQ"}]),
    "app_url": Kind(["", "tcp://127.0.0.1:9", "/nonexistent/zuna.sock"],
                    ["http://127.0.0.1:9/", "inproc://7", "tcp://[::1", "ws://"]),
}
