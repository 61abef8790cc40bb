"""A small writer of Tiled maps for the game: terrain painted by level, ramps, water and
holes, tile objects by class number and areas with their script properties. The result
is a plain TMX file (CSV layer, the two shipped tilesets) that Tiled opens and saves."""

from xml.sax.saxutils import quoteattr

TILE = 32
TERRAIN_FIRST_GID = 1
OBJECTS_FIRST_GID = 65

# Tileset index of a ramp by its upper level (the lower one is a level below).
RAMP_INDEX = {2: 31, 3: 23, 4: 15, 5: 7}
WATER_INDEX = 6
H, V, D = 0x80000000, 0x40000000, 0x20000000
# Flips that turn a ramp rising north to one rising east, south or west.
RAMP_FLIPS = {"n": 0, "e": H | D, "s": H | V, "w": V | D}
CLEARED_FLAG = 1
FIRST_OBJECT_ID = CLEARED_FLAG + 1


def name_hash(name):
    """The game's 16-bit, case-insensitive name key: blanks skipped, other punctuation one."""
    h = 5381
    for ch in name:
        if ch in " \t\n\r":
            continue
        c = ord(ch.upper()) if "a" <= ch <= "z" else ord(ch)
        if not ("0" <= chr(c) <= "9" or "A" <= chr(c) <= "Z"):
            c = ord("_") if c < 128 else c - 256
        h = (h * 9 + c) & 0xFFFF
    return h


class TmxMap:
    def __init__(self, name, width, height, env="grassland", music="fields", title="", base=2):
        self.name = name
        self.width, self.height = width, height
        self.props = [("env", env)]
        if music:
            self.props.append(("music", music))
        if title:
            self.props.append(("title", title))
        self.cells = [[base + TERRAIN_FIRST_GID] * width for _ in range(height)]
        self.objects = []
        # An object's id is also the number of the map flag it keeps (read, taken, cut, lit);
        # flag 1 is the map's cleared flag, so ids begin after it.
        self.next_id = FIRST_OBJECT_ID

    # Terrain -------------------------------------------------------------
    def inside(self, x, z):
        return 0 <= x < self.width and 0 <= z < self.height

    def level(self, x, z, w, h, level):
        """Flat ground of a level (1..5) over a rectangle; 0 digs a hole."""
        for zz in range(z, z + h):
            for xx in range(x, x + w):
                if self.inside(xx, zz):
                    self.cells[zz][xx] = level + TERRAIN_FIRST_GID if level else 0

    def water(self, x, z, w, h):
        for zz in range(z, z + h):
            for xx in range(x, x + w):
                if self.inside(xx, zz):
                    self.cells[zz][xx] = WATER_INDEX + TERRAIN_FIRST_GID

    def ramp(self, x, z, rising, upper, length=1, across=1):
        """Ramps from upper-1 to upper, rising towards 'n', 'e', 's' or 'w'; a run of
        `across` cells side by side, each `length` deep (length > 1 is a stair of ramps)."""
        dx, dz = {"n": (0, -1), "e": (1, 0), "s": (0, 1), "w": (-1, 0)}[rising]
        for i in range(across):
            ax, az = (x + i, z) if dx == 0 else (x, z + i)
            for step in range(length):
                lvl = upper - (length - 1 - step)
                cx, cz = ax + dx * step, az + dz * step
                if self.inside(cx, cz):
                    self.cells[cz][cx] = (RAMP_INDEX[lvl] + TERRAIN_FIRST_GID) | RAMP_FLIPS[rising]

    def level_at(self, x, z):
        v = self.cells[z][x] & 0x0FFFFFFF
        return v - TERRAIN_FIRST_GID if 1 <= v - TERRAIN_FIRST_GID <= 5 else 0

    # Objects -------------------------------------------------------------
    def _take_id(self):
        oid = self.next_id
        self.next_id += 1
        assert oid <= 255, "object ids are kept in 8 bits"
        return oid

    def thing(self, cls, x, z, name=None, size=1, turns=0, props=(), flipx=False):
        """A tile object of a class number standing on cell (x, z), turned clockwise by
        quarter `turns`; a size above 1 covers the cells east and north of it."""
        oid = self._take_id()
        gid = (OBJECTS_FIRST_GID + cls - 2) | (H if flipx else 0)
        turns %= 4
        # A tile object's origin is its bottom-left corner and it turns about that corner,
        # so the corner that ends up there is another one for each turn.
        ox = x + (size if turns in (2, 3) else 0)
        oz = z + 1 - (size if turns in (1, 2) else 0)
        self.objects.append(dict(id=oid, name=name, gid=gid, x=ox * TILE, y=oz * TILE, w=size * TILE,
                                 h=size * TILE, turns=turns, cell=(x, z), props=list(props)))
        return oid

    def area(self, kind, x, z, w=1, h=1, name=None, props=()):
        oid = self._take_id()
        self.objects.append(dict(id=oid, name=name, type=kind, x=x * TILE, y=z * TILE, w=w * TILE, h=h * TILE,
                                 props=list(props)))
        return oid

    def add_props(self, oid, props):
        for o in self.objects:
            if o["id"] == oid:
                o["props"].extend(props)

    # Output --------------------------------------------------------------
    def text(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
               f'width="{self.width}" height="{self.height}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
               f'nextlayerid="3" nextobjectid="{self.next_id}">', ' <properties>']
        for key, value in self.props:
            out.append(f'  <property name="{key}" value={quoteattr(value)}/>')
        out += [' </properties>', f' <tileset firstgid="{TERRAIN_FIRST_GID}" source="terrain.tsx"/>',
                f' <tileset firstgid="{OBJECTS_FIRST_GID}" source="objects.tsx"/>',
                f' <layer id="1" name="ground" width="{self.width}" height="{self.height}">',
                '  <data encoding="csv">']
        rows = [",".join(str(v) for v in row) for row in self.cells]
        out.append(",\n".join(rows))
        out += ['</data>', ' </layer>', ' <objectgroup id="2" name="objects">']
        for o in self.objects:
            attrs = f'id="{o["id"]}"'
            if o.get("name"):
                attrs += f' name={quoteattr(o["name"])}'
            if "type" in o:
                attrs += f' type="{o["type"]}"'
            if "gid" in o:
                attrs += f' gid="{o["gid"]}"'
            attrs += f' x="{o["x"]}" y="{o["y"]}" width="{o["w"]}" height="{o["h"]}"'
            if o.get("turns"):
                attrs += f' rotation="{90 * o["turns"]}"'
            if not o["props"]:
                out.append(f'  <object {attrs}/>')
                continue
            out.append(f'  <object {attrs}>')
            out.append('   <properties>')
            for key, value in o["props"]:
                out.append(f'    <property name={quoteattr(key)} value={quoteattr(str(value))}/>')
            out.append('   </properties>')
            out.append('  </object>')
        out += [' </objectgroup>', '</map>', '']
        return "\n".join(out)

    def check_names(self):
        """Two different names with one key would be one name to the game."""
        seen = {}
        for o in self.objects:
            name = o.get("name")
            if not name or name.startswith("#"):
                continue
            other = seen.setdefault(name_hash(name), name)
            assert other.lower() == name.lower() or other == name, \
                f"{self.name}: \"{name}\" and \"{other}\" share the name key {name_hash(name)}"

    def write(self, folder):
        self.check_names()
        with open(f"{folder}/{self.name}.tmx", "w", encoding="utf-8") as f:
            f.write(self.text())
