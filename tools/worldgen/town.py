"""Velmire town, the hub: the Oracle, the townsfolk, the smithy and the store."""

from blight import BLACKGATE
from landscape import AXE_ITEM, BENCH, CHOOK, CHOOK2, COLLECTABLE, COOLER, CRATE, CUPBOARD, LOCKDOOR, ORACLE, \
    SAVEFIRE, SCROLL, SHELF, SIGN, TABLE, TOWNEE, TREE, WOODSMITH, World, room


def town():
    m = World("town", 48, 36, title="Velmire Town", seed=5)
    m.exit("w", "nortow3")
    m.exit("e", "town2")
    m.exit("s", "south0")
    # Cliffs along the north, the Oracle's hill to the east, the old quarry sunk to the
    # south-west with a house at its bottom, and the pond by the square.
    m.level(0, 0, 48, 3, 4)
    m.level(3, 0, 10, 2, 5)
    m.level(30, 0, 12, 2, 5)
    # The road down from the blight comes through the cliffs by a black gate that opens
    # only once someone has come down it.
    m.level(24, 0, 1, 3, 2)
    m.area("map", 24, 0, 1, 1, name="blacktotown")
    m.thing(BLACKGATE, 24, 2, name="blightgate", props=[("flag", m.area("load", 7, 35, 1, 1, name="towngate"))])
    m.block(23, 2, 3, 3)
    m.hill(34, 3, 12, 11)
    m.hollow(3, 23, 12, 10)
    m.water(30, 23, 7, 5)
    m.house(4, 7, 4, 3)
    m.house(10, 28, 3, 3)
    m.hut(13, 13, "hutsmith")
    m.thing(SAVEFIRE, 21, 21, name="fire")
    m.thing(SCROLL, 28, 21, name="notice", props=[
        ("01 say", "VELMIRE NOTICE: Oracle predicts rain, chickens and doom, in that order."),
        ("02 say", "Also: Fennick's shelf still standing. Fennick takes full credit."),
    ])
    m.thing(SIGN, 21, 12, name="sign",
            props=[("say", "Velmire Square. No chickens past this sign. (Chickens cannot read.)")])
    m.thing(SIGN, 40, 20, name="hillsign",
            props=[("say", "The Oracle. Knocks not required. She knows you are here.")])
    m.thing(SIGN, 44, 16, name="eastsign", props=[("say", "East End, and beyond it the forest. Bring an axe.")])

    woodsmith = m.area("load", 0, 35, 1, 1, name="woodsmith")
    axe = m.area("load", 1, 35, 1, 1, name="axe")
    # The Oracle sends Orvath to the smithy; with the Woodsmith along, to the axe; then on.
    later = m.area("", 2, 35, 1, 1, name="#oracle later", props=[
        ("say", "The trees east of the East End have waited a hundred years to be cut. Don't keep them waiting."),
    ])
    after = m.area("", 3, 35, 1, 1, name="#oracle after", props=[
        ("01 if %d" % axe, later),
        ("02 say", "The Woodsmith walks with you. Good. Now the axe. I see it holding up a shelf. Odd vision."),
    ])
    m.thing(ORACLE, 40, 8, name="oracle", props=[
        ("01 if %d" % woodsmith, after),
        ("02 say", "Orvath. I dreamt of you. Well, of a smith with soot on his nose. Close enough."),
        ("03 say", "Velmire is souring. Chooks flee, blobs swell, and the forest has shut its doors."),
        ("04 say", "The Woodsmith is in the smithy, sulking. Go and be annoying at him until he helps."),
        ("05 way", "hutsmith"),
    ])
    # Quilby knows everything, most of it wrong.
    gossip = m.area("", 4, 35, 1, 1, name="#quilby after", props=[
        ("say", "Saw you with the Woodsmith. Don't tell him I said so, but he talks to trees. Lovingly."),
    ])
    m.thing(TOWNEE, 27, 26, name="quilby", props=[
        ("01 if %d" % woodsmith, gossip),
        ("02 say", "Psst. Blacksmith. Word is your chooks got loose. Word is it was you."),
        ("03 say", "Also the forest's shut. Also the Oracle's awake. Busy week. I love a busy week."),
    ])
    # Fennick has the axe and no wish to part with it without a good reason.
    done = m.area("", 5, 35, 1, 1, name="#fennick done", props=[
        ("say", "If the shelf falls down, I'm telling everyone it was you."),
    ])
    give = m.area("", 6, 35, 1, 1, name="#fennick give", props=[
        ("01 say", "Oh. He's with you. He's looking at the shelf. Fine. Fine! Take it."),
        ("02 give", AXE_ITEM),
        ("03 save", "axe"),
        ("04 say", "The forest road's through the East End, if you're set on it. It's grown shut. Now you can unshut it."),
        ("05 way", "town2"),
    ])
    m.thing(TOWNEE, 9, 20, name="fennick", props=[
        ("01 if %d" % axe, done),
        ("02 if %d" % woodsmith, give),
        ("03 say", "The axe? Holding up my shelf. Shelf's happy. I'm happy. Don't make it weird."),
    ])
    m.thing(CHOOK, 17, 24, name="chook1")
    m.thing(CHOOK2, 35, 30, name="chook2")
    m.thing(CRATE, 19, 10, name="crate")
    return m.finish(trees=14, grass=12)


def town2():
    m = World("town2", title="Velmire East End", seed=6)
    m.exit("w", "town")
    m.exit("e", "far2")
    # The forest road east runs between cliffs and is grown shut: trees for the axe.
    m.level(37, 0, 3, 14, 4)
    m.level(37, 17, 3, 13, 4)
    for i, z in enumerate(range(14, 17)):
        m.thing(TREE, 36, z, name="thicket%d" % (i + 1))
    m.hill(22, 1, 13, 12)
    m.hollow(3, 19, 10, 8)
    m.water(25, 20, 8, 5)
    m.house(3, 3, 4, 3)
    m.house(10, 4, 3, 3)
    m.hut(14, 26, "hutstore")
    m.thing(SAVEFIRE, 17, 12, name="fire")
    m.thing(SIGN, 33, 17, name="sign",
            props=[("say", "The forest road. Closed by order of the trees. The trees did not consult us.")])
    gossip = m.area("", 0, 0, 1, 1, name="#gossip", props=[
        ("say", "The Timsmith lives south. Makes tims. Nobody knows what a tim is. Nobody dares ask."),
    ])
    m.thing(TOWNEE, 10, 12, name="dorrit", props=[
        ("01 say", "You're the smith from up the hill! My gate squeaks. Not now. Later. It's squeaking now, listen."),
        ("02 then", gossip),
    ])
    m.thing(CHOOK, 8, 17, name="chook1")
    m.thing(CHOOK2, 34, 26, name="chook2")
    m.thing(COLLECTABLE, 28, 7, name="letter1")
    return m.finish()


def hutsmith():
    m = room("hutsmith", "The Smithy", "town")
    joined = m.area("load", 0, 0, 1, 1, name="woodsmith")
    along = m.area("", 1, 0, 1, 1, name="#along", props=[("say", "Lead on. I'll follow the smell of sawdust.")])
    m.thing(WOODSMITH, 4, 3, name="woodsmith", props=[
        ("01 if %d" % joined, along),
        ("02 say", "You're the blacksmith. I'm the Woodsmith. Between us we're nearly a whole carpenter."),
        ("03 say", "My axe went to Fennick to prop up a shelf. A shelf! Oak doesn't forgive that."),
        ("04 say", "Right. I'm coming with you. Someone has to speak for the trees, and it's not Fennick."),
        ("05 party", 0),
        ("06 save", "woodsmith"),
        ("07 say", "First, my axe. Fennick's out in town with it under his shelf. We'll have it back."),
        ("08 way", "town"),
    ])
    m.thing(BENCH, 9, 2, name="anvil")
    m.thing(TABLE, 2, 6, name="table")
    m.thing(SHELF, 11, 5, name="shelf")
    m.thing(COOLER, 11, 7, name="esky1")
    m.thing(SIGN, 7, 2, name="sign", props=[("say", "Mind the anvil. The anvil does not mind you.")])
    return m


def hutstore():
    m = room("hutstore", "Mabbet's Store", "town2")
    # Bought, the esky stands on the counter: the load area's flag follows the progress flag.
    bought = m.area("load", 0, 0, 1, 1, name="boughtesky")
    sold = m.area("", 1, 0, 1, 1, name="#sold", props=[
        ("01 take$", 30),
        ("02 save", "boughtesky"),
        ("03 say", "Pleasure. Keep it cold, keep it closed, keep it away from the Woodsmith."),
    ])
    offer = m.area("", 2, 0, 1, 1, name="#offer", props=[
        ("01 prompt %d" % sold, "A bigger esky for three kilos of chicken?"),
        ("02 say", "Suit yourself. The esky will wait. Eskies are patient."),
    ])
    after = m.area("", 3, 0, 1, 1, name="#after", props=[
        ("say", "Sold out of eskies. Come back when someone invents a bigger chicken."),
    ])
    m.thing(TOWNEE, 7, 3, name="mabbet", props=[
        ("01 if %d" % bought, after),
        ("02 if$ 30", offer),
        ("03 say", "Mabbet's Store. I don't take coin; coin tastes of nothing. Three kilos of chicken buys an esky."),
    ])
    m.thing(COOLER, 7, 5, name="esky2", props=[("flag", bought)])
    m.thing(SHELF, 3, 2, name="shelf1")
    m.thing(SHELF, 10, 2, name="shelf2")
    m.thing(TABLE, 7, 6, name="counter")
    m.thing(CUPBOARD, 2, 6, name="cupboard")
    m.thing(SIGN, 11, 6, name="sign", props=[("say", "Today's special: chicken. Yesterday's special: also chicken.")])
    return m


MAPS = [town, town2, hutsmith, hutstore]
