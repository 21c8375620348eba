"""What every page may use: cards, fields and the faces of buttons."""

from icons import icon
from kit import Canvas, mix, plate
from palette import *

CONTROL_HEIGHT = 32

# The fill and the border of anything that can be pressed, by the ending of the look's file name.
FACES = {
    "": (RAISED, mix(RAISED, LINE_STRONG, 0.5)),
    "-hover": (RAISED_HOVER, mix(LINE_STRONG, TEXT_DIM, 0.35)),
    "-pressed": (RAISED_PRESSED, ACCENT),
    "-latched": (ACCENT_DEEP, ACCENT),
    "-disabled": (RAISED_DISABLED, LINE),
}


def padded_icon(name, color=TEXT):
    """A button sets its icon 5 pixels from its edge and its text; this one brings more room along."""
    return Canvas(25, 16).paste(icon(name, color), 7, 0)


def draw(sheet):
    sheet.box("card", plate(24, 24, CARD, LINE, radius=8), cap=8)
    sheet.box("field", plate(16, 16, FIELD, LINE_STRONG))

    for look, colors in FACES.items():
        sheet.row(f"button{look}", plate(16, CONTROL_HEIGHT, *colors))
        sheet.box(f"tile{look}", plate(16, 16, *colors))
    for look, fill in (("", ACCENT), ("-hover", ACCENT_HOVER), ("-pressed", ACCENT_PRESSED)):
        sheet.row(f"primary{look}", plate(16, CONTROL_HEIGHT, fill))

    for name in ("chevron-left", "chevron-right", "chevron-down", "play", "pause"):
        sheet.icon(name)
