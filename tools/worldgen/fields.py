"""Home and the fields north of it: where the story starts."""

from landscape import BENCH, BLOB, CHOOK, CHOOK2, COLLECTABLE, CRATE, DRAGONCOIN, GATE, GRASS, LOCKDOOR, SAVEFIRE, \
    SCROLL, SIGN, SWORD, TREE, World


def home():
    m = World("home", title="Home", seed=1)
    m.hill(1, 1, 12, 10)
    m.hill(27, 18, 11, 9, top=4)
    m.hollow(2, 18, 8, 7)
    m.water(14, 22, 6, 4)
    m.house(15, 9, 4, 4)
    m.exit("n", "north1")
    m.road(20, 15, 8, 16)

    awake = m.area("load", 0, 0, 1, 1, name="awake")
    m.area("load", 1, 0, 1, 1, props=[
        ("01 if %d" % awake, m.quiet()),
        ("02 say", "Morning, Orvath. The forge is cold, the chooks are loose, and the whole valley smells wrong."),
        ("03 say", "Your sword is on the bench out front. The chooks won't round themselves up."),
        ("04 save", "awake"),
        ("05 save", "fields"),
    ])
    m.area("spawn", 19, 14, 3, 3, name="home")
    m.thing(BENCH, 23, 13, name="bench")
    m.thing(SWORD, 23, 14, name="sword")
    # Cleared of chooks (flag 1 is the map's cleared flag), the yard is quiet again. The
    # area lies under the oak, where nobody walks into it by chance. A cleared map runs the
    # first trigger whose flag is on, so this one comes before the sword spot, whose own
    # flag is on once the sword is found.
    m.area("trigger", 4, 27, 1, 1, name="allchooks", props=[
        ("flag", 1), ("01 save", "chooks"), ("02 say", "The last chook is back in line. They look smug about it.")])
    took = m.area("trigger", 22, 14, 3, 1, name="swordspot")
    # Once found, the bench is only a bench: walking past again says nothing.
    m.add_props(took, [("flag", took), ("01 if %d" % took, m.quiet()), ("02 save", "sword"),
                       ("03 say", "Your old sword. Bit of rust on it. The rust is load-bearing.")])
    m.thing(SAVEFIRE, 16, 16, name="fire")
    m.thing(SIGN, 18, 5, name="sign", props=[("say", "North: the fields, then Velmire town. Mind the blobs.")])
    m.thing(SIGN, 12, 14, name="yardsign", props=[("say", "Orvath's Forge. Horseshoes, hinges, heroics. No refunds.")])
    m.area("message", 14, 21, 6, 1, name="pond",
           props=[("say", "The duck pond. There have never been ducks. The chooks won't say why.")])
    # The pen: a fence of gates, and the chooks that got out of it.
    for x in range(27, 34):
        m.thing(GATE, x, 9)
    for z in range(5, 9):
        m.thing(GATE, 27, z, turns=1)
    m.block(27, 4, 8, 6)
    for i, (x, z) in enumerate([(30, 6), (33, 13), (11, 17), (24, 21), (36, 11)]):
        m.thing(CHOOK, x, z, name="chook%d" % (i + 1))
    m.thing(CRATE, 31, 14, name="crate")
    m.thing(TREE, 4, 27, name="oak", size=2)
    # Where the player comes out from the developers' sample maps.
    m.area("", 16, 19, 1, 1, name="embers")
    m.area("", 26, 19, 1, 1, name="shapes")
    return m.finish(trees=10)


def north1():
    m = World("north1", title="The North Fields", seed=2)
    m.exit("s", "home")
    m.exit("n", "north2")
    m.hill(2, 2, 14, 11)
    m.hill(26, 18, 12, 9, top=4)
    m.hollow(4, 18, 10, 8)
    m.water(25, 2, 9, 6)
    m.thing(SAVEFIRE, 23, 19, name="fire")
    m.thing(SIGN, 23, 12, name="sign", props=[("say", "North: the long meadow. South: home. Up: birds, mostly.")])
    for i, (x, z) in enumerate([(8, 21), (11, 23), (14, 15), (30, 13)]):
        m.thing(CHOOK, x, z, name="chook%d" % (i + 1))
    m.thing(BLOB, 33, 16, name="blob1")
    m.thing(BLOB, 9, 7, name="blob2")
    m.thing(CRATE, 17, 11, name="crate")
    m.thing(COLLECTABLE, 8, 6, name="puzzle1")
    m.area("message", 25, 8, 9, 1, name="pond",
           props=[("say", "A frog looks at you. You look at the frog. Neither of you blinks.")])
    return m.finish()


def north2():
    m = World("north2", title="The Long Meadow", seed=3)
    m.exit("s", "north1")
    m.exit("e", "nortow3")
    m.hill(24, 1, 14, 12)
    m.hill(3, 18, 12, 9, top=4)
    m.hollow(24, 19, 10, 8)
    m.water(4, 3, 8, 6)
    # The last fire before the climb north.
    m.thing(SAVEFIRE, 16, 5, name="fire")
    m.thing(SIGN, 22, 12, name="sign", props=[("say", "Velmire, that way. The sign painter was paid by the arrow.")])
    m.thing(BLOB, 12, 14, name="blob1")
    m.thing(BLOB, 28, 23, name="blob2")
    m.thing(CHOOK, 8, 12, name="chook1")
    m.thing(CHOOK2, 30, 17, name="chook2")
    m.thing(CRATE, 16, 10, name="crate")
    m.thing(DRAGONCOIN, 31, 7, name="dragon1")
    m.thing(SCROLL, 17, 19, name="ground news", props=[
        ("say", "FIELD NEWS: Blob seen wearing a bucket. Bucket owner asks for bucket back. Blob declines.")])
    # The mountain road north, one cell between rocks, shut by a lock door.
    m.level(14, 0, 6, 3, 5)
    m.level(21, 0, 3, 3, 5)
    m.road(20, 0, 20, 15, width=1)
    m.area("map", 20, 0, 1, 1, name="mountain2")
    m.thing(LOCKDOOR, 20, 2, name="lockdoor")
    return m.finish()


def nortow3():
    m = World("nortow3", title="The Town Road", seed=4)
    m.exit("w", "north2")
    m.exit("e", "town")
    m.hill(2, 1, 13, 12)
    m.hill(27, 17, 11, 10, top=4)
    m.hollow(26, 2, 10, 8)
    m.water(5, 19, 9, 6)
    m.thing(SAVEFIRE, 23, 19, name="fire")
    m.thing(SIGN, 30, 13, name="sign", props=[("say", "Velmire Town. Population: several. Chickens: too many.")])
    # The road's dangers keep to the sides: a blob on the eastern hill, a chook down by the reeds.
    m.thing(BLOB, 33, 22, name="blob1")
    m.thing(CHOOK, 3, 27, name="chook1")
    m.thing(COLLECTABLE, 8, 5, name="puzzle2")
    m.thing(SCROLL, 17, 12, name="ground news", props=[
        ("say", "ROAD NEWS: Town gate repainted. Gate says it feels like a new gate. Gate is the same gate.")])
    return m.finish(trees=14)


MAPS = [home, north1, north2, nortow3]
