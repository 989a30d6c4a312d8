"""Pictures from every kind of source, a Markdown document with a table,
code and maths, progress indicators, a loading shimmer, and the controls
that select, describe, fly and capture."""

import base64
import struct
import tempfile
import threading
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from zuna import Column, Container, Icons, Row, Text
from zuna import FilledTonalButton
from zuna import AnimatedSwitcher, CircleAvatar, CupertinoActivityIndicator, Image, Markdown
from zuna import ProgressBar, ProgressRing, ShaderMask, Shimmer

from .accessibility import accessibility_and_heroes
from .common import section

BADGE_SVG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M12 2 15 9h7l-5.5 4.5L18.5 21 12 16.5 5.5 21l2-7.5L2 9h7z"/></svg>"""

RECEIPT = r"""# Receipt 2026-0412

Thanks for shopping at **Corner Bakery**. Items marked ~~struck~~ were returned.

| Item | Qty | Price |
|------|----:|------:|
| Espresso | 2 | 4.80 |
| ~~Bagel~~ | 1 | 1.90 |
| Latte | 1 | 3.80 |

- [x] Paid by card
- [ ] Gift receipt

VAT is $t = p \cdot \frac{r}{100 + r}$ of the price; over the day:

$$\sum_{i=1}^{n} q_i \, p_i = \text{takings}$$

```python
def change(tendered, total):
    return max(tendered - total, 0)
```

See [the shop's site](https://example.com/shop) or reply to this e-mail.
"""


def png(width, height, colour):
    """A PNG image of a vertical gradient from colour to white, made here so the page needs no files."""
    rows = b"".join(b"\0" + bytes(
        int(c + (255 - c) * y / height) for _ in range(width) for c in colour) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def serve(files):
    """A web server on this machine for the URL sources; the page's other pictures do not wait for it."""
    class Handler(BaseHTTPRequestHandler):
        def do_GET(self):
            body = files.get(self.path)
            self.send_response(200 if body else 404)
            self.send_header("Content-Type", "image/svg+xml" if self.path.endswith(".svg") else "image/png")
            self.end_headers()
            self.wfile.write(body or b"not here")

        def log_message(self, *args):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return "http://127.0.0.1:%d" % server.server_port


def pictures():
    raw = png(96, 72, (0, 121, 107))
    file = tempfile.NamedTemporaryFile(suffix=".png", delete=False)
    file.write(png(96, 72, (183, 28, 28)))
    file.close()
    url = serve({"/logo.png": png(96, 72, (63, 81, 181)), "/star.svg": BADGE_SVG.encode()})

    def framed(label, picture):
        return Column([Container(picture, width=96, height=72), Text(label, theme_style="labelSmall")],
                      spacing=4, tight=True)

    return Row([
        framed("Bytes", Image(raw, border_radius=8)),
        framed("Base64", Image(base64.b64encode(raw).decode(), fit="cover")),
        framed("File", Image(file.name, border_radius=36)),
        framed("URL", Image(url + "/logo.png", fade_in_animation=True)),
        framed("SVG by URL", Image(url + "/star.svg", color="amber")),
        framed("Inline SVG", Image(BADGE_SVG, color="primary")),
        framed("Broken URL", Image(url + "/missing.png", error_content=Text("No picture"))),
        framed("Avatars", Row([CircleAvatar("AK", bgcolor="tertiarycontainer"),
                               CircleAvatar(background_image_src=base64.b64encode(raw).decode())],
                              spacing=8, tight=True)),
    ], spacing=16, wrap=True)


def progress(page):
    loading = ShaderMask(Text("Loading the price list from the head office " * 2, width=360),
                         shader={"_type": "linear", "begin": {"x": -1, "y": 0}, "end": {"x": 1, "y": 0},
                                 "colors": ["black", "transparent"]}, blend_mode="dstIn")
    skeleton = Shimmer(Column([Container(width=260, height=14, bgcolor="grey", border_radius=4),
                               Container(width=180, height=14, bgcolor="grey", border_radius=4)],
                              spacing=8, tight=True),
                       base_color="#ffe0e0e0", highlight_color="#fff5f5f5")
    count = {"n": 0}
    number = AnimatedSwitcher(Text("Ticket 0", theme_style="titleMedium"), transition="scale",
                              duration=300, reverse_duration=300)

    def next_ticket(e):
        count["n"] += 1
        number.content = Text("Ticket %d" % count["n"], theme_style="titleMedium")
        page.update()

    return Column([
        Row([ProgressBar(value=0.6, width=200), ProgressBar(width=200)], spacing=24),
        Row([ProgressRing(value=0.3), ProgressRing(), CupertinoActivityIndicator(),
             CupertinoActivityIndicator(progress=0.5, animating=False)], spacing=24),
        skeleton, loading,
        Row([FilledTonalButton("Next ticket", icon=Icons.ADD, on_click=next_ticket), number], spacing=16),
    ], spacing=16)


def media(page):
    def tapped(e):
        said.value = "Link: %s" % e.data
        page.update()

    said = Text("Tap the link in the receipt", color="onsurfacevariant")
    receipt = Markdown(RECEIPT, extension_set="githubWeb", code_theme="atom-one-dark", selectable=True,
                       on_tap_link=tapped)
    return Column([
        section("Pictures", pictures()),
        section("A receipt in Markdown", Container(receipt, width=620), said),
        section("Progress", progress(page)),
        section("Selection, accessibility, heroes and screenshots", accessibility_and_heroes(page)),
    ], spacing=16)
