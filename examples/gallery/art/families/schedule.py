"""The page "schedule"."""

from families.common import FACES
from icons import icon
from kit import Canvas, mix, plate, rect
from palette import *

# A channel's number stands at the top of its cell, so the tile leaves that strip free.
NUMBER_HEIGHT = 18
TILE_HEIGHT = 44


def channel(colors, glyph):
    tile = plate(38, TILE_HEIGHT, *colors).paste(icon("camera", glyph, 24), 7, (TILE_HEIGHT - 24) // 2)
    return Canvas(38, NUMBER_HEIGHT + TILE_HEIGHT).paste(tile, 0, NUMBER_HEIGHT)


def draw(sheet):
    sheet.row5("channel", channel(FACES[""], TEXT_DIM))
    sheet.row5("channel-selected", channel((ACCENT, ACCENT_HOVER), TEXT_BRIGHT))
    sheet.row5("channel-hover", channel(FACES["-hover"], TEXT))
    sheet.row5("channel-disabled", channel((CARD, LINE), mix(LINE, LINE_STRONG, 0.5)))

    for name, color in (("continuous", ACCENT), ("motion", AMBER), ("alarm", RED)):
        sheet.image(name, Canvas(22, 12).fill(rect(8, 0, 20, 12, 3), color))
