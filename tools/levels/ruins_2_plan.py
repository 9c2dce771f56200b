"""Heart of the Ruin: the last and hardest level, the ruin's heart and the guardian that keeps it.

The idea is the guard: beams, turrets and blocks that all keep the heart's one four-second pulse,
and the cat that has learnt every trick of the game has to read them all at once. A giant finger
presses down on whoever lingers at the door, so the race starts on the move; the way then runs
right to left, into the heart. The beam hall shows the pulse on beams that flash over floors of
lava that give way; the turret well shoots across the climb just where each jump goes; the
sweeper walk and the beam gallery test the two halves of the jump (a full one over a block, only
hops under a beam that never goes out). The ember court, the beam bridge and the turret stair
put the pulse on crumbling floors and ledges; the beam battery turns it into a wave that runs
down the hall, and the last climb and the sinking bridge over lava leave no time to stop. A
piston high on the wall of each guarded hall shows the pulse; checkpoints follow each hard
stretch.
"""

from tmx_writer import Plan

WIDTH = 286.0  # the plan is laid out left to right, then mirrored: the way runs right to left


def ledge(p: Plan, name: str, x: float, y: float, w: float, h: float = 0.4) -> None:
    """A slab that holds still: a spring platform that does not give."""
    p.rect(name, "CompressingPlatform", x, y, w, h, compressAmount=0.0)


def crumbling(p: Plan, name: str, x: float, y: float, w: float) -> None:
    p.rect(name, "FallingPlatform", x, y, w, 0.4)


def lava(p: Plan, name: str, x: float, y: float, w: float) -> None:
    p.rect(name, "Lava", x, y, w, 0.5)


def beam(p: Plan, name: str, x: float, bottom: float, top: float, **props) -> None:
    """An upright beam fired by the activator around it: lit for a second, half a second after."""
    settings = {"isSelfActivation": False, "activationInterval": 0.5, "duration": 1.0}
    settings.update(props)
    p.line(name, "EnergyBarrier", (x, bottom), (x, top), **settings)


def turret(p: Plan, name: str, x: float, y: float, facing_left: bool) -> None:
    """A turret on a wall, fired by the activator around it. Facing as laid out, before the mirror."""
    p.point(name, "Turret", x, y, isSelfActivation=False, facingLeft=facing_left, projectileSpeed=9.0)


def piston(p: Plan, name: str, x: float, top: float) -> None:
    """The heart's pulse shown on the wall: a spiked block out of reach, one round trip every four
    seconds (1.99 units each way at 1 unit a second is one hundred physics steps)."""
    p.line(name, "Mover", (x, top), (x, top - 1.99), kind="block", width=0.8, speed=1.0)


def pulse(p: Plan, name: str, x: float, y: float, w: float, h: float) -> None:
    # 3.975 s comes out at exactly 240 frames at 60 frames a second: in step with the pistons.
    p.rect(name, "GroupedObstaclesActivator", x, y, w, h, groupInterval=3.975)


def widen(p: Plan, at: float, by: float) -> None:
    """Makes the map `by` units wider at x = `at`: what lies right of it moves along, a rectangle or
    a line across it grows."""
    for o in p.objects:
        if o.shape == "rect":
            (x, y), (w, h) = o.points
            if x >= at:
                o.points = [(x + by, y), (w, h)]
            elif x + w > at:
                o.points = [(x, y), (w + by, h)]
        else:
            o.points = [(x + by if x >= at else x, y) for x, y in o.points]


def mirror(p: Plan) -> None:
    """Turns the plan round so that the way runs right to left; turrets turn with it."""
    for o in p.objects:
        if o.shape == "rect":
            (x, y), (w, h) = o.points
            o.points = [(WIDTH - x - w, y), (w, h)]
        else:
            o.points = [(WIDTH - x, y) for x, y in o.points]
        if o.type == "Turret":
            o.props["facingLeft"] = not o.props.get("facingLeft", False)


def build() -> Plan:
    p = Plan("ruins-2", difficulty="Impossible", theme="Ruins")

    p.on("Rooms")
    p.room("guardian's door", 0, 0, 20, 8)
    p.room("beam hall", 21, 0, 24, 9)
    p.room("turret well", 46, 0, 12, 17)
    p.room("sweeper walk", 59, 13, 20, 8)
    p.room("beam gallery", 80, 13, 24, 6)
    p.room("ember court", 105, 4, 18, 14)
    p.room("beam bridge", 124, 4, 22, 6)
    p.room("turret stair", 147, 4, 16, 19)
    p.room("beam battery", 147, 24, 26, 8)
    p.room("last climb", 174, 24, 10, 16)
    p.room("sinking bridge", 185, 35, 22, 7)
    p.room("heart", 208, 35, 12, 8)

    p.on("Gates")
    p.gate("into the beam hall", (19.75, 2.4), (22.5, 2.4))
    p.gate("into the turret well", (44.75, 0.8), (47.5, 0.8))
    p.gate("onto the sweeper walk", (57.75, 13.8), (60.5, 13.8))
    p.gate("into the beam gallery", (78.75, 13.8), (81.5, 13.8), kind="push")
    p.gate("down to the ember court", (103.75, 13.8), (106.5, 13.8))
    p.gate("onto the beam bridge", (122.75, 4.8), (125.5, 4.8), kind="push")
    p.gate("into the turret stair", (145.75, 4.8), (148.5, 4.8))
    p.gate("up to the battery", (149, 21.0), (149, 25.5))
    p.gate("into the last climb", (172.75, 24.8), (175.5, 24.8), kind="push")
    p.gate("onto the sinking bridge", (183.75, 35.8), (186.5, 37.8))
    p.gate("into the heart", (206.75, 35.8), (209.5, 35.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("well checkpoint", "Checkpoint", 48, 0.05)
    p.point("gallery checkpoint", "Checkpoint", 82, 13.05)
    p.point("bridge checkpoint", "Checkpoint", 126, 4.05)
    p.point("battery checkpoint", "Checkpoint", 151, 24.05)
    p.point("bridge end checkpoint", "Checkpoint", 186.5, 37.05)
    p.rect("finish", "Finish", 216, 35, 2.5, 4)

    # The guardian's door: the finger follows whoever stands at the door and presses down; a pool
    # of lava on the way out.
    p.on("Guardian's door")
    p.point("guardian", "Finger", 8, 6.6, dropSpeed=3.0, dropDelay=5.0)
    lava(p, "door lava", 10, 0, 2.5)
    ledge(p, "door step", 15, 0, 5, 1.6)
    p.coins("door coins", (5, 0.5), (7, 0.5))
    p.coin_arc("door lava coins", 9.5, 13, 1.0, 2.0, 4)
    p.coins("door step coins", (16.5, 2.1), (18.5, 2.1))

    # The beam hall: floors that give way over lava, beams across the gaps on the pulse.
    p.on("Beam hall")
    pulse(p, "hall pulse", 21, 0, 24, 9)
    piston(p, "hall piston", 22.5, 8.4)
    ledge(p, "hall landing", 21, 0, 3.5, 1.6)
    lava(p, "hall lava", 24.5, 0, 16)
    beam(p, "hall beam 1", 30.25, 0.5, 9)
    beam(p, "hall beam 2", 35.75, 0.5, 9)
    crumbling(p, "hall floor 1", 26, 1.8, 3)
    crumbling(p, "hall floor 2", 31.5, 2.2, 3)
    crumbling(p, "hall floor 3", 37, 1.8, 3)
    p.coins("hall coins", (27.5, 2.8), (30.25, 4.0), (33, 3.2), (35.75, 4.0), (38.5, 2.8), (41.5, 1.8))

    # The turret well: a climb from side to side; a turret on each wall shoots across it at the
    # height where a jump goes.
    p.on("Turret well")
    pulse(p, "well pulse", 46, 0, 12, 17)
    ledge(p, "well step 1", 50.5, 2.2, 3.5)
    ledge(p, "well step 2", 55, 4.8, 3.0)
    ledge(p, "well step 3", 50.0, 7.4, 3.5)
    ledge(p, "well step 4", 46, 10.0, 3.0)
    ledge(p, "well top", 51.5, 12.6, 6.5)
    turret(p, "low turret", 46.5, 6.6, False)
    turret(p, "high turret", 57.5, 11.9, True)
    p.coins("well coins", (52.2, 3.2), (56.5, 5.8), (51.7, 8.4), (47.5, 11.0), (54.5, 13.6))

    # The sweeper walk: a spiked block sweeps the floor, fast; a full jump clears it.
    p.on("Sweeper walk")
    p.line("walk sweeper", "Mover", (64.0, 13.45), (78.46, 13.45), kind="block", width=0.8, speed=8.0)
    p.coins("walk coins", (65, 15.5), (70, 16.0), (75, 15.5))

    # The beam gallery: a beam that never goes out runs just over head height, so only hops cross
    # the lava pits below it.
    p.on("Beam gallery")
    p.line("gallery ceiling beam", "EnergyBarrier", (82.5, 15.8), (101.5, 15.8), isPermanent=True,
           activationInterval=0.2)
    for i, x in enumerate((87, 92, 97)):
        lava(p, f"gallery pit {i + 1}", x, 13, 1.4)
    p.coins("gallery coins", (85, 13.5), (87.7, 14.2), (90, 13.5), (92.7, 14.2), (95, 13.5),
            (97.7, 14.2), (100, 13.5))

    # The ember court: down onto crumbling floors over lava, a beam between them.
    p.on("Ember court")
    pulse(p, "court pulse", 105, 4, 18, 14)
    piston(p, "court piston", 121.5, 17.4)
    ledge(p, "court landing", 105, 10.6, 4.0)
    crumbling(p, "court floor 1", 111.5, 8.4, 2.5)
    crumbling(p, "court floor 2", 116, 6.4, 3.0)
    lava(p, "court lava", 109, 4, 11)
    beam(p, "court beam", 115.0, 4.5, 13)
    p.coins("court coins", (112.7, 9.4), (117.5, 7.4), (121, 4.5))

    # The beam bridge: a run of crumbling floor over lava, beams in every gap, all on one pulse.
    p.on("Beam bridge")
    pulse(p, "bridge pulse", 124, 4, 22, 6)
    piston(p, "bridge piston", 125.5, 9.4)
    lava(p, "bridge lava", 129.5, 4, 14)
    for i, x in enumerate((133, 137, 141)):
        beam(p, f"bridge beam {i + 1}", x, 4.5, 10)
    for i, x in enumerate((129.5, 133.5, 137.5, 141.5)):
        crumbling(p, f"bridge floor {i + 1}", x + 0.5, 6.2, 2.0)
    p.coins("bridge coins", (131, 7.2), (135, 7.2), (139, 7.2), (143, 7.2), (144.5, 4.5))

    # The turret stair: back up the other way to the hatch, turrets shooting across two of the jumps.
    p.on("Turret stair")
    pulse(p, "stair pulse", 147, 4, 16, 19)
    lava(p, "stair lava", 151.3, 4, 1.4)
    ledge(p, "stair step 1", 158.5, 6.2, 4.5)
    ledge(p, "stair step 2", 153, 8.8, 3.5)
    ledge(p, "stair step 3", 158.5, 11.4, 4.5)
    ledge(p, "stair step 4", 153, 14.0, 3.5)
    ledge(p, "stair step 5", 158.5, 16.6, 4.5)
    ledge(p, "stair top", 147, 19.2, 8.5)
    turret(p, "stair turret 1", 162.5, 13.0, True)
    turret(p, "stair turret 2", 147.5, 18.2, False)
    p.coins("stair coins", (152, 5.6), (160.5, 8.0), (154.7, 10.6), (160.5, 13.2), (154.7, 15.8),
            (160.5, 18.4), (151, 21.0))

    # The beam battery: four beams lit one after the other down the hall, a wave to outrun.
    p.on("Beam battery")
    piston(p, "battery piston", 151.0, 31.4)
    p.rect("battery sequencer", "ObstaclesActivator", 150, 24, 22, 8, activateInSequence=True, cycleDelay=1.18)
    for i, x in enumerate((156, 160, 164, 168)):
        beam(p, f"battery beam {i + 1}", x, 24.5, 32, activationInterval=0.68, duration=0.6)
    p.coins("battery coins", (158, 24.5), (162, 24.5), (166, 24.5), (170, 24.5))

    # The last climb: steps from side to side under a block that sweeps the shaft on the pulse.
    p.on("Last climb")
    ledge(p, "climb step 1", 179.5, 26.2, 4.5)
    ledge(p, "climb step 2", 174, 28.6, 4.0)
    ledge(p, "climb step 3", 179.5, 31.4, 4.5)
    ledge(p, "climb step 4", 174, 34, 4.0)
    ledge(p, "climb top", 180.5, 34.6, 3.5)
    p.line("climb sweeper", "Mover", (175.5, 31.2), (183.48, 31.2), kind="block", width=0.8, speed=4.0,
           inverseStartDirection=True)
    p.coins("climb coins", (181.7, 27.2), (176, 29.8), (181.7, 32.4), (176, 35), (182.2, 35.6))

    # The sinking bridge: the whole floor over the lava gives way; keep running.
    p.on("Sinking bridge")
    ledge(p, "bridge landing", 185, 35, 3, 2.0)
    lava(p, "sinking lava", 188, 35, 17)
    for i in range(7):
        crumbling(p, f"sinking floor {i + 1}", 188 + 2.2 * i, 36.6, 2.2)
    p.coins("sinking coins", *[(189.1 + 2.2 * i, 37.6) for i in range(7)])

    p.on("Heart")
    p.coins("heart coins", *[(x, 35.6) for x in (210.5, 212.5, 214.5)])

    # The heart, the sinking bridge, the beam gallery and the sweeper walk are longer than first laid
    # out; their new stretches come last, in the map's final places.
    widen(p, 213, 10)
    widen(p, 203.5, 16)
    widen(p, 100.5, 24)
    widen(p, 70, 16)
    p.on("Beam gallery")
    for i, x in enumerate((118, 123, 128, 133, 138)):
        lava(p, f"far gallery pit {i + 1}", x, 13, 1.4)
    p.coins("far gallery coins", *[(x + 0.7, 14.2) for x in (118, 123, 128, 133, 138)])
    p.on("Sinking bridge")
    for i in range(7):
        crumbling(p, f"far sinking floor {i + 1}", 243.4 + 2.2 * i, 36.6, 2.2)
    p.coins("far sinking coins", *[(244.5 + 2.2 * i, 37.6) for i in range(7)])
    p.on("Sweeper walk")
    p.coins("far walk coins", (85, 16.0), (90, 15.5))
    mirror(p)
    return p
