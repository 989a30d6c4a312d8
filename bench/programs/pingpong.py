"""The Python side of the session benchmark.

"ping" answers each click with a patch that sets the pong text to the click's
data. "blast" sends the given number of pre-encoded single-property patches
for the pong text in one write, so that the client's rate of applying them is
measured rather than the framework's rate of producing them.
"""

import zuna
from zuna.framing import frame
from zuna.packets import Action, encode_message


def main(page):
    pong = zuna.Text("", key="pong")

    def ping(e):
        pong.value = str(e.data)
        pong.update()

    def blast(e):
        packet = frame(encode_message(
            Action.PATCH_CONTROL, {"id": pong._id, "patch": [[0], [0, 0, "value", "x"]]}))
        page.session._connection._writer.write(packet * int(e.data))

    page.add(pong,
             zuna.Control("Button", text="Ping", key="ping", on_click=ping),
             zuna.Control("Button", text="Blast", key="blast", on_click=blast))
