"""The dark lord's tower, inside: flagstone halls, carpeted daises, lava pits, his
minions and ogres, the chicken boss that guards the great sword of Velmire, and
Rovazazidavov himself on the top floor."""

from blight import MINION, OGRE, gated_exit, hidden_trigger, monsters, region_flag
from landscape import BED, BENCH, COLLECTABLE, COOLER, CUPBOARD, DRAGONCOIN, SAVEFIRE, SCROLL, SHELF, SIGN, \
    TABLE, World

CHOOKBOSS, DARKLORD, GREATSWORD, LAVABALL = 52, 56, 49, 58
# `hold` names an item by its class number less two.
SWORD_ITEM = 43 - 2


def floor(name, title, seed, width, height, exits, carpeted=False):
    """A floor of the tower: stone walls round the floor, the exits cut through them. A
    flagstone floor has carpet on whatever is raised a step above it; a carpeted one,
    flagstones."""
    m = World(name, width, height, env="tower", music="tower", title=title, seed=seed)
    m.props += [("layer3", "tower-flags")] if carpeted else [("layer2", "tower-flags"), ("layer3", "tower-carpet")]
    m.level(0, 0, width, height, 5)
    m.level(1, 1, width - 2, height - 2, 2)
    for side, to in exits:
        m.exit(side, to)
    for x, z in m.roads:
        if m.inside(x, z):
            m.level(x, z, 1, 1, 2)
    return m


def wall(m, x, z, w, h, doors=()):
    """An inner wall, open where a road runs through it and at the doors given."""
    for zz in range(z, z + h):
        for xx in range(x, x + w):
            if (xx, zz) not in m.roads and (xx, zz) not in doors:
                m.level(xx, zz, 1, 1, 5)
                m.block(xx, zz)


def dais(m, x, z, w, h, top=3):
    """A carpeted dais with steps up its south face; a second tier when `top` is 4."""
    m.level(x, z, w, h, 3)
    m.ramp(x + w // 2, z + h, "n", 3)
    if top >= 4:
        m.level(x + 1, z + 1, w - 2, h - 2, 4)
        m.ramp(x + w // 2, z + h - 1, "n", 4)
    m.block(x - 1, z - 1, w + 2, h + 3)


def pit(m, x, z, w, h):
    m.water(x, z, w, h)
    m.block(x - 1, z - 1, w + 2, h + 2)


def pillars(m, cells):
    for x, z in cells:
        m.level(x, z, 1, 1, 5)
        m.block(x, z)


def portrait(m, x, z, text, name="portrait"):
    m.thing(SIGN, x, z, name=name, props=[("say", text)])


def tower1():
    m = floor("tower1", "The Tower Door", 40, 32, 24, [("w", "black5"), ("n", "tower3")])
    region_flag(m, "tower", [
        "The door booms shut behind you. Inside it smells of candle smoke, lava and self-regard.",
    ])
    wall(m, 12, 1, 1, 22, doors=[(12, 5), (12, 18)])
    wall(m, 13, 9, 18, 1, doors=[(25, 9)])
    m.hollow(19, 15, 11, 7)
    pit(m, 3, 16, 7, 4)
    dais(m, 21, 3, 8, 4)
    pillars(m, [(6, 5), (10, 5), (6, 9), (10, 9), (20, 12), (26, 12)])
    m.thing(SAVEFIRE, 3, 9, name="fire")
    portrait(m, 14, 11, "A portrait of Rovazazidavov, life size. Larger than life size. The artist was told to round up.")
    m.thing(BENCH, 25, 4, name="bench")
    monsters(m, MINION, "minion", [(24, 18), (8, 14)])
    return m.finish(trees=0, grass=0)


def tower3():
    m = floor("tower3", "The Lava Hall", 41, 28, 24, [("s", "tower1"), ("n", "tower32")])
    wall(m, 12, 1, 1, 22, doors=[(12, 11), (12, 17)])
    wall(m, 16, 1, 1, 22, doors=[(16, 11), (16, 12)])
    pit(m, 3, 4, 7, 5)
    pit(m, 19, 15, 6, 5)
    dais(m, 19, 3, 6, 6, top=4)
    m.hollow(3, 14, 7, 7)
    m.thing(COOLER, 22, 5, name="esky9")
    m.thing(LAVABALL, 6, 6, name="lavaball1")
    m.thing(LAVABALL, 21, 17, name="lavaball2")
    portrait(m, 17, 21, "Rovazazidavov in oils, wrestling a bear. The bear is painted smaller than bears usually are.")
    monsters(m, OGRE, "ogre", [(5, 18)])
    return m.finish(trees=0, grass=0)


def tower32():
    m = floor("tower32", "The Stair of Vanity", 42, 30, 24, [("s", "tower3"), ("e", "towerf1")])
    dais(m, 3, 3, 10, 7, top=4)
    pit(m, 19, 16, 7, 4)
    m.hollow(3, 15, 9, 6)
    pillars(m, [(18, 4), (22, 4), (26, 4), (18, 8), (22, 8), (26, 8)])
    m.thing(DRAGONCOIN, 8, 5, name="dragon8")
    m.thing(SAVEFIRE, 11, 13, name="fire")
    portrait(m, 13, 19, "A statue of Rovazazidavov, chin raised, pointing into the distance. At what, he never decided.")
    monsters(m, OGRE, "ogre", [(5, 19)])
    monsters(m, MINION, "minion", [(24, 12)])
    return m.finish(trees=0, grass=0)


def towerf1():
    m = floor("towerf1", "The Guard Floor", 43, 26, 22, [("w", "tower32")])
    # The stair up is barred until the last guard falls.
    gated_exit(m, "n", "towerf2", 1, depth=2)
    hidden_trigger(m, 1, 20, [("flag", 1), ("say", "With the last guard down, the black gate on the stair unbars itself.")],
                   cover=SHELF)
    pit(m, 16, 14, 6, 4)
    dais(m, 3, 3, 6, 4)
    pillars(m, [(16, 5), (20, 5), (16, 9), (20, 9)])
    m.thing(TABLE, 5, 16, name="table1")
    m.thing(BENCH, 8, 17, name="bench")
    m.thing(SIGN, 10, 4, name="sign", props=[
        ("say", "GUARD ROTA: Nobody passes. If somebody passes, nobody saw. If somebody saw, nobody tells HIM.")])
    monsters(m, MINION, "guard", [(6, 12), (11, 17)])
    return m.finish(trees=0, grass=0)


def towerf2():
    m = floor("towerf2", "The Gallery", 44, 26, 22, [("s", "towerf1"), ("n", "towerf3")], carpeted=True)
    dais(m, 16, 3, 7, 6, top=4)
    pit(m, 3, 4, 7, 5)
    pit(m, 16, 14, 7, 4)
    m.hollow(3, 14, 7, 5)
    m.thing(COLLECTABLE, 19, 5, name="tri3")
    m.thing(LAVABALL, 6, 6, name="lavaball1")
    m.thing(LAVABALL, 19, 15, name="lavaball2")
    portrait(m, 11, 6, "Rovazazidavov as a child. Already scowling. Already in a cape.", "portrait1")
    portrait(m, 15, 12, "Rovazazidavov, the later years: the same portrait, with more frame.", "portrait2")
    monsters(m, MINION, "minion", [(5, 16)])
    return m.finish(trees=0, grass=0)


def towerf3():
    m = floor("towerf3", "The Dark Lord's Chambers", 45, 26, 22, [("s", "towerf2"), ("n", "towerf4")], carpeted=True)
    wall(m, 1, 11, 24, 1, doors=[(5, 11), (20, 11)])
    dais(m, 3, 3, 8, 5)
    pit(m, 17, 4, 5, 4)
    m.hollow(16, 13, 8, 6)
    pillars(m, [(6, 14), (6, 17)])
    m.thing(BED, 6, 5, name="bed")
    m.thing(CUPBOARD, 2, 9, name="cupboard")
    m.thing(SHELF, 9, 9, name="shelf")
    m.thing(TABLE, 9, 17, name="desk")
    m.thing(SCROLL, 9, 17, name="table", props=[
        ("01 say", "NOTE TO SELF: Practise the laugh. Lower. LOWER. Not that low, you sound like a door."),
        ("02 say", "ALSO: The great sword of Velmire is upstairs with the big chook. Nobody will think to look there."),
    ])
    m.thing(SAVEFIRE, 16, 8, name="fire")
    monsters(m, OGRE, "ogre", [(21, 17)])
    return m.finish(trees=0, grass=0)


def towerf4():
    m = floor("towerf4", "The Sword Room", 46, 28, 22, [("s", "towerf3")])
    wielded = m.area("load", 2, 0, 1, 1, name="velmire")
    gated_exit(m, "e", "towerf5", wielded)
    hidden_trigger(m, 1, 20, [
        ("flag", 1),
        ("say", "The great chook falls, and on the dais the old sword of Velmire rises out of the soot."),
    ], cover=SHELF)
    dais(m, 4, 3, 7, 5, top=4)
    pit(m, 4, 15, 6, 4)
    pillars(m, [(17, 14), (21, 14), (17, 18), (21, 18), (16, 3), (20, 3)])
    m.area("", 7, 5, 1, 1, name="swordstone")
    m.thing(GREATSWORD, 7, 5, name="greatsword", props=[
        ("flag", 1),
        ("01 save", "velmire"),
        ("02 say", "It is heavy in the way that matters. East, behind the black gate, someone has stopped laughing."),
    ])
    m.thing(SIGN, 22, 10, name="sign", props=[
        ("say", "The sword room. Guarded by the Great Chook. Do not look it in the eye. It has several.")])
    m.thing(CHOOKBOSS, 19, 9, name="greatchook")
    return m.finish(trees=0, grass=0)


def towerf5():
    m = floor("towerf5", "The Throne of Rovazazidavov", 47, 30, 20, [("w", "towerf4")], carpeted=True)
    # With the dark lord down the map is cleared: the story ends here. This trigger comes
    # first, so it is the one the clearing starts.
    hidden_trigger(m, 1, 18, [
        ("flag", 1),
        ("01 say", "Rovazazidavov staggers. \"Not the face,\" he says. \"Never the face.\" Then he is only soot."),
        ("02 say", "The tower shudders. Far below, the blight runs out of the ground like ink out of a shirt."),
        ("03 save", "ending"),
    ], cover=SHELF)
    throne = dais_throne(m)
    lord = m.thing(DARKLORD, *throne, name="rovazazidavov")
    greeting = m.area("trigger", 6, 1, 1, 18, name="greeting")
    m.add_props(greeting, [
        ("flag", greeting),
        ("01 if %d" % greeting, m.quiet()),
        ("02 actor", lord),
        ("03 hold", SWORD_ITEM),
        ("04 say", "Ah. The blacksmith. I had my chickens watch for you. Poor watchers. Very enthusiastic."),
        ("05 say", "And you've brought my sword. The great sword of Velmire. I was keeping it safe. Apparently not."),
        ("06 say", "Kneel, and you may shoe my horses for a thousand years. Refuse, and you may shoe them dead."),
        ("07 say", "No? Then come closer. Let Velmire watch its hero fall before the finest face in the realm."),
        ("08 say", "Guards! Hold him still. I have only the one face, and I will not have it dented."),
    ])
    # He waits on his throne for the blacksmith to climb to him; his guards come down first.
    # (A scripted kill would end the player whatever they did, so the fight is left to play.)
    monsters(m, MINION, "bodyguard", [(18, 9), (18, 11)])
    pit(m, 8, 3, 12, 4)
    pit(m, 8, 13, 12, 4)
    pillars(m, [(4, 4), (4, 15)])
    m.thing(SAVEFIRE, 3, 12, name="fire")
    return m.finish(trees=0, grass=0)


def dais_throne(m):
    """The throne: two carpeted tiers against the east wall, climbed from the west; the dark
    lord stands on top of it."""
    m.level(22, 5, 7, 10, 3)
    m.level(25, 7, 4, 6, 4)
    m.ramp(21, 9, "e", 3, across=2)
    m.ramp(24, 9, "e", 4, across=2)
    m.block(20, 4, 9, 12)
    return 26, 10


MAPS = [tower1, tower3, tower32, towerf1, towerf2, towerf3, towerf4, towerf5]
