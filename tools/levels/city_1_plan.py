"""Loose Tiles: the first rooftop race, built around tiles that give way.

The idea is the loose tile: a plank that shakes when landed on and drops a moment later. The street
shows one over plain ground, where falling costs nothing; the alley puts one over spikes, the fire
escape climbs on them with a firm stair between each, and the roof run strings three in a row that
must be crossed without a pause. The billboard's gantry climbs on loose tiles alone, the chimney drops
the cat into the market, and the last roof twists the idea: the loose tiles climb as a stair over the
pit, so each hop has to go up before the tile goes down, and two more lead down the far side.
"""

from tmx_writer import Plan


def ledge(p: Plan, name: str, x: float, y: float, w: float) -> None:
    """A plank that holds still: a spring platform that does not give."""
    p.rect(name, "CompressingPlatform", x, y, w, 0.4, compressAmount=0.0)


def tile(p: Plan, name: str, x: float, y: float, w: float = 2.0) -> None:
    p.rect(name, "FallingPlatform", x, y, w, 0.4, fallDelay=0.7, resetDuration=1.5)


def widen(p: Plan, at: float, by: float) -> None:
    """Moves everything that starts right of x = `at` further right by `by` units."""
    for o in p.objects:
        if min(x for x, _ in (o.points[:1] if o.shape == "rect" else o.points)) < at:
            continue
        if o.shape == "rect":
            (x, y), size = o.points
            o.points = [(x + by, y), size]
        else:
            o.points = [(x + by, y) for x, y in o.points]


def build() -> Plan:
    p = Plan("city-1", difficulty="Easy", theme="City")

    p.on("Rooms")
    p.room("street", 0, 0, 22, 7)
    p.room("alley", 18, 0, 16, 7)
    p.room("fire escape", 34, 0, 11, 15)
    p.room("roof run", 45, 12, 22, 7)
    p.room("sign gantry", 67, 12, 12, 14)
    p.room("high roof", 79, 24, 20, 6)
    p.room("chimney", 99, 3, 6, 28, isTube=True, gateInfluenceDistance=4.0)
    # Its ceiling comes down to the door at the chimney, so that no wall stands in the chimney.
    p.quad("market", "Room", (105, 3), (105, 5.2), (123, 11), (123, 3))
    p.room("water tower", 123, 3, 12, 14)
    p.room("last roof", 135, 13, 34, 9)

    p.on("Gates")
    p.gate("into the alley", (17, 0.8), (20, 0.8))
    p.gate("into the fire escape", (33, 0.8), (36, 0.8))
    p.gate("onto the roof", (44, 12.8), (47, 12.8))
    p.gate("into the gantry", (66, 12.8), (69, 12.8))
    p.gate("onto the high roof", (78, 24.8), (81, 24.8))
    p.gate("down the chimney", (98, 24.8), (101, 24.8))
    p.gate("into the market", (104, 3.8), (107, 3.8))
    p.gate("under the tower", (122, 3.8), (125, 3.8))
    p.gate("onto the last roof", (134, 13.8), (137, 13.8))

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("escape checkpoint", "Checkpoint", 36.5, 0.05)
    p.point("roof checkpoint", "Checkpoint", 47, 12.05)
    p.point("gantry checkpoint", "Checkpoint", 69, 12.05)
    p.point("high roof checkpoint", "Checkpoint", 81, 24.05)
    p.point("market checkpoint", "Checkpoint", 107.5, 3.05)
    p.point("last roof checkpoint", "Checkpoint", 137.5, 13.05)
    p.rect("finish", "Finish", 165, 13, 2.5, 4)

    # The street: a loose tile over plain ground, on the way to the coins on the awning.
    p.on("Street")
    tile(p, "first tile", 7, 1.2)
    ledge(p, "awning", 11, 2.4, 4)
    p.coins("awning coins", (11.8, 3.3), (13, 3.3), (14.2, 3.3))
    p.coins("street coins", (4, 0.5), (5.5, 0.5), (8, 2.1), (16.5, 0.5), (18, 0.5), (19.5, 0.5))

    # The alley: the same tile, now over spikes.
    p.on("Alley")
    p.rect("alley spikes", "Spikes", 23, 0, 6, 0.5)
    tile(p, "alley tile", 25, 1.4)
    p.coin_arc("alley coins", 22.5, 29.5, 1.2, 2.2, 5)

    # The fire escape: a zig-zag of stairs, every other one loose, up to the roof door.
    p.on("Fire escape")
    ledge(p, "escape step 1", 40, 2.2, 3)
    tile(p, "escape tile 1", 35.5, 4.6, 2.5)
    ledge(p, "escape step 2", 40, 7.0, 3)
    tile(p, "escape tile 2", 35.5, 9.4, 2.5)
    ledge(p, "escape exit ledge", 39.5, 11.6, 5.5)
    p.coins("escape coins", (41.5, 3.2), (36.7, 5.6), (41.5, 8.0), (36.7, 10.4), (42, 12.6))

    # The roof run: three loose tiles in a row over a long pit; a pause on any of them is a fall.
    p.on("Roof run")
    p.rect("roof spikes", "Spikes", 50, 12, 11, 0.5)
    tile(p, "roof tile 1", 51, 13.2)
    tile(p, "roof tile 2", 54.5, 13.6)
    tile(p, "roof tile 3", 58, 13.2)
    p.coins("roof coins", (52, 14.2), (55.5, 14.6), (59, 14.2))
    p.coins("roof high coins", (55.5, 17.2))

    # The sign gantry: a zig-zag of loose tiles up the back of a billboard, with nowhere to rest.
    p.on("Sign gantry")
    tile(p, "gantry tile 1", 73, 14.0, 2.5)
    tile(p, "gantry tile 2", 68, 16.4, 2.5)
    tile(p, "gantry tile 3", 73, 18.8, 2.5)
    tile(p, "gantry tile 4", 68, 21.2, 2.5)
    ledge(p, "gantry top", 72.0, 23.6, 7.0)
    p.coins("gantry coins", (74.2, 15.0), (69.2, 17.4), (74.2, 19.8), (69.2, 22.2), (76.5, 24.6))

    # The high roof: two loose tiles at one height over a gap in the roof.
    p.on("High roof")
    p.rect("high roof spikes", "Spikes", 84, 24, 9, 0.5)
    tile(p, "high roof tile 1", 85, 24.8, 2.5)
    tile(p, "high roof tile 2", 89, 24.8, 2.5)
    p.coin_arc("high roof coins", 83, 95, 25.5, 2.8, 7)

    # The chimney: a long drop to the market, coins down its middle.
    p.on("Chimney")
    p.coins("chimney coins", *[(102, y) for y in (21, 18, 15, 12, 9, 6)])

    # The market: a belt runs with the cat to a pad between the stalls.
    p.on("Market")
    p.rect("market belt", "Conveyor", 109, 2.7, 6, 0.3)
    p.rect("market pad", "Bouncer", 117, 3, 1, 0.4)
    p.coins("market coins", (110, 3.6), (112, 3.6), (114, 3.6), (117.5, 5.0), (118.5, 6.0), (119.5, 5.0))

    # The water tower: a ladder up its leg to the last roof's door.
    p.on("Water tower")
    p.rect("tower ladder", "Ladder", 125.5, 3, 1.5, 10.8)
    ledge(p, "tower deck", 127.3, 12.6, 7.7)
    p.rect("tower spikes", "Spikes", 130, 3, 3, 0.5)
    p.coins("tower coins", *[(126.25, y) for y in (6, 8, 10, 12)])

    # The last roof: the loose tiles climb as a stair over the pit.
    p.on("Last roof")
    p.rect("last pit spikes", "Spikes", 140, 13, 12, 0.5)
    tile(p, "stair tile 1", 141, 14.4)
    tile(p, "stair tile 2", 144.5, 15.6)
    tile(p, "stair tile 3", 148, 16.8)
    ledge(p, "finish ledge", 151.5, 16.8, 3)
    p.coins("stair coins", (142, 15.4), (145.5, 16.6), (149, 17.8), (152.5, 17.8))
    # Down the other side, two more over the last gap.
    p.rect("last gap spikes", "Spikes", 155, 13, 8, 0.5)
    tile(p, "down tile 1", 156.5, 15.6, 2.5)
    tile(p, "down tile 2", 160.3, 14.4, 2.5)
    p.coins("down coins", (157.5, 16.6), (161, 15.4), (164, 14))
    # The street is wider than first laid out: everything after it moves along.
    widen(p, 16.9, 4.0)
    return p
