"""The window around the pages: caption, borders and side bar."""

import struct

from icons import icon
from kit import Canvas, circle, gradient, line, mix, plate, rect
from palette import *
from sheet import encode_png

CAPTION_BUTTON = (40, 28)
SIDE_BAR_ITEM_HEIGHT = 36

PAGE_ICONS = {
    "buttons": "button",
    "widgets": "sliders",
    "tabs": "tabs",
    "pie": "pie",
    "dates": "calendar",
    "panes": "panes",
    "timeline": "bars",
    "timeline-vertical": "columns",
    "motion": "motion",
    "schedule": "cells",
    "transfer": "transfer",
}


def logo(size):
    letter = line((5.5, 14), (5.5, 6.5), (10, 11.5), (14.5, 6.5), (14.5, 14), width=2.2)
    canvas = plate(size, size, gradient(0, ACCENT_BRIGHT, size, ACCENT_PRESSED), radius=size / 4)
    return canvas.fill(letter.scaled(size / 20), TEXT_BRIGHT)


def program_icon(size=48):
    """An icon file with one PNG picture."""
    picture = encode_png(logo(size))
    return struct.pack("<3H4B2H2I", 0, 1, 1, size, size, 0, 0, 1, 32, len(picture), 22) + picture


def draw_caption(sheet):
    sheet.image("logo", logo(20))
    sheet.files["gallery.ico"] = program_icon()
    sheet.box("border", plate(8, 8, CHROME, LINE_STRONG, radius=0), cap=1)
    for name in ("minimize", "maximize", "restore", "close"):
        sheet.image(name, icon(name, TEXT))
    for name, hover, pressed in (("caption", RAISED, RAISED_PRESSED), ("close", RED, mix(RED, BLACK, 0.3))):
        sheet.image(f"{name}-hover", plate(*CAPTION_BUTTON, hover))
        sheet.image(f"{name}-pressed", plate(*CAPTION_BUTTON, pressed))


def draw_side_bar(sheet):
    height = SIDE_BAR_ITEM_HEIGHT
    sheet.row("item-hover", plate(16, height, CARD))
    sheet.row("item-pressed", plate(16, height, BACKDROP))
    sheet.row("item-latched", plate(16, height, ACCENT_SHADE).fill(rect(0, 9, 3, height - 9, 1.5), ACCENT_BRIGHT))
    for page, name in PAGE_ICONS.items():
        for look, color in (("", TEXT_DIM), ("-latched", ACCENT_BRIGHT)):
            sheet.image(f"page-{page}{look}", Canvas(32, 16).paste(icon(name, color), 9, 0))


def draw(sheet):
    draw_caption(sheet)
    draw_side_bar(sheet)
    sheet.box("backdrop", plate(24, 24, BACKDROP, LINE, radius=8), cap=8)
    sheet.image("scroll-across", Canvas(120, 12).paste(plate(120, 6, LINE_STRONG, radius=3), 0, 4))
    sheet.image("scroll-down", Canvas(12, 120).paste(plate(6, 120, LINE_STRONG, radius=3), 4, 0))
    sheet.image("event", Canvas(8, 8).fill(circle(4, 4, 3.5), ACCENT_BRIGHT))
