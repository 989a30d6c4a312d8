"""The Device page: the local machine's services. A clipboard round trip, a
file pick uploaded with a progress bar, and a counter kept in the
preferences, so it goes on counting after a restart."""

from zuna import (Button, Clipboard, Column, FilePicker, ProgressBar, Row, SharedPreferences,
                  Text, TextField)

from .common import section

# Where picked files go: any server that takes PUT requests (for example
# one started with the gallery). A path alone would mean the page's own host.
UPLOAD_URL = "http://127.0.0.1:8000/uploads/"

# The page's services, made on its first visit: showing the page again
# reuses them instead of listing more.
_services = {}


def device(page):
    if id(page) not in _services:
        _services[id(page)] = (SharedPreferences(), Clipboard(), FilePicker())
        page.services.extend(_services[id(page)])
    prefs, clipboard, picker = _services[id(page)]
    status = Text("")
    progress = ProgressBar(value=0, width=240)

    def uploaded(e):
        if e.data["error"]:
            status.value = f"{e.data['file_name']}: {e.data['error']}"
        else:
            progress.value = e.data["progress"]
            status.value = f"{e.data['file_name']}: {round(e.data['progress'] * 100)} %"
        page.update()

    picker.on_upload = uploaded

    # The clipboard: copy the field's text, paste it back into the label.
    field = TextField(value="Table 4: 2 × espresso", width=240)
    pasted = Text("")

    async def copy(e):
        await clipboard.set(field.value)

    async def paste(e):
        pasted.value = f"On the clipboard: {await clipboard.get()}"
        page.update()

    # A pick, then its upload; the bar follows the progress.
    async def pick_and_upload(e):
        files = await picker.pick_files(dialog_title="Choose a price list",
                                        allowed_extensions=["csv", "txt"])
        if not files:
            status.value = "Nothing chosen"
            page.update()
            return
        progress.value = 0
        await picker.upload([{"id": f["id"], "name": f["name"], "method": "PUT",
                              "upload_url": UPLOAD_URL + f["name"]} for f in files])

    # A counter that survives restarts of the program and of the client.
    count = Text("")

    async def count_up(e):
        visits = (await prefs.get("gallery.visits") or 0) + 1
        await prefs.set("gallery.visits", visits)
        count.value = f"Counted {visits} times, ever"
        page.update()

    return Column([
        section("Clipboard", Row([field, Button("Copy", on_click=copy), Button("Paste", on_click=paste)]),
                pasted),
        section("Files", Row([Button("Pick and upload", on_click=pick_and_upload), progress]), status),
        section("Preferences", Row([Button("Count", on_click=count_up), count])),
    ], spacing=16)
