"""MessagePack encoding with the protocol's three extension types.

Date-times, times of day and durations travel as extension values whose
payload is UTF-8 text, so the client can read them without a binary layout:

    1  date-time      ISO text in UTC ending in "+00:00"
    2  time of day    "H:M" without leading zeros
    3  duration       whole microseconds as decimal text
"""

import datetime as _dt

import msgpack

EXT_DATETIME = 1
EXT_TIME = 2
EXT_DURATION = 3

_MICROSECOND = _dt.timedelta(microseconds=1)


def format_datetime(value):
    """Wire text of a date-time; a naive value is taken as local time."""
    # astimezone() on a naive value interprets it in the local zone, which is
    # what a naive datetime means to the program that made it.
    utc = value.astimezone(_dt.timezone.utc)
    millis, micros = divmod(utc.microsecond, 1000)
    text = "%04d-%02d-%02dT%02d:%02d:%02d.%03d" % (
        utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, millis)
    if micros:
        text += "%03d" % micros
    return text + "+00:00"


def parse_datetime(text):
    # A value with a zone comes back aware; one without stays naive (local).
    return _dt.datetime.fromisoformat(text)


def format_time(value):
    return "%d:%d" % (value.hour, value.minute)


def parse_time(text):
    hour, minute = text.split(":")
    return _dt.time(int(hour), int(minute))


def format_duration(value):
    return str(value // _MICROSECOND)


def parse_duration(text):
    return _dt.timedelta(microseconds=int(text))


def _default(obj):
    # datetime is a subclass of date, so it must be tested before any date
    # handling; plain dates and other objects are refused rather than sent as
    # nil, so the mistake shows where the value was set.
    if isinstance(obj, _dt.datetime):
        return msgpack.ExtType(EXT_DATETIME, format_datetime(obj).encode())
    if isinstance(obj, _dt.time):
        return msgpack.ExtType(EXT_TIME, format_time(obj).encode())
    if isinstance(obj, _dt.timedelta):
        return msgpack.ExtType(EXT_DURATION, format_duration(obj).encode())
    raise TypeError("cannot send a value of type %s: %r" % (type(obj).__name__, obj))


def _ext_hook(code, payload):
    if code == EXT_DATETIME:
        return parse_datetime(payload.decode())
    if code == EXT_TIME:
        return parse_time(payload.decode())
    if code == EXT_DURATION:
        return parse_duration(payload.decode())
    # Unknown codes decode to nil, as the client does, so a newer peer's
    # values do not make the whole message unreadable.
    return None


def packb(value):
    return msgpack.packb(value, default=_default, use_bin_type=True,
                         use_single_float=False, datetime=False)


def unpackb(data):
    # Path trees carry list indexes as map keys, hence strict_map_key=False.
    return msgpack.unpackb(data, ext_hook=_ext_hook, raw=False,
                           strict_map_key=False, use_list=True)
