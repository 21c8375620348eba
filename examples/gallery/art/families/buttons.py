"""The page "buttons"."""

from families.common import CONTROL_HEIGHT, FACES, padded_icon
from icons import icon
from kit import Canvas, circle, gradient, mix, plate, polygon
from palette import *


def landscape(width=96, height=60):
    """A picture whose shape shows at once whether it was stretched or fitted."""
    canvas = Canvas(width, height)
    canvas.fill(polygon((-1, -1), (97, -1), (97, 61), (-1, 61)), gradient(0, ACCENT_DEEP, height, ACCENT_BRIGHT))
    canvas.fill(circle(70, 19, 9), AMBER)
    canvas.fill(polygon((30, 61), (64, 33), (100, 61)), ACCENT_PRESSED)
    return canvas.fill(polygon((-8, 61), (28, 22), (70, 61)), mix(ACCENT_SHADE, CHROME, 0.3))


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
    for name in ("camera", "bell"):
        sheet.image(f"{name}-large", Canvas(32, 42).paste(icon(name, ACCENT_BRIGHT, 32), 0, 10))
    sheet.image("landscape", landscape())
