"""A small program the end-to-end tests drive from the C++ client."""

import zuna
from zuna.packets import Action


def main(page):
    log = zuna.Text("", key="log")
    field = zuna.Control("TextField", value="", key="field")
    result = zuna.Text("", key="result")
    target = zuna.Text("target", key="target")

    def record(e):
        log.value = (log.value + "," if log.value else "") + f"{e.name}:{e.data}"
        log.update()

    # Page events the test raises while the client is still registering
    # (ones the client does not raise by itself during the test).
    page.on_view_pop = record
    page.on_keyboard_event = record
    page.on_app_lifecycle_state_change = record

    def submitted(e):
        # The client wrote the field's new value back before raising the event.
        result.value = "submitted " + field.value
        result.update()

    async def call(e):
        try:
            answer = await target.invoke_method(e.data["name"], {"n": 1}, timeout=e.data["timeout"])
            result.value = f"ok {answer}"
        except Exception as error:
            result.value = f"error {error}"
        result.update()

    def misbehave(e):
        # A patch for a control the client does not have, then a packet that
        # is not MessagePack: the client drops both and carries on.
        page.session._send(Action.PATCH_CONTROL, {"id": 999, "patch": [[0], [0, 0, "value", "x"]]})
        page.session._connection.send(b"\x00\xc1")
        result.value = "still here"
        result.update()

    page.add(
        log, field, result, target,
        zuna.Control("Button", text="Submit", key="submit", on_click=submitted),
        zuna.Control("Button", text="Call", key="call", on_click=call),
        zuna.Control("Button", text="Misbehave", key="misbehave", on_click=misbehave),
    )
