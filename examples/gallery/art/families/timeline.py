"""The pages "timeline" and "timeline-vertical"."""

from families.common import padded_icon
from icons import icon
from kit import Canvas, polygon
from palette import *


def flag(color):
    """The horizontal timeline centres a bookmark on its time, so this one points down."""
    return Canvas(11, 9).fill(polygon((0, 0), (11, 0), (11, 3.5), (5.5, 9), (0, 3.5)), color)


def pennant(color):
    """The vertical timeline ends a bookmark at its time, so this one stands on its lower edge."""
    return Canvas(12, 11).fill(polygon((0, 0), (4, 0), (12, 11), (0, 11)), color)


def draw(sheet):
    for look, color in (("", VIOLET), ("-hover", TEXT_BRIGHT), ("-selected", RED)):
        sheet.image(f"flag{look}", flag(color))
        sheet.image(f"pennant{look}", pennant(color))
    for look, color in (("", TEXT_DIM), ("-selected", ACCENT_TEXT)):
        sheet.image(f"camera{look}", Canvas(22, 16).paste(icon("camera", color), 3, 0))
    sheet.image("zoom-out", icon("zoom-out", TEXT_DIM))
    for name in ("bookmark", "speaker", "trash"):
        sheet.image(name, padded_icon(name))
