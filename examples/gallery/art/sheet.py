"""Cuts pictures into the pieces that shell/Skin.h loads, and writes them as 8-bit RGBA PNG files."""

import struct
import zlib

from icons import icon
from palette import TEXT, TEXT_DISABLED


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def encode_png(canvas):
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    rows = b"".join(b"\0" + bytes(round(value) for pixel in row for value in pixel) for row in canvas.rows)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b"")


def _spans(length, cap):
    """The first cap, a one-pixel filler and the last cap. `cap` is one size or a pair."""
    first, last = cap if isinstance(cap, tuple) else (cap, cap)
    return (0, first), (first, first + 1), (length - last, length)


class Sheet:
    """The files of one family. Each method is named after the method of Skin that loads its result."""

    def __init__(self):
        self.files = {}

    def image(self, name, canvas):
        """One file; also for Skin's Stretched, Tiled, HorzLine and VertLine."""
        self.files[f"{name}.png"] = encode_png(canvas)

    def icon(self, name, size=16):
        """A stock icon of icons.py, as NAME and NAME-disabled."""
        self.image(name, icon(name, TEXT, size))
        self.image(f"{name}-disabled", icon(name, TEXT_DISABLED, size))

    def row(self, name, canvas, cap=6):
        """Three pieces that take any width and keep the canvas's height."""
        for piece, (left, right) in zip(("l", "c", "r"), _spans(canvas.width, cap)):
            self.image(f"{name}.{piece}", canvas.crop(left, 0, right, canvas.height))

    def row5(self, name, canvas, cap=6):
        """Five pieces: what lies between the caps and their fillers stays in the middle."""
        edges = (0, cap, cap + 1, canvas.width - cap - 1, canvas.width - cap, canvas.width)
        for piece, left, right in zip(("l", "cl", "c", "cr", "r"), edges, edges[1:]):
            self.image(f"{name}.{piece}", canvas.crop(left, 0, right, canvas.height))

    def column(self, name, canvas, cap=6):
        """Three pieces that take any height and keep the canvas's width."""
        for piece, (top, bottom) in zip(("t", "c", "b"), _spans(canvas.height, cap)):
            self.image(f"{name}.{piece}", canvas.crop(0, top, canvas.width, bottom))

    def box(self, name, canvas, cap=6):
        """Nine pieces that take any size."""
        names = (("tl", "t", "tr"), ("l", "c", "r"), ("bl", "b", "br"))
        for pieces, (top, bottom) in zip(names, _spans(canvas.height, cap)):
            for piece, (left, right) in zip(pieces, _spans(canvas.width, cap)):
                self.image(f"{name}.{piece}", canvas.crop(left, top, right, bottom))
