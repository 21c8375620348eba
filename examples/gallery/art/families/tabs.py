"""The page "tabs"."""

from families.common import FACES
from icons import icon
from kit import Canvas, circle, line, plate, rect
from palette import *

TAB_HEIGHT = 34
CAP = 12


def row_tab(fill, marked):
    shape = rect(0, 0, 30, TAB_HEIGHT, (6, 6, 0, 0))
    canvas = Canvas(32, TAB_HEIGHT).fill(shape, fill)
    return canvas.fill(shape & rect(0, 0, 32, 2), ACCENT_BRIGHT) if marked else canvas


def stacked_tab(fill, marked):
    shape = rect(0, 0, 32, 30, (6, 0, 0, 6))
    canvas = Canvas(32, 32).fill(shape, fill)
    return canvas.fill(shape & rect(0, 0, 2, 32), ACCENT_BRIGHT) if marked else canvas


def new_tab(names, active=None, look=""):
    """One key for each icon, of which the active one shows that look."""
    canvas = Canvas(30 * len(names), 26)
    for place, name in enumerate(names):
        if name == active:
            canvas.paste(plate(26, 26, *FACES[look]), 30 * place + 2, 0)
        canvas.paste(icon(name, TEXT), 30 * place + 7, 5)
    return canvas


def draw(sheet):
    for look, fill in (("", RAISED_DISABLED), ("-current", FIELD), ("-hover", RAISED_HOVER)):
        sheet.row(f"row{look}", row_tab(fill, look == "-current"), cap=CAP)
        sheet.box(f"stacked{look}", stacked_tab(fill, look == "-current"), cap=CAP)
        sheet.box(f"sideways{look}", stacked_tab(fill, look == "-current"), cap=8)
    sheet.box("sheet", plate(16, 16, FIELD, radius=(0, 6, 6, 6)))

    cross = line((5.5, 5.5), (12.5, 12.5), width=1.4) | line((12.5, 5.5), (5.5, 12.5), width=1.4)
    for look, fill, ink in (("", CLEAR, TEXT_DIM), ("-pressed", RED, TEXT_BRIGHT), ("-hover", LINE_STRONG, TEXT)):
        sheet.image(f"close{look}", Canvas(18, 18).fill(circle(9, 9, 9), fill).fill(cross, ink))

    for look in ("", "-pressed", "-hover"):
        sheet.image(f"new{look}", new_tab(["plus"], look and "plus", look))
        sheet.image(f"split{look}", new_tab(["plus", "trash"], look and "plus", look))
        if look:
            sheet.image(f"split-second{look}", new_tab(["plus", "trash"], "trash", look))

    for name in ("home", "camera", "server", "user", "bell", "globe"):
        sheet.image(name, Canvas(19, 16).paste(icon(name, ACCENT_BRIGHT)))
