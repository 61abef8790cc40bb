#!/usr/bin/env python3
"""How alike the maps of the world are in their relief: python3 tools/worldgen/relief.py
[MAP...] prints (for the maps of content/maps, or of the folder in $MAPS), for each map named (every map when none is), the other map it is most
like and how much. Each cell is classed as the map's base level (its commonest), above it,
below it, water, slope or hole; both maps are sampled onto one 24 x 18 grid; of the cells
where either map is off its base level, the share that are of one class in both is their
likeness, taken at the best of four mirrorings of the second map."""

import os
import re
import sys

from drawn import CORNER_INDEX
from tmxmap import RAMP_INDEX

GRID_W, GRID_H = 24, 18
FLAT = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 6: 7}
SLOPES = set(RAMP_INDEX.values()) | set(CORNER_INDEX.values())


def read_levels(path):
    """Per cell: a level 1-5, 'w' water, 's' slope or 'h' hole."""
    text = open(path, encoding="utf-8").read()
    width = int(re.search(r'<layer[^>]*width="(\d+)"', text).group(1))
    first = int(re.search(r'<tileset firstgid="(\d+)" source="terrain.tsx"', text).group(1))
    data = re.search(r'<data encoding="csv">(.*?)</data>', text, re.S).group(1)
    cells = []
    for value in re.findall(r"\d+", data):
        g = (int(value) & 0x0FFFFFFF) - first if int(value) else -1
        level = FLAT.get(g)
        cells.append("w" if level == 7 else level if level else "s" if g in SLOPES else "h")
    return [cells[i:i + width] for i in range(0, len(cells), width)]


def classes(rows):
    levels = [c for row in rows for c in row if isinstance(c, int)]
    base = max(set(levels), key=levels.count) if levels else 0
    h, w = len(rows), len(rows[0])
    grid = []
    for j in range(GRID_H):
        row = []
        for i in range(GRID_W):
            c = rows[int((j + 0.5) * h / GRID_H)][int((i + 0.5) * w / GRID_W)]
            row.append(c if isinstance(c, str) else "base" if c == base else "above" if c > base else "below")
        grid.append(row)
    return grid


def likeness(a, b):
    best = 0.0
    for fx in (False, True):
        for fz in (False, True):
            m = [row[::-1] if fx else row for row in (b[::-1] if fz else b)]
            off = same = 0
            for ra, rb in zip(a, m):
                for ca, cb in zip(ra, rb):
                    if ca != "base" or cb != "base":
                        off += 1
                        same += ca == cb
            best = max(best, same / off if off else 1.0)
    return best


def main(names):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.environ.get("MAPS", os.path.join(here, "..", "..", "content", "maps"))
    stems = sorted(f[:-4] for f in os.listdir(folder) if f.endswith(".tmx") and f[:-4] not in ("embers", "shapes"))
    grids = {s: classes(read_levels(os.path.join(folder, s + ".tmx"))) for s in stems}
    for name in names or stems:
        other, value = max(((o, likeness(grids[name], grids[o])) for o in stems if o != name), key=lambda p: p[1])
        print(f"{name:12s} {value * 100:5.1f}% like {other}")


if __name__ == "__main__":
    main(sys.argv[1:])
