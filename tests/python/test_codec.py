import datetime as dt
import os
import time

import msgpack
import pytest

from zuna import codec

UTC = dt.timezone.utc


@pytest.mark.parametrize("value, encoded", [
    (128, "cc80"),
    (-33, "d0df"),
    (1.0, "cb3ff0000000000000"),          # floats always as float 64
    (0.5, "cb3fe0000000000000"),
    (True, "c3"),
    (None, "c0"),
    (b"\x00", "c40100"),                  # bytes as bin, never str
    ("é", "a2c3a9"),
])
def test_scalar_encoding(value, encoded):
    assert codec.packb(value).hex() == encoded


@pytest.mark.parametrize("value, code, payload", [
    (dt.datetime(2024, 1, 2, 3, 4, 5, tzinfo=UTC), 1, "2024-01-02T03:04:05.000+00:00"),
    (dt.datetime(2024, 1, 2, 3, 4, 5, 123000, tzinfo=UTC), 1, "2024-01-02T03:04:05.123+00:00"),
    (dt.datetime(2024, 1, 2, 3, 4, 5, 123456, tzinfo=UTC), 1, "2024-01-02T03:04:05.123456+00:00"),
    (dt.datetime(2024, 1, 2, 3, 4, 5, 7, tzinfo=UTC), 1, "2024-01-02T03:04:05.000007+00:00"),
    (dt.datetime(2024, 1, 1, 1, 0, tzinfo=dt.timezone(dt.timedelta(hours=2))), 1,
     "2023-12-31T23:00:00.000+00:00"),
    (dt.time(9, 5), 2, "9:5"),
    (dt.time(23, 7, 59), 2, "23:7"),
    (dt.time(0, 0), 2, "0:0"),
    (dt.timedelta(seconds=1.5), 3, "1500000"),
    (dt.timedelta(microseconds=-1), 3, "-1"),
    (dt.timedelta(days=-1, seconds=1), 3, "-86399000000"),
])
def test_extension_payloads(value, code, payload):
    assert msgpack.unpackb(codec.packb(value)) == msgpack.ExtType(code, payload.encode())


@pytest.fixture
def utc_plus_3():
    saved = os.environ.get("TZ")
    os.environ["TZ"] = "Etc/GMT-3"      # POSIX sign: three hours east of UTC
    time.tzset()
    yield
    if saved is None:
        del os.environ["TZ"]
    else:
        os.environ["TZ"] = saved
    time.tzset()


def test_naive_datetime_is_local_time(utc_plus_3):
    ext = msgpack.unpackb(codec.packb(dt.datetime(2024, 1, 2, 3, 4, 5)))
    assert ext.data == b"2024-01-02T00:04:05.000+00:00"


@pytest.mark.parametrize("code, payload, expected", [
    (1, "2024-01-02T03:04:05.000+00:00", dt.datetime(2024, 1, 2, 3, 4, 5, tzinfo=UTC)),
    (1, "2024-01-02T03:04:05.5Z", dt.datetime(2024, 1, 2, 3, 4, 5, 500000, tzinfo=UTC)),
    (1, "2024-01-02T03:04:05", dt.datetime(2024, 1, 2, 3, 4, 5)),
    (2, "9:5", dt.time(9, 5)),
    (2, "09:05", dt.time(9, 5)),
    (3, "-1500000", dt.timedelta(seconds=-1.5)),
    (9, "whatever", None),              # unknown codes read as nil
    (0, "", None),
])
def test_extension_decoding(code, payload, expected):
    data = msgpack.packb(msgpack.ExtType(code, payload.encode()))
    assert codec.unpackb(data) == expected


def test_nested_round_trip_keeps_kinds():
    value = {"when": dt.datetime(2024, 5, 6, 7, 8, 9, 10000, tzinfo=UTC),
             "at": [dt.time(12, 30), dt.timedelta(days=2, microseconds=3)],
             "raw": b"\xff", "n": [1, 1.0, True, None], 3: "int key"}
    back = codec.unpackb(codec.packb(value))
    assert back == value
    assert [type(x) for x in back["n"]] == [int, float, bool, type(None)]


@pytest.mark.parametrize("value", [dt.date(2024, 1, 2), object(), {1, 2}])
def test_unsupported_values_are_refused(value):
    with pytest.raises(TypeError):
        codec.packb(value)
