#!/usr/bin/env python3
"""Prints every character the game can draw: printable ASCII and whatever else its sources
and resources spell, so the page ships only those glyphs of its fonts."""
import pathlib
import sys

root = pathlib.Path(sys.argv[1])
folders = ["app", "assets", "engine", "levels", "board", "game", "progress", "hints", "menus", "ads",
           "stats", "tools", "scenes", "platform", "resources"]
characters = {chr(c) for c in range(0x20, 0x7F)}
for folder in folders:
    for path in (root / folder).rglob("*"):
        if path.is_file():
            characters.update(path.read_text(encoding="utf-8", errors="ignore"))
print("".join(sorted(c for c in characters if c.isprintable())))
