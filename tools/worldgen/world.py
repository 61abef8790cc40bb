#!/usr/bin/env python3
"""Writes the maps of home, the fields and the town into content/maps (or the folder
given): python3 tools/worldgen/world.py [FOLDER]. The maps are ordinary Tiled maps; edit
this script and run it again rather than editing the files it writes."""

import os
import random
import sys

from tmxmap import TmxMap

# Class numbers of the things placed.
CRATE, TREE, SWITCH, HUT, TABLE, SHELF, CUPBOARD, BENCH, BED, SCROLL = 2, 3, 4, 9, 10, 11, 12, 13, 14, 15
GATE, SIGN, GRASS, SAVEFIRE, TOWNEE, ORACLE, WOODSMITH = 17, 18, 21, 22, 26, 27, 29
COOLER, SWORD, CHOOK, CHOOK2, ROOF, BLOB = 39, 43, 50, 51, 59, 62
# `give` and `hold` name an item by its class number less two.
AXE_ITEM, COOLER_ITEM = 44 - 2, COOLER - 2


def hill(m, x, z, w, h, top=5, ramp_at=None):
    """A terraced hill: a level 3 rim, a level 4 shelf and (top 5) a level 5 crown, each
    climbed by a ramp on its south face."""
    rx = ramp_at if ramp_at is not None else x + w // 2
    m.level(x, z, w, h, 3)
    m.ramp(rx, z + h, "n", 3)
    if top >= 4:
        m.level(x + 2, z + 2, w - 4, h - 4, 4)
        m.ramp(rx + 1, z + h - 2, "n", 4)
    if top >= 5:
        m.level(x + 4, z + 4, w - 8, h - 8, 5)
        m.ramp(rx - 1, z + h - 4, "n", 5)


def hollow(m, x, z, w, h, ramp_x=None):
    """Sunken ground at level 1, entered by a ramp down from its north side."""
    m.level(x, z, w, h, 1)
    m.ramp(ramp_x if ramp_x is not None else x + w // 2, z, "n", 2)


def house(m, x, z, w=3, h=3):
    """A stone house: walls of level 5 under a roof."""
    m.level(x, z, w, h, 5)
    m.thing(ROOF, x, z + h - 1, size=max(w, h))


def scatter(m, rng, cls, count, box, keep_clear, size=1, name=None):
    """Trees or grass dropped on flat base ground inside box, away from the cells of
    keep_clear (a function of x, z)."""
    x0, z0, x1, z1 = box
    placed, tries = 0, 0
    while placed < count and tries < count * 60:
        tries += 1
        x, z = rng.randrange(x0, x1), rng.randrange(z0, z1)
        cells = [(x + dx, z - dz) for dx in range(size) for dz in range(size)]
        if any(not m.inside(cx, cz) or keep_clear(cx, cz) for cx, cz in cells):
            continue
        lv = {m.level_at(cx, cz) for cx, cz in cells}
        if len(lv) != 1 or 0 in lv:
            continue
        m.thing(cls, x, z, size=size, name=name(placed) if name else None)
        for cx, cz in cells:
            m.taken.add((cx, cz))
        placed += 1


def quiet(m):
    """An empty script block: jumping to it ends the sequence."""
    return m.area("", 0, 0, 1, 1, name="#end")


def new_map(*args, **kwargs):
    m = TmxMap(*args, **kwargs)
    m.taken = set()
    return m


def path_mask(m, cells):
    return lambda x, z: (x, z) in cells or (x, z) in m.taken


def road(cells, x0, z0, x1, z1, width=3):
    """An L-shaped road of cells kept free of trees: along x first, then along z."""
    step = 1 if x1 >= x0 else -1
    for x in range(x0, x1 + step, step):
        for d in range(width):
            cells.add((x, z0 + d - width // 2))
    step = 1 if z1 >= z0 else -1
    for z in range(z0, z1 + step, step):
        for d in range(width):
            cells.add((x1 + d - width // 2, z))


# ---------------------------------------------------------------------------------------
def home():
    m = new_map("home", 40, 30, music="fields", title="Home")
    rng = random.Random(1)
    keep = set()
    # The yard: the house in the middle, the forge bench before it, the pen to the east.
    hill(m, 1, 1, 12, 10)
    hill(m, 28, 19, 11, 9, top=4)
    hollow(m, 2, 19, 8, 7)
    m.water(14, 22, 6, 4)
    house(m, 17, 10, 4, 4)
    road(keep, 20, 16, 20, 0)
    road(keep, 20, 16, 39, 16)
    road(keep, 6, 16, 20, 16)
    road(keep, 6, 16, 6, 19)

    awake = m.area("load", 0, 0, 1, 1, name="awake")
    end = quiet(m)
    m.area("load", 1, 0, 1, 1, props=[
        ("01 if %d" % awake, end),
        ("02 say", "Morning, Orvath. The forge is cold, the chooks are loose, and the whole valley smells wrong."),
        ("03 say", "Your sword is on the bench out front. The chooks won't round themselves up."),
        ("04 save", "awake"),
        ("05 save", "fields"),
    ])
    m.area("spawn", 18, 15, 3, 2, name="home")
    m.thing(BENCH, 22, 15, name="bench")
    m.thing(SWORD, 22, 15, name="sword")
    took = m.area("trigger", 22, 16, 1, 1, name="swordspot")
    m.add_props(took, [("flag", took), ("01 save", "sword"),
                       ("02 say", "Your old sword. Bit of rust on it. The rust is load-bearing.")])
    m.thing(SAVEFIRE, 16, 17, name="fire")
    m.thing(SIGN, 21, 4, name="sign", props=[("say", "North: the fields, then Velmire town. Mind the blobs.")])
    m.thing(SIGN, 9, 15, name="yardsign", props=[("say", "Orvath's Forge. Horseshoes, hinges, heroics. No refunds.")])
    m.area("message", 14, 21, 6, 1, name="pond",
           props=[("say", "The duck pond. There have never been ducks. The chooks won't say why.")])
    # The pen: a fence of gates and loose chooks all over the yard.
    for x in range(27, 34):
        m.thing(GATE, x, 9)
    for z in range(5, 9):
        m.thing(GATE, 27, z, turns=1)
    for i, (x, z) in enumerate([(30, 6), (33, 12), (12, 17), (25, 22), (36, 8)]):
        m.thing(CHOOK, x, z, name="chook%d" % (i + 1))
    m.thing(CRATE, 31, 13, name="crate")
    m.thing(TREE, 4, 26, name="oak", size=2)
    # Cleared of chooks: the yard is quiet again (flag 1 is the map's cleared flag).
    m.area("trigger", 5, 25, 1, 1, name="allchooks", props=[
        ("flag", 1), ("01 save", "chooks"), ("02 say", "The last chook is back in line. They look smug about it.")])
    m.area("", 16, 20, 1, 1, name="embers")
    m.area("", 26, 20, 1, 1, name="shapes")
    m.area("map", 19, 0, 3, 1, name="north1")
    m.thing(GRASS, 24, 18)
    scatter(m, rng, TREE, 10, (0, 0, 40, 30), path_mask(m, keep), size=2)
    scatter(m, rng, GRASS, 10, (0, 0, 40, 30), path_mask(m, keep))
    return m


def north1():
    m = new_map("north1", 40, 30, music="fields", title="The North Fields")
    rng = random.Random(2)
    keep = set()
    road(keep, 20, 29, 20, 15)
    road(keep, 20, 15, 39, 15)
    hill(m, 2, 2, 14, 11)
    hill(m, 26, 19, 12, 9, top=4)
    hollow(m, 4, 18, 9, 8)
    m.water(24, 2, 8, 5)
    m.area("map", 19, 29, 3, 1, name="home")
    m.area("map", 39, 14, 1, 3, name="north2")
    m.thing(SAVEFIRE, 22, 19, name="fire")
    m.thing(SIGN, 23, 13, name="sign", props=[("say", "East: the long meadow. South: home. Up: birds, mostly.")])
    for i, (x, z) in enumerate([(8, 21), (10, 23), (14, 9), (30, 13)]):
        m.thing(CHOOK, x, z, name="chook%d" % (i + 1))
    m.thing(BLOB, 33, 16, name="blob1")
    m.thing(BLOB, 9, 7, name="blob2")
    m.thing(CRATE, 17, 12, name="crate")
    m.thing(40, 6, 15, name="puzzle1")
    m.area("message", 24, 7, 8, 1, name="pond",
           props=[("say", "A frog looks at you. You look at the frog. Neither of you blinks.")])
    scatter(m, rng, TREE, 12, (0, 0, 40, 30), path_mask(m, keep), size=2)
    scatter(m, rng, GRASS, 12, (0, 0, 40, 30), path_mask(m, keep))
    return m


def north2():
    m = new_map("north2", 40, 30, music="fields", title="The Long Meadow")
    rng = random.Random(3)
    keep = set()
    road(keep, 0, 15, 20, 15)
    road(keep, 20, 15, 20, 0)
    hill(m, 25, 4, 13, 12)
    hill(m, 3, 20, 12, 8, top=4)
    hollow(m, 24, 20, 10, 7)
    m.water(4, 3, 7, 6)
    m.area("map", 0, 14, 1, 3, name="north1")
    m.area("map", 19, 0, 3, 1, name="nortow3")
    m.thing(SIGN, 18, 12, name="sign", props=[("say", "Velmire, that way. The sign painter was paid by the arrow.")])
    m.thing(BLOB, 12, 16, name="blob1")
    m.thing(BLOB, 27, 23, name="blob2")
    m.thing(CHOOK, 8, 12, name="chook1")
    m.thing(CHOOK2, 30, 24, name="chook2")
    m.thing(CRATE, 22, 9, name="crate")
    m.thing(40, 30, 8, name="letter1")
    m.thing(SCROLL, 16, 20, name="ground news", props=[
        ("say", "FIELD NEWS: Blob seen wearing a bucket. Bucket owner asks for bucket back. Blob declines.")])
    scatter(m, rng, TREE, 12, (0, 0, 40, 30), path_mask(m, keep), size=2)
    scatter(m, rng, GRASS, 12, (0, 0, 40, 30), path_mask(m, keep))
    return m


def nortow3():
    m = new_map("nortow3", 40, 30, music="fields", title="The Town Road")
    rng = random.Random(4)
    keep = set()
    road(keep, 20, 29, 20, 12)
    road(keep, 20, 12, 20, 0)
    hill(m, 2, 3, 13, 12)
    hill(m, 27, 14, 11, 12, top=4)
    hollow(m, 26, 2, 9, 7)
    m.water(6, 20, 8, 5)
    m.area("map", 19, 29, 3, 1, name="north2")
    m.area("map", 19, 0, 3, 1, name="town")
    m.thing(SAVEFIRE, 23, 21, name="fire")
    m.thing(SIGN, 22, 4, name="sign", props=[("say", "Velmire Town. Population: several. Chickens: too many.")])
    m.thing(BLOB, 24, 14, name="blob1")
    m.thing(CHOOK, 9, 18, name="chook1")
    m.thing(SCROLL, 17, 8, name="ground news", props=[
        ("say", "ROAD NEWS: Town gate repainted. Gate says it feels like a new gate. Gate is the same gate.")])
    scatter(m, rng, TREE, 14, (0, 0, 40, 30), path_mask(m, keep), size=2)
    scatter(m, rng, GRASS, 10, (0, 0, 40, 30), path_mask(m, keep))
    return m


def town():
    m = new_map("town", 48, 36, music="fields", title="Velmire Town")
    rng = random.Random(5)
    keep = set()
    road(keep, 24, 35, 24, 0)
    road(keep, 0, 18, 47, 18)
    # Cliffs along the north with the road cut through them, the Oracle's hill to the
    # east, the old quarry sunk to the south-west and the pond by the square.
    m.level(0, 0, 21, 4, 4)
    m.level(28, 0, 20, 4, 4)
    m.level(2, 0, 8, 2, 5)
    m.level(38, 0, 8, 2, 5)
    hill(m, 34, 5, 12, 10)
    hollow(m, 3, 24, 12, 9)
    m.water(29, 23, 7, 5)
    house(m, 4, 7, 4, 3)
    house(m, 11, 26, 3, 3)

    # The forest road to the west runs between cliffs and is grown shut with trees.
    m.level(0, 4, 2, 12, 4)
    m.level(0, 21, 2, 15, 4)
    m.area("map", 23, 0, 3, 1, name="nortow3")
    m.area("map", 47, 17, 1, 3, name="town2")
    m.area("map", 23, 35, 3, 1, name="south0")
    m.area("map", 0, 17, 1, 3, name="far2")
    m.thing(HUT, 13, 14, name="hutsmith", size=3)
    m.thing(HUT, 28, 14, name="hutstore", size=3)
    m.thing(SAVEFIRE, 21, 21, name="fire")
    m.thing(SCROLL, 27, 21, name="notice", props=[
        ("01 say", "VELMIRE NOTICE: Oracle predicts rain, chickens and doom, in that order."),
        ("02 say", "Also: Fennick's shelf still standing. Fennick takes full credit."),
    ])
    m.thing(SIGN, 22, 4, name="sign", props=[("say", "Velmire Square. No chickens past this sign. (Chickens cannot read.)")])
    m.thing(SIGN, 3, 14, name="westsign", props=[("say", "The forest road. Closed by order of the trees.")])
    m.thing(SIGN, 40, 20, name="hillsign", props=[("say", "The Oracle. Knocks not required. She knows you are here.")])

    woodsmith = m.area("load", 0, 35, 1, 1, name="woodsmith")
    axe = m.area("load", 1, 35, 1, 1, name="axe")
    end = quiet(m)
    # The Oracle sends Orvath to the smithy; once the Woodsmith walks with him, onwards.
    after = m.area("", 2, 35, 1, 1, name="#oracle after", props=[
        ("01 ifnot %d" % axe, m.next_id + 1),
        ("02 say", "The trees to the west have waited a hundred years to be cut. Don't keep them waiting."),
    ])
    m.area("", 3, 35, 1, 1, name="#oracle axe", props=[
        ("01 say", "The Woodsmith is with you. Good. Now find the axe; I see it holding up a shelf. Odd vision."),
    ])
    m.thing(ORACLE, 40, 9, name="oracle", props=[
        ("01 if %d" % woodsmith, after),
        ("02 say", "Orvath. I dreamt of you. Well, of a smith with soot on his nose. Close enough."),
        ("03 say", "Velmire is souring. Chooks flee, blobs swell, and the forest has shut its doors."),
        ("04 say", "The Woodsmith is in the smithy, sulking. Go and be annoying at him until he helps."),
    ])
    # Quilby knows everything, most of it wrong.
    q_after = m.area("", 4, 35, 1, 1, name="#quilby after", props=[
        ("say", "Saw you with the Woodsmith. Don't tell him I said so, but he talks to trees. Lovingly."),
    ])
    m.thing(TOWNEE, 27, 25, name="quilby", props=[
        ("01 if %d" % woodsmith, q_after),
        ("02 say", "Psst. Blacksmith. Word is your chooks got loose. Word is it was you."),
        ("03 say", "Also the forest's shut. Also the Oracle's awake. Busy week. I love a busy week."),
    ])
    # Fennick has the axe and no intention of letting go of it without a good reason.
    f_done = m.area("", 5, 35, 1, 1, name="#fennick done", props=[
        ("say", "If the shelf falls down, I'm telling everyone it was you."),
    ])
    f_give = m.area("", 6, 35, 1, 1, name="#fennick give")
    m.thing(TOWNEE, 9, 21, name="fennick", props=[
        ("01 if %d" % axe, f_done),
        ("02 if %d" % woodsmith, f_give),
        ("03 say", "The axe? Holding up my shelf. Shelf's happy. I'm happy. Don't make it weird."),
    ])
    m.add_props(f_give, [
        ("01 actor", m.next_id - 1),
        ("02 say", "Oh. He's with you. He's looking at the shelf. Fine. Fine! Take it."),
        ("03 give", AXE_ITEM),
        ("04 save", "axe"),
    ])
    m.thing(CHOOK, 17, 23, name="chook1")
    m.thing(CHOOK, 33, 30, name="chook2")
    m.thing(CRATE, 19, 11, name="crate")
    # The forest road is grown shut: trees for the axe.
    for i, z in enumerate(range(16, 21)):
        m.thing(TREE, 2, z, name="block%d" % (i + 1))
        m.taken.add((2, z))
    m.thing(37, 44, 31, name="dragon1")
    for x, z in [(13, 14), (28, 14)]:
        for dx in range(3):
            for dz in range(3):
                m.taken.add((x + dx, z - dz))
    scatter(m, rng, TREE, 14, (0, 4, 48, 36), path_mask(m, keep), size=2)
    scatter(m, rng, GRASS, 12, (0, 4, 48, 36), path_mask(m, keep))
    return m


def room(name, title, width=14, height=10, exit_to="town"):
    """A room inside a hut: a floor walled with stone and a door south back outside."""
    m = new_map(name, width, height, music="fields", title=title)
    m.level(0, 0, width, height, 5)
    m.level(1, 1, width - 2, height - 2, 1)
    m.level(width // 2 - 1, height - 1, 2, 1, 1)
    m.area("map", width // 2 - 1, height - 1, 2, 1, name=exit_to)
    return m


def hutsmith():
    m = room("hutsmith", "The Smithy")
    woodsmith = m.area("load", 0, 0, 1, 1, name="woodsmith")
    joined = m.area("", 1, 0, 1, 1, name="#joined", props=[
        ("say", "Lead on. I'll follow the smell of sawdust."),
    ])
    m.thing(WOODSMITH, 4, 3, name="woodsmith", props=[
        ("01 if %d" % woodsmith, joined),
        ("02 say", "You're the blacksmith. I'm the Woodsmith. Between us we're nearly a whole carpenter."),
        ("03 say", "My axe went to Fennick to prop up a shelf. A shelf! Oak doesn't forgive that."),
        ("04 say", "Right. I'm coming with you. Someone has to speak for the trees, and it's not Fennick."),
        ("05 party", 0),
        ("06 save", "woodsmith"),
    ])
    m.thing(BENCH, 9, 2, name="anvil")
    m.thing(TABLE, 2, 6, name="table")
    m.thing(SHELF, 11, 5, name="shelf")
    m.thing(SIGN, 7, 2, name="sign", props=[("say", "Mind the anvil. The anvil does not mind you.")])
    return m


def hutstore():
    m = room("hutstore", "Mabbet's Store")
    yes = m.area("", 0, 0, 1, 1, name="#sold", props=[
        ("01 take$", 30),
        ("02 give", COOLER_ITEM),
        ("03 say", "Pleasure doing business. Keep it cold, keep it closed, keep it away from the Woodsmith."),
    ])
    offer = m.area("", 1, 0, 1, 1, name="#offer", props=[
        ("01 prompt %d" % yes, "A bigger esky for three kilos of chicken?"),
        ("02 say", "Suit yourself. The esky will wait. Eskies are patient."),
    ])
    m.thing(TOWNEE, 7, 3, name="mabbet", props=[
        ("01 if$ 30", offer),
        ("02 say", "Mabbet's Store. I don't take coin; coin tastes of nothing. Three kilos of chicken buys an esky."),
    ])
    m.thing(SHELF, 3, 2, name="shelf1")
    m.thing(SHELF, 10, 2, name="shelf2")
    m.thing(TABLE, 7, 5, name="counter")
    m.thing(CUPBOARD, 2, 6, name="cupboard")
    m.thing(SIGN, 11, 6, name="sign", props=[("say", "Today's special: chicken. Yesterday's special: also chicken.")])
    return m


def town2():
    m = new_map("town2", 40, 30, music="fields", title="Velmire East End")
    rng = random.Random(6)
    keep = set()
    road(keep, 0, 18, 20, 18)
    road(keep, 20, 18, 20, 29)
    hill(m, 24, 2, 14, 12)
    hollow(m, 3, 22, 10, 7)
    m.water(26, 20, 8, 5)
    house(m, 4, 4, 4, 3)
    house(m, 12, 5, 3, 3)
    house(m, 4, 12, 3, 3)
    m.area("map", 0, 17, 1, 3, name="town")
    m.area("map", 19, 29, 3, 1, name="south1")
    m.thing(SAVEFIRE, 17, 14, name="fire")
    m.thing(SIGN, 22, 16, name="sign", props=[("say", "East End. Quieter than the square. Louder than the graveyard.")])
    gossip = m.area("", 0, 0, 1, 1, name="#gossip", props=[
        ("say", "The Timsmith lives south. Makes tims. Nobody knows what a tim is. Nobody dares ask."),
    ])
    m.thing(TOWNEE, 10, 16, name="dorrit", props=[
        ("01 say", "You're the smith from up the hill! My gate squeaks. Not now. Later. It's squeaking now, listen."),
        ("02 then", gossip),
    ])
    m.thing(CHOOK, 14, 24, name="chook1")
    m.thing(CHOOK2, 30, 16, name="chook2")
    m.thing(COOLER, 31, 8, name="esky1")
    scatter(m, rng, TREE, 12, (0, 0, 40, 30), path_mask(m, keep), size=2)
    scatter(m, rng, GRASS, 10, (0, 0, 40, 30), path_mask(m, keep))
    return m


def south0():
    m = new_map("south0", 40, 30, music="fields", title="The South Road")
    rng = random.Random(7)
    keep = set()
    road(keep, 20, 0, 20, 29)
    road(keep, 20, 15, 39, 15)
    hill(m, 2, 3, 14, 11)
    hill(m, 26, 19, 12, 9, top=4)
    hollow(m, 4, 19, 10, 8)
    m.water(26, 3, 9, 6)
    m.area("map", 19, 0, 3, 1, name="town")
    m.area("map", 39, 14, 1, 3, name="south1")
    m.area("map", 19, 29, 3, 1, name="south4")
    m.thing(SIGN, 22, 12, name="sign", props=[("say", "East: the Timsmith. South: the marsh. North: back to town and its opinions.")])
    m.thing(SCROLL, 17, 18, name="ground news", props=[
        ("say", "SOUTH NEWS: Blobs now twice as big. Experts blame the rain. The rain blames the blobs.")])
    m.thing(BLOB, 12, 16, name="blob1")
    m.thing(BLOB, 30, 14, name="blob2")
    m.thing(CHOOK2, 8, 22, name="chook1")
    m.thing(37, 9, 8, name="dragon2")
    scatter(m, rng, TREE, 14, (0, 0, 40, 30), path_mask(m, keep), size=2)
    scatter(m, rng, GRASS, 10, (0, 0, 40, 30), path_mask(m, keep))
    return m


def south1():
    m = new_map("south1", 40, 30, music="fields", title="Timsmith's Hollow")
    rng = random.Random(8)
    keep = set()
    road(keep, 0, 15, 20, 15)
    road(keep, 20, 15, 20, 0)
    hollow(m, 16, 18, 12, 9, ramp_x=20)
    hill(m, 3, 2, 13, 11)
    hill(m, 27, 3, 11, 12, top=4)
    m.water(4, 20, 8, 6)
    m.area("map", 0, 14, 1, 3, name="south0")
    m.area("map", 19, 0, 3, 1, name="town2")
    m.thing(HUT, 20, 24, name="timsmith", size=3)
    m.thing(SAVEFIRE, 24, 14, name="fire")
    m.thing(SIGN, 17, 13, name="sign", props=[("say", "Timsmith. Knock twice. Then wait. Then knock again, he's deaf in that ear.")])
    m.thing(BLOB, 10, 16, name="blob1")
    m.thing(BLOB, 31, 19, name="blob2")
    m.thing(40, 32, 7, name="puzzle2")
    for cx in range(20, 23):
        for cz in range(22, 25):
            m.taken.add((cx, cz))
    scatter(m, rng, TREE, 12, (0, 0, 40, 30), path_mask(m, keep), size=2)
    scatter(m, rng, GRASS, 10, (0, 0, 40, 30), path_mask(m, keep))
    return m


def south4():
    m = new_map("south4", 40, 30, music="fields", title="The Reed Marsh")
    rng = random.Random(9)
    keep = set()
    road(keep, 20, 0, 20, 20)
    m.water(4, 18, 12, 8)
    m.water(26, 20, 10, 7)
    hill(m, 3, 2, 12, 11, top=4)
    hill(m, 26, 3, 12, 12)
    hollow(m, 16, 22, 8, 6, ramp_x=20)
    m.area("map", 19, 0, 3, 1, name="south0")
    m.thing(SAVEFIRE, 22, 10, name="fire")
    m.thing(SCROLL, 18, 14, name="ground news", props=[
        ("say", "MARSH NEWS: Reeds still reedy. Frogs unionise. Demands include more flies and fewer herons.")])
    m.thing(SIGN, 22, 3, name="sign", props=[("say", "The marsh. It goes nowhere, slowly.")])
    for i, (x, z) in enumerate([(10, 14), (30, 17), (24, 25)]):
        m.thing(BLOB, x, z, name="blob%d" % (i + 1))
    m.thing(40, 20, 26, name="letter2")
    scatter(m, rng, GRASS, 16, (0, 0, 40, 30), path_mask(m, keep))
    scatter(m, rng, TREE, 8, (0, 0, 40, 30), path_mask(m, keep), size=2)
    return m


def timsmith():
    m = room("timsmith", "The Timsmith's Hut", exit_to="south1")
    m.thing(28, 6, 3, name="timsmith", props=[
        ("01 say", "Eh? A visitor! Sit. No, not there, that's a tim. Not that either. Stand, then."),
        ("02 say", "The forest's shut, they say. Trees don't shut. Trees are rude. Get an axe."),
        ("03 say", "And when you meet the Locksmith, tell her she still owes me a tim."),
    ])
    m.thing(BED, 2, 3, name="bed")
    m.thing(TABLE, 9, 5, name="table")
    m.thing(CUPBOARD, 11, 2, name="cupboard")
    m.thing(COOLER, 3, 7, name="esky2")
    return m


def forest(name, title, seed):
    m = new_map(name, 40, 30, env="forest", music="woods", title=title)
    m.rng = random.Random(seed)
    m.keep = set()
    return m


def woods(m):
    """Once in the woods, their music plays."""
    heard = m.area("load", 0, 0, 1, 1, name="woods")
    m.area("load", 1, 0, 1, 1, props=[("01 if %d" % heard, quiet(m)), ("02 save", "woods"),
                                      ("03 say", "The forest closes behind you. Somewhere, a bird laughs.")])


def far2():
    m = forest("far2", "The Forest Edge", 10)
    woods(m)
    road(m.keep, 39, 15, 20, 15)
    road(m.keep, 20, 15, 20, 0)
    road(m.keep, 20, 15, 0, 15)
    hill(m, 3, 2, 13, 10)
    hill(m, 26, 19, 12, 9, top=4)
    hollow(m, 4, 19, 10, 8)
    m.water(26, 3, 9, 6)
    m.area("map", 39, 14, 1, 3, name="town")
    m.area("map", 19, 0, 3, 1, name="far4")
    # The way west to the clearing is shut by a lock door between cliffs.
    m.level(0, 12, 4, 3, 5)
    m.level(0, 16, 4, 14, 5)
    m.thing(7, 3, 15, name="lockdoor", turns=1)
    m.area("map", 0, 15, 1, 1, name="far3")
    m.thing(SAVEFIRE, 24, 18, name="fire")
    m.thing(SIGN, 23, 12, name="sign", props=[("say", "Beware the trees that look back at you.")])
    for i, (x, z) in enumerate([(12, 15), (30, 13)]):
        m.thing(60, x, z - 2, name="etree%d" % (i + 1))
        m.thing(61, x + 1, z, name="bird%d" % (i + 1))
    m.thing(40, 9, 7, name="tri1")
    scatter(m, m.rng, TREE, 16, (0, 0, 40, 30), path_mask(m, m.keep), size=2)
    scatter(m, m.rng, GRASS, 8, (0, 0, 40, 30), path_mask(m, m.keep))
    return m


def far3():
    m = forest("far3", "The Old Clearing", 11)
    road(m.keep, 39, 15, 10, 15)
    hill(m, 4, 3, 14, 10)
    hollow(m, 22, 20, 10, 7)
    m.water(6, 20, 9, 6)
    m.area("map", 39, 14, 1, 3, name="far2")
    m.thing(SAVEFIRE, 28, 12, name="fire")
    m.thing(37, 11, 7, name="dragon3")
    m.thing(40, 26, 24, name="puzzle3")
    m.thing(SIGN, 33, 12, name="sign", props=[("say", "The old clearing. Whatever was locked away here was worth the lock.")])
    for i, (x, z) in enumerate([(20, 10), (30, 18)]):
        m.thing(60, x, z, name="etree%d" % (i + 1))
        m.thing(61, x + 1, z + 2, name="bird%d" % (i + 1))
    scatter(m, m.rng, TREE, 16, (0, 0, 40, 30), path_mask(m, m.keep), size=2)
    return m


def far4():
    m = forest("far4", "Locksmith's Wood", 12)
    road(m.keep, 20, 29, 20, 0)
    hill(m, 3, 3, 13, 11)
    hill(m, 26, 16, 12, 11, top=4)
    hollow(m, 26, 2, 10, 8)
    m.water(5, 19, 8, 6)
    m.area("map", 19, 29, 3, 1, name="far2")
    m.area("map", 19, 0, 3, 1, name="far6")
    locksmith = m.area("load", 0, 0, 1, 1, name="locksmith")
    joined = m.area("", 1, 0, 1, 1, name="#joined", props=[
        ("say", "Keep walking. I'm listening for tumblers. The forest has a lot of them."),
    ])
    m.thing(30, 24, 18, name="locksmith", props=[
        ("01 if %d" % locksmith, joined),
        ("02 say", "A blacksmith! Finally, someone who understands metal. The trees don't. The birds REALLY don't."),
        ("03 say", "There's a key north of here, in a nest. A key that opens every lock door in the wood."),
        ("04 say", "I'd fetch it myself, but birds. Let's go together. I'll pick the locks you can't hit."),
        ("05 party", 0),
        ("06 save", "locksmith"),
    ])
    m.thing(SIGN, 22, 22, name="sign", props=[("say", "Locks mended. Keys cut. Doors argued with.")])
    for i, (x, z) in enumerate([(10, 17), (32, 12)]):
        m.thing(60, x, z, name="etree%d" % (i + 1))
        m.thing(61, x + 1, z + 2, name="bird%d" % (i + 1))
    m.thing(40, 9, 8, name="letter3")
    scatter(m, m.rng, TREE, 16, (0, 0, 40, 30), path_mask(m, m.keep), size=2)
    return m


def far6():
    m = forest("far6", "The Nesting Trees", 13)
    road(m.keep, 20, 29, 20, 12)
    hill(m, 25, 3, 13, 11)
    hollow(m, 3, 18, 10, 9)
    m.water(4, 3, 9, 6)
    m.area("map", 19, 29, 3, 1, name="far4")
    m.thing(SAVEFIRE, 22, 24, name="fire")
    m.thing(42, 20, 10, name="key")
    found = m.area("trigger", 20, 10, 1, 1, name="keyspot")
    m.add_props(found, [("flag", found), ("01 save", "key"),
                        ("02 say", "The key is warm, as if it has been waiting. Back to the lock door by the forest edge.")])
    m.thing(SCROLL, 17, 20, name="ground news", props=[
        ("say", "WOOD NEWS: Birds deny everything. Trees decline to comment. Nest prices at record high.")])
    for i, (x, z) in enumerate([(16, 10), (25, 18), (12, 14)]):
        m.thing(60, x, z, name="etree%d" % (i + 1))
        m.thing(61, x + 1, z + 2, name="bird%d" % (i + 1))
    m.thing(40, 31, 8, name="tri2")
    scatter(m, m.rng, TREE, 14, (0, 0, 40, 30), path_mask(m, m.keep), size=2)
    return m


MAPS = [home, north1, north2, nortow3, town, hutsmith, hutstore, town2, south0, south1, south4, timsmith, far2, far3,
        far4, far6]

if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content", "maps")
    for make in MAPS:
        make().write(folder)
