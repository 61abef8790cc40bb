"""The volcano west of the mountains: lava that spits, chickens that explode, and the
fire sword in the caldera at the top."""

from landscape import BENCH, CHOOK, CHOOK2, CHOOKBOMB, COLLECTABLE, COOLER, CRATE, DRAGONCOIN, FIRESWORD, LAVABALL, \
    SAVEFIRE, SIGN, World, music_flag


def hot(name, title, seed):
    m = World(name, env="hot", music="ember", title=title, seed=seed)
    music_flag(m, "ember")
    return m


def lava(m, x, z, w, h, balls):
    """A lava pool (the environment's water is lava) and the balls it throws."""
    m.water(x, z, w, h)
    m.block(x - 1, z - 1, w + 2, h + 2)
    for bx, bz in balls:
        m.thing(LAVABALL, bx, bz)


def stash(m, x, z, prize, name):
    """A nook in hot rock whose one-cell mouth, on its east side, is stacked with two
    crates: one cannot push the first into the second, so only fire gets through."""
    m.level(x, z, 6, 5, 4)
    m.level(x + 1, z + 1, 3, 3, 2)
    m.level(x + 4, z + 2, 2, 1, 2)
    m.thing(CRATE, x + 4, z + 2, name="%scrate1" % name)
    m.thing(CRATE, x + 5, z + 2, name="%scrate2" % name)
    m.thing(prize, x + 2, z + 2, name=name)
    m.block(x - 1, z - 1, 8, 7)


def hot1():
    m = hot("hot1", "The Smoking Hills", 30)
    m.exit("e", "mountain4")
    m.exit("n", "hot2")
    m.hill(24, 1, 13, 11)
    m.hollow(4, 19, 10, 8)
    lava(m, 4, 3, 9, 6, [(6, 5), (10, 7)])
    lava(m, 26, 20, 10, 6, [(29, 22), (33, 24)])
    m.level(15, 23, 4, 7, 3)
    m.level(16, 25, 2, 5, 4)
    m.thing(SIGN, 23, 13, name="sign", props=[
        ("01 say", "The Smoking Hills. The hills smoke. The chickens explode. Nobody here is fine."),
        ("02 say", "Hot rock burns to the touch. Walk on it, not into it."),
    ])
    m.thing(SAVEFIRE, 27, 17, name="fire")
    m.thing(COLLECTABLE, 30, 6, name="puzzle7")
    m.thing(CHOOKBOMB, 9, 22, name="bomb1")
    m.thing(CHOOKBOMB, 36, 10, name="bomb2")
    m.thing(CHOOK, 14, 11, name="chook1")
    m.thing(CHOOK2, 8, 13, name="chook2")
    m.thing(CRATE, 16, 9, name="crate")
    return m.finish(trees=0, grass=6)


def hot2():
    m = hot("hot2", "The Cinder Steps", 31)
    m.exit("s", "hot1")
    m.exit("n", "hotn")
    lava(m, 3, 3, 12, 7, [(6, 4), (12, 8)])
    lava(m, 26, 17, 11, 8, [(28, 19), (34, 23)])
    m.hill(25, 1, 13, 11)
    m.hollow(4, 19, 9, 8)
    stash(m, 4, 12, COOLER, "esky6")
    m.thing(SIGN, 17, 21, name="sign", props=[
        ("say", "The Cinder Steps. Somebody stacked crates in that nook and then forgot why. Crates don't forget.")])
    m.thing(SAVEFIRE, 23, 13, name="fire")
    m.thing(DRAGONCOIN, 31, 6, name="dragon6")
    m.thing(CHOOKBOMB, 8, 22, name="bomb1")
    m.thing(CHOOKBOMB, 33, 14, name="bomb2")
    m.thing(CHOOK2, 12, 25, name="chook1")
    m.thing(CHOOK, 25, 27, name="chook2")
    return m.finish(trees=0, grass=6)


def hotn():
    m = hot("hotn", "The Caldera", 32)
    m.exit("s", "hot2")
    # The caldera: a ring of lava round an island of basalt, one causeway across.
    m.level(0, 0, 40, 2, 5)
    m.level(9, 2, 22, 13, 3)
    m.ramp(20, 15, "n", 3)
    m.water(11, 3, 18, 10)
    m.level(15, 5, 10, 5, 3)
    m.level(20, 10, 1, 3, 3)
    m.block(9, 2, 22, 14)
    for x, z in [(12, 4), (27, 4), (12, 11), (27, 11)]:
        m.thing(LAVABALL, x, z)
    m.thing(BENCH, 20, 6, name="altar")
    m.area("", 20, 7, 1, 1, name="island")
    m.thing(FIRESWORD, 20, 7, name="firesword", props=[
        ("01 save", "fury"),
        ("02 say", "The fire sword. It's hot, it's angry, and it would very much like to meet that wizard."),
    ])
    m.hill(3, 17, 10, 10, top=4)
    m.hollow(26, 20, 10, 7)
    stash(m, 28, 14, COLLECTABLE, "tri2")
    m.thing(SIGN, 18, 18, name="sign", props=[
        ("01 say", "The Caldera. Whatever burns here burns for good."),
        ("02 say", "Crates, gates, wizards. Mostly wizards, if you're asking the sword."),
    ])
    m.thing(SAVEFIRE, 23, 20, name="fire")
    m.thing(CHOOKBOMB, 31, 23, name="bomb1")
    m.thing(CHOOKBOMB, 6, 14, name="bomb2")
    m.thing(CHOOK2, 10, 22, name="chook1")
    return m.finish(trees=0, grass=4)


MAPS = [hot1, hot2, hotn]
