#!/usr/bin/env python3
"""Writes the maps of the world into content/maps (or the folder given):
python3 tools/worldgen/world.py [FOLDER]; with --check it writes nothing and fails when a
drawn map there is not what its drawing makes. The maps drawn by hand in content/mapsrc come
first (drawn.py); the regions not drawn yet are still made by their scripts here. The
results are ordinary Tiled maps; change the drawings or the scripts and run this again
rather than editing the files it writes."""

import os
import sys

import blight
import drawn
import forest
import mountains
import south
import tower
import town
import volcano
from tmxmap import name_hash


def check_progress_names(maps):
    """Progress flags, map names and collectables live in one table of name keys."""
    seen = {}
    for m in maps:
        names = {m.name}
        for o in m.objects:
            names.update(value for key, value in o["props"] if key.split()[-1] == "save")
            if o.get("type") == "load" and o.get("name"):
                names.add(o["name"])
        for name in names:
            other = seen.setdefault(name_hash(name), name)
            assert other == name, f"\"{name}\" and \"{other}\" share the name key {name_hash(name)}"


def stale(maps, folder):
    """The maps whose file in the folder is not what this run makes of them."""
    out = []
    for m in maps:
        path = os.path.join(folder, m.name + ".tmx")
        if not os.path.exists(path) or open(path, encoding="utf-8").read() != m.text():
            out.append(m.name)
    return out


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    content = os.path.join(here, "..", "..", "content")
    args = sys.argv[1:]
    checking = "--check" in args
    args = [a for a in args if a != "--check"]
    folder = args[0] if args else os.path.join(content, "maps")
    try:
        maps = drawn.drawn_maps(os.path.join(content, "mapsrc"))
    except drawn.DrawError as e:
        sys.exit(str(e))
    made = {m.name for m in maps}
    maps += [make() for region in (town, south, forest, mountains, volcano, blight, tower)
             for make in region.MAPS if make.__name__ not in made]
    check_progress_names(maps)
    if checking:
        # --check writes nothing: it says which drawn maps their drawings disown. The maps still
        # made by the region scripts are left out: a change to the scripts is written into the
        # maps it is meant for, not always into all of them at once.
        old = stale([m for m in maps if m.name in made], folder)
        if old:
            sys.exit("not made from their drawings, run tools/worldgen/world.py again: " + " ".join(old))
        sys.exit(0)
    for m in maps:
        m.write(folder)
