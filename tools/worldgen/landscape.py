"""The pieces the world's maps are made of: terraced hills, sunken hollows, ponds, stone
houses under roofs, roads to the map edges kept clear, and trees, grass and each
environment's small decorations scattered on what is left. Finishing rounds off the
corners of the hills, hollows and ponds where that cannot change anybody's way."""

import random

from tmxmap import OBJECTS_FIRST_GID, RAMP_INDEX, TERRAIN_FIRST_GID, TILE, WATER_INDEX, TmxMap

# Class numbers of the things placed.
CRATE, TREE, LOCKDOOR, HUT, TABLE, SHELF, CUPBOARD, BENCH, BED, SCROLL = 2, 3, 7, 9, 10, 11, 12, 13, 14, 15
GATE, SIGN, GRASS, SAVEFIRE = 17, 18, 21, 22
TOWNEE, ORACLE, TIMSMITH, WOODSMITH, LOCKSMITH = 26, 27, 28, 29, 30
DRAGONCOIN, COOLER, COLLECTABLE, KEY, SWORD = 37, 39, 40, 42, 43
CHOOK, CHOOK2, ROOF, ENEMYTREE, BIRD, BLOB, MODELPROP = 50, 51, 59, 60, 61, 62, 63
# `give` and `hold` name an item by its class number less two.
AXE_ITEM = 44 - 2
BASE = 2

# The decorations of each environment, by the forge's model names, each as often as its
# weight. They are model props: drawn, never collided with, so none can block a way.
DECOR = {
    "grassland": [("pebbles", 3), ("flowers", 3), ("flowers2", 3), ("mossrock", 2)],
    "forest": [("mushrooms", 3), ("fern", 4), ("log", 2), ("mossrock", 1), ("flowers2", 1)],
    "snow": [("snowstone", 4), ("iceshards", 2), ("pebbles", 1)],
    "cold": [("iceshards", 4), ("snowstone", 3)],
    "hot": [("cinders", 4), ("vent", 2)],
    "black": [("deadshrub", 3), ("bones", 2), ("cinders", 1), ("pebbles", 1)],
    "tower": [("rubble", 2), ("candles", 2)],
}
DECOR_TEXTURE = {"log": "mats/tree.png"}
# Roads are drawn by stretches of models/road.iqm, three cells square, in the land's own
# texture; a land missing here (the tower's floors) shows its roads only by being clear.
ROAD_TEXTURE = {env: "mats/road-%s.png" % env for env in ("grassland", "forest", "snow", "cold", "hot", "black")}
ROAD_STRETCH = 3
# Cells of map per decoration scattered when a map does not say how many.
DECOR_SPACING = 48
# Ice, whose puzzles hang on where a boulder stops, stays as it is on these.
ICY = ("snow", "cold")
# The game keeps at most this many say, prompt, model and texture texts on a map.
MAP_TEXTS = 256


class World(TmxMap):
    def __init__(self, name, width=40, height=30, env="grassland", music="fields", title="", seed=0):
        super().__init__(name, width, height, env=env, music=music, title=title, base=BASE)
        self.env = env
        self.rng = random.Random(seed)
        self.keep = set()   # cells kept free of scattered trees and grass
        self.roads = set()  # cells that must stay walkable ground of the base level
        self.road_lines = []  # (x0, z0, x1, z1) of each straight run, for paving
        self.shapes = []    # (kind, x, z, w, h, level) of the terraces, hollows and ponds, to soften
        self.softened = set()

    # Ground ---------------------------------------------------------------
    def hill(self, x, z, w, h, top=5):
        """A terraced hill: a level 3 rim, a level 4 shelf and (top 5) a level 5 crown,
        each climbed by a ramp on its south face."""
        rx = x + w // 2
        self.level(x, z, w, h, 3)
        self.shapes.append(("terrace", x, z, w, h, 3))
        self.ramp(rx, z + h, "n", 3)
        self.keep.add((rx, z + h + 1))
        if top >= 4:
            self.level(x + 2, z + 2, w - 4, h - 4, 4)
            self.shapes.append(("terrace", x + 2, z + 2, w - 4, h - 4, 4))
            self.ramp(rx + 1, z + h - 2, "n", 4)
        if top >= 5:
            self.level(x + 4, z + 4, w - 8, h - 8, 5)
            self.shapes.append(("terrace", x + 4, z + 4, w - 8, h - 8, 5))
            self.ramp(rx - 1, z + h - 4, "n", 5)

    def hollow(self, x, z, w, h):
        """Sunken ground at level 1, entered by a ramp down from its north side."""
        self.level(x, z, w, h, 1)
        self.shapes.append(("hollow", x, z, w, h, 1))
        self.ramp(x + w // 2, z, "n", 2)
        self.keep.add((x + w // 2, z - 1))

    def water(self, x, z, w, h):
        super().water(x, z, w, h)
        self.shapes.append(("pond", x, z, w, h, None))

    def house(self, x, z, w=3, h=3):
        """A stone house: walls of level 5 under a roof."""
        self.level(x, z, w, h, 5)
        self.thing(ROOF, x, z + h - 1, size=max(w, h))

    def hut(self, x, z, name):
        """A hut of three by three cells; walking into it leads to the map of its name."""
        self.thing(HUT, x, z, name=name, size=3)
        for dx in range(-1, 4):
            for dz in range(-1, 4):
                self.keep.add((x + dx, z - 2 + dz))
        self.road(x + 1, z + 2, self.width // 2, self.height // 2)

    # Ways ----------------------------------------------------------------
    def road(self, x0, z0, x1, z1, width=3):
        """An L-shaped road: along x first, then along z. It is kept clear, and finishing
        paves it (see pave)."""
        self.road_lines += [(x0, z0, x1, z0), (x1, z0, x1, z1)]
        step = 1 if x1 >= x0 else -1
        for x in range(x0, x1 + step, step):
            for d in range(width):
                self.roads.add((x, z0 + d - width // 2))
        step = 1 if z1 >= z0 else -1
        for z in range(z0, z1 + step, step):
            for d in range(width):
                self.roads.add((x1 + d - width // 2, z))

    def exit(self, side, name):
        """A map exit three cells wide in the middle of a side, with a road to the centre."""
        w, h = self.width, self.height
        cx, cz = w // 2, h // 2
        x, z, ew, eh = {"n": (cx - 1, 0, 3, 1), "s": (cx - 1, h - 1, 3, 1), "e": (w - 1, cz - 1, 1, 3),
                        "w": (0, cz - 1, 1, 3)}[side]
        self.road(cx, cz, x + ew // 2, z + eh // 2) if side in "ew" else self.road(x + 1, z, cx, cz)
        return self.area("map", x, z, ew, eh, name=name)

    def quiet(self):
        """An empty script block: jumping to it ends the sequence."""
        return self.area("", 0, 0, 1, 1, name="#end")

    def block(self, x, z, w=1, h=1):
        for zz in range(z, z + h):
            for xx in range(x, x + w):
                self.keep.add((xx, zz))

    # Finishing -----------------------------------------------------------
    def scatter(self, cls, count, size=1):
        """Things dropped on flat ground away from roads, huts and what stands already."""
        placed, tries = 0, 0
        while placed < count and tries < count * 80:
            tries += 1
            x, z = self.rng.randrange(0, self.width), self.rng.randrange(0, self.height)
            cells = [(x + dx, z - dz) for dx in range(-1, size + 1) for dz in range(-1, size + 1)]
            if any(not self.inside(cx, cz) or (cx, cz) in self.keep or (cx, cz) in self.roads for cx, cz in cells):
                continue
            if len({self.level_at(cx, cz) for cx, cz in cells}) != 1 or self.level_at(x, z) == 0:
                continue
            self.thing(cls, x, z, size=size)
            self.block(x, z - size + 1, size, size)
            placed += 1

    def finish(self, trees=12, grass=10, decor=None):
        for o in self.objects:
            if "gid" in o:
                self.block(*o["cell"])
        self.scatter(TREE, trees, size=2)
        self.scatter(GRASS, grass)
        self.soften()
        self.decorate(self.width * self.height // DECOR_SPACING if decor is None else decor)
        self.pave()
        for x, z in self.roads:
            if self.inside(x, z):
                assert self.level_at(x, z) == BASE or self.cells[z][x] & 0x0FFFFFFF > 7, \
                    f"{self.name}: the road at ({x}, {z}) is blocked"
        self.check_softened()
        self.check_texts()
        return self

    # Softer shapes ----------------------------------------------------------
    def taken(self):
        """Cells something stands on or lies over: every object and every area."""
        cells = set()
        for o in self.objects:
            if "gid" in o:
                (x, z), size = o["cell"], o["w"] // TILE
                cells.update((x + dx, z - dz) for dx in range(size) for dz in range(size))
            else:
                x, z = o["x"] // TILE, o["y"] // TILE
                cells.update((x + dx, z + dz) for dx in range(o["w"] // TILE) for dz in range(o["h"] // TILE))
        return cells

    def is_ramp(self, x, z):
        return (self.cells[z][x] & 0x0FFFFFFF) - TERRAIN_FIRST_GID in RAMP_INDEX.values()

    def plain(self, x, z):
        """The level of plain, unturned ground on a cell, or None (water, ramp, hole)."""
        v = self.cells[z][x]
        return v - TERRAIN_FIRST_GID if 1 <= v - TERRAIN_FIRST_GID <= 5 else None

    def softenable(self, kind):
        if self.env == "tower":
            return False
        if self.env in ICY:
            # Only the hills, and only where no boulder slides.
            return kind == "terrace" and not any(o.get("gid", 0) & 0x0FFFFFFF == OBJECTS_FIRST_GID + BOULDER - 2
                                                 for o in self.objects)
        return kind != "pond" or self.env != "hot"

    def soften(self):
        """Rounds off the corners of the terraces, hollows and ponds: a corner cell (and on a
        large one the two beside it) takes the level of the ground outside. Only plain
        ground and water change, never a ramp or a cell beside one, and only where nothing
        stands on or beside the cells, so no way anyone walks opens or closes near anything."""
        near = set()
        for x, z in self.taken() | self.roads | self.keep:
            near.update((x + dx, z + dz) for dx in (-1, 0, 1) for dz in (-1, 0, 1))
        for kind, x, z, w, h, level in self.shapes:
            if not self.softenable(kind) or min(w, h) < 5:
                continue
            wanted = level - 1 if kind == "terrace" else BASE if kind == "hollow" else None
            was = WATER_INDEX + TERRAIN_FIRST_GID if kind == "pond" else level + TERRAIN_FIRST_GID
            for sx, sz in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
                cx, cz = (x if sx > 0 else x + w - 1), (z if sz > 0 else z + h - 1)
                cut = [(cx, cz)] + ([(cx + sx, cz), (cx, cz + sz)] if min(w, h) >= 8 else [])
                to = self.corner_level(cut, (x, z, w, h), was, near)
                if to is not None and wanted in (None, to):
                    for cell in cut:
                        self.level(*cell, 1, 1, to)
                        self.softened.add(cell)
                        self.block(*cell)

    def corner_level(self, cut, rect, was, near):
        """The one plain level of the ground outside a corner's cells, or None where they
        must stay: something is near, a cell is no longer what the shape laid there, a ramp
        is beside, or the ground outside is mixed."""
        x, z, w, h = rect
        outside = set()
        for cx, cz in cut:
            if (cx, cz) in near or not self.inside(cx, cz) or self.cells[cz][cx] != was:
                return None
            for nx, nz in ((cx + dx, cz + dz) for dx in (-1, 0, 1) for dz in (-1, 0, 1)):
                if not self.inside(nx, nz) or self.is_ramp(nx, nz):
                    return None
                if not (x <= nx < x + w and z <= nz < z + h):
                    outside.add(self.plain(nx, nz))
        return outside.pop() if len(outside) == 1 else None

    def check_softened(self):
        near = self.taken() | self.roads
        for x, z in self.softened:
            assert self.plain(x, z) is not None, f"{self.name}: softened ({x}, {z}) is no plain ground"
            for dx in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    n = (x + dx, z + dz)
                    assert n not in near, f"{self.name}: softened ({x}, {z}) lies beside something at {n}"
                    assert not self.is_ramp(*n), f"{self.name}: softened ({x}, {z}) lies beside a ramp"

    # Decoration -------------------------------------------------------------
    def decorate(self, count):
        """The environment's decorations, on flat ground away from roads, kept cells, areas
        and each other, turned every which way. Ice keeps clear of them on icy maps."""
        kinds = [model for model, weight in DECOR.get(self.env, []) for _ in range(weight)]
        if not kinds or count <= 0:
            return
        taken = self.taken()
        if self.env == "tower":
            count -= self.banners(taken)
        lowest = BASE if self.env in ICY else 1
        placed, tries = 0, 0
        while placed < count and tries < count * 80:
            tries += 1
            x, z = self.rng.randrange(0, self.width), self.rng.randrange(0, self.height)
            cells = [(x + dx, z + dz) for dx in (-1, 0, 1) for dz in (-1, 0, 1)]
            if any(not self.inside(*c) or c in self.keep or c in self.roads or c in taken for c in cells):
                continue
            if len({self.plain(cx, cz) for cx, cz in cells}) != 1 or (self.plain(x, z) or 0) < lowest:
                continue
            self.ornament(self.rng.choice(kinds), x, z, self.rng.randrange(4))
            placed += 1

    def pave(self):
        """Lays a road stretch every ROAD_STRETCH cells along each run of road, turned to
        run along it, on plain ground of the base level only (never on a ramp or water).
        A map author paints a road by calling road(); a stretch drawn by hand in Tiled is
        a model prop (class 63) with the commands model "models/road.iqm" and texture
        "mats/road-<env>.png", turned a quarter for a road running east-west."""
        texture = ROAD_TEXTURE.get(self.env)
        if not texture:
            return
        laid = set()
        for x0, z0, x1, z1 in self.road_lines:
            along_x = z0 == z1
            length = abs(x1 - x0) if along_x else abs(z1 - z0)
            sx, sz = (1 if x1 >= x0 else -1), (1 if z1 >= z0 else -1)
            for i in list(range(0, length + 1, ROAD_STRETCH)) + [length]:
                x, z = (x0 + sx * i, z0) if along_x else (x0, z0 + sz * i)
                near = any(abs(x - lx) + abs(z - lz) < ROAD_STRETCH - 1 for lx, lz in laid)
                if not self.inside(x, z) or self.plain(x, z) != BASE or near:
                    continue
                laid.add((x, z))
                self.thing(MODELPROP, x, z, turns=1 if along_x else 0, props=[
                    ("model", "models/road.iqm"), ("texture", texture)])

    def ornament(self, model, x, z, turns=0):
        self.thing(MODELPROP, x, z, turns=turns, props=[
            ("model", "models/%s.iqm" % model), ("texture", DECOR_TEXTURE.get(model, "mats/decor.png"))])
        self.keep.add((x, z))

    def banners(self, taken):
        """The dark lord's banners along the north wall, facing into the room, every few
        cells where the floor before the wall is clear. Returns how many."""
        hung, last = 0, -99
        for x in range(1, self.width - 1):
            cells = [(x + dx, 1 + dz) for dx in (-1, 0, 1) for dz in (0, 1)]
            if x - last < 5 or self.plain(x, 0) != 5 or any(
                    c in self.keep or c in self.roads or c in taken or self.plain(*c) != 2 for c in cells):
                continue
            self.ornament("banner", x, 1)
            last, hung = x, hung + 1
        return hung

    def check_texts(self):
        texts = sum(1 for o in self.objects for key, _ in o["props"]
                    if key.lstrip("0123456789 ").split(" ")[0] in ("say", "message", "prompt", "model", "texture"))
        assert texts <= MAP_TEXTS, f"{self.name}: {texts} texts, the game keeps {MAP_TEXTS}"


def room(name, title, exit_to, width=14, height=10):
    """A room inside a hut: a floor walled with stone and a door south back outside."""
    m = World(name, width, height, title=title)
    m.level(0, 0, width, height, 5)
    m.level(1, 1, width - 2, height - 2, 1)
    m.level(width // 2 - 1, height - 1, 2, 1, 1)
    m.area("map", width // 2 - 1, height - 1, 2, 1, name=exit_to)
    return m


# Mountains, cold and volcano -------------------------------------------------
SWITCH, BLOCKLOWER, BOULDER, OBELISK, LAVABALL = 4, 5, 8, 20, 58
TEMPTRESS, FIRESWORD, POWERSWORD, ICESWORD, DRESS = 31, 45, 46, 47, 48
FIREWIZARD, CHOOKBOMB = 55, 57
ICESWORD_ITEM = ICESWORD - 2


def music_flag(m, flag):
    """The region's music plays from the first visit on: its progress flag is set once.
    Map flag 1 is the map's cleared flag, so the load area holding the progress flag must
    not get id 1: an empty block takes it."""
    m.quiet()
    heard = m.area("load", 0, 0, 1, 1, name=flag)
    m.area("load", 1, 0, 1, 1, props=[("01 if %d" % heard, m.quiet()), ("02 save", flag)])


def ridge(m, z, level=4):
    """A cliff two cells deep across the map, open only where the north road runs."""
    cx = m.width // 2
    m.level(0, z, cx - 1, 2, level)
    m.level(cx + 2, z, m.width - cx - 2, 2, level)
    return [(x, z + 1) for x in range(cx - 1, cx + 2)]


def boulder_gap(m, boulder, switch, blocks, beyond):
    """A boulder to roll onto a pressure switch that sinks the blocks across a gap. Walking
    through the open gap (the cells of `beyond`, reached only that way) marks the puzzle
    solved, so the boulder is back on the switch when the map loads again."""
    solved = m.area("", switch[0], switch[1], 1, 1, name="#solved")
    sw = m.thing(SWITCH, switch[0], switch[1], name="switch")
    m.thing(BOULDER, boulder[0], boulder[1], name="boulder", props=[("flag", solved)])
    for i, (x, z) in enumerate(blocks):
        m.thing(BLOCKLOWER, x, z, name="block%d" % (i + 1), props=[("flag", sw)])
    m.area("trigger", *beyond, name="#through", props=[("flag", solved)])
    m.block(switch[0], switch[1])
    m.block(boulder[0], boulder[1])
    return sw
