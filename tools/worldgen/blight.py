"""The blight: the dark lord's soot-black country east of the frozen pass, its ogres and
minions, the gate that the ogres of the barrows keep shut, the tower's foot, and the long
road down to Velmire that opens only from this side."""

from landscape import COLLECTABLE, COOLER, DRAGONCOIN, SAVEFIRE, SCROLL, SIGN, TREE, World

# Class numbers of the blight's own things.
BLACKGATE, FIRESWORD, OGRE, MINION = 25, 45, 53, 54


def region_flag(m, flag, words=()):
    """The region's music flag, set on the first visit, with a few words said only then."""
    heard = m.area("load", 0, 0, 1, 1, name=flag)
    lines = [("%02d say" % (i + 2), text) for i, text in enumerate(words)]
    m.area("load", 1, 0, 1, 1, props=[("01 if %d" % heard, m.quiet())] + lines + [("%02d save" % (len(lines) + 2), flag)])


def monsters(m, cls, name, spots):
    """Monsters of one class, named NAME1, NAME2 ... in the order of their spots."""
    for i, (x, z) in enumerate(spots):
        m.thing(cls, x, z, name="%s%d" % (name, i + 1))


def gated_exit(m, side, name, flag, depth=3):
    """An exit one cell wide through a wall of rock `depth` cells thick, shut by a black gate
    standing in the gap that opens while map flag `flag` is set."""
    w, h = m.width, m.height
    cx, cz = w // 2, h // 2
    if side in "ew":
        x0 = w - depth if side == "e" else 0
        m.level(x0, 0, depth, h, 5)
        m.level(x0, cz, depth, 1, 2)
        edge, inner = (w - 1, w - depth) if side == "e" else (0, depth - 1)
        m.road(cx, cz, edge, cz, width=1)
        m.thing(BLACKGATE, inner, cz, name="blackgate", turns=1, props=[("flag", flag)])
        m.block(inner - 1, cz - 1, 3, 3)
        return m.area("map", edge, cz, 1, 1, name=name)
    z0 = h - depth if side == "s" else 0
    m.level(0, z0, w, depth, 5)
    m.level(cx, z0, 1, depth, 2)
    edge, inner = (h - 1, h - depth) if side == "s" else (0, depth - 1)
    m.road(cx, edge, cx, cz, width=1)
    m.thing(BLACKGATE, cx, inner, name="blackgate", props=[("flag", flag)])
    m.block(cx - 1, inner - 1, 3, 3)
    return m.area("map", cx, edge, 1, 1, name=name)


def chasm(m, x, z, w, h):
    """A crack in the ground with nothing under it, rimmed with raised rock on its long sides."""
    m.level(x - 1, z - 1, w + 2, h + 2, 3)
    m.level(x, z, w, h, 0)
    m.block(x - 1, z - 1, w + 2, h + 2)


def hidden_trigger(m, x, z, props, cover=TREE):
    """A trigger under something solid that fills its cell, so nobody walks into it: it runs
    when the map is cleared."""
    m.thing(cover, x, z)
    m.block(x, z)
    return m.area("trigger", x, z, 1, 1, props=props)


def blighted(name, title, seed, width=40, height=30):
    return World(name, width, height, env="black", music="blight", title=title, seed=seed)


def black2():
    m = blighted("black2", "The Blight's Edge", 30)
    m.exit("w", "coldn")
    m.exit("n", "black3")
    region_flag(m, "blight", [
        "The snow stops as if it had hit a wall. Past it the ground is black, and the air tastes of pennies.",
        "Somewhere east, above the soot, a tower. Nobody builds a tower that tall for the view.",
    ])
    opened = m.area("load", 2, 0, 1, 1, name="blackgate")
    gated_exit(m, "e", "black4", opened)
    m.hill(3, 1, 13, 11)
    m.hill(24, 18, 11, 9, top=4)
    m.hollow(4, 19, 10, 8)
    m.water(6, 22, 5, 3)
    chasm(m, 26, 4, 7, 4)
    m.thing(SAVEFIRE, 13, 18, name="fire")
    m.thing(SIGN, 3, 12, name="sign", props=[
        ("say", "Here the blight begins. Keep to the road. The road won't help, but it's good to have rules.")])
    # Whatever the pass left in the player's hand, a blade that bites lies at the way in.
    m.thing(SIGN, 8, 12, name="knightsign", props=[
        ("say", "Sir Aldous the Bright rode into the blight with a fire sword and a plan. The plan didn't last. The sword did.")])
    m.area("", 6, 13, 1, 1, name="knight")
    m.thing(FIRESWORD, 6, 13, name="firesword")
    m.thing(SIGN, 31, 13, name="gatesign", props=[
        ("01 say", "The Black Gate. Opened only from its winding-house in the barrows, north."),
        ("02 say", "The barrows are kept by an ogre. Ogres don't open things. Ogres are what things are kept shut against."),
    ])
    m.area("message", 6, 21, 5, 1, name="pool", props=[
        ("say", "The pool is black and perfectly still. Something under it is also perfectly still. Move on.")])
    m.thing(COLLECTABLE, 9, 5, name="letter4")
    monsters(m, OGRE, "ogre", [(29, 23)])
    monsters(m, MINION, "minion", [(15, 23), (34, 22)])
    return m.finish(trees=6, grass=10)


def black3():
    m = blighted("black3", "The Soot Barrows", 31)
    m.area("map", 19, 29, 3, 1, name="black2")
    m.road(20, 29, 20, 20)
    # The barrow pit where the Gatekeeper sits on his hoard: sunk two levels, walled by a
    # ring of rock, one way down.
    m.level(10, 4, 18, 14, 3)
    m.level(12, 6, 14, 10, 1)
    m.ramp(19, 18, "n", 3)
    m.ramp(19, 17, "s", 3)
    m.ramp(19, 16, "s", 2)
    m.block(9, 3, 20, 17)
    # The winding-house of the black gate on the blight's edge: its chain comes up on the
    # crown of the crag to the north-east.
    m.hill(29, 1, 10, 12)
    opened = m.area("load", 2, 0, 1, 1, name="blackgate")
    chain = m.area("trigger", 33, 5, 2, 2, name="chain")
    m.add_props(chain, [
        ("01 if %d" % opened, m.quiet()),
        ("02 say", "A chain as thick as your leg, and a crank. You crank. Far to the south, something heavy grinds open."),
        ("03 save", "blackgate"),
    ])
    m.hill(1, 2, 8, 10, top=4)
    chasm(m, 4, 21, 8, 3)
    m.water(27, 21, 6, 4)
    m.thing(OGRE, 21, 11, name="gatekeeper")
    m.thing(DRAGONCOIN, 16, 8, name="dragon7")
    m.thing(SIGN, 22, 20, name="sign", props=[
        ("say", "THE BARROWS. Gatekeeper within, sitting on his gold. Do not feed. Do not fight. Do not, honestly, come in.")])
    m.thing(SIGN, 29, 16, name="cragsign", props=[
        ("say", "Winding-house of the Black Gate. Up top. Crank clockwise. The other way is for the blight.")])
    m.thing(SCROLL, 15, 24, name="ground news", props=[
        ("say", "BLIGHT NEWS: Dark lord's portrait unveiled. It is twelve feet tall. He says it does not capture him.")])
    return m.finish(trees=5, grass=8)


def black4():
    m = blighted("black4", "The Ashen Steps", 32)
    m.exit("w", "black2")
    m.exit("s", "black5")
    # The steps themselves: three broad terraces against the north-east corner, each climbed
    # further east than the one below, the puzzle piece on the top one.
    m.level(22, 1, 16, 12, 3)
    m.level(25, 1, 13, 8, 4)
    m.level(29, 1, 9, 5, 5)
    m.ramp(24, 13, "n", 3)
    m.ramp(35, 9, "n", 4)
    m.ramp(31, 6, "n", 5)
    m.block(21, 0, 18, 15)
    m.hill(2, 1, 12, 10, top=4)
    m.hollow(26, 18, 11, 9)
    chasm(m, 4, 20, 9, 4)
    m.water(28, 21, 6, 3)
    m.thing(SAVEFIRE, 17, 19, name="fire")
    m.thing(SIGN, 24, 16, name="sign", props=[
        ("say", "South: the tower. You can't miss it. He made sure of that.")])
    m.thing(COLLECTABLE, 34, 2, name="puzzle8")
    monsters(m, OGRE, "ogre", [(9, 6)])
    monsters(m, MINION, "minion", [(31, 22), (15, 25)])
    return m.finish(trees=7, grass=10)


def black5():
    m = blighted("black5", "The Tower's Foot", 33)
    m.exit("n", "black4")
    m.exit("s", "blacktotown")
    # The tower door opens from the winch on top of the crag to the north-west.
    winch = m.area("trigger", 6, 5, 2, 2, name="winch")
    m.add_props(winch, [
        ("flag", winch),
        ("01 if %d" % winch, m.quiet()),
        ("02 say", "You lean on the winch. Chains shriek, and over by the tower the black gate rises."),
    ])
    gated_exit(m, "e", "tower1", winch)
    m.hill(1, 1, 13, 10)
    chasm(m, 24, 4, 8, 5)
    m.hollow(4, 18, 10, 8)
    m.water(6, 22, 5, 3)
    m.hill(24, 19, 11, 8, top=4)
    m.thing(SAVEFIRE, 31, 13, name="fire")
    m.thing(SIGN, 33, 17, name="sign", props=[
        ("say", "The Tower of Rovazazidavov. Visitors by appointment. Appointments by never.")])
    m.thing(SIGN, 18, 26, name="southsign", props=[
        ("say", "South: a long way down to Velmire. One way only; the other way is the tower's.")])
    m.thing(COOLER, 7, 21, name="esky8")
    monsters(m, MINION, "minion", [(22, 11), (16, 21)])
    return m.finish(trees=6, grass=8)


def blacktotown():
    m = blighted("blacktotown", "The Long Way Down", 34)
    m.exit("n", "black5")
    m.exit("s", "town")
    # Having come this far, the gate on the town side opens for good.
    m.area("load", 0, 0, 1, 1, props=[("save", "towngate")])
    m.hill(1, 1, 14, 12)
    m.hollow(25, 3, 11, 8)
    m.water(27, 20, 8, 4)
    chasm(m, 5, 21, 7, 3)
    m.thing(SCROLL, 17, 22, name="ground news", props=[
        ("say", "ROAD NEWS: Velmire gate found open from the wrong side. Gate refuses to say who did it.")])
    m.thing(SIGN, 22, 25, name="sign", props=[
        ("say", "Velmire, south. The gate at the bottom opens from this side only. The blight likes a one-way door.")])
    monsters(m, MINION, "minion", [(30, 8)])
    return m.finish(trees=8, grass=10)


MAPS = [black2, black3, black4, black5, blacktotown]
