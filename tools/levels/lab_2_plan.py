"""Metronome: the second race of the lab, built around its timing machines.

The idea is the shared clock: the lab's barriers, launchers, floors and saws all keep one four-second
beat, and a pendulum saw in the start room shows it. The beat hall shows one beam pulsing next to its
pendulum, with a bench to wait on; the pulse corridor strings three beams along a step, so the cat
must set off on the beat to clear them all. The beat then drives everything else: a vent that puffs
poison up the climb, floors that pull in over spikes, a turret across the signal tower and two saw
wheels. The split-beat lab twists it: a second pendulum swings on three seconds, its beam with it,
so the cat has to read two clocks and stop between beams. A well of shelves drops to the bomb floor and the
finish lab, where the last floor and beam keep the first beat once more.
"""

from tmx_writer import Plan


def block(p: Plan, name: str, x: float, y: float, w: float, h: float = 0.4) -> None:
    """A bench, ledge or step that holds still: a spring platform that does not give."""
    p.rect(name, "CompressingPlatform", x, y, w, h, compressAmount=0.0)


def beam(p: Plan, name: str, x: float, y0: float, y1: float, **props) -> None:
    """A barrier from floor to ceiling; its emitters stand just clear of both, too close for the cat to
    pass over or under."""
    p.line(name, "EnergyBarrier", (x, y0 + 0.3), (x, y1 - 0.3), duration=0.8, **props)


def retracting_floor(p: Plan, name: str, x: float, y: float, w: float) -> None:
    """Pulls in to its middle half and out again on the four-second beat."""
    p.rect(name, "RetractablePlatform", x, y, w, 0.4, moveSpeed=0.5, retractDelay=1.5, extendDelay=1.5)


def build() -> Plan:
    p = Plan("lab-2", difficulty="Medium", theme="Laboratory")

    p.on("Rooms")
    p.room("beat hall", 0, 0, 20, 6)
    p.room("pulse corridor", 21, 0, 22, 5)
    p.room("vent shaft", 44, 0, 12, 14)
    p.room("retracting gallery", 19, 8.6, 24, 6.2)
    p.room("signal tower", 8, 9.8, 10, 15.5)
    p.room("saw mill", 19, 22.2, 24, 7)
    p.room("split-beat lab", 44, 22.2, 20, 6.5)
    p.room("drop well", 65, 13, 8, 15.7)
    p.room("bomb floor", 74, 13, 20, 8)
    p.room("finish lab", 95, 13, 16, 8)

    p.on("Gates")
    p.gate("into the corridor", (19.75, 0.8), (22.5, 0.8))
    p.gate("into the shaft", (42.75, 0.8), (45.5, 0.8), kind="push")
    p.gate("into the gallery", (44.25, 10.6), (41.8, 10.6))
    p.gate("into the tower", (19.25, 10.6), (17, 10.6), kind="push")
    p.gate("into the saw mill", (17.75, 23.0), (20.3, 23.0))
    p.gate("into the split-beat lab", (42.75, 23.0), (45.3, 23.0), kind="push")
    p.gate("into the well", (63.75, 23.0), (66, 23.0))
    p.gate("onto the bomb floor", (72.75, 13.8), (75, 13.8))
    p.gate("into the finish lab", (93.75, 13.8), (96, 13.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("shaft checkpoint", "Checkpoint", 45.8, 0.05)
    p.point("gallery checkpoint", "Checkpoint", 41.5, 9.85)
    p.point("tower checkpoint", "Checkpoint", 15.5, 9.85)
    p.point("mill checkpoint", "Checkpoint", 20.8, 22.25)
    p.point("split checkpoint", "Checkpoint", 45.8, 22.25)
    p.point("floor checkpoint", "Checkpoint", 76.5, 13.05)
    p.point("finish lab checkpoint", "Checkpoint", 96.3, 13.05)
    p.rect("finish", "Finish", 109.6, 13.8, 1.3, 4)

    # The first clock: beams, vent and launchers of the lower lab fire on every fourth second.
    p.on("Clocks")
    p.rect("lower clock", "ObstaclesActivator", 0, 0, 56, 14, useGlobalSync=True)
    # The second clock keeps the split-beat lab's beams: one on four seconds, one on three.
    p.rect("split clock", "ObstaclesActivator", 44, 22.2, 20, 6.5, useGlobalSync=True)
    # The bomb floor's mortars keep the first beat too.
    p.rect("bomb clock", "ObstaclesActivator", 74, 13, 20, 8, useGlobalSync=True)

    # The beat hall: the pendulum swings over the start, the beam pulses in time with it.
    p.on("Beat hall")
    p.line("pendulum", "Mover", (4.5, 5.0), (8.5, 5.0), kind="saw", width=0.8, speed=2.0)
    block(p, "waiting bench", 9, 0, 2.5, 1.0)
    beam(p, "first beam", 14, 0, 6)
    p.coins("bench coins", (9.7, 1.5), (10.8, 1.5))
    p.coins("hall coins", (4, 0.5), (6, 0.5), (16, 0.5), (17.5, 0.5))

    # The pulse corridor: three beams on one beat, a step between; set off right after a pulse.
    p.on("Pulse corridor")
    for i, x in enumerate((25, 32.5, 40)):
        beam(p, f"corridor beam {i + 1}", x, 0, 5)
    block(p, "corridor step", 28, 0, 2.5, 1.2)
    p.coins("corridor coins", (27, 0.5), (29.2, 1.7), (31, 0.5), (35, 0.5), (37, 0.5))

    # The vent shaft: a vent on the floor puffs poison up between the ledges on every second beat.
    p.on("Vent shaft")
    p.point("vent", "Mortar", 50, 0.3, launches="cloud", activationInterval=4.0)
    block(p, "vent ledge 1", 51.5, 2.2, 4.5)
    block(p, "vent ledge 2", 44, 4.6, 4.5)
    block(p, "vent ledge 3", 51.5, 7.0, 4.5)
    block(p, "vent ledge 4", 44, 9.4, 4.5)
    p.coins("vent coins", (54, 3.3), (46, 5.7), (54, 8.1), (46, 10.5))
    p.coins("vent floor coins", (47, 0.5), (48.5, 0.5))

    # The retracting gallery, run to the left: two floors over spikes pull in to their middles.
    p.on("Retracting gallery")
    p.rect("east spikes", "Spikes", 31, 8.6, 8, 0.5)
    p.rect("west spikes", "Spikes", 21.5, 8.6, 8, 0.5)
    block(p, "gallery entry", 39, 8.6, 4, 1.2)
    retracting_floor(p, "east floor", 31, 9.4, 8)
    block(p, "gallery pillar", 29.5, 8.6, 1.5, 1.2)
    retracting_floor(p, "west floor", 21.5, 9.4, 8)
    block(p, "gallery exit", 19, 8.6, 2.5, 1.2)
    p.coins("east floor coins", (37, 10.3), (35, 10.3), (33, 10.3))
    p.coins("west floor coins", (27.5, 10.3), (25.5, 10.3), (23.5, 10.3))

    # The signal tower: a turret under the third ledge fires across the climb on the beat.
    p.on("Signal tower")
    block(p, "tower step", 8, 9.8, 2, 1.2)
    block(p, "tower ledge 1", 13, 13.0, 5)
    block(p, "tower ledge 2", 8, 14.6, 3.5)
    block(p, "tower ledge 3", 14, 17.0, 4)
    p.point("signal turret", "Turret", 17.5, 16.55, facingLeft=True, activationInterval=2.0)
    block(p, "tower ledge 4", 8, 19.4, 3.5)
    block(p, "tower ledge 5", 13.5, 21.8, 4.5)
    p.coins("tower coins", (15.5, 14.2), (9.7, 15.8), (15, 18.2), (9.7, 20.6), (15.5, 23.0))

    # The saw mill: two wheels of saws stand across the floor, each leaving a gap every two seconds.
    p.on("Saw mill")
    for i, x in enumerate((26.5, 35.5)):
        p.quad(f"saw wheel {i + 1}", "PathMover", (x - 0.6, 22.6), (x + 0.6, 22.6), (x + 0.6, 27.4),
               (x - 0.6, 27.4), kind="saw", numberOfFollowers=2, speed=3.0)
    p.coins("mill coins", (23, 22.7), (31, 22.7), (31, 24.2), (40, 22.7))

    # The split-beat lab: a second pendulum swings on three seconds; the middle beam follows it.
    p.on("Split-beat lab")
    p.line("second pendulum", "Mover", (49.5, 27.8), (52.5, 27.8), kind="saw", width=0.8, speed=2.0)
    beam(p, "split beam 1", 49, 22.2, 28.7, activationInterval=2.0)
    beam(p, "split beam 2", 54, 22.2, 28.7, activationInterval=1.0)
    beam(p, "split beam 3", 59, 22.2, 28.7, activationInterval=2.0)
    p.coins("split coins", (51.5, 22.7), (56.5, 22.7), (61.5, 22.7))

    # The drop well: down a stack of shelves, turning at every one.
    p.on("Drop well")
    block(p, "well ledge", 65, 21.0, 2, 1.2)
    block(p, "well shelf 1", 68.5, 19.6, 4.5)
    block(p, "well shelf 2", 65, 17.4, 4.5)
    block(p, "well shelf 3", 68.5, 15.0, 4.5)
    p.coins("well coins", (68, 21.2), (67.6, 18.9), (70, 16.6), (67, 14.0), (70.5, 13.5))

    # The bomb floor: mortars throw bombs straight up on the beat; pass while they are high.
    p.on("Bomb floor")
    p.point("first mortar", "Mortar", 80, 13.3, launches="bomb", activationInterval=4.0)
    p.point("second mortar", "Mortar", 87.5, 13.3, launches="bomb", activationInterval=4.0)
    p.coins("bomb floor coins", (77, 13.5), (83.7, 13.5), (91, 13.5))

    # The finish lab: one more floor over spikes and one more beam before the finish.
    p.on("Finish lab")
    block(p, "finish step", 97.5, 13, 1.5, 0.5)
    p.rect("finish spikes", "Spikes", 99, 13, 8, 0.5)
    retracting_floor(p, "last floor", 99, 13.4, 8)
    block(p, "finish podium", 107, 13, 4, 0.8)
    beam(p, "last beam", 109, 13.8, 21)
    p.coins("finish coins", (101, 14.4), (103, 14.4), (105, 14.4))
    return p
