"""Length-prefixed packets on byte streams (TCP and Unix-domain sockets).

Each packet is preceded by its length as an unsigned 32-bit little-endian
integer that counts the packet bytes only.
"""

import struct

_PREFIX = struct.Struct("<I")

# Packets larger than this end the connection: a stream cannot be resynchronised
# after a bogus length, and honouring it would let a peer make us buffer 4 GiB.
DEFAULT_MAX_PACKET = 64 * 1024 * 1024


class FrameError(ValueError):
    pass


def frame(packet):
    return _PREFIX.pack(len(packet)) + packet


class FrameDecoder:
    """Cuts a byte stream into packets, however the bytes are chunked.

    Memory grows only with the bytes actually received: a length prefix is
    never used to allocate ahead of the data.
    """

    def __init__(self, max_packet=DEFAULT_MAX_PACKET):
        self._buffer = bytearray()
        self._expected = None
        self._max_packet = max_packet

    @property
    def buffered(self):
        return len(self._buffer)

    def feed(self, chunk):
        """Adds received bytes; returns the packets completed by them, in order."""
        buf = self._buffer
        buf += chunk
        packets = []
        pos = 0
        end = len(buf)
        while True:
            if self._expected is None:
                if end - pos < 4:
                    break
                (length,) = _PREFIX.unpack_from(buf, pos)
                if self._max_packet is not None and length > self._max_packet:
                    raise FrameError("packet length %d exceeds the limit of %d bytes"
                                     % (length, self._max_packet))
                self._expected = length
                pos += 4
            if end - pos < self._expected:
                break
            packets.append(bytes(buf[pos:pos + self._expected]))
            pos += self._expected
            self._expected = None
        if pos:
            # One compaction per chunk keeps reassembly linear in the bytes.
            del buf[:pos]
        return packets
