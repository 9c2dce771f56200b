"""Rockfall: down the old mine and back up, built around rocks that hang on worn ropes.

The idea is the hanging rock: the cat passing below cuts it loose, and it lands where the cat was a
moment before. The pithead shows one over open floor, where running on is all it takes; the low
gallery hangs two over a trap, so the jump must not stop the run, and a belt under the rock run
carries the cat through a row of them. Between, the cat climbs a ladder well and pushes a cart to
reach a high door. The cage hall twists the idea: above its pad the way turns back under a
rock that hangs low, where a cat coming off the pad is too slow to pass; it has to cut the rock
loose, step back and let it fall.
"""

from plan_parts import ledge, widen
from tmx_writer import Plan


def rock(p: Plan, name: str, x: float, y: float, **props) -> None:
    """A rock whose rope hangs from (x, y); it hangs ropeLength (2) below that."""
    settings = {"enablePendulum": False}
    settings.update(props)
    p.point(name, "FallingRock", x, y, **settings)


def build() -> Plan:
    p = Plan("shaft-1", difficulty="Medium", theme="Shaft")

    p.on("Rooms")
    p.room("pithead", 0, 20, 17, 8)
    p.room("drop", 17, 6, 7, 22, isTube=True, gateInfluenceDistance=4.0)
    p.room("low gallery", 24, 6, 22, 8)
    p.room("ladder well", 46, 6, 6, 20, isTube=True, gateInfluenceDistance=4.0)
    p.room("cart hall", 52, 22, 20, 8)
    p.room("rock run", 72, 25.5, 22, 6.5)
    p.room("sump", 94, 11, 16, 21)
    p.room("cage hall", 110, 11, 20, 11)

    p.on("Gates")
    p.gate("into the drop", (16, 20.8), (19, 20.8))
    p.gate("into the low gallery", (23, 6.8), (26, 6.8))
    p.gate("into the ladder well", (45, 6.8), (48, 6.8))
    p.gate("out of the ladder well", (50, 22.8), (54, 22.8), kind="push")
    p.gate("onto the rock run", (71, 26.3), (74, 26.3))
    p.gate("down into the sump", (93, 26.3), (96, 26.3))
    p.gate("into the cage hall", (109, 11.8), (112, 11.8))

    p.on("Course")
    p.point("start", "Start", 2, 20.05)
    p.point("gallery checkpoint", "Checkpoint", 26, 6.05)
    p.point("cart checkpoint", "Checkpoint", 54, 22.05)
    p.point("rock run checkpoint", "Checkpoint", 73.5, 25.55)
    p.point("sump checkpoint", "Checkpoint", 95.5, 11.05)
    p.point("cage checkpoint", "Checkpoint", 112, 11.05)
    p.rect("finish", "Finish", 111.5, 14, 2.5, 2.5)

    # The pithead: one rock over open floor; running on is all it takes.
    p.on("Pithead")
    rock(p, "first rock", 9, 27.5)
    p.coins("pithead coins", (5, 20.5), (7, 20.5), (9, 20.5), (11, 20.5), (14.5, 20.5))

    # The drop: a long fall, coins down its middle.
    p.on("Drop")
    p.coins("drop coins", *[(20.5, y) for y in (17, 15, 13, 11, 9)])

    # The low gallery: two rocks either side of a trap; the jump must not stop the run.
    p.on("Low gallery")
    rock(p, "gallery rock 1", 31, 13.5, ropeLength=2.5, triggerHeight=5.0)
    p.rect("gallery trap", "Trap", 34.5, 6, 1, 0.4)
    rock(p, "gallery rock 2", 39, 13.5, ropeLength=2.5, triggerHeight=5.0)
    p.rect("gallery spikes", "Spikes", 42, 6, 1.2, 0.5)
    p.coin_arc("gallery coins", 33, 37, 6.6, 2.2, 5)
    p.coins("gallery high coins", (42.6, 8.5))

    # The ladder well: up the ladder to the cart hall's door.
    p.on("Ladder well")
    p.rect("well ladder", "Ladder", 46, 6, 6, 16.6)
    p.coins("well coins", *[(49, y) for y in (10, 13, 16, 19)])

    # The cart hall: push the cart to the block and climb it to the high door.
    p.on("Cart hall")
    p.rect("cart", "Crate", 58, 22, 1, 1, mass=2.0)
    ledge(p, "cart block", 66, 22, 6, 3.5)
    p.coins("cart coins", (61, 22.5), (63, 22.5), (66.8, 26.1), (68.8, 26.1))

    # The rock run: a belt speeds the cat under a row of rocks.
    p.on("Rock run")
    p.rect("rock run belt", "Conveyor", 76, 25.2, 12, 0.3)
    for i, x in enumerate((79, 82.5, 86)):
        rock(p, f"run rock {i + 1}", x, 31.7, ropeLength=1.5)
    p.rect("rock run spikes", "Spikes", 89.5, 25.5, 1.2, 0.5)
    p.coins("rock run coins", (78, 26), (81, 26), (84, 26), (87, 26), (90.1, 27.9))

    # The sump: a fall past swinging rocks to a pool of lava crossed on loose planks.
    p.on("Sump")
    rock(p, "swinging rock", 100, 22, enablePendulum=True, isDetachable=False, ropeLength=2.5)
    p.rect("sump lava", "Lava", 98, 11, 9, 0.5)
    p.rect("sump plank 1", "FallingPlatform", 99, 12.4, 2, 0.4)
    p.rect("sump plank 2", "FallingPlatform", 102.5, 12.8, 2, 0.4)
    p.coins("sump coins", (100, 13.4), (103.5, 13.8), (97, 20), (97, 17))

    # The cage hall: a pad at its far wall throws the cat up to the cage, and the way turns back under a
    # rock that hangs low. A cat that walks on is under it when it drops: cut it loose, step back, let
    # it fall, then go.
    p.on("Cage hall")
    p.rect("cage pad", "Bouncer", 128.2, 11, 1, 0.4, bounceForce=26.0)
    ledge(p, "cage floor", 111.0, 13.6, 15.0)
    rock(p, "cage rock", 122.0, 16.8, ropeLength=1.2, triggerWidth=3.0, triggerHeight=1.8)
    p.coins("cage coins", (116, 11.5), (120, 11.5), (124, 11.5), (128.7, 13.5), (128.7, 15.5), (125, 14.5), (119, 14.5))
    # The pithead, the cart hall and the rock run are longer than first laid out; the new stretches of
    # the pithead and the rock run come last.
    widen(p, 92, 24)
    widen(p, 62, 8)
    widen(p, 12, 14)

    p.on("Pithead")
    rock(p, "pithead rock", 19, 27.5, enablePendulum=True, maxAngle=15.0)
    p.rect("pithead trap", "Trap", 22.5, 20, 1, 0.4)
    p.coin_arc("pithead coins high", 21, 25, 20.6, 2.4, 5)

    p.on("Rock run")
    p.rect("far belt", "Conveyor", 116, 25.2, 14, 0.3)
    for i, x in enumerate((119, 123, 127)):
        rock(p, f"far rock {i + 1}", x, 31.7, ropeLength=1.5)
    p.rect("far trap", "Trap", 132.5, 25.5, 1, 0.4)
    p.coins("far coins", (118, 26), (121, 26), (125, 26), (129, 26), (133, 27.6), (136, 26))
    return p
