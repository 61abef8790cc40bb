"""Maps drawn by hand: a text picture with one character per cell and a legend of the things
placed on it, turned into an ordinary Tiled map. docs/drawing-maps.md tells how to draw one;
`python3 tools/worldgen/world.py` writes every drawn map with the rest of the world."""

import os
import shlex

from ground import CORNER, FLAT, RAMP, RISING, WATER, BLOCK_TOP, Tile, WalkGround, level_height
from tmxmap import D, H, RAMP_FLIPS, RAMP_INDEX, TERRAIN_FIRST_GID, V, WATER_INDEX, TmxMap

# What the legend calls the things of the objects tileset, by class number.
CLASSES = {
    "crate": 2, "tree": 3, "switch": 4, "sinkblock": 5, "riseblock": 6, "lockdoor": 7, "boulder": 8, "hut": 9,
    "table": 10, "shelf": 11, "cupboard": 12, "bench": 13, "bed": 14, "scroll": 15, "door": 16, "gate": 17,
    "sign": 18, "bridge": 19, "obelisk": 20, "grass": 21, "savefire": 22, "blackgate": 25, "townee": 26,
    "oracle": 27, "timsmith": 28, "woodsmith": 29, "locksmith": 30, "temptress": 31, "dragoncoin": 37,
    "esky": 39, "collectable": 40, "key": 42, "sword": 43, "axe": 44, "firesword": 45, "powersword": 46,
    "icesword": 47, "dress": 48, "velmiresword": 49, "chook": 50, "chook2": 51, "chookboss": 52, "ogre": 53,
    "minion": 54, "firewizard": 55, "darklord": 56, "chookbomb": 57, "lavaball": 58, "roof": 59,
    "enemytree": 60, "bird": 61, "blob": 62, "model": 63,
}
# Areas: exits, triggers, messages, load sequences, respawn points, and plain script blocks.
AREAS = {"exit": "map", "trigger": "trigger", "message": "message", "load": "load", "spawn": "spawn", "script": ""}
# `give` and `hold` take an item by its class number less two; the legend may name it.
ITEMS = {name: CLASSES[name] - 2 for name in ("key", "sword", "axe", "firesword", "powersword", "icesword",
                                              "dress", "velmiresword")}
# Properties read where they are needed rather than run in order; they keep their own names.
ATTRIBUTES = {"flag", "facing", "dir", "model", "texture", "unlock", "flee", "enter", "mode"}
# Things that stand in a walker's way, unless they open (a flag or a key) or give way. Trees
# fall to the axe, crates and boulders move, grass is walked through.
SOLID = {7, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20, 22, 25, 26, 27, 28, 29, 30, 31}
OPENS = {7, 16, 17, 25}
MUST_REACH = {4, 12, 15, 18, 22} | set(range(26, 32)) | set(range(34, 50))
MAY_STAND_OUTSIDE = {3, 60, 63}
# Tileset indices of corner tiles by (upper, lower) and of flat ground by level.
CORNER_INDEX = {(1, 0): 8, (2, 1): 9, (3, 2): 10, (4, 3): 11, (5, 4): 12, (2, 0): 16, (3, 1): 17, (4, 2): 18,
                (5, 3): 19, (3, 0): 24, (4, 1): 25, (5, 2): 26, (4, 0): 32, (5, 1): 33, (1, WATER): 14,
                (2, WATER): 22, (3, WATER): 30, (4, WATER): 38}
# The flips that turn a corner (raised on the south-east as drawn in the tileset) round.
CORNER_FLIPS = {"se": 0, "sw": H | D, "nw": H | V, "ne": V | D}
RAMP_CHARS = {"^": "n", ">": "e", "v": "s", "<": "w"}
HOLE, WATER_CHAR, PATH_CHAR = ".", "~", "="
GROUND_CHARS = set("12345") | set(RAMP_CHARS) | {HOLE, WATER_CHAR, PATH_CHAR, "/", "\\"}
# Map properties a drawing may set, in the order they are written; `water` last, since the game
# reads no map property after it.
MAP_PROPERTIES = ("zoom", "layer1", "layer2", "layer3", "layer4", "layer5", "layer6", "layer7", "water")
SETTINGS = ("title", "env", "music", "path", "outside") + MAP_PROPERTIES


class DrawError(Exception):
    pass


class Entry:
    """One legend line: a key character, what it places, its options and its properties."""

    def __init__(self, key, kind, name, options, line):
        self.key, self.kind, self.name, self.options, self.line = key, kind, name, options, line
        self.props = []
        self.placed = []  # (x, z, w, h) of each thing it put down, in reading order
        self.ids = []


class DrawnMap:
    def __init__(self, path):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.settings = {"env": "grassland", "music": "fields", "path": "1", "outside": "0"}
        self.rows = []
        self.entries = []
        self.read(path)

    def fail(self, line, text):
        raise DrawError(f"{self.path}:{line}: {text}")

    # Reading -----------------------------------------------------------------
    def read(self, path):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        picture = False
        entry = None
        for number, raw in enumerate(lines, 1):
            line = raw.rstrip()
            if picture:
                if line == "end":
                    picture = False
                else:
                    self.rows.append((number, line))
                continue
            if not line or line.lstrip().startswith("#"):
                continue
            if line == "picture":
                picture = True
                continue
            if raw[0] in " \t":
                if not entry:
                    self.fail(number, "a property without a thing above it")
                # A command that takes nothing (block, party) may stand alone.
                key, sep, value = line.strip().partition("=")
                entry.props.append((key.strip(), value.strip(), number))
                continue
            word, _, rest = line.partition(" ")
            if word in SETTINGS:
                self.settings[word] = rest.strip()
                continue
            if word != "thing":
                self.fail(number, f"'{word}' is no setting; things are written 'thing KEY KIND [NAME] [options]'")
            # The key may be any character, a quote too, so it is read before the rest.
            if len(rest) < 3 or rest[1] != " ":
                self.fail(number, "a thing is written 'thing KEY KIND [NAME] [options]' with a one-character key")
            try:
                parts = [rest[0]] + shlex.split(rest[2:])
            except ValueError as e:
                self.fail(number, str(e))
            key, kind = parts[0], parts[1] if len(parts) > 1 else ""
            if kind not in CLASSES and kind not in AREAS and kind != "decor":
                self.fail(number, f"no thing is called '{kind}'")
            if key in GROUND_CHARS or key.isdigit() or key == " ":
                self.fail(number, f"'{key}' draws ground and cannot stand for a thing")
            name, options = None, {}
            for p in parts[2:]:
                k, sep, v = p.partition("=")
                if sep and k in ("size", "turn", "on", "at", "over", "flip"):
                    options[k] = v
                elif p == "flip":
                    options["flip"] = "1"
                elif name is None:
                    name = p
                else:
                    self.fail(number, f"'{p}' is neither the name nor an option")
            if key != "-" and any(e.key == key for e in self.entries):
                self.fail(number, f"'{key}' stands for two things")
            entry = Entry(key, kind, name, options, number)
            self.entries.append(entry)
        if picture:
            self.fail(len(lines), "the picture has no 'end'")
        if not self.rows:
            self.fail(1, "no picture")

    # Ground ------------------------------------------------------------------
    def layout(self):
        o = int(self.settings["outside"])
        width = len(self.rows[0][1])
        for number, row in self.rows:
            if len(row) != width:
                self.fail(number, f"the row is {len(row)} wide where the first is {width}")
        self.o = o
        self.width, self.height = width - 2 * o, len(self.rows) - 2 * o
        if not (0 < self.width <= 255 and 0 < self.height <= 255):
            self.fail(self.rows[0][0], f"the map is {self.width} x {self.height}; 1 to 255 each way")
        self.grid = [row for _, row in self.rows]
        self.line_of = [number for number, _ in self.rows]
        self.keys = {e.key: e for e in self.entries if e.key != "-"}
        for pz, row in enumerate(self.grid):
            for px, ch in enumerate(row):
                inside = o <= px < o + self.width and o <= pz < o + self.height
                if ch in GROUND_CHARS or ch == " ":
                    if not inside and ch not in " .":
                        self.fail(self.line_of[pz], f"ground drawn outside the map at column {px + 1}")
                    if inside and ch == " ":
                        self.fail(self.line_of[pz], f"a blank in the map at column {px + 1}; a hole is '{HOLE}'")
                elif ch not in self.keys:
                    self.fail(self.line_of[pz], f"'{ch}' at column {px + 1} is in no legend line")
        self.levels = [[self.cell_level(x, z) for x in range(self.width)] for z in range(self.height)]
        self.tiles = [[self.cell_tile(x, z) for x in range(self.width)] for z in range(self.height)]

    def char(self, x, z):
        return self.grid[z + self.o][x + self.o]

    def inside(self, x, z):
        return 0 <= x < self.width and 0 <= z < self.height

    def ground_level(self, ch):
        """The level a ground character stands for, or None (ramp, corner, thing)."""
        if ch in "12345":
            return int(ch)
        if ch == PATH_CHAR:
            return int(self.settings["path"])
        if ch == WATER_CHAR:
            return WATER
        if ch == HOLE:
            return 0
        return None

    def cell_level(self, x, z):
        ch = self.char(x, z)
        level = self.ground_level(ch)
        if level is not None or ch not in self.keys:
            return level
        entry = self.keys[ch]
        if "on" in entry.options:
            on = entry.options["on"]
            level = self.ground_level(on)
            if level is None:
                self.fail(entry.line, f"on={on}: a level 1 to 5, {WATER_CHAR} or {PATH_CHAR}")
            return level
        # Under a thing lies the ground most of its neighbours show; in the middle of a
        # wide one, what shows around all of it.
        seen = self.ground_around({(x, z)})
        if not seen:
            group, pending = {(x, z)}, [(x, z)]
            while pending:
                cx, cz = pending.pop()
                for n in ((cx + 1, cz), (cx - 1, cz), (cx, cz + 1), (cx, cz - 1)):
                    if n not in group and self.inside(*n) and self.char(*n) == ch:
                        group.add(n)
                        pending.append(n)
            seen = self.ground_around(group)
        if not seen:
            self.fail(self.line_of[z + self.o], f"'{ch}' at ({x}, {z}) has no ground around it; give it on=LEVEL")
        # A tie goes to dry land, then to the lower ground: a thing in a nook stands on its
        # floor, not its wall.
        return max(seen, key=lambda lvl: (seen[lvl], lvl != WATER, -level_height(lvl)))

    def ground_around(self, cells):
        """How often each level shows beside the cells: the four sides first, the corners
        only where no side shows ground."""
        for around in (((1, 0), (-1, 0), (0, 1), (0, -1)), ((1, 1), (-1, 1), (1, -1), (-1, -1))):
            seen = {}
            for x, z in cells:
                for dx, dz in around:
                    if self.inside(x + dx, z + dz):
                        lvl = self.ground_level(self.char(x + dx, z + dz))
                        if lvl:
                            seen[lvl] = seen.get(lvl, 0) + 1
            if seen:
                return seen
        return {}

    def cell_tile(self, x, z):
        ch = self.char(x, z)
        if ch in RAMP_CHARS:
            return self.ramp_tile(x, z, RAMP_CHARS[ch])
        if ch in "/\\":
            return self.corner_tile(x, z, ch)
        level = self.levels[z][x]
        return Tile(FLAT if level else None, level)

    def flat_level(self, x, z):
        if not self.inside(x, z):
            return None
        ch = self.char(x, z)
        return None if ch in RAMP_CHARS or ch in "/\\" else self.levels[z][x]

    def ramp_tile(self, x, z, facing):
        """A ramp's levels come from the ground it joins: a run of ramps climbs one level
        each from the ground behind it to the ground before it."""
        dx, dz = RISING[facing]
        ahead, cx, cz = 0, x, z
        while self.inside(cx + dx, cz + dz) and self.char(cx + dx, cz + dz) == self.char(x, z):
            cx, cz, ahead = cx + dx, cz + dz, ahead + 1
        top = self.flat_level(cx + dx, cz + dz)
        behind, bx, bz = 0, x, z
        while self.inside(bx - dx, bz - dz) and self.char(bx - dx, bz - dz) == self.char(x, z):
            bx, bz, behind = bx - dx, bz - dz, behind + 1
        bottom = self.flat_level(bx - dx, bz - dz)
        line = self.line_of[z + self.o]
        if top is None or bottom is None or top == WATER or bottom == WATER:
            self.fail(line, f"the ramp at ({x}, {z}) must join flat ground at both ends")
        if top - bottom != ahead + behind + 1:
            self.fail(line, f"the ramps at ({x}, {z}) climb {ahead + behind + 1} levels from {bottom} to {top}")
        upper = top - ahead
        return Tile(RAMP, upper, upper - 1, facing)

    def corner_tile(self, x, z, ch):
        """A corner is raised on the side of its higher neighbours: '/' runs from south-west
        to north-east, so it is raised on the north-west or the south-east; '\\' on the
        north-east or the south-west."""
        def level(dx, dz):
            lvl = self.flat_level(x + dx, z + dz)
            return None if lvl is None else lvl
        n, e, s, w = level(0, -1), level(1, 0), level(0, 1), level(-1, 0)
        halves = (("nw", (n, w)), ("se", (s, e))) if ch == "/" else (("ne", (n, e)), ("sw", (s, w)))
        (fa, la), (fb, lb) = halves
        line = self.line_of[z + self.o]
        if None in la or None in lb or la[0] != la[1] or lb[0] != lb[1]:
            self.fail(line, f"the corner at ({x}, {z}) needs the same flat ground on each of its two sides")
        a, b = la[0], lb[0]
        def rank(lvl):
            return 0.4 if lvl == WATER else lvl
        upper, lower, facing = (a, b, fa) if rank(a) > rank(b) else (b, a, fb)
        if (upper, lower) not in CORNER_INDEX:
            self.fail(line, f"no corner tile joins level {upper} to {lower}")
        return Tile(CORNER, upper, lower, facing)

    def gid(self, t):
        if t.shape is None:
            return 0
        if t.shape == RAMP:
            return (RAMP_INDEX[t.upper] + TERRAIN_FIRST_GID) | RAMP_FLIPS[t.facing]
        if t.shape == CORNER:
            return (CORNER_INDEX[(t.upper, t.lower)] + TERRAIN_FIRST_GID) | CORNER_FLIPS[t.facing]
        return (WATER_INDEX if t.upper == WATER else t.upper) + TERRAIN_FIRST_GID

    # Things ------------------------------------------------------------------
    def find_things(self):
        """Each entry's things: a thing of size N is every N x N square of its key, an area
        every rectangle of it; in reading order (north to south, west to east). Those
        without a key come last, so that they may lie over any of the others."""
        for entry in sorted(self.entries, key=lambda e: e.key == "-"):
            if entry.key == "-":
                if "over" in entry.options:
                    under = self.keys.get(entry.options["over"])
                    if not under or not under.placed:
                        self.fail(entry.line, f"over={entry.options['over']}: no thing drawn above this line has that key")
                    entry.placed.extend(under.placed)
                    continue
                at = [int(v) for v in entry.options.get("at", "0,0").split(",")]
                if len(at) == 2:
                    at += [1, 1]
                entry.placed.append(tuple(at))
                continue
            cells = {(px - self.o, pz - self.o) for pz, row in enumerate(self.grid) for px, ch in enumerate(row)
                     if ch == entry.key}
            if not cells:
                self.fail(entry.line, f"'{entry.key}' is nowhere in the picture")
            size = int(entry.options.get("size", 1))
            area = entry.kind in AREAS
            while cells:
                x, z = min(cells, key=lambda c: (c[1], c[0]))
                if area:
                    w = 1
                    while (x + w, z) in cells:
                        w += 1
                    h = 1
                    while all((x + i, z + h) in cells for i in range(w)):
                        h += 1
                else:
                    w = h = size
                square = {(x + i, z + j) for i in range(w) for j in range(h)}
                if not square <= cells:
                    self.fail(entry.line, f"'{entry.key}' at ({x}, {z}) does not fill a {w} x {h} square")
                cells -= square
                entry.placed.append((x, z, w, h))
            if area:
                continue
            for x, z, w, h in entry.placed:
                if not self.inside(x, z) and CLASSES.get(entry.kind, 63) not in MAY_STAND_OUTSIDE:
                    self.fail(entry.line, f"'{entry.key}' at ({x}, {z}) stands outside the map")

    def names(self, entry):
        if entry.name and "%" in entry.name:
            return [entry.name.replace("%", str(i + 1)) for i in range(len(entry.placed))]
        return [entry.name] * len(entry.placed)

    def resolve(self, text, line):
        """@name in a property is the id of the thing of that name (or legend key)."""
        out = []
        for word in text.split(" "):
            if word.startswith("@") and len(word) > 1:
                out.append(str(self.id_of(word[1:], line)))
            else:
                out.append(word)
        return " ".join(out)

    def id_of(self, ref, line):
        for entry in self.entries:
            for name, oid in zip(self.names(entry), entry.ids):
                # A name that begins with '#' is no name to the game, only to the legend.
                if name in (ref, "#" + ref):
                    return oid
        for entry in self.entries:
            if entry.key == ref and len(entry.ids) == 1:
                return entry.ids[0]
        self.fail(line, f"@{ref} names no single thing")

    def props_of(self, entry):
        props, order = [], 0
        commands = sum(1 for key, _, _ in entry.props if key.split(" ")[0] not in ATTRIBUTES)
        for key, value, line in entry.props:
            word = key.split(" ")[0]
            if word in ("give", "hold") and value in ITEMS:
                value = str(ITEMS[value])
            key, value = self.resolve(key, line), self.resolve(value, line)
            if word not in ATTRIBUTES and commands > 1:
                order += 1
                key = "%02d %s" % (order, key)
            props.append((key, value))
        return props

    # Building ----------------------------------------------------------------
    def build(self, check=True):
        self.layout()
        self.find_things()
        m = TmxMap(self.name, self.width, self.height, env=self.settings["env"], music=self.settings["music"],
                   title=self.settings.get("title", ""))
        m.props += [(key, self.settings[key]) for key in MAP_PROPERTIES if key in self.settings]
        m.cells = [[self.gid(self.tiles[z][x]) for x in range(self.width)] for z in range(self.height)]
        # Ids first, in the order the things are written, so that properties may name
        # anything on the map.
        next_id = m.next_id
        for entry in self.entries:
            entry.ids = list(range(next_id, next_id + len(entry.placed)))
            next_id += len(entry.placed)
        for entry in self.entries:
            props = self.props_of(entry)
            for (x, z, w, h), name, oid in zip(entry.placed, self.names(entry), entry.ids):
                if entry.kind in AREAS:
                    made = m.area(AREAS[entry.kind], x, z, w, h, name=name, props=props)
                elif entry.kind == "decor":
                    model = name or "pebbles"
                    made = m.thing(63, x, z, turns=int(entry.options.get("turn", (x * 7 + z * 3) % 4)), props=[
                        ("model", "models/%s.iqm" % model),
                        ("texture", "mats/tree.png" if model == "log" else "mats/decor.png")])
                else:
                    made = m.thing(CLASSES[entry.kind], x, z + h - 1, name=name, size=w,
                                   turns=int(entry.options.get("turn", 0)), props=props, flipx="flip" in entry.options)
                assert made == oid
        self.tmx = m
        if check:
            self.check()
        return m

    # Checks --------------------------------------------------------------------
    def things(self):
        for entry in self.entries:
            for (x, z, w, h), oid in zip(entry.placed, entry.ids):
                yield entry, x, z, w, h, oid

    def walk_ground(self):
        """Raised and sinking blocks count as ground at their top (a puzzle is there to be
        solved); what stands and does not open closes its cells; crates and boulders move."""
        floors, closed = {}, set()
        for entry, x, z, w, h, oid in self.things():
            cls = CLASSES.get(entry.kind)
            if cls in (5, 6) and self.inside(x, z):
                floors[(x, z)] = level_height(self.levels[z][x]) + BLOCK_TOP
            elif cls in SOLID and not (cls in OPENS and ("flag" in [k for k, _, _ in entry.props]
                                                        or "unlock" in [k for k, _, _ in entry.props] or cls == 7)):
                closed.update((x + i, z + j) for i in range(w) for j in range(h))
        return WalkGround(self.tiles, self.width, self.height, floors, closed)

    def check(self):
        m = self.tmx
        m.check_names()
        assert m.next_id - 1 <= 255, f"{self.name}: {m.next_id - 1} objects; ids are kept in 8 bits"
        walk = self.walk_ground()
        exits = [(x, z, w, h) for e, x, z, w, h, _ in self.things() if e.kind == "exit"]
        # A walker comes in by an exit (a new game at home, on its spawn area) and must be
        # able to leave by one from anywhere it can get to.
        arrivals = [(x + i, z + j) for x, z, w, h in exits for i in range(w) for j in range(h)]
        for e, x, z, w, h, _ in self.things():
            if e.kind == "spawn":
                arrivals += [(x + i, z + j) for i in range(w) for j in range(h)]
        if not arrivals:
            arrivals.append((self.width // 2, self.height // 2))
        reached = walk.reach(arrivals)
        problems = []
        def near(x, z, w, h, solid):
            # A solid thing is reached from beside it, anything else on its own cells.
            around = ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)) if solid else ((0, 0),)
            return any((x + i + dx, z + j + dz) in reached for i in range(w) for j in range(h) for dx, dz in around)
        for e, x, z, w, h, oid in self.things():
            cls = CLASSES.get(e.kind)
            placed_by_hand = "at" in e.options or "over" in e.options
            if (cls in MUST_REACH or e.kind in ("trigger", "message", "spawn", "exit")) and not placed_by_hand:
                if not near(x, z, w, h, cls in SOLID):
                    problems.append(f"'{e.key}' {e.kind} {e.name or ''} at ({x}, {z}) cannot be reached")
        # Every exit leads to every other, and nowhere a walker can get to is a trap.
        for a in exits:
            got = walk.reach([(a[0] + i, a[1] + j) for i in range(a[2]) for j in range(a[3])])
            for b in exits:
                if not any((b[0] + i, b[1] + j) in got for i in range(b[2]) for j in range(b[3])):
                    problems.append(f"no way from the exit at ({a[0]}, {a[1]}) to the exit at ({b[0]}, {b[1]})")
        # A tree just past the edge in front of an exit would stand in the way out: a walker
        # takes the edge cell its trunk stands nearest to as taken.
        exit_cells = {(x + i, z + j) for x, z, w, h in exits for i in range(w) for j in range(h)}
        for e, x, z, w, h, _ in self.things():
            if CLASSES.get(e.kind) in (3, 60) and not self.inside(x, z):
                near = {(min(max(x + i, 0), self.width - 1), min(max(z + j, 0), self.height - 1))
                        for i in range(w) for j in range(h)}
                if near & exit_cells:
                    problems.append(f"the tree outside at ({x}, {z}) stands in front of an exit")
        safe = walk.reach_back(arrivals)
        unplaced = [e for e in self.entries if e.key == "-" and not ("at" in e.options or "over" in e.options)]
        if unplaced and (0, 0) in reached:
            problems.append("the script blocks lie at (0, 0), where a walker can go")
        traps = sorted(reached - safe, key=lambda c: (c[1], c[0]))
        if traps:
            problems.append(f"{len(traps)} cells are a trap: a walker who gets there cannot get back, "
                            f"the first at {traps[0]}")
        if problems:
            raise DrawError(f"{self.path}:\n  " + "\n  ".join(problems))


def drawn_maps(folder):
    """Every map drawn in the folder, built and checked."""
    maps = []
    for file in sorted(os.listdir(folder)):
        if file.endswith(".txt"):
            maps.append(DrawnMap(os.path.join(folder, file)).build())
    return maps


if __name__ == "__main__":
    # One drawing at a time, for looking at it in the game while it is drawn:
    # python3 tools/worldgen/drawn.py content/mapsrc/home.txt build/bin/maps
    import sys
    if len(sys.argv) != 3:
        sys.exit("usage: drawn.py DRAWING.txt FOLDER")
    try:
        DrawnMap(sys.argv[1]).build().write(sys.argv[2])
    except DrawError as e:
        sys.exit(str(e))
