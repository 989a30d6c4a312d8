"""A program that drives its desktop window and a service, for the UI tests."""

import zuna


def button(text, key, on_click):
    return zuna.Container(zuna.Text(text), key=key, bgcolor="primary", padding=10, on_click=on_click)


def main(page):
    events = zuna.Text("", key="events")
    echoed = zuna.Text("", key="echoed")

    def window_event(e):
        events.value = (events.value + " " + e.data["type"]).strip()
        events.update()

    async def destroy(e):
        await page.window.destroy()

    async def echo(e):
        # The service control and the call go out together.
        service = zuna.Service("Echo")
        page.services.append(service)
        page.update()
        echoed.value = await service.invoke_method("echo", {"text": "hello"})
        echoed.update()

    page.title = "Window test"
    page.window.width = 640
    page.window.height = 480
    page.window.prevent_close = True
    page.window.on_event = window_event
    page.controls = [events, echoed, button("Destroy", "destroy", destroy), button("Echo", "echo", echo)]
    page.update()
