#!/usr/bin/env python3
"""Draws the gallery's skin: families/NAME.py fills skin/NAME/. Usage: generate.py [FAMILY...]"""

import importlib
import sys
from pathlib import Path

from sheet import Sheet

ART = Path(__file__).resolve().parent


def generate(family):
    sheet = Sheet()
    importlib.import_module(f"families.{family}").draw(sheet)

    folder = ART.parent / "skin" / family
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.iterdir():
        if stale.name not in sheet.files:
            stale.unlink()
    for name, content in sheet.files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != content:
            path.write_bytes(content)
    print(f"{family}: {len(sheet.files)} files")


if __name__ == "__main__":
    for name in sys.argv[1:] or sorted(path.stem for path in (ART / "families").glob("*.py")):
        generate(name)
