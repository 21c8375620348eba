"""Input fields with a widget at their right edge, drop-down panels, and the calendar's marks."""

from icons import icon
from kit import CLEAR, Canvas, plate, polygon, rect
from palette import *

FIELD_HEIGHT = 32
DROP_WIDTH = 28
SPIN_WIDTH = 24

EDGE_LOOKS = {"": CLEAR, "-hover": RAISED_HOVER, "-pressed": ACCENT_PRESSED}
GLYPH_LOOKS = {"": TEXT, "-disabled": TEXT_DISABLED}


def mark(fill, border=None):
    shape = rect(2, 2, 18, 18, 5)
    canvas = Canvas(20, 20).fill(shape, fill)
    return canvas.fill(shape.border(), border) if border else canvas


def draw(sheet):
    # A field is drawn over white, so its corners bring the card's colour along.
    sheet.box("field", Canvas(16, 16, CARD).paste(plate(16, 16, FIELD, LINE_STRONG)))
    sheet.box("popover", plate(16, 16, POPOVER, LINE_STRONG, radius=0))

    for look, fill in EDGE_LOOKS.items():
        drop = rect(1, 3, DROP_WIDTH - 3, FIELD_HEIGHT - 3, 3)
        sheet.image(f"drop{look}", Canvas(DROP_WIDTH, FIELD_HEIGHT).fill(drop, fill))
        spin = rect(2, 2, SPIN_WIDTH - 2, FIELD_HEIGHT // 2 - 2, 3)
        sheet.image(f"spin{look}", Canvas(SPIN_WIDTH, FIELD_HEIGHT // 2).fill(spin, fill))

    up = polygon((1.5, 6), (5, 2.5), (8.5, 6)).grown(0.4)
    for look, color in GLYPH_LOOKS.items():
        for name in ("calendar", "chevron-down"):
            sheet.image(f"{name}{look}", Canvas(18, 16).paste(icon(name, color)))
        sheet.image(f"up{look}", Canvas(10, 8).fill(up, color))
        sheet.image(f"down{look}", Canvas(10, 8).fill(up.turned(180, 5, 4), color))

    sheet.box("recorded", mark(ACCENT_SHADE), cap=8)
    sheet.box("today", mark(CLEAR, ACCENT_BRIGHT), cap=8)
    sheet.box("selected", mark(ACCENT), cap=8)
