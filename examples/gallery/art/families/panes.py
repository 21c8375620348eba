"""The page "panes"."""

from icons import icon
from kit import CLEAR, Canvas, mix, plate, rect
from palette import *

TITLE_HEIGHT = 32
PANE_ICONS = ("camera", "bell", "monitor", "document")
EVENT_ICONS = (("motion", AMBER), ("warning", RED), ("user", GREEN))
ITEM_ICONS = (*EVENT_ICONS, ("folder", AMBER), ("camera", TEXT_DIM))


def centered(picture, width, height):
    return Canvas(width, height).paste(picture, (width - picture.width) // 2, (height - picture.height) // 2)


def draw(sheet):
    sheet.row("title-expanded", plate(16, TITLE_HEIGHT, RAISED, radius=(5, 5, 0, 0)))
    sheet.row("title-collapsed", plate(16, TITLE_HEIGHT, POPOVER))
    sheet.box("content", plate(16, 16, FIELD, RAISED, radius=(0, 0, 5, 5)))
    sheet.box("nav", Canvas(16, 16, CARD).paste(plate(16, 16, FIELD, LINE)))
    sheet.row5("splitter", Canvas(46, 4).fill(rect(7, 1, 39, 4, 1.5), LINE_STRONG))

    for look, fill in (("-hover", RAISED_HOVER), ("-pressed", RAISED_PRESSED), ("-latched", ACCENT_DEEP)):
        sheet.box(f"button{look}", Canvas(24, 24).fill(rect(2, 3, 22, 21, 4), fill), cap=8)
    sheet.image("chevron-up", icon("chevron-up", TEXT))
    sheet.image("more", icon("more", TEXT))

    # The title bar leaves 5 pixels on either side of an icon; these bring more room along.
    for name in PANE_ICONS:
        for look, color in (("", ACCENT_BRIGHT), ("-disabled", TEXT_DISABLED)):
            sheet.image(f"{name}{look}", centered(icon(name, color), 24, 16))

    box = plate(14, 14, CLEAR, LINE_STRONG, radius=3)
    checked = plate(14, 14, ACCENT, radius=3).paste(icon("check", TEXT_BRIGHT, 12), 1, 1)
    pictures = [(name, icon(name, color)) for name, color in ITEM_ICONS]
    for name, picture in pictures + [("unchecked", box), ("checked", checked)]:
        sheet.image(f"item-{name}", centered(picture, 22, 22))
    # For the combo box, which is white and as high as its pictures.
    for name, color in EVENT_ICONS:
        sheet.image(f"choice-{name}", centered(icon(name, mix(color, CHROME, 0.25), 14), 16, 16))
