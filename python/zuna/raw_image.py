"""RawImage: the picture a program streams frame by frame."""

import asyncio
import logging

from .data_channels import FrameChannel
from .generated import images as declared

log = logging.getLogger("zuna")


class RawImage(declared.RawImage):
    """Shows the frames the program sends on the control's frame channel.

    The client opens the channel once the control is on the page; then

        channel = await image.wait_frame_channel()
        await channel.send_frame(png_bytes)          # or send_rgba(w, h, pixels), clear()

    Each call returns once the client has taken the frame, which paces a
    program that streams frames to what the client shows.
    """

    @property
    def frame_channel(self):
        """The open FrameChannel, or None before the client opened it."""
        return self.__dict__.get("_frame_channel")

    async def wait_frame_channel(self, timeout=10):
        """The FrameChannel, once the client has opened it."""
        if self.frame_channel is not None:
            return self.frame_channel
        opened = self.__dict__.get("_opened")
        if opened is None:
            opened = self._opened = asyncio.get_running_loop().create_future()
        return await asyncio.wait_for(asyncio.shield(opened), timeout)

    def _on_client_event(self, session, name, data):
        if name != "data_channel_open" or not isinstance(data, dict) or data.get("channel_name") != "frames":
            return
        previous = self.frame_channel
        if previous is not None:
            previous.close()
        try:
            channel = FrameChannel(session.open_data_channel(int(data["channel_id"]), "frames"))
        except (ConnectionError, KeyError, TypeError, ValueError) as e:
            log.warning("%r: cannot open its frame channel: %s", self, e)
            return
        self._frame_channel = channel
        opened = self.__dict__.get("_opened")
        if opened is not None and not opened.done():
            opened.set_result(channel)
        self._opened = None
