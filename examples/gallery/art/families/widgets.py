"""The page "widgets", and the small widgets of other pages."""

import math

from families.common import FACES
from kit import Canvas, circle, fade, gradient, line, mix, plate, polygon, rect
from palette import *

# The fill and the border of an empty box; then the fill and the mark of a checked one.
TOGGLES = {
    "": (FIELD, LINE_STRONG, ACCENT, TEXT_BRIGHT),
    "-pressed": (ACCENT_SHADE, ACCENT, ACCENT_PRESSED, ACCENT_TEXT),
    "-hover": (FIELD, TEXT_DIM, ACCENT_HOVER, TEXT_BRIGHT),
    "-disabled": (RAISED_DISABLED, LINE, RAISED, TEXT_DISABLED),
}

PAD = 200
PAD_HUB = 34


def draw_toggles(sheet):
    """Each picture is wider than its box, which keeps the text a little further off."""
    kinds = {
        "check": (
            rect(0, 0, 16, 16, 4),
            {"on": line((4, 8.3), (7, 11), (12, 5.2), width=1.9), "third": rect(4, 7, 12, 9, 1)},
        ),
        "radio": (circle(8, 8, 8), {"on": circle(8, 8, 3.2)}),
    }
    for kind, (box, marks) in kinds.items():
        for look, (empty, border, fill, ink) in TOGGLES.items():
            sheet.image(f"{kind}-off{look}", Canvas(19, 16).fill(box, empty).fill(box.border(), border))
            for state, mark in marks.items():
                sheet.image(f"{kind}-{state}{look}", Canvas(19, 16).fill(box, fill).fill(mark, ink))


def draw_group(sheet):
    """The frame has no top edge: the title line draws it, from where the caption ends."""
    frame = rect(0, 0, 16, 16, 5).border() - rect(6, -1, 10, 2)
    sheet.box("group", Canvas(16, 16).fill(frame, LINE_STRONG))
    sheet.image("group-line", Canvas(1, 1, LINE_STRONG))


def draw_bars(sheet):
    for look, track, ring, core in (("", LINE_STRONG, TEXT, ACCENT), ("-disabled", LINE, TEXT_DISABLED, RAISED)):
        sheet.row(f"track{look}", plate(8, 4, track, radius=2), cap=2)
        sheet.image(f"thumb{look}", Canvas(16, 16).fill(circle(8, 8, 8), ring).fill(circle(8, 8, 4.5), core))
    sheet.column("track-vertical", plate(4, 8, LINE_STRONG, radius=2), cap=2)

    sheet.row("progress-track", plate(12, 16, FIELD, LINE, radius=4), cap=4)
    sheet.row("progress-bar", plate(12, 16, ACCENT, radius=4), cap=4)
    sheet.column("meter-track", plate(10, 12, FIELD, LINE, radius=3), cap=3)
    sheet.column("meter-bar", plate(6, 8, GREEN, radius=2), cap=2)

    stripes = Canvas(120, 8, ACCENT_DEEP)
    for x in range(-40, 160, 40):
        stripes.fill(polygon((x + 10, -1), (x + 30, -1), (x + 20, 9), (x, 9)), ACCENT_HOVER)
    sheet.image("marquee", stripes)


def draw_spin_and_splitter(sheet):
    for look in ("", "-pressed", "-hover"):
        sheet.box(f"key{look}", plate(8, 8, *FACES[look], radius=3), cap=3)
        sheet.image(f"snap{look}", plate(12, 44, *FACES[look], radius=4))
    sheet.image("up", Canvas(10, 6).fill(line((1.5, 4.7), (5, 1.3), (8.5, 4.7), width=1.5), TEXT))
    sheet.image("down", Canvas(10, 6).fill(line((1.5, 1.3), (5, 4.7), (8.5, 1.3), width=1.5), TEXT))
    sheet.image("left", Canvas(6, 10).fill(line((4.7, 1.5), (1.3, 5), (4.7, 8.5), width=1.5), TEXT))
    sheet.image("right", Canvas(6, 10).fill(line((1.3, 1.5), (4.7, 5), (1.3, 8.5), width=1.5), TEXT))
    sheet.image("splitter", Canvas(12, 1).fill(rect(5, -1, 7, 2), LINE_STRONG))


def draw_pad(sheet):
    """Every look of a key is a picture of the whole pad, clear but for that key."""
    middle = PAD / 2
    rim = circle(middle, middle, middle)
    sheet.image("pad", Canvas(PAD, PAD).fill(rim, FIELD).fill(rim.border(), LINE))

    reach = middle * math.sqrt(2)
    wedge = polygon((middle, middle), (middle - reach, middle - reach), (middle + reach, middle - reach)).grown(-2)
    key = (rim.grown(-6) - circle(middle, middle, PAD_HUB + 2)) & wedge
    arrow = line((middle - 8, 39), (middle, 31), (middle + 8, 39), width=2.4)
    hub = circle(middle, middle, PAD_HUB - 2)
    for look in ("", "-pressed", "-hover"):
        fill, border = FACES[look]
        ink = ACCENT_BRIGHT if look == "-pressed" else TEXT
        for name, degrees in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
            shape = key.turned(degrees, middle, middle)
            canvas = Canvas(PAD, PAD).fill(shape, fill).fill(shape.border(), border)
            sheet.image(f"pad-{name}{look}", canvas.fill(arrow.turned(degrees, middle, middle), ink))
        sheet.image(f"pad-home{look}", Canvas(PAD, PAD).fill(hub, fill).fill(hub.border(), border))


def scene(sky, horizon, light, light_at, ground):
    """A yard as a camera sees it. The round sun or moon shows whether the picture was stretched."""
    canvas = plate(320, 180, gradient(0, sky, 140, horizon), radius=0)
    canvas.fill(circle(*light_at, 24), fade(light, 0.25), blur=18).fill(circle(*light_at, 14), light)
    hills = polygon((-5, 125), (50, 88), (115, 118), (190, 96), (260, 122), (325, 104), (325, 185), (-5, 185))
    canvas.fill(hills, mix(horizon, ground, 0.55))
    canvas.fill(rect(-1, 146, 321, 181), mix(ground, BLACK, 0.25))
    canvas.fill(polygon((28, 147), (28, 108), (88, 90), (148, 108), (148, 147)) | rect(148, 118, 214, 147), ground)
    for x in (42, 78, 114):
        canvas.fill(rect(x, 119, x + 22, 146), mix(ground, light, 0.3))
    for x in range(158, 206, 13):
        canvas.fill(rect(x, 126, x + 8, 133), mix(ground, AMBER, 0.8))
    canvas.fill(line((272, 147), (272, 98), (258, 98), width=3), ground).fill(circle(258, 102, 3), AMBER)
    for x in range(17, 300, 44):
        canvas.fill(rect(x, 164, x + 22, 166), mix(ground, TEXT, 0.3))
    return canvas


def draw(sheet):
    for part in (draw_toggles, draw_group, draw_bars, draw_spin_and_splitter, draw_pad):
        part(sheet)
    sheet.image("scene-0", scene(ACCENT, ACCENT_TEXT, mix(AMBER, TEXT_BRIGHT, 0.5), (240, 42), ACCENT_SHADE))
    sheet.image("scene-1", scene(mix(VIOLET, CHROME, 0.6), mix(RED, AMBER, 0.5), AMBER, (226, 82), CARD))
    sheet.image("scene-2", scene(CHROME, mix(BLUE, CHROME, 0.6), TEXT, (196, 40), BACKDROP))
