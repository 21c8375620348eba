"""The page "motion": what a camera sees of a depot at dusk."""

from kit import Canvas, circle, fade, gradient, line, mix, polygon, rect
from palette import *

WIDTH, HEIGHT = 726, 548
HORIZON = 230

SKY = (38, 62, 96, 255)
GLOW = (206, 148, 118, 255)
WALL = (112, 122, 132, 255)
TARMAC = (58, 66, 76, 255)
LEAVES = (34, 70, 62, 255)
LAMPLIGHT = (255, 226, 160, 255)


def shade(color, share):
    return mix(color, BLACK, share)


def distance(canvas):
    canvas.fill(rect(0, 0, WIDTH, HORIZON), gradient(0, SKY, HORIZON, GLOW))
    for left, width, top in ((380, 46, 168), (430, 34, 140), (468, 58, 182), (530, 40, 156), (574, 160, 196)):
        canvas.fill(rect(left, top, left + width, HORIZON), mix(SKY, GLOW, 0.35))
    canvas.fill(rect(0, HORIZON, WIDTH, HEIGHT), gradient(HORIZON, mix(TARMAC, GLOW, 0.2), HEIGHT, shade(TARMAC, 0.25)))
    canvas.fill(rect(360, 216, WIDTH + 10, 244, 8), shade(LEAVES, 0.15))


def depot(canvas):
    canvas.fill(rect(-1, 286, 392, 300), fade(BLACK, 0.25), blur=10)
    canvas.fill(rect(-1, 112, 380, 290), gradient(112, WALL, 290, shade(WALL, 0.25)))
    canvas.fill(rect(-1, 98, 392, 114), shade(WALL, 0.55))
    for index, left in enumerate(range(24, 350, 58)):
        canvas.fill(rect(left, 130, left + 42, 156, 2), LAMPLIGHT if index in (1, 4, 5) else SKY)

    canvas.fill(rect(28, 184, 176, 290), shade(WALL, 0.5))
    for top in range(188, 290, 13):
        canvas.fill(rect(32, top, 172, min(top + 11, 290)), shade(WALL, 0.2))

    canvas.fill(polygon((246, 290), (310, 290), (352, 372), (204, 372)), gradient(290, fade(LAMPLIGHT, 0.4), 372, fade(LAMPLIGHT, 0)), blur=6)
    canvas.fill(rect(242, 198, 314, 290), shade(WALL, 0.6))
    for left in (246, 279):
        canvas.fill(rect(left, 202, left + 31, 290), mix(LAMPLIGHT, GLOW, 0.25))
    canvas.fill(rect(230, 186, 326, 196, 2), ACCENT)


def tree(canvas, x, ground):
    canvas.fill(rect(x - 4, ground - 60, x + 4, ground), (52, 44, 42, 255))
    for dx, dy, radius, dark in ((-24, 74, 28, 0.15), (24, 78, 30, 0.25), (0, 104, 36, 0)):
        canvas.fill(circle(x + dx, ground - dy, radius), shade(LEAVES, dark))


def lamp(canvas, x, ground):
    canvas.fill(circle(x - 30, ground - 196, 20), fade(LAMPLIGHT, 0.45), blur=44)
    canvas.fill(line((x, ground), (x, ground - 202), (x - 36, ground - 202), width=4), CHROME)
    canvas.fill(rect(x - 42, ground - 200, x - 18, ground - 194, 3), LAMPLIGHT)


def car(canvas, left, ground, color):
    def at(shape):
        return shape.moved(left, ground)

    canvas.fill(at(rect(-4, -6, 164, 8, 7)), fade(BLACK, 0.4), blur=8)
    canvas.fill(at(polygon((28, -38), (48, -62), (108, -62), (134, -38)).grown(3) | rect(0, -42, 160, -10, 9)), color)
    canvas.fill(at(polygon((36, -41), (51, -59), (106, -59), (125, -41)) - rect(77, -62, 81, -38)), shade(SKY, 0.3))
    canvas.fill(at(rect(151, -35, 160, -28, 2)), LAMPLIGHT)
    for x in (34, 126):
        canvas.fill(at(circle(x, -13, 15)), CHROME).fill(at(circle(x, -13, 6)), WALL)


def walker(canvas, x, ground):
    def at(shape):
        return shape.moved(x, ground)

    canvas.fill(at(rect(-18, -3, 18, 5, 4)), fade(BLACK, 0.4), blur=5)
    canvas.fill(at(line((-11, -3), (-1, -38), (7, -20), (10, -3), width=8)), CHROME)
    canvas.fill(at(rect(-10, -68, 9, -34, 6) | line((-15, -38), (-7, -63), (6, -63), (15, -42), width=6)), shade(RED, 0.2))
    canvas.fill(at(circle(0, -77, 8)), GLOW)


def scene():
    canvas = Canvas(WIDTH, HEIGHT)
    distance(canvas)
    tree(canvas, 668, 268)
    depot(canvas)
    for left in range(20, WIDTH, 120):
        canvas.fill(rect(left, 506, left + 64, 512), fade(TEXT, 0.45))
    for y in (344, 410):
        canvas.fill(rect(430, y, WIDTH + 1, y + 3), fade(TEXT, 0.35))
    lamp(canvas, 470, 286)
    car(canvas, 534, 328, mix(WALL, TEXT, 0.55))
    car(canvas, 464, 396, shade(BLUE, 0.15))
    car(canvas, 48, 476, shade(AMBER, 0.15))
    walker(canvas, 290, 358)
    return canvas


def draw(sheet):
    sheet.image("scene", scene())
