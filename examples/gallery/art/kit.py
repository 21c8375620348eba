"""A small anti-aliasing drawing kit.

Coordinates are pixel edges: rect(0, 0, 4, 4) fills sixteen pixels, and a crisp one-pixel line runs along n + 0.5.
Colours are (red, green, blue, alpha), each 0 to 255.
"""

import math

CLEAR = (0, 0, 0, 0)


# Colours


def fade(color, opacity):
    return (*color[:3], color[3] * opacity)


def mix(first, second, share):
    """The colour that lies `share` (0 to 1) of the way from the first to the second."""
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def gradient(top, top_color, bottom, bottom_color):
    """A paint that changes from one height to another. Any function (x, y) -> colour is a paint."""
    return lambda x, y: mix(top_color, bottom_color, min(max((y - top) / (bottom - top), 0), 1))


# Shapes


class Shape:
    """A signed distance (negative inside) and its bounds. Shapes combine with |, & and -."""

    def __init__(self, distance, bounds):
        self.distance = distance
        self.bounds = bounds

    def __or__(self, other):
        return union(self, other)

    def __and__(self, other):
        return Shape(lambda x, y: max(self.distance(x, y), other.distance(x, y)), self.bounds)

    def __sub__(self, other):
        return Shape(lambda x, y: max(self.distance(x, y), -other.distance(x, y)), self.bounds)

    def grown(self, by):
        left, top, right, bottom = self.bounds
        return Shape(lambda x, y: self.distance(x, y) - by, (left - by, top - by, right + by, bottom + by))

    def border(self, width=1):
        """The band just inside the edge."""
        return self - self.grown(-width)

    def outline(self, width=1):
        """A stroke centred on the edge."""
        return self.grown(width / 2).border(width)

    def moved(self, dx, dy):
        left, top, right, bottom = self.bounds
        return Shape(lambda x, y: self.distance(x - dx, y - dy), (left + dx, top + dy, right + dx, bottom + dy))

    def scaled(self, by):
        return Shape(lambda x, y: self.distance(x / by, y / by) * by, tuple(edge * by for edge in self.bounds))

    def turned(self, degrees, cx, cy):
        """Turned clockwise about a point."""
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        left, top, right, bottom = self.bounds
        reach = max(math.hypot(x - cx, y - cy) for x in (left, right) for y in (top, bottom))
        return Shape(
            lambda x, y: self.distance(cx + (x - cx) * cos + (y - cy) * sin, cy - (x - cx) * sin + (y - cy) * cos),
            (cx - reach, cy - reach, cx + reach, cy + reach),
        )


def union(*shapes):
    lefts, tops, rights, bottoms = zip(*(shape.bounds for shape in shapes))
    return Shape(
        lambda x, y: min(shape.distance(x, y) for shape in shapes),
        (min(lefts), min(tops), max(rights), max(bottoms)),
    )


def rect(left, top, right, bottom, radius=0):
    """`radius` is one number, or four clockwise from the top-left corner."""
    radii = radius if isinstance(radius, tuple) else (radius,) * 4
    cx, cy = (left + right) / 2, (top + bottom) / 2

    def distance(x, y):
        r = radii[(0 if x < cx else 1) if y < cy else (3 if x < cx else 2)]
        dx, dy = abs(x - cx) - (right - cx) + r, abs(y - cy) - (bottom - cy) + r
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - r

    return Shape(distance, (left, top, right, bottom))


def circle(cx, cy, radius):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - radius, (cx - radius, cy - radius, cx + radius, cy + radius))


def _to_segment(x, y, start, end):
    (ax, ay), (bx, by) = start, end
    dx, dy = bx - ax, by - ay
    along = min(max(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1), 0), 1)
    return math.hypot(x - ax - along * dx, y - ay - along * dy)


def line(*points, width=1):
    """A stroke through (x, y) points, with round ends and joins."""
    segments = list(zip(points, points[1:]))
    xs, ys = zip(*points)
    path = Shape(lambda x, y: min(_to_segment(x, y, *s) for s in segments), (min(xs), min(ys), max(xs), max(ys)))
    return path.grown(width / 2)


def polygon(*points):
    edges = list(zip(points, points[1:] + points[:1]))
    path = line(*points, points[0], width=0)

    def distance(x, y):
        crossings = sum(
            (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges
        )
        return -path.distance(x, y) if crossings % 2 else path.distance(x, y)

    return Shape(distance, path.bounds)


def _arc_points(cx, cy, radius, start, end):
    steps = max(2, math.ceil(abs(end - start) / 6))
    angles = (math.radians(start + (end - start) * step / steps) for step in range(steps + 1))
    return [(cx + radius * math.sin(angle), cy - radius * math.cos(angle)) for angle in angles]


def arc(cx, cy, radius, start, end, width=1):
    """Angles are degrees, clockwise from twelve o'clock."""
    return line(*_arc_points(cx, cy, radius, start, end), width=width)


def sector(cx, cy, radius, start, end):
    return polygon((cx, cy), *_arc_points(cx, cy, radius, start, end))


# Pictures


class Canvas:
    def __init__(self, width, height, color=CLEAR):
        self.width, self.height = width, height
        self.rows = [[color] * width for _ in range(height)]

    def fill(self, shape, paint, blur=1):
        """Lays a colour or a paint over the shape. A larger `blur` makes shadows and glows. Returns the canvas."""
        left, top, right, bottom = shape.grown(blur).bounds
        for y in range(max(math.floor(top), 0), min(math.ceil(bottom), self.height)):
            for x in range(max(math.floor(left), 0), min(math.ceil(right), self.width)):
                coverage = min(0.5 - shape.distance(x + 0.5, y + 0.5) / blur, 1)
                if coverage > 0:
                    self._blend(x, y, fade(paint(x + 0.5, y + 0.5) if callable(paint) else paint, coverage))
        return self

    def paste(self, other, left=0, top=0):
        """Lays another canvas over this one. Returns this one."""
        for y in range(max(top, 0), min(top + other.height, self.height)):
            for x in range(max(left, 0), min(left + other.width, self.width)):
                self._blend(x, y, other.rows[y - top][x - left])
        return self

    def crop(self, left, top, right, bottom):
        part = Canvas(right - left, bottom - top)
        part.rows = [row[left:right] for row in self.rows[top:bottom]]
        return part

    def _blend(self, x, y, color):
        if color[3] > 0:
            under = self.rows[y][x]
            alpha = color[3] + under[3] * (1 - color[3] / 255)
            self.rows[y][x] = (*mix(under[:3], color[:3], color[3] / alpha), alpha)


def plate(width, height, fill, border=None, radius=5):
    """A rounded box that fills its canvas: the stock from which faces, fields and cards are cut."""
    shape = rect(0, 0, width, height, radius)
    canvas = Canvas(width, height).fill(shape, fill)
    return canvas.fill(shape.border(), border) if border else canvas
