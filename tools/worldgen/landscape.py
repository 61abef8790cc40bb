"""The pieces the world's maps are made of: terraced hills, sunken hollows, ponds, stone
houses under roofs, roads to the map edges kept clear, and trees and grass scattered
on what is left."""

import random

from tmxmap import TmxMap

# Class numbers of the things placed.
CRATE, TREE, LOCKDOOR, HUT, TABLE, SHELF, CUPBOARD, BENCH, BED, SCROLL = 2, 3, 7, 9, 10, 11, 12, 13, 14, 15
GATE, SIGN, GRASS, SAVEFIRE = 17, 18, 21, 22
TOWNEE, ORACLE, TIMSMITH, WOODSMITH, LOCKSMITH = 26, 27, 28, 29, 30
DRAGONCOIN, COOLER, COLLECTABLE, KEY, SWORD = 37, 39, 40, 42, 43
CHOOK, CHOOK2, ROOF, ENEMYTREE, BIRD, BLOB = 50, 51, 59, 60, 61, 62
# `give` and `hold` name an item by its class number less two.
AXE_ITEM = 44 - 2
BASE = 2


class World(TmxMap):
    def __init__(self, name, width=40, height=30, env="grassland", music="fields", title="", seed=0):
        super().__init__(name, width, height, env=env, music=music, title=title, base=BASE)
        self.rng = random.Random(seed)
        self.keep = set()   # cells kept free of scattered trees and grass
        self.roads = set()  # cells that must stay walkable ground of the base level

    # Ground ---------------------------------------------------------------
    def hill(self, x, z, w, h, top=5):
        """A terraced hill: a level 3 rim, a level 4 shelf and (top 5) a level 5 crown,
        each climbed by a ramp on its south face."""
        rx = x + w // 2
        self.level(x, z, w, h, 3)
        self.ramp(rx, z + h, "n", 3)
        self.keep.add((rx, z + h + 1))
        if top >= 4:
            self.level(x + 2, z + 2, w - 4, h - 4, 4)
            self.ramp(rx + 1, z + h - 2, "n", 4)
        if top >= 5:
            self.level(x + 4, z + 4, w - 8, h - 8, 5)
            self.ramp(rx - 1, z + h - 4, "n", 5)

    def hollow(self, x, z, w, h):
        """Sunken ground at level 1, entered by a ramp down from its north side."""
        self.level(x, z, w, h, 1)
        self.ramp(x + w // 2, z, "n", 2)
        self.keep.add((x + w // 2, z - 1))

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
        """An L-shaped road: along x first, then along z."""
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

    def finish(self, trees=12, grass=10):
        for o in self.objects:
            if "gid" in o:
                self.block(*o["cell"])
        self.scatter(TREE, trees, size=2)
        self.scatter(GRASS, grass)
        for x, z in self.roads:
            if self.inside(x, z):
                assert self.level_at(x, z) == BASE or self.cells[z][x] & 0x0FFFFFFF > 7, \
                    f"{self.name}: the road at ({x}, {z}) is blocked"
        return self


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
