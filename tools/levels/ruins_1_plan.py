"""Old Engines: the lost ruins, where the machines of a fallen people still keep their beat.

The idea is the old engine's clock: every mortar of a hall is driven by one grouped activator, so
its bombs and poison clouds come all at once, every four seconds, and a cat that goes right after
a volley has the whole hall to itself. A piston pounds in step high on the wall of each engine
hall, where it shows the beat. The gatehouse shows one mortar on open floor; the crumbling hall
sets cloud vents under floors that give way, so the cat cannot wait for the beat on them; the
stair well throws its bombs against the underside of the ledges being climbed. The wheel gap and
the gear gallery add the ruin's other machines, turning bars and a chain of spiked blocks that
sweeps low enough to forbid a full jump. The twist comes in the turnback hall and the battery
above it: bombs and clouds no longer fire together but one after the other down the hall, so the
safe moment travels and the cat must run with it.
"""

from plan_parts import beat, crumbling, ledge, piston, widen
from tmx_writer import Plan


def mortar(p: Plan, name: str, x: float, y: float, launches: str = "bomb", **props) -> None:
    """A mortar standing on the floor at height y, fired by the activator around it."""
    p.point(name, "Mortar", x, y + 0.3, launches=launches, isSelfActivation=False, **props)


def build() -> Plan:
    p = Plan("ruins-1", difficulty="Hard", theme="Ruins")

    p.on("Rooms")
    p.room("gatehouse", 0, 0, 20, 8)
    p.room("crumbling hall", 21, 0, 24, 9)
    p.room("stair well", 46, 0, 12, 17)
    p.room("wheel gap", 59, 13, 20, 8)
    p.room("gear gallery", 80, 13, 24, 6)
    p.room("sunken court", 105, 4, 18, 14)
    p.room("vent bridge", 124, 4, 22, 6)
    p.room("turnback hall", 147, 4, 16, 19)
    p.room("upper battery", 147, 24, 26, 8)
    p.room("chain climb", 174, 24, 10, 16)
    p.room("collapse run", 185, 35, 22, 7)
    p.room("sanctum", 208, 35, 12, 8)

    p.on("Gates")
    p.gate("into the crumbling hall", (19.75, 2.4), (22.5, 2.4))
    p.gate("into the stair well", (44.75, 0.8), (47.5, 0.8))
    p.gate("into the wheel gap", (57.75, 13.8), (60.5, 13.8))
    p.gate("into the gear gallery", (78.75, 13.8), (81.5, 13.8), kind="push")
    p.gate("down to the sunken court", (103.75, 13.8), (106.5, 13.8))
    p.gate("onto the vent bridge", (122.75, 4.8), (125.5, 4.8), kind="push")
    p.gate("into the turnback hall", (145.75, 4.8), (148.5, 4.8))
    p.gate("up to the battery", (149, 21.0), (149, 25.5))
    p.gate("into the chain climb", (172.75, 24.8), (175.5, 24.8), kind="push")
    p.gate("onto the collapse run", (183.75, 35.8), (186.5, 37.8))
    p.gate("into the sanctum", (206.75, 35.8), (209.5, 35.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("well checkpoint", "Checkpoint", 48, 0.05)
    p.point("gallery checkpoint", "Checkpoint", 82, 13.05)
    p.point("bridge checkpoint", "Checkpoint", 126, 4.05)
    p.point("battery checkpoint", "Checkpoint", 151, 24.05)
    p.point("run checkpoint", "Checkpoint", 186.5, 37.05)
    p.rect("finish", "Finish", 216, 35, 2.5, 4)

    # The gatehouse: one mortar on open floor, its bombs falling back onto itself on the beat.
    p.on("Gatehouse")
    beat(p, "gatehouse engines", 0, 0, 20, 8)
    mortar(p, "gate mortar", 11, 0)
    piston(p, "gatehouse piston", 6, 7.4)
    ledge(p, "gatehouse step", 15, 0, 5, 1.6)
    p.coins("gatehouse coins", (5, 0.5), (7, 0.5))
    p.coin_arc("gatehouse mortar coins", 9.3, 12.7, 1.0, 2.0, 4)
    p.coins("gatehouse step coins", (16.5, 2.1), (18.5, 2.1))

    # The crumbling hall: floors that give way over spikes, cloud vents in the gaps between them.
    p.on("Crumbling hall")
    beat(p, "hall engines", 21, 0, 24, 9)
    piston(p, "hall piston", 22.5, 8.4)
    ledge(p, "hall landing", 21, 0, 3.5, 1.6)
    p.rect("hall spikes 1", "Spikes", 24.5, 0, 5.25, 0.5)
    mortar(p, "hall vent 1", 30.25, 0, "cloud")
    p.rect("hall spikes 2", "Spikes", 30.75, 0, 4.5, 0.5)
    mortar(p, "hall vent 2", 35.75, 0, "cloud")
    p.rect("hall spikes 3", "Spikes", 36.25, 0, 4.25, 0.5)
    crumbling(p, "hall floor 1", 26, 1.8, 3)
    crumbling(p, "hall floor 2", 31.5, 2.2, 3)
    crumbling(p, "hall floor 3", 37, 1.8, 3)
    p.coins("hall coins", (27.5, 2.8), (30.25, 4.0), (33, 3.2), (35.75, 4.0), (38.5, 2.8), (41.5, 1.8))

    # The stair well: a climb from side to side; the mortar below throws its bombs against the
    # underside of the second step, so nobody waits there.
    p.on("Stair well")
    beat(p, "well engines", 46, 0, 12, 17)
    mortar(p, "well mortar", 56.3, 0)
    ledge(p, "well step 1", 50.5, 2.2, 3.5)
    ledge(p, "well step 2", 55, 4.8, 3.0)
    ledge(p, "well step 3", 50.0, 7.4, 3.5)
    ledge(p, "well step 4", 46, 10.0, 3.0)
    ledge(p, "well top", 51.5, 12.6, 6.5)
    p.coins("well coins", (52.2, 3.2), (56.5, 5.8), (51.7, 8.4), (47.5, 11.0), (54.5, 13.6))

    # The wheel gap: the ruin's turning bars over a floor of spikes; coins ride the bars for a cat
    # that dares to follow them round.
    p.on("Wheel gap")
    p.rect("wheel spikes 1", "Spikes", 64, 13, 1.4, 0.5)
    p.rect("wheel spikes 2", "Spikes", 70, 13, 1.4, 0.5)
    p.rect("wheel spikes 3", "Spikes", 75.5, 13, 1.0, 0.5)
    p.point("first wheel", "RotatingPlatform", 67.0, 17.0, length=3.5, rotationSpeed=30.0)
    p.point("second wheel", "RotatingPlatform", 73.0, 17.3, length=3.5, rotationSpeed=30.0,
            invertRotation=True)
    p.coins("wheel coins", (64.7, 14.4), (67.0, 18.3), (70.7, 14.4), (73.0, 18.6), (76.0, 14.4))

    # The gear gallery: a chain of spiked blocks sweeps along just over head height, so only hops
    # cross the pits in its floor.
    p.on("Gear gallery")
    top = 13 + 2.7
    upper = 13 + 4.9
    chain = [(x, top) for x in range(84, 101, 2)] + [(101.5, (top + upper) / 2)]
    chain += [(x, upper) for x in range(100, 83, -2)] + [(82.5, (top + upper) / 2)]
    p.quad("gear chain", "PathMover", *chain, kind="block", numberOfFollowers=7, speed=3.0, size=0.7,
           rotationSpeed=8.0)
    for i, x in enumerate((87, 92, 97)):
        p.rect(f"gallery pit {i + 1}", "Spikes", x, 13, 1.4, 0.5)
    p.coins("gallery coins", (85, 13.5), (87.7, 14.2), (90, 13.5), (92.7, 14.2), (95, 13.5),
            (97.7, 14.2), (100, 13.5))

    # The sunken court: down from the gallery onto crumbling floors.
    p.on("Sunken court")
    beat(p, "court engines", 105, 4, 18, 14)
    piston(p, "court piston", 121.5, 17.4)
    ledge(p, "court landing", 105, 10.6, 4.0)
    crumbling(p, "court floor 1", 110.5, 8.4, 2.5)
    crumbling(p, "court floor 2", 114.5, 6.4, 2.5)
    p.rect("court spikes", "Spikes", 109, 4, 10, 0.5)
    mortar(p, "court vent", 113.5, 4, "cloud")
    p.coins("court coins", (111.7, 9.4), (115.7, 7.4), (120.5, 4.5))

    # The vent bridge: a long run of crumbling floor over a row of cloud vents, all on one beat.
    p.on("Vent bridge")
    beat(p, "bridge engines", 124, 4, 22, 6)
    piston(p, "bridge piston", 125.5, 9.4)
    p.rect("bridge spikes", "Spikes", 129.5, 4, 14, 0.5)
    for i, x in enumerate((132.5, 136.5, 140.5)):
        mortar(p, f"bridge vent {i + 1}", x, 4, "cloud", objectForceValue=4.0)
    for i, x in enumerate((129.5, 133.5, 137.5, 141.5)):
        crumbling(p, f"bridge floor {i + 1}", x + 0.5, 6.2, 2.0)
    p.coins("bridge coins", (131, 7.2), (135, 7.2), (139, 7.2), (143, 7.2), (144.5, 4.5))

    # The turnback hall: along the floor past a mortar, then back up the other way to the hatch in
    # the ceiling.
    p.on("Turnback hall")
    beat(p, "turnback engines", 147, 4, 16, 19)
    mortar(p, "turnback mortar", 152, 4)
    ledge(p, "turnback step 1", 158.5, 6.2, 4.5)
    ledge(p, "turnback step 2", 153, 8.8, 3.5)
    ledge(p, "turnback step 3", 158.5, 11.4, 4.5)
    ledge(p, "turnback step 4", 153, 14.0, 3.5)
    ledge(p, "turnback step 5", 158.5, 16.6, 4.5)
    ledge(p, "turnback top", 147, 19.2, 8.5)
    p.coins("turnback coins", (152, 5.6), (160.5, 8.0), (154.7, 10.6), (160.5, 13.2), (154.7, 15.8),
            (160.5, 18.4), (151, 21.0))

    # The upper battery: bombs and clouds one after the other down the hall, so the safe moment
    # travels with the cat.
    p.on("Upper battery")
    piston(p, "battery piston", 151.0, 31.4)
    p.rect("battery sequencer", "ObstaclesActivator", 150, 24, 22, 8, activateInSequence=True, cycleDelay=1.18)
    for i, (x, kind) in enumerate(((156, "bomb"), (160, "cloud"), (164, "bomb"), (168, "cloud"))):
        mortar(p, f"battery mortar {i + 1}", x, 24, kind, activationInterval=0.68)
    p.coins("battery coins", (158, 24.5), (162, 24.5), (166, 24.5), (170, 24.5))

    # The chain climb: steps from side to side under a spiked block that sweeps the shaft on the beat.
    p.on("Chain climb")
    ledge(p, "climb step 1", 179.5, 26.2, 4.5)
    ledge(p, "climb step 2", 174, 28.6, 4.0)
    ledge(p, "climb step 3", 179.5, 31.4, 4.5)
    ledge(p, "climb step 4", 174, 34, 4.0)
    ledge(p, "climb top", 180.5, 34.6, 3.5)
    p.line("climb sweeper", "Mover", (175.5, 31.2), (183.48, 31.2), kind="block", width=0.8, speed=4.0,
           inverseStartDirection=True)
    p.coins("climb coins", (181.7, 27.2), (176, 29.8), (181.7, 32.4), (176, 35), (182.2, 35.6))

    # The collapse run: the whole floor gives way under the last stretch; keep running.
    p.on("Collapse run")
    ledge(p, "run landing", 185, 35, 3, 2.0)
    p.rect("run spikes", "Spikes", 188, 35, 17, 0.5)
    for i in range(7):
        crumbling(p, f"run floor {i + 1}", 188 + 2.2 * i, 36.6, 2.2)
    p.coins("run coins", *[(189.1 + 2.2 * i, 37.6) for i in range(7)])

    p.on("Sanctum")
    p.coins("sanctum coins", *[(x, 35.6) for x in (210.5, 212.5, 214.5)])

    # The gallery and the collapse run are longer than first laid out; their new stretches come last.
    widen(p, 203.5, 8)
    widen(p, 100.5, 10)
    p.on("Gear gallery")
    for i, x in enumerate((102, 107)):
        p.rect(f"far gallery pit {i + 1}", "Spikes", x, 13, 1.4, 0.5)
    p.coins("far gallery coins", (102.7, 14.2), (105, 13.5), (107.7, 14.2), (110, 13.5))
    p.on("Collapse run")
    for i in range(4):
        crumbling(p, f"far run floor {i + 1}", 213.4 + 2.2 * i, 36.6, 2.2)
    p.coins("far run coins", *[(214.5 + 2.2 * i, 37.6) for i in range(4)])
    widen(p, 222.3, 8.8)
    widen(p, 240, 10)
    for i in range(4):
        crumbling(p, f"last run floor {i + 1}", 222.2 + 2.2 * i, 36.6, 2.2)
    p.coins("last run coins", *[(223.3 + 2.2 * i, 37.6) for i in range(4)])
    return p
