# Opens two order windows: refuses the first, serves the second its own
# page and presents it; the main page tells how far it got.
import zuna
from zuna.order_windows import OrderWindows


def order_page(page):
    page.add(zuna.Text("order 7", key="order"))


async def main(page):
    status = zuna.Text("starting", key="status")
    page.add(status)

    def show(text):
        status.value = text
        page.update()

    windows = OrderWindows()
    refused = await windows.open(8)
    refused.refuse()
    await refused.closed()
    show("refused 8")

    window = await windows.open(7)
    await window.accept(order_page)
    window.present()
    show("presented 7")
    await window.closed()
    show("closed 7")


if __name__ == "__main__":
    zuna.run(main)
