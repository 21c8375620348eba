"""The colours of shell/Palette.h as (red, green, blue, alpha): RaisedHover is RAISED_HOVER here."""

import re
from pathlib import Path

CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)

_header = (Path(__file__).parent.parent / "shell" / "Palette.h").read_text(encoding="utf-8")
for _name, *_channels in re.findall(r"COLORREF (\w+) = RGB\((\d+), (\d+), (\d+)\)", _header):
    globals()[re.sub(r"\B([A-Z])", r"_\1", _name).upper()] = (*map(int, _channels), 255)
