"""The forest east of town: enemy trees full of birds, the Locksmith, the key and the
lock door to the old clearing."""

from landscape import COLLECTABLE, COOLER, DRAGONCOIN, ENEMYTREE, KEY, LOCKDOOR, LOCKSMITH, SAVEFIRE, SCROLL, \
    SIGN, World


def forest(name, title, seed):
    m = World(name, env="forest", music="woods", title=title, seed=seed)
    # Once in the woods, their music plays.
    heard = m.area("load", 0, 0, 1, 1, name="woods")
    m.area("load", 1, 0, 1, 1, props=[("01 if %d" % heard, m.quiet()), ("02 save", "woods")])
    return m


def nests(m, spots):
    """Enemy trees: each hatches its own bird, which falls with the tree."""
    for i, (x, z) in enumerate(spots):
        m.thing(ENEMYTREE, x, z, name="etree%d" % (i + 1))
        m.block(x - 1, z - 1, 3, 4)


def far2():
    m = forest("far2", "The Forest Edge", 10)
    m.exit("w", "town2")
    m.exit("e", "far4")
    m.hill(3, 1, 13, 11)
    m.hill(26, 18, 12, 9, top=4)
    m.hollow(4, 19, 10, 8)
    m.water(26, 3, 9, 6)
    m.thing(SAVEFIRE, 23, 18, name="fire")
    m.thing(SIGN, 22, 12, name="sign", props=[("say", "Beware the trees that look back at you.")])
    nests(m, [(12, 13), (31, 12)])
    m.thing(COLLECTABLE, 9, 5, name="puzzle4")
    return m.finish(trees=16, grass=8)


def far4():
    m = forest("far4", "Locksmith's Wood", 12)
    m.exit("w", "far2")
    m.exit("s", "far6")
    # The way east to the old clearing: one cell between cliffs, shut by a lock door.
    m.level(36, 0, 4, 15, 5)
    m.level(36, 16, 4, 14, 5)
    m.road(20, 15, 39, 15, width=1)
    m.area("map", 39, 15, 1, 1, name="far3")
    m.thing(LOCKDOOR, 36, 15, name="lockdoor", turns=1)
    m.hill(3, 1, 13, 12)
    m.hill(24, 1, 11, 11, top=4)
    m.hollow(26, 19, 9, 8)
    m.water(5, 19, 8, 6)
    done = m.area("load", 2, 0, 1, 1, name="locksmith")
    along = m.area("", 3, 0, 1, 1, name="#along", props=[
        ("say", "Keep walking. I'm listening for tumblers. The forest has a lot of them."),
    ])
    m.thing(LOCKSMITH, 24, 19, name="locksmith", props=[
        ("01 if %d" % done, along),
        ("02 say", "A blacksmith! Finally, someone who understands metal. The trees don't. The birds REALLY don't."),
        ("03 say", "There's a key south of here, in a nest. It opens every lock door in the wood."),
        ("04 say", "I'd fetch it myself, but birds. Let's go together. I'll pick the locks you can't hit."),
        ("05 party", 0),
        ("06 save", "locksmith"),
    ])
    m.thing(SIGN, 30, 13, name="sign", props=[("say", "Locks mended. Keys cut. Doors argued with.")])
    nests(m, [(10, 17), (31, 16)])
    m.thing(COLLECTABLE, 9, 6, name="letter3")
    return m.finish(trees=16, grass=6)


def far3():
    m = forest("far3", "The Old Clearing", 11)
    m.exit("w", "far4")
    m.hill(4, 2, 14, 11)
    m.hollow(22, 19, 10, 8)
    m.water(6, 19, 9, 7)
    m.thing(SAVEFIRE, 27, 12, name="fire")
    m.thing(COOLER, 11, 6, name="esky5")
    m.thing(SIGN, 33, 12, name="sign",
            props=[("say", "The old clearing. Whatever was locked away here was worth the lock.")])
    nests(m, [(28, 4), (34, 19)])
    return m.finish(trees=16, grass=6)


def far6():
    m = forest("far6", "The Nesting Trees", 13)
    m.exit("n", "far4")
    m.hill(25, 2, 13, 11)
    m.hollow(3, 18, 10, 9)
    m.water(4, 3, 9, 6)
    m.thing(SAVEFIRE, 23, 24, name="fire")
    # Its own sequence runs when it is taken, once: a taken key stays taken.
    m.thing(KEY, 16, 21, name="key", props=[
        ("01 save", "key"),
        ("02 say", "The key is warm, as if it has been waiting. Back to the lock door in the wood.")])
    m.thing(SCROLL, 17, 11, name="ground news", props=[
        ("say", "WOOD NEWS: Birds deny everything. Trees decline to comment. Nest prices at record high.")])
    nests(m, [(14, 17), (26, 18), (11, 12)])
    m.thing(DRAGONCOIN, 31, 7, name="dragon3")
    return m.finish(trees=14, grass=6)


MAPS = [far2, far4, far3, far6]
