"""Coil Run: the first race of the lab, built around springs.

The idea is the spring: spring platforms that give under the cat, pads that throw it up and boards
that fling it across. The start room shows a pad safely (it only leads to coins); the shaft climbs on
spring ledges; the route then turns back over the start, climbs a ladder tube, runs down a slanted
gallery under rising saws, and forks: the high road hops spring ledges over spikes, the low
road rides a belt and jumps a saw. Both drop into a well. The coil loop then makes the pads the way:
three in a row carry the cat over a pit of spikes, a strong one lifts it to a catwalk back over the
pit, and one at the catwalk's end throws it up to the shelf that leads out. The last room twists the
idea: only a springboard crosses the pit, and the pad from the start is the only way up to the finish.
"""

from plan_parts import ledge, widen
from tmx_writer import Plan


def build() -> Plan:
    p = Plan("lab-1", difficulty="Easy", theme="Laboratory")

    p.on("Rooms")
    bay = p.room("charging bay", 0, 0, 20, 8)
    p.room("coil shaft", 20, 0, 11, 18)
    # Its ceiling comes down to the door height at the tube, so that no wall stands in the tube.
    p.quad("return corridor", "Room", (5, 12), (5, 13.6), (20, 18), (20, 12))
    p.room("ladder tube", 2, 12, 3, 14, isTube=True, gateInfluenceDistance=4.0)
    # The tube's push gate points along the slope's door: these two rooms take only the doors they meet.
    p.room("tube landing", 5, 24, 5, 6, gateInfluenceDistance=6.0)
    p.quad("slanted gallery", "Room", (10, 30), (25, 27), (25, 21), (10, 24), gateInfluenceDistance=6.0)
    p.room("fork hall", 25, 21, 15, 8)
    p.room("high road", 40, 25, 17, 6)
    p.room("low road", 40, 14, 17, 9)
    p.room("spring well", 57, 14, 11, 16)
    # Tall enough for the door from the coil loop (added below), high in its left wall.
    p.room("springboard hall", 68, 14, 25, 11)
    p.room("finish lab", 93, 18, 21, 9)

    p.on("Gates")
    p.gate("into the shaft", (19, 0.8), (22, 0.8))
    p.gate("out of the shaft", (22, 12.8), (19, 12.8))
    p.gate("into the tube", (6, 12.8), (3, 12.8))
    p.gate("out of the tube", (3.5, 24.8), (6, 24.8), kind="push")
    p.gate("onto the slope", (9, 24.8), (11, 24.8))
    p.gate("into the fork hall", (24, 21.8), (27, 21.8))
    p.gate("onto the high road", (39, 25.8), (42, 25.8))
    p.gate("onto the low road", (39, 21.8), (42, 21.8))
    p.gate("off the high road", (56, 25.8), (59, 25.8))
    p.gate("off the low road", (56, 14.8), (59, 14.8))
    p.gate("into the springboard hall", (67, 14.8), (70, 14.8))
    p.gate("into the finish lab", (92, 18.8), (95, 18.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("corridor checkpoint", "Checkpoint", 18.5, 12.05)
    p.point("gallery checkpoint", "Checkpoint", 7, 24.05)
    p.point("fork checkpoint", "Checkpoint", 27, 21.05)
    p.point("well checkpoint", "Checkpoint", 62, 14.05)
    p.point("finish lab checkpoint", "Checkpoint", 95, 18.05)
    p.rect("finish", "Finish", 111, 22.8, 2.5, 4)

    # The charging bay: the finger presses behind the start; a pad lifts to a shelf of coins.
    p.on("Charging bay")
    p.point("finger", "Finger", 6, 7.5)
    p.rect("first pad", "Bouncer", 10, 0, 1, 0.4, bounceForce=24.0)
    p.rect("coin shelf", "CompressingPlatform", 13.5, 3.2, 3, 0.4)
    p.coins("shelf coins", (14.1, 4.1), (15, 4.1), (15.9, 4.1))
    p.coins("bay coins", *[(x, 0.5) for x in (5, 7, 16, 17.5)])

    # The coil shaft: spring ledges zig-zag up to the door on the left at 12.
    p.on("Coil shaft")
    p.rect("shaft step 1", "CompressingPlatform", 24, 2.0, 2.5, 0.4)
    p.rect("shaft step 2", "CompressingPlatform", 28, 4.4, 3, 0.4)
    p.rect("shaft step 3", "CompressingPlatform", 24, 6.8, 2.5, 0.4)
    p.rect("shaft step 4", "CompressingPlatform", 28, 9.2, 3, 0.4)
    p.rect("shaft exit ledge", "CompressingPlatform", 20, 11.6, 5.5, 0.4, compressAmount=0.0)
    p.coins("shaft coins", (25.2, 3.1), (29.5, 5.5), (25.2, 7.9), (29.5, 10.3), (22.5, 12.6))

    # The return corridor, run to the left against a belt, over a trap of spikes.
    p.on("Return corridor")
    p.rect("head-wind belt", "Conveyor", 14, 11.7, 4, 0.3)
    p.rect("corridor spikes", "Spikes", 11.5, 12, 1.2, 0.5)
    p.coin_arc("corridor coins", 13.5, 10.5, 12.6, 1.6, 4)

    # The ladder tube: hold jump to ride up; the door at the top pushes through.
    p.on("Ladder tube")
    p.rect("tube ladder", "Ladder", 2, 12, 3, 12.4)
    p.coins("tube coins", *[(3.5, y) for y in (15, 17, 19, 21, 23)])

    # The slanted gallery: down the slope.
    p.on("Slanted gallery")
    # Two saws rise and fall across the slope: run under each while it is up.
    p.line("first gallery saw", "Mover", (14, 23.7), (14, 26.5), kind="saw", width=0.8, speed=2.0,
           useDelayBetweenMoves=True, delayBetweenMoves=0.8)
    p.line("second gallery saw", "Mover", (20, 22.5), (20, 25.3), kind="saw", width=0.8, speed=2.0,
           useDelayBetweenMoves=True, delayBetweenMoves=0.8, inverseStartDirection=True)
    p.coins("gallery coins", (12, 24.1), (17, 23.1), (22.5, 22.0))

    # The fork: spring steps up to the high road's door; the floor runs on to the low road's.
    p.on("Fork hall")
    p.rect("fork step", "CompressingPlatform", 31, 23.0, 2, 0.4)
    p.rect("fork ledge", "CompressingPlatform", 35, 24.6, 5, 0.4, compressAmount=0.0)
    p.coins("high road coins", (32, 24.0), (36, 25.6), (37.5, 25.6), (39, 25.6))

    # The high road: spring ledges over a floor of spikes; quick, tempting, and unforgiving.
    p.on("High road")
    p.rect("high road spikes", "Spikes", 43.5, 25, 10, 0.5)
    for i, x in enumerate((45.5, 49.5)):
        p.rect(f"high road spring {i + 1}", "CompressingPlatform", x, 26.0, 2, 0.4)
    p.coins("high road spring coins", (46.5, 27.2), (50.5, 27.2), (54.5, 25.6))

    # The low road: a belt speeds the cat under a sliding saw.
    p.on("Low road")
    p.rect("low road belt", "Conveyor", 44, 13.7, 5, 0.3)
    p.line("low road saw", "Mover", (51.5, 14.6), (53.5, 14.6), kind="saw", width=0.8, speed=2.0)
    p.coins("low road coins", (45, 14.6), (46.5, 14.6), (48, 14.6), (52.5, 16.6))

    # The spring well: both roads drop in; a pad softens nothing, coins mark the fall.
    p.on("Spring well")
    p.coins("well coins", *[(61, y) for y in (23, 21, 19, 17)])

    # The twist: only the springboard crosses the pit.
    p.on("Springboard hall")
    p.rect("pit spikes", "Spikes", 75.6, 14, 6.4, 0.5)
    p.rect("springboard", "Springboard", 73.4, 14, 1.2, 0.3, throwAngle=45.0, throwForce=24.0)
    p.coin_arc("flight coins", 75, 85, 15.5, 3.0, 6)
    # The pad met safely in the bay is now the only way up to the finish.
    p.rect("last pad", "Bouncer", 90.5, 14, 1, 0.4, bounceForce=24.0)
    p.coins("pad coins", (91, 16), (91.5, 17.5), (92.3, 18.8))

    # The finish lab: up three spring ledges over spikes to the finish.
    p.on("Finish lab")
    p.rect("finish lab spikes", "Spikes", 101, 18, 13, 0.5)
    p.rect("podium step 1", "CompressingPlatform", 101.5, 20.0, 2, 0.4)
    p.rect("podium step 2", "CompressingPlatform", 105.5, 22.4, 2, 0.4)
    p.rect("podium", "CompressingPlatform", 109.5, 22.4, 4.5, 0.4, compressAmount=0.0)
    p.coins("podium coins", (102.5, 21.2), (106.5, 23.6))
    p.coins("finish coins", *[(x, 18.6) for x in (96, 97.5, 99)])
    del bay
    coil_loop(p)
    return p


def coil_loop(p: Plan) -> None:
    """The coil loop, between the well and the springboard hall: pads carry the cat over a pit, lift it
    to a catwalk that runs back over the pit and lift it again through a gap to the way out. Its objects
    come last so that those before them keep their ids; the room takes its place in the map's order."""
    widen(p, 68, 26)
    hall_gate = next(o for o in p.objects if o.name == "into the springboard hall")
    hall_gate.points = [(93, 22.8), (96, 22.8)]

    p.on("Rooms")
    loop = p.room("coil loop", 68, 14, 26, 13)
    p.objects.remove(loop)
    well = next(o for o in p.objects if o.name == "spring well")
    p.objects.insert(p.objects.index(well) + 1, loop)

    p.on("Gates")
    p.gate("into the coil loop", (67, 14.8), (70, 14.8))

    p.on("Course")
    p.point("bridge checkpoint", "Checkpoint", 87.5, 14.05)

    p.on("Coil loop")
    # The bridge: three pads in a row over spikes; held right, each bounce lands on the next.
    for i, x in enumerate((74, 78, 82)):
        p.rect(f"bridge pad {i + 1}", "Bouncer", x, 14, 1.8, 0.4, bounceForce=16.0)
        p.rect(f"bridge spikes {i + 1}", "Spikes", x + 1.8, 14, 2.2 if i < 2 else 1.8, 0.5)
        p.coin_arc(f"bridge coins {i + 1}", x + 1.4, x + 3.8, 15.4, 1.6, 3)
    # A stronger pad against the wall lifts the cat to the catwalk, which runs back over the bridge.
    p.rect("catwalk pad", "Bouncer", 92.6, 14, 1.4, 0.4, bounceForce=26.0)
    p.coins("catwalk pad coins", (93.3, 17.4), (92.0, 19.9))
    ledge(p, "catwalk", 75, 18.0, 16.4)
    p.coins("catwalk coins", *[(x, 19.0) for x in (88, 85, 82)])
    # At the catwalk's end a pad throws the cat up past the top shelf, back towards the way out.
    p.rect("gap pad", "Bouncer", 76.8, 18.4, 1.4, 0.4, bounceForce=24.0)
    p.coins("gap pad coins", (77.5, 21.2), (78.8, 23.6))
    # Off the way: a perch of coins in the top corner, a long hop back to the shelf.
    ledge(p, "coin perch", 71.5, 21.6, 3)
    p.coins("perch coins", (72.2, 22.6), (73, 22.9), (73.8, 22.6))
    # The top shelf hops over spring ledges to the door; a slip lands on the catwalk.
    ledge(p, "top shelf", 79, 21.6, 4)
    p.rect("top spring 1", "CompressingPlatform", 84.5, 21.6, 2, 0.4)
    p.rect("top spring 2", "CompressingPlatform", 88, 21.6, 2, 0.4)
    ledge(p, "exit shelf", 91.5, 21.6, 2.5)
    p.coins("top coins", (83.75, 23.3), (87.25, 23.3), (90.75, 23.3))
