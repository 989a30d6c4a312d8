"""A program the UI tests click on in a real window."""

import zuna


def main(page):
    count = zuna.Text("0 clicks", key="count")
    sizes = zuna.Text("", key="sizes")

    def clicked(e):
        count.value = "%d clicks" % (int(count.value.split()[0]) + 1)
        count.update()

    def resized(e):
        sizes.value = "%gx%g" % (e.data["w"], e.data["h"])
        sizes.update()

    page.controls = [
        zuna.Container(zuna.Text("Press"), key="button", bgcolor="primary", padding=20,
                       on_click=clicked),
        count,
        zuna.Container(key="box", bgcolor="secondary", height=40, expand=False,
                       on_size_change=resized),
        sizes,
    ]
    page.update()
