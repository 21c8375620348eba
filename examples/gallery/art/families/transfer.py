"""The page "transfer"."""

from families.common import padded_icon
from icons import ICONS, icon
from kit import Canvas, circle, gradient, mix, plate
from palette import *

CELL = 56
DEVICES = {"camera": ACCENT, "microphone": VIOLET, "speaker": BLUE, "bell": GREEN}


def device(name, color):
    """It leaves the cell's rim free for a badge."""
    face = plate(48, 48, gradient(0, color, 48, mix(color, CHROME, 0.4)), radius=11)
    return Canvas(CELL, CELL).paste(face.paste(icon(name, TEXT_BRIGHT, 32), 8, 8), 4, 4)


def badge(color, glyph):
    """An overlay fills a cell like any other image of the list, and is clear but for its corner."""
    canvas = Canvas(CELL, CELL).fill(circle(46, 46, 10), FIELD).fill(circle(46, 46, 8), color)
    return canvas.fill(glyph.scaled(0.7).moved(40.4, 40.4), TEXT_BRIGHT)


def draw(sheet):
    for name, color in DEVICES.items():
        sheet.image(name, device(name, color))
    sheet.image("recording", badge(RED, ICONS["record"].grown(-1)))
    sheet.image("offline", badge(LINE_STRONG, ICONS["close"].grown(0.4)))
    sheet.image("printer", padded_icon("printer", TEXT_BRIGHT))
    sheet.image("trash", padded_icon("trash"))
