"""Breakout: the escape from the keep, built around the crate the cat pushes ahead of it.

The idea is the crate: a box from the stores that is the only step up to a door too high to jump.
The solitary cell shows it with nothing else around: push it to the bunk, climb, leave. The wash
house makes the cat push it through a sweep of beams, the store room hides it on the far side so the
cat has to jump it and push it back the way it came, and the moat twists it: the crate must go under
two portcullises that rise and fall out of step, so the push has to stop and start with them. Between
the crates the guards' rounds close in: a block rides the boiler shaft between the ledges, three go
round the round hall on a loop, two cross the drain pipe the cat climbs, and the wall top is swept by
a searchlight's round; the beams sweep the yard and, last, fall down the long drop in a wave.
"""

from tmx_writer import Plan

# The clocks beat in whole frames at 60 frames a second, so the lamps never drift from the beams: a
# sweep's step (0.98 s) lasts exactly 60 frames, and a lamp at just over 4 units a second turns on a
# whole physics step.
SEQUENCE_STEP = 0.98
LAMP_SPEED = 4.01


def ledge(p: Plan, name: str, x: float, y: float, w: float, h: float = 0.4) -> None:
    """A plank or a block that holds still: a spring platform that does not give."""
    p.rect(name, "CompressingPlatform", x, y, w, h, compressAmount=0.0)


def crate(p: Plan, name: str, x: float, y: float) -> None:
    p.rect(name, "Crate", x, y, 0.9, 0.9)


def trap(p: Plan, name: str, x: float, y: float) -> None:
    p.rect(name, "Trap", x, y, 1.0, 0.4)


def sweep(p: Plan, name: str, area: tuple[float, float, float, float], beams, **props) -> None:
    """Beams (two-point lines) that light one after another in map order."""
    settings = {"activateInSequence": True, "cycleDelay": SEQUENCE_STEP}
    settings.update(props)
    p.rect(name, "ObstaclesActivator", *area, **settings)
    for i, (a, b) in enumerate(beams):
        p.line(f"{name} beam {i + 1}", "EnergyBarrier", a, b, activationInterval=SEQUENCE_STEP, duration=0.5)


def guard(p: Plan, name: str, *points: tuple[float, float], **props) -> None:
    """A guard block riding a path to and fro (or round, for a loop)."""
    settings = {"kind": "block", "numberOfFollowers": 1, "endOfPath": "reverse", "speed": 3.0}
    settings.update(props)
    p.line(name, "PathMover", *points, **settings)


def lamp(p: Plan, name: str, a: tuple[float, float], b: tuple[float, float]) -> None:
    """A lamp block out of reach under the ceiling, keeping time with the beams."""
    p.line(name, "Mover", a, b, kind="block", width=0.7, speed=LAMP_SPEED)


def sill(p: Plan, name: str, x: float, y: float) -> None:
    """A plank flush with the floor at y that bridges the gap under a door in the side at x of the room
    it starts in."""
    ledge(p, name, x - 1.7, y - 0.4, 3.2)


def build() -> Plan:
    p = Plan("prison-2", difficulty="Hard", theme="Prison")

    p.on("Rooms")
    p.room("solitary", 0, 8, 12, 8)
    p.room("vent", 13, 11.5, 18, 4)
    p.room("wash house", 32, 2, 20, 12.6)
    p.room("boiler shaft", 53, 5.5, 7, 14, isTube=True, gateInfluenceDistance=3.5)
    p.room("round hall", 61, 16.4, 22, 5)
    p.room("store room", 84, 10, 16, 14)
    p.room("searchlight yard", 101, 21, 24, 7)
    p.room("drain pipe", 126, 21, 7, 14, isTube=True, gateInfluenceDistance=3.5)
    p.room("wall top", 134, 32.8, 22, 6)
    p.room("long drop", 157, 14, 7, 25, isTube=True, gateInfluenceDistance=3.5)
    p.room("moat", 165, 14, 22, 7)
    p.room("outside", 188, 17.5, 14, 7)

    p.on("Gates")
    p.gate("into the vent", (11, 12.3), (14.5, 12.3), kind="push")
    p.gate("into the wash house", (30, 12.3), (33.5, 12.3))
    p.gate("into the boiler shaft", (51, 6.3), (54.5, 6.3), kind="push")
    p.gate("into the round hall", (59, 17.2), (62.5, 17.2))
    p.gate("into the store room", (82, 17.2), (85.5, 17.2))
    p.gate("into the yard", (99, 21.8), (102.5, 21.8), kind="push")
    p.gate("into the drain pipe", (124, 21.8), (127.5, 21.8))
    p.gate("onto the wall top", (132, 33.6), (135.5, 33.6), kind="push")
    p.gate("down the long drop", (155, 33.6), (158.5, 33.6))
    p.gate("into the moat", (163, 14.8), (166.5, 14.8), kind="push")
    p.gate("out", (186, 18.3), (189.5, 18.3))

    # A door sill: the floor runs on under the moat's door.
    p.on("Sills")
    sill(p, "moat door sill", 164, 14)

    p.on("Course")
    p.point("start", "Start", 2, 8.05)
    p.point("wash checkpoint", "Checkpoint", 36.5, 2.05)
    p.point("hall checkpoint", "Checkpoint", 62.8, 16.45)
    p.point("store checkpoint", "Checkpoint", 88.5, 10.05)
    p.point("yard checkpoint", "Checkpoint", 103, 21.05)
    p.point("wall checkpoint", "Checkpoint", 137, 32.85)
    p.point("moat checkpoint", "Checkpoint", 167.5, 14.05)
    p.rect("finish", "Finish", 197.5, 17.5, 2.5, 4)

    # Solitary: the crate is the only step up to the bunk under the door.
    p.on("Solitary")
    crate(p, "cell crate", 5, 8)
    ledge(p, "cell bunk", 9, 8, 3, 3.5)
    p.coins("cell coins", (3.5, 8.5), (8.5, 10.4), (10.5, 12.6))

    # The vent: a crawl too low for a full jump, over the spikes in its floor.
    p.on("Vent")
    for i, (x, w) in enumerate(((19, 1.5), (25, 2.0))):
        p.rect(f"vent spikes {i + 1}", "Spikes", x, 11.5, w, 0.5)
    p.coins("vent coins", (16, 12.0), (19.75, 13.2), (22.5, 12.0), (26, 13.2))

    # The wash house: push the crate through the sweep to the tub under the door.
    p.on("Wash house")
    crate(p, "wash crate", 39, 2)
    sweep(p, "wash sweep", (40.5, 2, 7.5, 12.6), [((41.5, 2), (41.5, 14.6)), ((44.5, 2), (44.5, 14.6)),
                                                   ((47.0, 2), (47.0, 14.6))])
    ledge(p, "wash tub", 49.5, 2, 2.5, 3.5)
    lamp(p, "wash lamp", (40, 14.0), (48, 14.0))
    p.coins("wash coins", (38, 2.5), (43, 2.5), (46, 2.5), (50.7, 6.2))

    # The boiler shaft: a guard block rides to and fro across the climb, over the second ledge.
    p.on("Boiler shaft")
    ledge(p, "boiler step 1", 53, 8.2, 2.6)
    ledge(p, "boiler step 2", 57.4, 10.8, 2.6)
    ledge(p, "boiler step 3", 53, 13.4, 2.6)
    ledge(p, "boiler step 4", 57, 16.0, 3)
    guard(p, "boiler guard", (55.8, 13.3), (59.6, 13.3))
    p.coins("boiler coins", (54.3, 9.2), (58.7, 11.8), (54.3, 14.4))

    # The round hall: three guards go round a loop, back along the floor towards the cat.
    p.on("Round hall")
    p.quad("hall round", "PathMover", (67, 20.5), (79, 20.5), (79, 16.85), (67, 16.85), kind="block",
           numberOfFollowers=3, speed=4.0)
    p.coins("hall coins", (68, 18.4), (72.5, 18.4), (77, 18.4))

    # The store room: the crate lies beyond the bench; jump it and push it back.
    p.on("Store room")
    ledge(p, "store bench", 84, 10, 2.5, 3.5)
    crate(p, "store crate", 93.5, 10)
    ledge(p, "store shelf 1", 88.7, 15.4, 2.3)
    ledge(p, "store shelf 2", 93.2, 18.0, 2.0)
    ledge(p, "store shelf 3", 97.4, 20.6, 2.6)
    p.coins("store coins", (92, 10.5), (95.5, 12.0), (89.8, 16.6), (94.2, 19.2), (98.7, 21.8))

    # The searchlight yard: the sweep again, over traps.
    p.on("Searchlight yard")
    sweep(p, "yard sweep", (105, 21, 16, 7), [((106, 21), (106, 28)), ((110, 21), (110, 28)),
                                             ((114, 21), (114, 28)), ((118, 21), (118, 28))])
    trap(p, "yard trap 1", 111.5, 21)
    trap(p, "yard trap 2", 115.5, 21)
    lamp(p, "yard lamp", (106, 27.4), (116, 27.4))
    p.coins("yard coins", (108, 21.5), (112, 22.6), (116, 22.6), (121, 21.5))

    # The drain pipe: climb it between two guards crossing it.
    p.on("Drain pipe")
    p.rect("drain ladder", "Ladder", 126, 21, 7, 12.4)
    guard(p, "drain guard low", (126.6, 25.5), (132.4, 25.5))
    guard(p, "drain guard high", (132.4, 29.5), (126.6, 29.5))
    p.coins("drain coins", (129.5, 24), (129.5, 27.5), (129.5, 31))

    # The wall top: a guard swings down across the walk and up again, like a searchlight's beam.
    p.on("Wall top")
    guard(p, "wall round", (139, 35.5), (145, 33.25), (151, 35.5), speed=4.0)
    trap(p, "wall trap", 152.3, 32.8)
    p.coins("wall coins", (142, 33.4), (146, 33.4), (150, 33.4))

    # The long drop: the beams fall down the shaft in a wave; drop between them.
    p.on("Long drop")
    sweep(p, "drop sweep", (157, 18, 7, 15), [((157, 31), (164, 31)), ((157, 26), (164, 26)),
                                             ((157, 21), (164, 21))])
    lamp(p, "drop lamp", (146, 38.2), (154, 38.2))
    p.coins("drop coins", *[(162.5, y) for y in (28.5, 23.5, 18.5)])

    # The moat: push the crate under two portcullises that rise and fall out of step.
    p.on("Moat")
    crate(p, "moat crate", 169, 14)
    guard(p, "moat gate 1", (175, 14.45), (175, 17.6), speed=2.0)
    guard(p, "moat gate 2", (180, 17.6), (180, 14.45), speed=2.0)
    ledge(p, "moat bank", 184.5, 14, 2.5, 3.5)
    p.coins("moat coins", (172.5, 14.5), (177.5, 14.5), (185.7, 18.6))

    p.on("Outside")
    p.coins("outside coins", *[(x, 18.1) for x in (191, 193, 195)])
    return p
