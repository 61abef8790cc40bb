"""The ground of a map as the game shapes it: the tile of each cell (shape, upper and lower
level), its heights, and where a walker can go: up at most a step, down any drop, never
into water, holes or off the grid. Raised blocks are ground at their top, as they are to
anyone walking over them; things that stand in the way close their cells."""

LEVEL_STEP = 0.75
WATER = 7
STEP_HEIGHT = 0.72
# A block's top above the ground it stands on: its box reaches from 0.55 to 1.45.
BLOCK_TOP = 1.45

FLAT, CORNER, RAMP = "flat", "corner", "ramp"
# Ramps rise towards these directions; corners keep their raised half on these sides.
RISING = {"n": (0, -1), "e": (1, 0), "s": (0, 1), "w": (-1, 0)}


def standable(level):
    return level not in (0, WATER)


def level_height(level):
    if level == WATER:
        return 0.3
    return (level - 1) * LEVEL_STEP if level else -1.0


class Tile:
    """One cell: flat ground (upper == lower), a ramp rising towards `facing` from lower to
    upper, or a corner whose raised half lies towards `facing` ('ne', 'se', 'sw', 'nw')."""

    def __init__(self, shape, upper, lower=None, facing=None):
        self.shape, self.upper = shape, upper
        self.lower = upper if lower is None else lower
        self.facing = facing

    def height(self, fx, fz):
        """Height at fractions (fx, fz) across the cell from its west and north edges."""
        a, b = level_height(self.upper), level_height(self.lower)
        if self.shape == RAMP:
            t = {"n": 1 - fz, "e": fx, "s": fz, "w": 1 - fx}[self.facing]
            return t * a + (1 - t) * b
        if self.shape == CORNER:
            raised = {"ne": fz <= fx, "se": fx + fz > 1, "sw": fz > fx, "nw": fx + fz <= 1}[self.facing]
            return a if raised else b
        return a



# Samples along a side, clear of its ends where a corner tile changes halves.
ALONG = (0.05, 0.5, 0.95)
SIDES = ((0, -1), (1, 0), (0, 1), (-1, 0))  # north, east, south, west


def side_point(side, t):
    return {0: (t, 0.0), 1: (1.0, t), 2: (t, 1.0), 3: (0.0, t)}[side]


class WalkGround:
    """Nodes (x, z, part) of the cells, part 0 the raised half of a corner (or the whole of
    any other tile) and part 1 its low half, with the steps between them."""

    def __init__(self, tiles, width, height, floors=None, closed=()):
        self.width, self.height = width, height
        self.cells = {}
        floors = floors or {}
        for z in range(height):
            for x in range(width):
                t = tiles[z][x]
                floor = floors.get((x, z))
                c = {"walk": [False, False], "h": [0.0, 0.0], "part": [0] * 4, "low": [0.0] * 4, "high": [0.0] * 4}
                if floor is not None:
                    c["walk"][0] = True
                    c["h"][0] = floor
                    c["low"], c["high"] = [floor] * 4, [floor] * 4
                else:
                    c["walk"][0] = t.shape is not None and standable(t.upper)
                    c["walk"][1] = t.shape == CORNER and standable(t.lower)
                    c["h"] = [t.height(0.5, 0.5) if t.shape == RAMP else level_height(t.upper), level_height(t.lower)]
                    c["climb"] = level_height(t.upper) - level_height(t.lower)
                    for side in range(4):
                        ys = [t.height(*side_point(side, a)) for a in ALONG]
                        c["low"][side], c["high"][side] = min(ys), max(ys)
                        c["part"][side] = 1 if t.shape == CORNER and t.height(*side_point(side, 0.5)) != level_height(t.upper) else 0
                if (x, z) in closed:
                    c["walk"] = [False, False]
                self.cells[(x, z)] = c

    def neighbours(self, node):
        x, z, part = node
        c = self.cells[(x, z)]
        for side, (dx, dz) in enumerate(SIDES):
            if c["part"][side] != part:
                continue
            n = self.cells.get((x + dx, z + dz))
            if not n:
                continue
            back = (side + 2) % 4
            npart = n["part"][back]
            if n["walk"][npart] and n["low"][back] <= c["high"][side] + STEP_HEIGHT:
                yield (x + dx, z + dz, npart)
        if part == 0 and c["walk"][1]:
            yield (x, z, 1)
        if part == 1 and c["walk"][0] and c.get("climb", 0) <= STEP_HEIGHT:
            yield (x, z, 0)

    def nodes_of(self, x, z):
        c = self.cells.get((x, z))
        return [(x, z, p) for p in (0, 1) if c and c["walk"][p]]

    def reach(self, starts):
        seen, pending = set(), [n for x, z in starts for n in self.nodes_of(x, z)]
        seen.update(pending)
        while pending:
            for n in self.neighbours(pending.pop()):
                if n not in seen:
                    seen.add(n)
                    pending.append(n)
        return {(x, z) for x, z, _ in seen}

    def reach_back(self, goals):
        """The cells from which a walker can still get to one of the goal cells."""
        back = {}
        for (x, z), c in self.cells.items():
            for p in (0, 1):
                if c["walk"][p]:
                    for n in self.neighbours((x, z, p)):
                        back.setdefault(n, []).append((x, z, p))
        seen = {n for x, z in goals for n in self.nodes_of(x, z)}
        pending = list(seen)
        while pending:
            for n in back.get(pending.pop(), ()):
                if n not in seen:
                    seen.add(n)
                    pending.append(n)
        return {(x, z) for x, z, _ in seen}
