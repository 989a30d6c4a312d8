"""A program that streams frames to a RawImage, one step per click."""

import asyncio
import struct
import zlib

import zuna


def png(width, height, rgb):
    """A PNG of one colour, written with the standard library alone."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


async def main(page):
    frames = zuna.RawImage(key="frames", fit="fill", width=100, height=100)
    status = zuna.Text("waiting", key="status")
    clicks = asyncio.Queue()
    page.controls = [frames, status,
                     zuna.Container(zuna.Text("Next"), key="next", padding=20, bgcolor="primary",
                                    on_click=lambda e: clicks.put_nowait(None))]
    page.update()

    async def step(name, send):
        await send
        status.value = name
        status.update()
        await clicks.get()

    channel = await frames.wait_frame_channel()
    await step("red png", channel.send_frame(png(8, 8, (255, 0, 0))))
    await step("green rgba", channel.send_rgba(4, 4, bytes((0, 255, 0, 255)) * 16))
    # What the client cannot use is still acknowledged.
    await step("unknown opcode", channel._send(b"\x07\x01", 10))
    await step("cleared", channel.clear())
