"""The page "buttons"."""

from families.common import CONTROL_HEIGHT, FACES, padded_icon
from icons import icon
from kit import Canvas, circle, gradient, mix, plate, polygon
from palette import *


def landscape():
    """Its round sun shows at once whether the picture was stretched or fitted."""
    canvas = plate(116, 52, gradient(0, ACCENT_SHADE, 52, ACCENT), radius=0)
    canvas.fill(circle(99, 14, 8), AMBER)
    canvas.fill(polygon((44, 53), (84, 34), (122, 53)), ACCENT_DEEP)
    return canvas.fill(polygon((-16, 53), (18, 24), (66, 53)), mix(ACCENT_SHADE, CHROME, 0.4))


def draw(sheet):
    for look, colors in FACES.items():
        if look != "-latched":
            sheet.row(f"split{look}", plate(16, CONTROL_HEIGHT, *colors).crop(0, 0, 8, CONTROL_HEIGHT), cap=(6, 1))
            sheet.image(f"arrow{look}", plate(28, CONTROL_HEIGHT, *colors, radius=(0, 5, 5, 0)))

    for name in ("snapshot", "export", "window", "settings"):
        sheet.image(name, padded_icon(name))
    sheet.image("export-disabled", padded_icon("export", TEXT_DISABLED))
    for name in ("previous", "next", "speaker", "mute"):
        sheet.image(name, icon(name, TEXT))
    for look, color in (("", ACCENT_BRIGHT), ("-disabled", TEXT_DISABLED)):
        sheet.image(f"camera-large{look}", Canvas(32, 48).paste(icon("camera", color, 32), 0, 16))
    sheet.image("landscape", landscape())
