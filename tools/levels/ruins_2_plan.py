"""Heart of the Ruin: the last and hardest level, the halls that wind round the ruin's heart and the
guns that keep them.

The idea is shelter: the heart's guns fire in volleys, every gun and beam of a hall together once a
beat, and only the ruin's old stone stops a shot. Between two volleys the cat runs from one stone to
the next. The outer door shows it on open floor: one gun, one stone in its line, and the long stretch
between them crossed once the shot has broken on the stone. The stepping stones raise the line over a
lake of lava, so the stones are safe and the long jumps between them rise into it; the gun well
fires across a climb between its ledges. The vein gallery adds beams that light with the volley,
which no stone stops, so the cat crosses pit, beam and gun in two beats; the heart drop hangs a beam
across a shaft under a ledge. The way then turns and winds back up round the heart: crumbling floors
under beams, a ladder broken where two guns fire across it, and the shield walk, the twist: back the
other way, and no stone left standing, so the cat pushes a fallen block ahead of it as its shield, up
to the gun's mouth, and climbs it to the hatch. The last climb, the high run and the heart's door,
where one gun fires both ways, put every lesson together. A piston high on the wall of each guarded
hall shows the beat; a checkpoint follows every hard stretch.
"""

from plan_parts import beat, crumbling, ledge, piston
from tmx_writer import Plan


def stone(p: Plan, name: str, x: float, y: float, w: float, h: float) -> None:
    """A block of the ruin's stone standing on the floor at height y: shots break on it."""
    ledge(p, name, x, y, w, h)


def lava(p: Plan, name: str, x: float, y: float, w: float) -> None:
    p.rect(name, "Lava", x, y, w, 0.5)


def gun(p: Plan, name: str, x: float, y: float, facing_left: bool = True) -> None:
    """A gun whose body's centre is (x, y), fired by the beat around it; its shots fly 0.05 above that."""
    p.point(name, "Turret", x, y, isSelfActivation=False, facingLeft=facing_left, projectileSpeed=9.0)


def beam(p: Plan, name: str, a: tuple[float, float], b: tuple[float, float], **props) -> None:
    """A beam fired by the beat around it: it warns for half a second, then kills for one."""
    settings = {"isSelfActivation": False, "activationInterval": 0.5, "duration": 1.0}
    settings.update(props)
    p.line(name, "EnergyBarrier", a, b, **settings)


def build() -> Plan:
    p = Plan("ruins-2", difficulty="Impossible", theme="Ruins")

    p.on("Rooms")
    p.room("outer door", 0, 0, 18, 8)
    p.room("stepping stones", 18, 0, 24, 10)
    p.room("gun well", 42, 0, 12, 22)
    p.room("vein gallery", 54, 18, 28, 8)
    p.room("heart drop", 82, 2, 6, 26, isTube=True, gateInfluenceDistance=4.0)
    p.room("ember run", 88, 2, 24, 8)
    p.room("ladder shaft", 112, 2, 6, 24, isTube=True, gateInfluenceDistance=4.0)
    p.room("shield walk", 88, 20, 24, 4.3, gateInfluenceDistance=4.0)
    p.room("last climb", 88, 24.3, 11, 13)
    p.room("high run", 99, 33, 28, 8)
    p.room("heart's door", 127, 33, 12, 8)
    p.room("heart", 139, 33, 12, 9)

    p.on("Gates")
    p.gate("onto the stepping stones", (17.75, 2.6), (19.5, 2.8))
    p.gate("into the gun well", (41.75, 2.3), (43.5, 2.3))
    p.gate("into the vein gallery", (53.75, 18.0), (55.5, 18.4))
    p.gate("down the heart drop", (81.75, 21.2), (83.5, 21.2))
    p.gate("into the ember run", (87.75, 2.8), (89.5, 2.8))
    p.gate("into the ladder shaft", (111.75, 3.6), (113.5, 3.6))
    p.gate("onto the shield walk", (112.25, 22.8), (110.5, 22.8), kind="push")
    p.gate("up the last climb", (89.55, 23.0), (89.55, 25.8))
    p.gate("onto the high run", (98.75, 32.9), (100.5, 33.8), kind="push")
    p.gate("to the heart's door", (126.75, 33.8), (128.5, 33.8))
    p.gate("into the heart", (138.75, 33.8), (140.5, 33.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("well checkpoint", "Checkpoint", 43.5, 1.55)
    p.point("gallery checkpoint", "Checkpoint", 56, 18.05)
    p.point("drop checkpoint", "Checkpoint", 83.0, 15.05)
    p.point("ember checkpoint", "Checkpoint", 90.5, 2.05)
    p.point("shaft checkpoint", "Checkpoint", 114, 2.05)
    p.point("walk checkpoint", "Checkpoint", 108.5, 20.05)
    p.point("climb checkpoint", "Checkpoint", 91.5, 24.35)
    p.point("run checkpoint", "Checkpoint", 101, 33.05)
    p.rect("finish", "Finish", 147, 33, 2.5, 4)

    # The outer door: one gun on the floor at the far wall, two stones in its line; its shots break on
    # them, and a cat on or behind a stone is safe.
    p.on("Outer door")
    beat(p, "door beat", 0, 0, 18, 8)
    piston(p, "door piston", 4.5, 7.4)
    stone(p, "door stone", 5, 0, 1.5, 1.2)
    gun(p, "door gun", 15.2, 0.35)
    ledge(p, "door step", 16.3, 1.4, 1.7)
    p.coins("door coins", (3.5, 0.5), (5.75, 1.7))
    p.coins("door floor coins", (9, 0.5), (11, 0.5), (13, 0.5))
    p.coins("door step coins", (15.2, 1.6), (17.2, 2.3))

    # The stepping stones: the line of fire runs above the stones over the lava; standing is safe,
    # the long jumps rise into it.
    p.on("Stepping stones")
    beat(p, "stones beat", 18, 0, 24, 10)
    piston(p, "stones piston", 20, 9.4)
    stone(p, "stones landing", 18, 0, 3, 2.4)
    lava(p, "stones lava", 21, 0, 18)
    gun(p, "stones gun", 41.55, 3.95)
    for i, (x, w) in enumerate(((23.5, 1.5), (29.5, 1.5), (32.5, 2.0), (37.5, 1.5))):
        stone(p, f"stepping stone {i + 1}", x, 0, w, 1.5)
    stone(p, "stones ledge", 39, 0, 3, 1.5)
    p.coins("stones coins", (24.25, 2.0), (27.25, 4.6), (30.25, 2.0), (33.25, 2.0), (35.75, 4.6),
            (38.25, 2.0))

    # The gun well: a climb from side to side; a gun on each wall fires across it between two ledges,
    # so the cat waits on the lower one and jumps once the shot has passed.
    p.on("Gun well")
    beat(p, "well beat", 42, 0, 12, 22)
    piston(p, "well piston", 52.5, 21.4)
    stone(p, "well landing", 42, 0, 3, 1.5)
    ledge(p, "well step 1", 47.5, 3.8, 3.0)
    ledge(p, "well step 2", 51.5, 6.4, 2.5)
    gun(p, "well gun 1", 42.45, 5.9, facing_left=False)
    ledge(p, "well step 3", 45.5, 9.0, 3.0)
    ledge(p, "well step 4", 42, 11.6, 2.5)
    gun(p, "well gun 2", 53.55, 10.65)
    ledge(p, "well step 5", 46, 14.2, 3.0)
    ledge(p, "well top", 51.5, 16.8, 2.5)
    p.coins("well coins", (49, 4.8), (52.75, 7.4), (47, 10.0), (43.25, 12.6), (47.5, 15.2), (52.75, 17.8))

    # The vein gallery: beams over the lava pits light with the volley, and no stone stops a beam:
    # the cat waits behind a stone and crosses pit and beam between two volleys.
    p.on("Vein gallery")
    beat(p, "gallery beat", 54, 18, 28, 8)
    piston(p, "gallery piston", 56.5, 25.4)
    stone(p, "gallery stone 1", 58, 18, 1.5, 1.2)
    lava(p, "gallery pit 1", 61, 18, 2.5)
    beam(p, "gallery beam 1", (62.25, 18.5), (62.25, 26))
    gun(p, "gallery gun 1", 67.6, 18.35)
    stone(p, "gallery stone 2", 69.0, 18, 2.2, 1.2)
    lava(p, "gallery pit 2", 72.5, 18, 2.0)
    beam(p, "gallery beam 2", (73.5, 18.5), (73.5, 26))
    gun(p, "gallery gun 2", 78.0, 18.35)
    stone(p, "gallery exit", 79.0, 18, 3, 2.4)
    p.coins("gallery coins", (56, 18.5), (58.75, 19.7), (62.25, 20.6), (65, 18.5), (67.6, 19.6),
            (70.1, 19.7), (73.5, 20.6), (76, 18.5), (78, 19.6), (80.5, 20.9))

    # The heart drop: a ledge halfway down the shaft, and under it a beam across the shaft on the beat.
    p.on("Heart drop")
    beat(p, "drop beat", 82, 2, 6, 26)
    piston(p, "drop piston", 86.8, 27.4)
    ledge(p, "drop ledge", 82, 14.6, 2.6)
    beam(p, "drop beam", (82.1, 10.5), (87.9, 10.5))
    p.coins("drop coins", *[(85.7, y) for y in (13, 11.5, 9, 7, 5)])

    # The ember run: crumbling floors over lava, a beam over each stretch of them; the cat waits on the
    # stone for the flash, then runs the floors that cannot be stood on.
    p.on("Ember run")
    beat(p, "ember beat", 88, 2, 24, 8)
    piston(p, "ember piston", 90, 9.4)
    lava(p, "ember lava", 92, 2, 16)
    for i, x in enumerate((92, 94.4, 96.8)):
        crumbling(p, f"ember floor {i + 1}", x, 3.1, 2.4)
    beam(p, "ember beam 1", (96, 3.6), (96, 10))
    stone(p, "ember stone", 99.2, 2, 1.6, 1.5)
    for i, x in enumerate((100.8, 103.2, 105.6)):
        crumbling(p, f"far ember floor {i + 1}", x, 3.1, 2.4)
    beam(p, "ember beam 2", (104.4, 3.6), (104.4, 10))
    stone(p, "ember exit", 108, 2, 4, 0.8)
    p.coins("ember coins", (93.2, 4.1), (95.6, 4.1), (98, 4.1), (100, 4.0), (102, 4.1), (104.4, 4.1),
            (106.8, 4.1), (110, 3.3))

    # The ladder shaft: up the ladder past two guns, one on each wall, fired together.
    p.on("Ladder shaft")
    beat(p, "shaft beat", 112, 2, 6, 24)
    piston(p, "shaft piston", 116.8, 25.4)
    # The ladder is broken where the guns' lines cross it: a shot flying through a ladder would shake
    # the cat off it.
    for i, (bottom, top) in enumerate(((2, 8.6), (9.5, 14.6), (15.5, 22.2))):
        p.rect(f"shaft ladder {i + 1}", "Ladder", 114.2, bottom, 2.8, top - bottom)
    gun(p, "shaft gun 1", 117.55, 9.0)
    gun(p, "shaft gun 2", 112.45, 15.0, facing_left=False)
    ledge(p, "shaft top", 112, 21.6, 2.4)
    p.coins("shaft coins", *[(115.4, y) for y in (6, 10, 14, 18)])

    # The shield walk: back the other way, and no stone left standing; the gun at the far wall fires
    # along the floor, and the cat pushes the fallen block ahead of it as its shield.
    p.on("Shield walk")
    beat(p, "walk beat", 88, 20, 24, 4.3)
    gun(p, "walk gun", 88.45, 20.35, facing_left=False)
    p.rect("shield block", "Crate", 103, 20, 1.4, 1.0, mass=2.0)
    p.coins("walk coins", (106, 20.5), (101, 20.5), (96, 20.5), (92, 20.5))

    # The last climb: ledges from side to side, a gun firing across between the first two.
    p.on("Last climb")
    beat(p, "climb beat", 88, 24.3, 11, 13)
    piston(p, "climb piston", 89.5, 36.7)
    ledge(p, "climb step 1", 93.0, 26.5, 3.0)
    ledge(p, "climb step 2", 88, 29.1, 3.0)
    gun(p, "climb gun", 98.55, 30.7)
    ledge(p, "climb top", 93.5, 31.7, 5.5)
    p.coins("climb coins", (89.35, 26.5), (94.5, 27.9), (89.5, 30.5), (96.5, 33.1))

    # The high run: everything at once. Stones against the gun, a beam over crumbling floors and lava.
    p.on("High run")
    beat(p, "run beat", 99, 33, 28, 8)
    piston(p, "run piston", 101, 40.4)
    stone(p, "run stone 1", 103, 33, 1.5, 1.2)
    lava(p, "run lava", 104.5, 33, 7.2)
    for i, x in enumerate((104.5, 106.9, 109.3)):
        crumbling(p, f"run floor {i + 1}", x, 33.8, 2.4)
    beam(p, "run beam", (108.1, 34.7), (108.1, 41))
    stone(p, "run stone 2", 111.7, 33, 1.6, 1.2)
    gun(p, "run gun", 118.0, 33.35)
    lava(p, "run pit", 122.5, 33, 2.5)
    p.coins("run coins", (103.75, 34.7), (105.7, 34.8), (108.1, 36.0), (110.5, 34.8), (112.5, 34.7),
            (115, 33.5), (118, 34.6), (123.75, 35.4))

    # The heart's door: the heart's own gun, in the middle of the floor, fires both ways.
    p.on("Heart's door")
    beat(p, "door of the heart beat", 127, 33, 12, 8)
    piston(p, "heart piston", 128.5, 40.4)
    p.point("heart gun", "Turret", 133, 33.35, isSelfActivation=False, dualShooting=True,
            projectileSpeed=9.0)
    stone(p, "heart stone 1", 128.5, 33, 1.2, 1.2)
    stone(p, "heart stone 2", 136.3, 33, 1.2, 1.2)
    p.coins("heart door coins", (129.1, 34.7), (133, 34.6), (136.9, 34.7))

    p.on("Heart")
    p.coins("heart coins", *[(x, 33.6) for x in (142, 144, 146)])
    return p
