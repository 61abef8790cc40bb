"""The south road, the hollow of the Timsmith's hut and the reed marsh."""

from landscape import BED, BLOB, CHOOK2, COLLECTABLE, COOLER, CUPBOARD, DRAGONCOIN, SAVEFIRE, SCROLL, SIGN, TABLE, \
    TIMSMITH, World, room


def south0():
    m = World("south0", title="The South Road", seed=7)
    m.exit("n", "town")
    m.exit("s", "south1")
    m.hill(2, 2, 14, 11)
    m.hill(25, 17, 12, 10, top=4)
    m.hollow(4, 18, 10, 8)
    m.water(25, 3, 9, 6)
    m.thing(SIGN, 22, 12, name="sign",
            props=[("say", "South: the Timsmith, then the marsh. North: back to town and its opinions.")])
    m.thing(SCROLL, 17, 17, name="ground news", props=[
        ("say", "SOUTH NEWS: Blobs now twice as big. Experts blame the rain. The rain blames the blobs.")])
    m.thing(BLOB, 12, 15, name="blob1")
    m.thing(BLOB, 30, 14, name="blob2")
    m.thing(CHOOK2, 8, 16, name="chook1")
    m.thing(COLLECTABLE, 8, 6, name="puzzle3")
    return m.finish(trees=14)


def south1():
    m = World("south1", title="Timsmith's Hollow", seed=8)
    m.exit("n", "south0")
    m.exit("s", "south4")
    m.hut(30, 16, "timsmith")
    m.hill(3, 2, 13, 11)
    m.hill(25, 1, 12, 10, top=4)
    m.hollow(4, 18, 12, 9)
    m.water(26, 21, 9, 6)
    m.thing(SAVEFIRE, 24, 13, name="fire")
    m.thing(SIGN, 26, 17, name="sign",
            props=[("say", "Timsmith. Knock twice. Then wait. Then knock again, he's deaf in that ear.")])
    m.thing(BLOB, 10, 15, name="blob1")
    m.thing(BLOB, 14, 22, name="blob2")
    m.thing(COLLECTABLE, 9, 6, name="letter2")
    return m.finish()


def south4():
    m = World("south4", title="The Reed Marsh", seed=9)
    m.exit("n", "south1")
    m.water(3, 18, 13, 9)
    m.water(25, 19, 11, 8)
    m.hill(3, 2, 12, 11, top=4)
    m.hill(25, 2, 12, 12)
    m.thing(SAVEFIRE, 23, 10, name="fire")
    m.thing(SCROLL, 17, 12, name="ground news", props=[
        ("say", "MARSH NEWS: Reeds still reedy. Frogs unionise. Demands include more flies and fewer herons.")])
    m.thing(SIGN, 22, 4, name="sign", props=[("say", "The marsh. It goes nowhere, slowly.")])
    for i, (x, z) in enumerate([(10, 15), (30, 16), (22, 24)]):
        m.thing(BLOB, x, z, name="blob%d" % (i + 1))
    m.thing(DRAGONCOIN, 31, 8, name="dragon2")
    m.thing(COOLER, 20, 27, name="esky4")
    return m.finish(trees=8, grass=16)


def timsmith():
    m = room("timsmith", "The Timsmith's Hut", "south1")
    m.thing(TIMSMITH, 6, 3, name="timsmith", props=[
        ("01 say", "Eh? A visitor! Sit. No, not there, that's a tim. Not that either. Stand, then."),
        ("02 say", "The forest's shut, they say. Trees don't shut. Trees are rude. Get an axe."),
        ("03 say", "And when you meet the Locksmith, tell her she still owes me a tim."),
    ])
    m.thing(BED, 2, 3, name="bed")
    m.thing(TABLE, 9, 5, name="table")
    m.thing(CUPBOARD, 11, 2, name="cupboard")
    m.thing(COOLER, 3, 7, name="esky3")
    return m


MAPS = [south0, south1, south4, timsmith]
