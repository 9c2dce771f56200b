"""Roll Call: the old keep's cell blocks, built around the guards' beams that sweep the corridors.

The idea is the sweep: a row of beams that light one after another, a wave running down the bars.
The cell row shows it on flat floor, where a cat that starts as the last beam dies out runs ahead of
the next wave; the beam yard lays it over the bunks and traps of the exercise yard, so the run must
not stop to hop. The upper ward twists it: the cat comes back the other way and the wave runs
towards it, so it has to slip between two beams as they pass. Between the sweeps the guards keep
watch: a gun on the stair wall fires across the climb and the drop, a guard block patrols the
gallery and another the chapel stair, and on the roof a gun fires at the height of a hop, so the
traps there are cleared only between its shots. Last comes the climb over the outer wall.
"""

from tmx_writer import Plan

# Every clock of the level beats in whole frames at 60 frames a second, so the lamps and guards that
# keep time never drift from the beams and guns: a sweep's step (0.98 s, counted down to the frame
# after it) lasts exactly 60 frames and a sweep of four exactly 5 s; a gun fires every 150 frames; a
# lamp 10 units long at just over 4 units a second turns every 125 physics steps, 5 s a round trip.
SEQUENCE_STEP = 0.98
HALF_BEAT = 2.49
LAMP_SPEED = 4.01


def ledge(p: Plan, name: str, x: float, y: float, w: float, h: float = 0.4) -> None:
    """A plank or a block that holds still: a spring platform that does not give."""
    p.rect(name, "CompressingPlatform", x, y, w, h, compressAmount=0.0)


def trap(p: Plan, name: str, x: float, y: float) -> None:
    p.rect(name, "Trap", x, y, 1.0, 0.4)


def beam(p: Plan, name: str, x: float, y0: float, y1: float, **props) -> None:
    """A beam across the corridor from the floor to the ceiling."""
    p.line(name, "EnergyBarrier", (x, y0), (x, y1), **props)


def sweep(p: Plan, name: str, x: float, y: float, w: float, h: float, beams: list[float], **props) -> None:
    """Beams at the given x that light one after another in map order."""
    settings = {"activateInSequence": True, "cycleDelay": SEQUENCE_STEP}
    settings.update(props)
    p.rect(name, "ObstaclesActivator", x, y, w, h, **settings)
    for i, bx in enumerate(beams):
        beam(p, f"{name} beam {i + 1}", bx, y, y + h, activationInterval=SEQUENCE_STEP, duration=0.5)


def sill(p: Plan, name: str, x: float, y: float) -> None:
    """A plank flush with the floor at y that bridges the gap under a door in the side at x of the room
    it starts in."""
    ledge(p, name, x - 1.7, y - 0.4, 3.2)


def build() -> Plan:
    p = Plan("prison-1", difficulty="Medium", theme="Prison")

    p.on("Rooms")
    p.room("gatehouse", 0, 0, 14, 8)
    p.room("cell row", 15, 0, 24, 5.5)
    p.room("watch stair", 40, 0, 11, 12)
    p.room("guard gallery", 52, 7.8, 20, 5.5)
    p.room("drop cell", 73, 2, 8, 9, gateInfluenceDistance=3.5)
    p.room("beam yard", 82, 2, 24, 9)
    p.room("cell stack", 107, 2, 11, 15)
    p.room("upper ward", 85, 13.2, 21, 6)
    p.room("chapel stair", 73, 12, 11, 8)
    p.room("roof walk", 51, 16, 21, 6)
    p.room("outer gate", 5, 17, 45, 9)

    p.on("Gates")
    p.gate("into the cell row", (13, 0.8), (16.5, 0.8))
    p.gate("into the watch stair", (38, 0.8), (41.5, 0.8), kind="push")
    p.gate("onto the guard gallery", (50, 8.6), (53.5, 8.6))
    p.gate("into the drop cell", (71, 8.6), (74.5, 8.6))
    p.gate("into the beam yard", (80, 2.8), (83.5, 2.8), kind="push")
    p.gate("into the cell stack", (105, 2.8), (108.5, 2.8))
    p.gate("into the upper ward", (108, 14.0), (104.5, 14.0), kind="push")
    p.gate("into the chapel stair", (86, 14.0), (82.5, 14.0))
    p.gate("onto the roof walk", (74, 16.5), (70.5, 16.5))
    p.gate("out of the keep", (53, 19.2), (49.5, 19.2), kind="push")

    # Door sills: the floor runs on under the doors where the cat walks from room to room.
    p.on("Sills")
    sill(p, "stair door sill", 39, 0)
    sill(p, "yard door sill", 81, 2)

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("cell row checkpoint", "Checkpoint", 17.5, 0.05)
    p.point("gallery checkpoint", "Checkpoint", 54, 7.85)
    p.point("yard checkpoint", "Checkpoint", 85, 2.05)
    p.point("ward checkpoint", "Checkpoint", 103.5, 13.25)
    p.point("roof checkpoint", "Checkpoint", 68.5, 16.05)
    p.rect("finish", "Finish", 6, 17, 2.2, 4)

    # The gatehouse: a jaw trap on open floor before the cell row's door.
    p.on("Gatehouse")
    trap(p, "gatehouse trap", 7, 0)
    p.coin_arc("gatehouse trap coins", 5.6, 9.4, 0.6, 1.6, 4)
    p.coins("gatehouse coins", (3.5, 0.5), (11.5, 0.5))

    # The cell row: four beams sweep the corridor one after another; the lamp overhead keeps their time.
    p.on("Cell row")
    sweep(p, "roll call", 20, 0, 16, 5.5, [22, 26, 30, 34])
    p.line("cell row lamp", "Mover", (22, 4.9), (32, 4.9), kind="block", width=0.7, speed=LAMP_SPEED)
    p.coins("cell row coins", (24, 0.5), (28, 0.5), (32, 0.5), (36.5, 0.5))

    # The watch stair: a zig-zag climb, and a gun on the wall firing across it.
    p.on("Watch stair")
    ledge(p, "stair step 1", 45, 2.2, 3)
    ledge(p, "stair step 2", 41, 4.8, 3)
    ledge(p, "stair step 3", 46.5, 7.4, 4.5)
    p.point("stair gun", "Turret", 40.45, 6.3, activationInterval=HALF_BEAT)
    p.line("stair lamp", "Mover", (41.5, 11.4), (46.5, 11.4), kind="block", width=0.7, speed=LAMP_SPEED / 2)
    p.coins("stair coins", (46.5, 3.2), (42.5, 5.8), (48.5, 8.4))

    # The guard gallery: a guard block walks the floor; jump it as it comes.
    p.on("Guard gallery")
    p.line("gallery guard", "Mover", (57, 8.25), (67, 8.25), kind="block", width=0.9, speed=LAMP_SPEED)
    trap(p, "gallery trap", 69, 7.8)
    p.coins("gallery coins", (55.5, 8.3), (60, 10.0), (64, 10.0), (69.5, 9.4))

    # The drop cell: a fall past the gun's line of fire.
    p.on("Drop cell")
    p.point("drop gun", "Turret", 73.45, 5.0, activationInterval=HALF_BEAT)
    p.coins("drop coins", *[(79.8, y) for y in (7.5, 4.0)])

    # The beam yard: the sweep again, over bunks and a trap; the lamp keeps time.
    p.on("Beam yard")
    sweep(p, "yard sweep", 87, 2, 16, 9, [88, 92, 96, 100])
    ledge(p, "yard bunk 1", 89.5, 2, 1.6, 0.9)
    trap(p, "yard trap", 97.5, 2)
    ledge(p, "yard bunk 2", 101.5, 2, 1.6, 0.9)
    p.line("yard lamp", "Mover", (89, 10.4), (99, 10.4), kind="block", width=0.7, speed=LAMP_SPEED)
    p.coins("yard coins", (90.3, 3.5), (94, 2.5), (98, 3.4), (102.3, 3.5))

    # The cell stack: a climb up the bunks to the ward above.
    p.on("Cell stack")
    ledge(p, "stack step 1", 113, 4.4, 4)
    ledge(p, "stack step 2", 107.5, 7.2, 3.5)
    ledge(p, "stack step 3", 112, 10.0, 4)
    ledge(p, "stack step 4", 107, 12.8, 3.5)
    p.coins("stack coins", (115, 5.6), (109.2, 8.4), (113, 11.2), (108.5, 14.2))

    # The upper ward: the sweep runs towards the cat now; slip between the beams.
    p.on("Upper ward")
    sweep(p, "ward sweep", 87, 13.2, 16, 6, [89, 93, 97, 101])
    p.line("ward lamp", "Mover", (90, 18.6), (100, 18.6), kind="block", width=0.7, speed=LAMP_SPEED)
    p.coins("ward coins", (99, 13.7), (95, 13.7), (91, 13.7), (87, 13.7))

    # The chapel stair: over the spiked crypt, a jump across the gap under a guard block pacing over it.
    p.on("Chapel stair")
    p.rect("crypt spikes", "Spikes", 73, 12, 11, 0.5)
    ledge(p, "chapel step 1", 79, 13.0, 4.6)
    ledge(p, "chapel step 2", 73, 15.6, 3)
    p.line("chapel guard", "Mover", (76.2, 17.3), (79.4, 17.3), kind="block", width=0.8, speed=2.0)
    p.coins("chapel coins", (81.5, 14.0), (77.6, 16.8), (74.5, 16.6))

    # The roof walk: a gun fires at the height of a hop; clear the traps between its shots.
    p.on("Roof walk")
    p.point("roof gun", "Turret", 51.45, 17.6, activationInterval=3.99)
    ledge(p, "roof post", 52, 18.0, 4.5)
    trap(p, "roof trap 1", 63, 16)
    trap(p, "roof trap 2", 57, 16)
    p.line("roof lamp", "Mover", (55, 21.4), (63, 21.4), kind="block", width=0.7, speed=LAMP_SPEED)
    p.coins("roof coins", (63.5, 17.3), (57.5, 17.3), (53.5, 19.2))

    # The outer gate: over the keep's last wall and out along the yard past the traps at its foot.
    p.on("Outer gate")
    ledge(p, "outer step", 41.5, 19.2, 3)
    ledge(p, "outer wall", 37, 17, 3, 5.2)
    trap(p, "outer trap 1", 30, 17)
    trap(p, "outer trap 2", 24, 17)
    trap(p, "outer trap 3", 18, 17)
    trap(p, "outer trap 4", 12, 17)
    p.coins("outer coins", (47, 17.6), (43, 20.4), (38.5, 23.0), (30.5, 18.4), (24.5, 18.4), (18.5, 18.4),
            (12.5, 18.4))
    return p
