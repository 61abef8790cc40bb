"""The mountains north of the fields and the frozen country east of them: boulders on
ice, the obelisks the electric sword wakes, the fire wizard's hall and the Temptress who
keeps the pass into the blight."""

from landscape import BENCH, BLOB, BLOCKLOWER, BOULDER, CHOOK, CHOOK2, COLLECTABLE, COOLER, CRATE, CUPBOARD, \
    DRAGONCOIN, DRESS, FIREWIZARD, GATE, ICESWORD, ICESWORD_ITEM, OBELISK, POWERSWORD, SAVEFIRE, SCROLL, SHELF, SIGN, \
    SWORD, TABLE, TEMPTRESS, World, boulder_gap, music_flag, ridge


def snow(name, title, seed, width=40, height=30):
    m = World(name, width, height, env="snow", music="peaks", title=title, seed=seed)
    # Sunken ground is a frozen pond; the ground above it is snow.
    m.props += [("layer1", "snow-ice"), ("layer2", "snow-snow")]
    music_flag(m, "peaks")
    return m


def cold(name, title, seed, width=40, height=30):
    m = World(name, width, height, env="cold", music="frost", title=title, seed=seed)
    music_flag(m, "frost")
    return m


def mountain2():
    m = snow("mountain2", "The Frozen Pass", 20)
    m.exit("s", "north2")
    m.exit("n", "mountain4")
    # A ridge across the pass; its one gap is shut by blocks that sink when the
    # switch on the frozen pond is held down.
    gap = ridge(m, 6)
    m.level(1, 0, 8, 4, 5)
    m.level(31, 0, 9, 4, 5)
    m.hill(26, 12, 12, 10)
    m.hollow(3, 11, 11, 9)
    boulder_gap(m, boulder=(11, 16), switch=(3, 11), blocks=gap, beyond=(19, 3, 3, 2))
    m.area("", 12, 16, 1, 1, name="pushwest")
    m.area("", 3, 17, 1, 1, name="pushnorth")
    m.thing(SIGN, 15, 10, name="pondsign", props=[
        ("say", "The pond froze in one night with a boulder on it. The boulder has been sulking ever since.")])
    m.thing(SIGN, 23, 9, name="gapsign", props=[
        ("say", "The pass is shut. Roll something heavy onto the switch by the pond. Not yourself.")])
    # Someone left a blade by the cairn: a key is no weapon against what lives up here.
    m.area("", 23, 25, 1, 1, name="cairn")
    m.thing(SWORD, 23, 25, name="sword", props=[
        ("say", "A sword in the snow by the cairn. Cold as a landlord's heart, sharp as his lawyer.")])
    m.thing(SIGN, 17, 25, name="sign", props=[
        ("say", "The Frozen Pass. Above it, the mountain's heart. Below it, everyone who slipped.")])
    m.thing(SAVEFIRE, 17, 21, name="fire")
    m.thing(SCROLL, 24, 11, name="ground news", props=[
        ("say", "PASS NEWS: Snow reported falling. Falling reported snowing. Experts call it weather.")])
    m.thing(COLLECTABLE, 32, 16, name="puzzle5")
    m.thing(CHOOK, 14, 24, name="chook1")
    m.thing(CHOOK2, 31, 26, name="chook2")
    m.thing(CHOOK, 12, 3, name="chook3")
    m.thing(BLOB, 6, 24, name="blob1")
    return m.finish(trees=6, grass=8)


def mountain4():
    m = snow("mountain4", "Obelisk Heights", 21, 44, 32)
    m.exit("s", "mountain2")
    m.exit("w", "hot1")
    m.exit("e", "cold3")
    # Cliffs on both sides; each way through is held by an obelisk.
    m.level(3, 0, 3, 15, 4)
    m.level(3, 18, 3, 14, 4)
    m.level(38, 0, 3, 15, 4)
    m.level(38, 18, 3, 14, 4)
    m.hill(15, 1, 14, 10)
    m.hill(28, 21, 9, 9, top=4)
    m.hollow(8, 21, 9, 7)
    west = m.thing(OBELISK, 9, 12, name="westobelisk")
    east = m.thing(OBELISK, 34, 12, name="eastobelisk")
    m.area("", 9, 13, 1, 1, name="westspot")
    m.area("", 34, 13, 1, 1, name="eastspot")
    for z in range(15, 18):
        m.thing(BLOCKLOWER, 4, z, name="westblock%d" % (z - 14), props=[("flag", west)])
        m.thing(GATE, 39, z, name="eastgate%d" % (z - 14), turns=1, props=[("unlock", east)])
    m.thing(BENCH, 19, 12, name="altar")
    m.area("", 19, 13, 1, 1, name="shrine")
    m.thing(POWERSWORD, 19, 13, name="powersword", props=[
        ("01 save", "power"),
        ("02 say", "The blade hums like a beehive with opinions. The obelisks will want a word with it."),
    ])
    m.thing(SIGN, 17, 13, name="altarsign", props=[
        ("01 say", "The storm-blade. Touch it to a sleeping obelisk and it gives up its charge."),
        ("02 say", "It comes back here to recharge. It is that sort of sword."),
    ])
    m.thing(SIGN, 12, 17, name="westsign", props=[
        ("say", "West: the Smoking Hills. Bring a spare pair of eyebrows.")])
    m.thing(SIGN, 32, 17, name="eastsign", props=[
        ("say", "East: the Frostways. The ice is slippery. The boulders on it are worse.")])
    m.thing(SAVEFIRE, 26, 19, name="fire")
    m.thing(DRAGONCOIN, 21, 5, name="dragon4")
    m.thing(BOULDER, 12, 24, name="pondstone")
    m.thing(CHOOK, 12, 6, name="chook1")
    m.thing(CHOOK2, 33, 7, name="chook2")
    m.thing(CHOOK, 20, 26, name="chook3")
    m.thing(BLOB, 10, 27, name="blob1")
    return m.finish(trees=8, grass=8)


def cold3():
    m = cold("cold3", "The Frostways", 22)
    m.exit("w", "mountain4")
    m.exit("n", "coldn")
    gap = ridge(m, 8)
    m.level(0, 0, 6, 5, 5)
    m.level(33, 0, 7, 5, 5)
    m.hill(3, 18, 12, 10)
    m.hollow(24, 12, 12, 9)
    boulder_gap(m, boulder=(26, 19), switch=(35, 12), blocks=gap, beyond=(19, 4, 3, 3))
    m.area("", 25, 19, 1, 1, name="pusheast")
    m.area("", 35, 20, 1, 1, name="pushnorth")
    m.thing(SIGN, 23, 11, name="icesign", props=[
        ("say", "Thin ice? No. Thick ice, very slippery, and a boulder that has never once stopped where it should.")])
    m.thing(SIGN, 17, 12, name="sign", props=[
        ("say", "The Frostways. North: the frozen gate. Whatever you lick up here, you keep.")])
    m.thing(SAVEFIRE, 15, 18, name="fire")
    m.thing(COLLECTABLE, 8, 22, name="tri1")
    m.thing(CHOOK, 10, 13, name="chook1")
    m.thing(CHOOK2, 30, 25, name="chook2")
    m.thing(BLOB, 8, 3, name="blob1")
    m.thing(CHOOK, 28, 3, name="chook3")
    return m.finish(trees=5, grass=6)


def coldn():
    m = cold("coldn", "The Frozen Gate", 23)
    m.exit("s", "cold3")
    dressed = m.area("load", 2, 0, 1, 1, name="dress")
    # North: one cell through the cliffs, shut by a gate frozen in place. Burnt, it
    # stays open once the player has walked through.
    m.level(0, 3, 20, 3, 4)
    m.level(21, 3, 19, 3, 4)
    m.road(20, 0, 20, 15, width=1)
    m.area("map", 20, 0, 1, 1, name="cold4")
    thawed = m.area("trigger", 18, 1, 5, 1, name="#thawed")
    m.add_props(thawed, [("flag", thawed)])
    m.thing(GATE, 20, 4, name="frozengate", props=[("unlock", thawed)])
    m.thing(SIGN, 22, 7, name="gatesign", props=[
        ("say", "The north gate is frozen solid. A warm word won't shift it. A hot sword might.")])
    # East: the pass into the blight, one cell wide, and the Temptress standing in it.
    m.level(35, 0, 5, 15, 5)
    m.level(35, 16, 5, 14, 5)
    m.road(20, 15, 39, 15, width=1)
    m.area("map", 39, 15, 1, 1, name="black2")
    aside = m.area("", 31, 10, 1, 1, name="aside")
    temptress = m.thing(TEMPTRESS, 34, 15, name="Temptress")
    m.block(31, 10, 4, 10)
    # Once she has let the player by, she keeps out of the way on every visit.
    tempted = m.area("load", 3, 0, 1, 1, name="tempted", props=[("01 actor", temptress), ("02 walk", aside)])
    steps = m.area("", 5, 0, 1, 1, name="#stepaside", props=[
        ("01 say", "Oh. OH. Now THAT is a dress. Turn around. Slowly. ...Yes. Yes, all right."),
        ("02 say", "You may pass. The dress stays with me, mind. It was mine before that wizard pinched it."),
        ("03 walk", aside),
        ("04 say", "And take this icicle. Some wizard dropped it in a puddle. Try not to stab anyone you like."),
        ("05 give", ICESWORD_ITEM),
        ("06 save", "tempted"),
    ])
    m.area("trigger", 28, 12, 4, 7, name="pass", props=[
        ("01 if %d" % tempted, m.quiet()),
        ("02 actor", temptress),
        ("03 if %d" % dressed, steps),
        ("04 say", "Going east, sweetie? Not dressed like that. Nobody enters the blight looking like a blacksmith."),
        ("05 say", "Come back in something fit to be seen in. There's a wizard up north with a wardrobe. Just saying."),
    ])
    # The last fire before the blight, in the lee of the cliff.
    m.thing(SAVEFIRE, 34, 21, name="fire")
    m.area("", 34, 22, 1, 1, name="hearth")
    m.thing(SIGN, 26, 11, name="sign", props=[
        ("say", "East: the blight. North: the wizard's hall. South: the way home, if you've lost your nerve.")])
    m.hill(3, 9, 12, 11)
    m.hollow(22, 21, 11, 7)
    m.level(0, 26, 6, 4, 5)
    m.thing(COLLECTABLE, 9, 13, name="puzzle6")
    m.thing(CHOOK, 12, 24, name="chook1")
    m.thing(CHOOK2, 27, 24, name="chook2")
    m.thing(BLOB, 6, 1, name="blob1")
    return m.finish(trees=5, grass=6)


def cold4():
    m = cold("cold4", "The Wizard's Hall", 24)
    m.exit("s", "coldn")
    m.level(0, 0, 40, 2, 5)
    m.level(0, 2, 2, 28, 5)
    m.level(38, 2, 2, 28, 5)
    m.hollow(4, 4, 10, 7)
    m.hollow(26, 4, 10, 7)
    m.hill(3, 15, 12, 11)
    # The wardrobe: a nook in the rock, its mouth stacked with the wizard's crates.
    m.level(29, 17, 8, 9, 4)
    m.level(31, 19, 4, 5, 2)
    m.level(29, 21, 2, 1, 2)
    m.thing(CRATE, 29, 21, name="crate1")
    m.thing(CRATE, 30, 21, name="crate2")
    m.area("", 31, 21, 1, 1, name="nook")
    m.thing(DRESS, 33, 21, name="dress", props=[
        ("01 save", "dress"),
        ("02 say", "A dress of midnight silk, sequins like frost. It fits. It fits TERRIFYINGLY well."),
    ])
    m.thing(CUPBOARD, 32, 19, name="wardrobe")
    m.thing(FIREWIZARD, 20, 8, name="wizard")
    m.area("", 20, 17, 1, 1, name="threshold")
    m.thing(ICESWORD, 20, 6, name="icesword", props=[("flag", 1)])
    m.area("trigger", 24, 12, 1, 1, name="#melted", props=[
        ("flag", 1), ("01 say", "The wizard fizzles out like a wet match. Something glints in the slush.")])
    m.thing(SHELF, 14, 6, name="shelf1")
    m.thing(SHELF, 25, 6, name="shelf2")
    m.thing(TABLE, 24, 12, name="table")
    m.thing(SIGN, 22, 24, name="sign", props=[
        ("01 say", "THE WIZARD'S HALL. Knock and be frozen."),
        ("02 say", "Underneath, smaller: fire only. He doesn't feel the rest. He's been told."),
    ])
    m.thing(SAVEFIRE, 16, 23, name="fire")
    m.thing(SCROLL, 24, 20, name="ground news", props=[
        ("say", "HALL NEWS: Wizard steals dress. Wizard denies dress. Wizard seen twirling.")])
    m.thing(DRAGONCOIN, 9, 7, name="dragon5")
    m.thing(BOULDER, 6, 9, name="boulder")
    m.thing(COOLER, 8, 19, name="esky7")
    return m.finish(trees=0, grass=6)


MAPS = [mountain2, mountain4, cold3, coldn, cold4]
