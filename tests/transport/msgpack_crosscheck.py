#!/usr/bin/python3
"""Checks Zuna's MessagePack codec against python3-msgpack.

    msgpack_crosscheck.py reencode IN OUT
        IN holds records written by our encoder. Each one is decoded, compared
        with the reference value of the same name (kind by kind, map order
        included) and encoded again. OUT gets one record per input record:
        name, a problem description ("" when none) and Python's encoding.

    msgpack_crosscheck.py generate OUT
        OUT gets Python's encoding of every reference value, plus the values
        only the reader has to handle (float 32, extension codes we ignore).

File format: records of u16 name length, UTF-8 name, then (OUT of reencode
only) u16 problem length and problem text, then u32 data length and data.
All lengths big-endian.

The reference values are built here on their own, from the same case names
as the C++ test's table, so that the two sides do not share any code.
"""

import math
import struct
import sys

import msgpack
from msgpack import ExtType

INT64_MAX = 2**63 - 1
INT64_MIN = -(2**63)


def utf8_text(n):
    """A text of exactly n UTF-8 bytes, mostly two-byte characters."""
    return "é" * (n // 2) + "a" * (n % 2)


def byte_run(n):
    return bytes((i * 7 + 3) % 256 for i in range(n))


def int_list(n):
    return [(i * 37) % 1000 - 500 for i in range(n)]


def text_key_map(n):
    return {"k%d" % i: i for i in range(n)}


def int_key_map(n):
    return {i * 977 - 5000: "v%d" % i for i in range(n)}


def reference_values():
    cases = {}
    for v in [0, 127, 128, 255, 256, 65535, 65536, 4294967295, 4294967296, INT64_MAX,
              -1, -32, -33, -128, -129, -32768, -32769, -2147483648, -2147483649,
              INT64_MIN]:
        cases["int %d" % v] = v
    cases["nil"] = None
    cases["false"] = False
    cases["true"] = True
    cases["float 0.5"] = 0.5
    cases["float -1e300"] = -1e300
    cases["float 1.0"] = 1.0
    cases["float 0.0"] = 0.0
    cases["float -0.0"] = -0.0
    cases["float 0.1"] = 0.1
    cases["float inf"] = math.inf
    cases["float 2^53"] = 9007199254740992.0
    for n in [0, 31, 32, 255, 256, 65535, 65536]:
        cases["text %d" % n] = utf8_text(n)
    cases["text mixed"] = "zuna \u2713 \U0001F600 \u00fc"
    for n in [0, 1, 31, 32, 255, 256, 65535, 65536]:
        cases["bytes %d" % n] = byte_run(n)
    for n in [0, 15, 16, 65535, 65536]:
        cases["array %d" % n] = int_list(n)
        cases["map %d" % n] = text_key_map(n)
    for n in [1, 15, 16]:
        cases["int-key map %d" % n] = int_key_map(n)
    cases["nested"] = {
        "a": [1, {"b": None, 2: [True, False, 0.25]}, []],
        -1: {},
        "c": [[[]]],
        "bin": b"\x00\xff",
        "z": {"y": {"x": {"w": "deep"}}},
    }
    cases["maps in array 16"] = [{"i": i, "s": "x" * i} for i in range(16)]
    cases["datetime"] = ExtType(1, b"2024-01-02T03:04:05.000+00:00")
    cases["datetime micro"] = ExtType(1, b"2024-01-02T03:04:05.123456+00:00")
    cases["datetime before 1970"] = ExtType(1, b"1969-12-31T23:59:59.999+00:00")
    cases["datetime epoch"] = ExtType(1, b"1970-01-01T00:00:00.000+00:00")
    cases["time 23:07"] = ExtType(2, b"23:7")
    cases["time 9:05"] = ExtType(2, b"9:5")
    cases["time 0:00"] = ExtType(2, b"0:0")
    cases["duration 1.5s"] = ExtType(3, b"1500000")
    cases["duration -250us"] = ExtType(3, b"-250")
    cases["duration 0"] = ExtType(3, b"0")
    cases["duration 8 digits"] = ExtType(3, b"12345678")
    cases["duration 16 digits"] = ExtType(3, b"1234567890123456")
    cases["extensions in map"] = {
        "when": ExtType(1, b"2024-01-02T03:04:05.000+00:00"),
        "at": [ExtType(2, b"12:30"), ExtType(3, b"-1")],
    }
    # Written by our encoder for a native object the wire cannot carry.
    cases["opaque object"] = ExtType(0, b"")
    return cases


def reader_only_encodings():
    """Encodings the reader must accept that our writer never produces."""
    out = {}
    for name, x in [("0.1", 0.1), ("-3.25", -3.25), ("2^24+1", 16777217.0), ("1e38", 1e38)]:
        out["float32 " + name] = msgpack.packb(x, use_single_float=True)
    out["ext 0 empty"] = msgpack.packb(ExtType(0, b""))
    out["ext 9"] = msgpack.packb(ExtType(9, b"abc"))
    out["ext 127 ext16"] = msgpack.packb(ExtType(127, b"x" * 300))
    out["ext 4 fixext16"] = msgpack.packb(ExtType(4, b"0123456789abcdef"))
    out["duration ext16"] = b"\xc8\x00\x07\x03" + b"1500000"
    out["duration ext32"] = b"\xc9\x00\x00\x00\x07\x03" + b"1500000"
    out["str8 short"] = b"\xd9\x02hi"
    out["uint64 small"] = b"\xcf" + struct.pack(">Q", 5)
    out["int8 positive"] = b"\xd0\x05"
    out["map16 one entry"] = b"\xde\x00\x01\xa1a\x01"
    return out


def pack(obj):
    return msgpack.packb(obj, use_bin_type=True, use_single_float=False, strict_types=False)


def check_python_is_canonical():
    """The comparison is only worth something if Python writes smallest forms
    and float 64; make sure this msgpack version does."""
    expected = [
        (127, "7f"), (128, "cc80"), (256, "cd0100"), (65536, "ce00010000"),
        (4294967296, "cf0000000100000000"), (-32, "e0"), (-33, "d0df"),
        (-129, "d1ff7f"), (-32769, "d2ffff7fff"), (-2147483649, "d3ffffffff7fffffff"),
        (1.0, "cb3ff0000000000000"), (0.5, "cb3fe0000000000000"),
        ("a" * 31, "bf" + "61" * 31), ("a" * 32, "d920" + "61" * 32),
        (b"", "c400"), ([0] * 15, "9f" + "00" * 15), ([0] * 16, "dc0010" + "00" * 16),
        (ExtType(3, b"0"), "d40330"), (ExtType(3, b"abc"), "c70303616263"),
    ]
    for value, hex_bytes in expected:
        got = pack(value).hex()
        if got != hex_bytes:
            sys.exit("python msgpack is not canonical for %r: %s, want %s" % (value, got, hex_bytes))


def same(a, b):
    """Equal and of the same kind all the way down, map order included."""
    if type(a) is not type(b):
        return False
    if isinstance(a, float):
        return struct.pack(">d", a) == struct.pack(">d", b)
    if isinstance(a, list):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, dict):
        return len(a) == len(b) and all(
            same(ka, kb) and same(va, vb) for (ka, va), (kb, vb) in zip(a.items(), b.items()))
    if isinstance(a, ExtType):
        return a.code == b.code and a.data == b.data
    return a == b


def describe(obj, limit=120):
    text = repr(obj)
    return text if len(text) <= limit else text[:limit] + "..."


def read_records(path):
    with open(path, "rb") as f:
        data = f.read()
    pos = 0
    while pos < len(data):
        (name_len,) = struct.unpack_from(">H", data, pos)
        pos += 2
        name = data[pos:pos + name_len].decode("utf-8")
        pos += name_len
        (size,) = struct.unpack_from(">I", data, pos)
        pos += 4
        yield name, data[pos:pos + size]
        pos += size


def write_field(out, data, width):
    out.append(struct.pack(">H" if width == 2 else ">I", len(data)))
    out.append(data)


def reencode(in_path, out_path):
    reference = reference_values()
    out = []
    for name, data in read_records(in_path):
        problem = ""
        encoded = b""
        try:
            obj = msgpack.unpackb(data, raw=False, strict_map_key=False, use_list=True,
                                  ext_hook=lambda code, payload: ExtType(code, payload))
            encoded = pack(obj)
            if name not in reference:
                problem = "no reference value named %r" % name
            elif not same(obj, reference[name]):
                problem = "decoded %s, want %s" % (describe(obj), describe(reference[name]))
        except Exception as e:  # report it to the C++ side instead of dying
            problem = "python could not decode it: %s: %s" % (type(e).__name__, e)
        write_field(out, name.encode("utf-8"), 2)
        write_field(out, problem.encode("utf-8"), 2)
        write_field(out, encoded, 4)
    with open(out_path, "wb") as f:
        f.write(b"".join(out))


def generate(out_path):
    encodings = {name: pack(value) for name, value in reference_values().items()}
    encodings.update(reader_only_encodings())
    out = []
    for name, data in encodings.items():
        write_field(out, name.encode("utf-8"), 2)
        write_field(out, data, 4)
    with open(out_path, "wb") as f:
        f.write(b"".join(out))


def main(argv):
    check_python_is_canonical()
    if len(argv) == 4 and argv[1] == "reencode":
        reencode(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "generate":
        generate(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
