#!/usr/bin/python3
"""Draws the product's busy images: animated (WebP) and still (PNG), for
light and dark backgrounds, into app/assets/kovira_boot/.

Run rarely, when the look changes; the output is committed, so building
needs none of this. Needs Debian's python3-pil.
"""
import math
from pathlib import Path

from PIL import Image, ImageDraw

SIZE = 160          # logical pixels of the shipped image
SCALE = 4           # drawn larger, then reduced: smooth edges
FRAMES = 30
FRAME_MS = 40       # 1.2 s per turn

# Slate backgrounds come from the screen; the mark keeps the brand's blue.
LOOKS = {
    "": {"tile": (37, 99, 235), "glyph": (248, 250, 252), "track": (226, 232, 240), "arc": (37, 99, 235)},
    "-dark": {"tile": (59, 130, 246), "glyph": (15, 23, 42), "track": (30, 41, 59), "arc": (96, 165, 250)},
}


def draw(look, turn):
    """One frame; turn in [0, 1) places the arc, None draws the still form."""
    s = SIZE * SCALE
    image = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    ring = 10 * SCALE
    margin = 6 * SCALE
    box = (margin, margin, s - margin, s - margin)
    d.ellipse(box, outline=look["track"] + (255,), width=ring)
    # The still form is the quiet track alone: it also stands for a failed start.
    if turn is not None:
        start, sweep = -90 + 360 * turn, 100 + 60 * math.sin(2 * math.pi * turn)
        d.arc(box, start, start + sweep, fill=look["arc"] + (255,), width=ring)

    # The mark: a rounded tile with a K, like a key on a register.
    t = 44 * SCALE
    c = s // 2
    d.rounded_rectangle((c - t, c - t, c + t, c + t), radius=18 * SCALE, fill=look["tile"] + (255,))
    w = 9 * SCALE
    g = look["glyph"] + (255,)
    left = c - 18 * SCALE
    top, bottom = c - 24 * SCALE, c + 24 * SCALE
    d.line((left, top, left, bottom), fill=g, width=w)
    d.line((left + w // 2, c + 2 * SCALE, c + 20 * SCALE, top), fill=g, width=w)
    d.line((left + 8 * SCALE, c - 4 * SCALE, c + 20 * SCALE, bottom), fill=g, width=w)
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def main():
    out = Path(__file__).resolve().parents[2] / "app" / "assets" / "kovira_boot"
    out.mkdir(parents=True, exist_ok=True)
    for suffix, look in LOOKS.items():
        draw(look, None).save(out / f"kovira-busy{suffix}.png", optimize=True)
        frames = [draw(look, i / FRAMES) for i in range(FRAMES)]
        frames[0].save(out / f"kovira-busy{suffix}.webp", save_all=True, append_images=frames[1:],
                       duration=FRAME_MS, loop=0, quality=85, method=6)
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
