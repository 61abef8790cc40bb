#!/usr/bin/env python3
"""Writes the maps of home, the fields, the town, the south and the forest into
content/maps (or the folder given): python3 tools/worldgen/world.py [FOLDER]. The maps
are ordinary Tiled maps; change these scripts and run them again rather than editing the
files they write by hand."""

import os
import sys

import fields
import forest
import south
import town

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "maps")
    for region in (fields, town, south, forest):
        for make in region.MAPS:
            make().write(folder)
