#!/usr/bin/env python3
"""Writes every character the game can draw to OUT: printable ASCII and whatever else the files
under the given folders spell, so the page ships only those glyphs of its fonts. The build
names the folders (every layer's and the resources); OUT is left alone when its characters
are the same, so the fonts are cut again only when a new character appears.
   glyphs.py OUT FOLDER..."""
import pathlib
import sys

out = pathlib.Path(sys.argv[1])
characters = {chr(c) for c in range(0x20, 0x7F)}
for folder in sys.argv[2:]:
    for path in pathlib.Path(folder).rglob("*"):
        if path.is_file():
            characters.update(path.read_text(encoding="utf-8", errors="ignore"))
glyphs = "".join(sorted(c for c in characters if c.isprintable())) + "\n"
if not out.exists() or out.read_text(encoding="utf-8") != glyphs:
    out.write_text(glyphs, encoding="utf-8")
