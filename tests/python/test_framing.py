import struct
import tracemalloc

import pytest

from zuna.framing import FrameDecoder, FrameError, frame


def chunked(data, sizes):
    chunks, pos = [], 0
    for size in sizes:
        chunks.append(data[pos:pos + size])
        pos += size
    return chunks + ([data[pos:]] if pos < len(data) else [])


@pytest.mark.parametrize("packets, sizes", [
    ([b"0123456789"], [3, 1, 10]),               # length prefix split 3 + 1
    ([b"first", b"second"], [100]),              # two packets in one chunk
    ([b"a", b"", b"bc"], [1] * 20),              # byte by byte, with an empty packet
    ([b"x" * 70000], [2, 65536, 5000]),          # packet larger than a read
    ([b"ab", b"cd"], [7, 1]),                    # second prefix split after a packet
])
def test_reassembly(packets, sizes):
    decoder = FrameDecoder()
    stream = b"".join(frame(p) for p in packets)
    received = []
    for chunk in chunked(stream, sizes):
        received += decoder.feed(chunk)
    assert received == packets
    assert decoder.buffered == 0


def test_length_prefix_is_little_endian():
    assert frame(b"abc") == b"\x03\x00\x00\x00abc"


def test_huge_length_prefix_does_not_allocate_ahead():
    decoder = FrameDecoder(max_packet=None)
    tracemalloc.start()
    try:
        decoder.feed(struct.pack("<I", 0xFFFFFFF0) + b"some bytes")
        _, peak = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    assert peak < 1 << 20
    assert decoder.buffered == len(b"some bytes")


def test_length_over_the_limit_is_an_error():
    with pytest.raises(FrameError):
        FrameDecoder(max_packet=100).feed(struct.pack("<I", 101))
