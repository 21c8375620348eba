"""The stock icons, as shapes on a grid of 16 by 16. A family writes out those that it uses."""

from kit import Canvas, arc, circle, line, polygon, rect, sector, union

GRID = 16
PEN = 1.2


def _line(*points):
    return line(*points, width=PEN)


def _bold(*points):
    return line(*points, width=1.7)


def _frame(left, top, right, bottom, radius=1.5):
    return rect(left, top, right, bottom, radius).outline(PEN)


def _ring(cx, cy, radius):
    return circle(cx, cy, radius).outline(PEN)


def _four_ways(name, pointing_up):
    ways = ("up", "right", "down", "left")
    return {f"{name}-{way}": pointing_up.turned(90 * turn, 8, 8) for turn, way in enumerate(ways)}


_play = polygon((5, 3.5), (12.5, 8), (5, 12.5)).grown(0.8)
_next = polygon((4, 4), (9.5, 8), (4, 12)).grown(0.8) | rect(11, 3, 13, 13, 0.6)
_lens = _ring(7, 7, 4.8) | _bold((10.8, 10.8), (14, 14))
_speaker = polygon((2, 6), (4.5, 6), (8, 3), (8, 13), (4.5, 10), (2, 10)).grown(0.4)
_teeth = union(*(rect(6.8, 0.8, 9.2, 15.2, 0.7).turned(angle, 8, 8) for angle in range(0, 180, 45)))
_tray = _line((2.5, 10.5), (2.5, 13.5), (13.5, 13.5), (13.5, 10.5))

ICONS = {
    **_four_ways("chevron", _bold((4, 10), (8, 6), (12, 10))),
    **_four_ways("chevrons", _bold((4, 7.5), (8, 3.5), (12, 7.5)) | _bold((4, 12.5), (8, 8.5), (12, 12.5))),
    **_four_ways("caret", polygon((4.5, 10), (8, 6), (11.5, 10)).grown(0.4)),
    **_four_ways("arrow", _bold((3.5, 7.5), (8, 3), (12.5, 7.5)) | rect(7, 3, 9, 14, 1)),
    "close": line((4, 4), (12, 12), width=1.4) | line((12, 4), (4, 12), width=1.4),
    "check": line((3.5, 8.5), (6.5, 11.5), (12.5, 4.5), width=2),
    "plus": rect(3, 7, 13, 9, 1) | rect(7, 3, 9, 13, 1),
    "minus": rect(3, 7, 13, 9, 1),
    "more": union(*(circle(x, 8, 1.4) for x in (3, 8, 13))),
    "minimize": rect(3, 8, 13, 9),
    "maximize": rect(3, 3, 13, 13, 1.5).border(),
    "restore": rect(3, 5, 11, 13, 1.5).border() | (rect(5, 3, 13, 11, 1.5).border() - rect(3, 5, 11, 13)),
    "play": _play,
    "pause": rect(4, 3, 7, 13, 0.8) | rect(9, 3, 12, 13, 0.8),
    "stop": rect(3, 3, 13, 13, 1.5),
    "record": circle(8, 8, 5),
    "next": _next,
    "previous": _next.turned(180, 8, 8),
    "camera": _frame(1.5, 3.5, 10.5, 12.5, 2) | _line((10.5, 7), (14.5, 4.5), (14.5, 11.5), (10.5, 9)),
    "snapshot": _line((1.5, 4.5), (4.5, 4.5), (6, 2.5), (10, 2.5), (11.5, 4.5), (14.5, 4.5), (14.5, 13.5),
                      (1.5, 13.5), (1.5, 4.5)) | _ring(8, 8.7, 2.5),
    "monitor": _frame(1.5, 2.5, 14.5, 11.5) | _line((5, 14.5), (11, 14.5)) | rect(7, 12, 9, 14),
    "server": _frame(1.5, 2.5, 14.5, 6.5, 1) | _frame(1.5, 9.5, 14.5, 13.5, 1) | rect(4, 4, 6, 5) | rect(4, 11, 6, 12),
    "speaker": _speaker | arc(8, 8, 3.3, 50, 130, PEN) | arc(8, 8, 6.2, 45, 135, PEN),
    "mute": _speaker | _line((11, 6), (15, 10)) | _line((15, 6), (11, 10)),
    "microphone": _frame(5.5, 1.5, 10.5, 9.5, 2.5) | arc(8, 7.3, 5, 95, 265, PEN) | _line((8, 12.5), (8, 14.5)),
    "bell": arc(8, 6.5, 4.5, -90, 90, PEN) | rect(6.5, 13, 9.5, 15, 1)
            | _line((3.5, 6.5), (3.5, 9.5), (2, 11.5), (14, 11.5), (12.5, 9.5), (12.5, 6.5)),
    "bookmark": polygon((3.5, 1.5), (12.5, 1.5), (12.5, 14.5), (8, 11), (3.5, 14.5)).outline(PEN),
    "calendar": _frame(1.5, 3.5, 14.5, 14.5) | _line((2, 7.5), (14, 7.5)) | _line((4.5, 1.5), (4.5, 4.5))
                | _line((11.5, 1.5), (11.5, 4.5)) | rect(4, 10, 6, 12) | rect(7, 10, 9, 12),
    "clock": _ring(8, 8, 6.5) | _line((7.5, 4.5), (7.5, 8.5), (10.5, 10)),
    "folder": polygon((1.5, 2.5), (6, 2.5), (7.5, 4.5), (14.5, 4.5), (14.5, 13.5), (1.5, 13.5)).outline(PEN),
    "document": polygon((3.5, 1.5), (9.5, 1.5), (13.5, 5.5), (13.5, 14.5), (3.5, 14.5)).outline(PEN)
                | _line((6, 8.5), (11, 8.5)) | _line((6, 11.5), (11, 11.5)),
    "export": _tray | rect(7, 1.5, 9, 9.5, 1) | _bold((5, 7), (8, 10), (11, 7)),
    "printer": (_frame(1.5, 5.5, 14.5, 11.5) - rect(4.5, 9.5, 11.5, 14)) | _frame(4.5, 9.5, 11.5, 14.5, 0.5)
               | _line((4.5, 5.5), (4.5, 1.5), (11.5, 1.5), (11.5, 5.5)),
    "trash": _line((2, 4.5), (14, 4.5)) | _line((3.5, 4.5), (4.5, 14.5), (11.5, 14.5), (12.5, 4.5))
             | _line((5.5, 4.5), (6, 1.5), (10, 1.5), (10.5, 4.5)),
    "search": _lens,
    "zoom-in": _lens | rect(4.5, 6.3, 9.5, 7.7) | rect(6.3, 4.5, 7.7, 9.5),
    "zoom-out": _lens | rect(4.5, 6.3, 9.5, 7.7),
    "settings": (circle(8, 8, 5.4) | _teeth) - circle(8, 8, 2.6),
    "refresh": arc(8, 8, 5.5, 100, 415, PEN) | _line((13.5, 1.5), (13.5, 5.5), (9.5, 5.5)),
    "home": _line((1.5, 8), (8, 2), (14.5, 8)) | _line((3.5, 7), (3.5, 13.5), (12.5, 13.5), (12.5, 7)),
    "lock": _frame(3.5, 7.5, 12.5, 14.5) | (_frame(5.5, 1.5, 10.5, 12, 2.5) & rect(0, 0, 16, 7.5)),
    "user": _ring(8, 5, 3) | arc(8, 16, 5.8, -75, 75, PEN),
    "globe": _ring(8, 8, 6.5) | rect(2, 7.5, 14, 8.5) | (circle(12.5, 8, 7.6) & circle(3.5, 8, 7.6)).outline(1),
    "info": _ring(8, 8, 6.5) | rect(7, 7, 9, 12, 0.5) | circle(8, 5, 1.1),
    "warning": polygon((8, 2.5), (14.3, 13.3), (1.7, 13.3)).grown(1) - rect(7, 5.5, 9, 10, 0.6) - circle(8, 12, 1.1),
    "grid": union(*(_frame(x, y, x + 5, y + 5, 1) for x in (1.5, 9.5) for y in (1.5, 9.5))),
    "list": union(*(_line((5.5, y), (14, y)) | circle(2.5, y, 1) for y in (3.5, 7.5, 11.5))),
    "window": _frame(1.5, 2.5, 14.5, 13.5) | _line((2, 5.5), (14, 5.5)),
    "button": _frame(0.6, 3.5, 15.4, 12.5, 3) | rect(4, 7, 12, 9, 1),
    "sliders": union(*((_line((1.5, y), (14.5, y)) - circle(x, y, 2)) | _ring(x, y, 2)
                       for x, y in ((5.5, 4.5), (10.5, 11.5)))),
    "tabs": _frame(1.5, 2.5, 14.5, 13.5) | _line((7.5, 2.5), (7.5, 6.5), (14.5, 6.5)),
    "pie": sector(7.5, 8.5, 6, 90, 360).outline(PEN) | sector(9.3, 6.7, 6, 0, 90),
    "panes": _frame(1.5, 1.5, 14.5, 14.5) | _line((6.5, 2), (6.5, 14)) | _line((2, 6.5), (6, 6.5))
             | _line((2, 10.5), (6, 10.5)),
    "bars": rect(1, 2, 10, 5, 1) | rect(5, 7, 15, 10, 1) | rect(2, 12, 8, 15, 1),
    "columns": rect(2, 1, 5, 10, 1) | rect(7, 5, 10, 15, 1) | rect(12, 2, 15, 8, 1),
    "motion": circle(8, 8, 2.2) | union(*(_line((1.5, 5), (1.5, 1.5), (5, 1.5)).turned(angle, 8, 8)
                                          for angle in range(0, 360, 90))),
    "cells": union(*(rect(x, y, x + 4, y + 4, 1) if (x + y) % 2 == 0 else rect(x, y, x + 4, y + 4, 1).border()
                     for x in (1, 6, 11) for y in (1, 6, 11))),
    "transfer": _line((2, 4.5), (13.5, 4.5)) | _line((10.5, 1.5), (13.5, 4.5), (10.5, 7.5))
                | _line((14, 11.5), (2.5, 11.5)) | _line((5.5, 8.5), (2.5, 11.5), (5.5, 14.5)),
}


def icon(name, color, size=GRID):
    return Canvas(size, size).fill(ICONS[name].scaled(size / GRID), color)
