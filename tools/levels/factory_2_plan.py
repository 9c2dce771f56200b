"""Overtime: the works after hours, when every machine of the floor has turned against the cat.

The idea is the machine that hunts: the giant finger follows the cat across the night floor and
presses down on it, while the belt there runs backwards. The trapdoor pit shows the floor itself
giving way on a clock; the rivet hall fires over a spiked floor, so only low hops live under the
line of fire. The saw belt runs a loop of blades along the floor, the wheel pit asks for two hops
over turning wheels beside a press, and the trapdoor climb goes up on floors that open. A fast belt
then hurries the cat over spike gaps as long as its longest jump; the press gauntlet stamps over the
belt, two presses together and a third out of step; the saw drop swings a blade across a shaft; and the rivet tunnel twists the first lesson of
the night: the guns fire along the tunnel's floor and the cat must jump their shots, not duck them.
"""

from factory_parts import floor_belt, ledge, press, tuck_gates
from tmx_writer import Plan


def trapdoor(p: Plan, name: str, x: float, y: float, w: float = 3.0) -> None:
    """A floor of two panels that slide apart, leaving a hole, and back, every 4 s."""
    p.rect(name, "RetractablePlatform", x, y, w, 0.4, moveSpeed=0.6, retractDelay=1.4, extendDelay=1.4,
           opensFully=True)


def build() -> Plan:
    p = Plan("factory-2", difficulty="Hard", theme="Factory")

    p.on("Rooms")
    p.room("night floor", 0, 0, 16, 8)
    p.room("trapdoor pit", 17, 0, 22, 8)
    p.room("rivet hall", 40, 0, 22, 9)
    p.room("saw belt", 63, 0, 24, 9)
    p.room("wheel pit", 88, 0, 22, 12)
    p.room("trapdoor climb", 111, 0, 14, 17)
    p.room("belt sprint", 126, 11, 28, 8, gateInfluenceDistance=6.0)
    p.room("press gauntlet", 155, 11, 24, 7)
    p.room("saw drop", 180, 1, 12, 17, gateInfluenceDistance=6.0)
    p.room("rivet tunnel", 193, 1, 24, 6)
    p.room("loading dock", 218, 1, 14, 7)
    p.room("shipping office", 233, 1, 12, 8)

    p.on("Gates")
    p.gate("onto the trapdoors", (15, 0.8), (18.5, 0.8))
    p.gate("into the rivet hall", (38, 0.8), (41, 0.8), kind="push")
    p.gate("onto the saw belt", (61, 0.8), (64.5, 0.8))
    p.gate("into the wheel pit", (86, 0.8), (88.6, 5.8), kind="push")
    p.gate("into the trapdoor climb", (109, 5.8), (112.5, 5.8))
    p.gate("onto the belt sprint", (124, 13.2), (127.5, 12.3), kind="push")
    p.gate("into the press gauntlet", (153, 11.8), (156.5, 11.8))
    p.gate("into the saw drop", (178, 11.8), (181.5, 15.8), kind="push")
    p.gate("into the rivet tunnel", (191, 1.8), (194.2, 2.8), kind="push")
    p.gate("onto the loading dock", (214.5, 1.8), (219.5, 1.8))
    p.gate("into the shipping office", (231, 1.8), (234.5, 1.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("rivet checkpoint", "Checkpoint", 42, 0.05)
    p.point("wheel checkpoint", "Checkpoint", 90.5, 5.05)
    p.point("sprint checkpoint", "Checkpoint", 129, 11.55)
    p.rect("drop checkpoint", "Checkpoint", 181.5, 1, 6, 2)
    p.rect("finish", "Finish", 241, 1, 2.5, 4)

    # The night floor: the finger follows the cat and presses; the belt runs against it.
    p.on("Night floor")
    p.point("finger", "Finger", 8, 7.2, dropDelay=3.0, dropSpeed=4.0)
    floor_belt(p, "night belt", 3, 0, 12, reverse=True)
    p.coins("night coins", (5, 0.6), (7.5, 0.6), (10, 0.6), (12.5, 0.6))

    # The trapdoor pit: three floors that open on one clock over a bed of spikes.
    p.on("Trapdoor pit")
    p.rect("pit spikes", "Spikes", 20.5, 0, 15, 0.5)
    for i, x in enumerate((21, 26.5, 32)):
        trapdoor(p, f"trapdoor {i + 1}", x, 1.2)
    p.coins("trapdoor coins", (22.5, 2.4), (28, 2.4), (33.5, 2.4))

    # The rivet hall: the guns fire at jump height over a spiked floor; only low hops live.
    p.on("Rivet hall")
    p.rect("rivet clock", "ObstaclesActivator", 56, 0, 6, 9)
    p.point("rivet gun low", "Turret", 61, 3.0, facingLeft=True, activationInterval=1.975, projectileSpeed=9.0)
    p.point("rivet gun high", "Turret", 61, 3.9, facingLeft=True, activationInterval=1.975, projectileSpeed=9.0)
    for i, x in enumerate((46, 50.5, 55)):
        p.rect(f"rivet spikes {i + 1}", "Spikes", x, 0, 1.2, 0.5)
    p.coins("rivet coins", (44, 0.6), (48.3, 0.6), (52.8, 0.6), (57.5, 0.6), (50.5, 4.2))

    # The saw belt: a loop of blades runs along the floor towards the cat and back along the ceiling.
    p.on("Saw belt")
    corners = [(83, 0.55), (75, 0.55), (68, 0.55), (67.6, 0.7), (67.6, 6.8), (68, 7.0), (75, 7.0), (83, 7.0),
               (83.4, 6.8), (83.4, 0.7)]
    p.quad("saw loop", "PathMover", *corners, numberOfFollowers=2, speed=5.0, size=0.9)
    p.coins("saw coins", (70, 0.6), (74, 2.6), (78, 0.6), (82, 0.6))

    # The wheel pit: from the press's ledge, two hops over turning wheels; a belt and a ladder below.
    p.on("Wheel pit")
    ledge(p, "wheel start", 88, 4.6, 4)
    press(p, "pit press", 90, 5.0)
    p.point("pit wheel 1", "RotatingPlatform", 95.5, 5.2, length=4.5, rotationSpeed=45.0)
    p.point("pit wheel 2", "RotatingPlatform", 101.5, 5.2, length=4.5, rotationSpeed=45.0, invertRotation=True)
    ledge(p, "wheel end", 105, 4.6, 5)
    floor_belt(p, "wheel pit belt", 93.5, 0, 16.5, reverse=True)
    p.rect("wheel pit ladder", "Ladder", 92.2, 0, 1.0, 5.8)
    p.coins("wheel coins", (95.5, 6.5), (98.5, 7.2), (101.5, 6.5))

    # The trapdoor climb: up on floors that open, to the door of the belt sprint.
    p.on("Trapdoor climb")
    ledge(p, "climb entry", 111, 4.6, 3)
    p.rect("climb ladder", "Ladder", 114.2, 0, 1.0, 5.6)
    trapdoor(p, "climb trapdoor 1", 115.5, 7.0)
    trapdoor(p, "climb trapdoor 2", 119.5, 9.6)
    ledge(p, "climb top", 123, 12.0, 2)
    p.coins("climb coins", (117, 8.2), (121, 10.8), (124, 13.0))

    # The belt sprint: a fast belt throws the cat over spike gaps too long for a jump on foot.
    p.on("Belt sprint")
    for i, (x, w) in enumerate(((126, 7.5), (139.3, 4.0), (149.1, 4.9))):
        p.rect(f"sprint belt {i + 1}", "Conveyor", x, 11, w, 0.5, conveyorForce=200.0)
    p.rect("sprint spikes 1", "Spikes", 133.5, 11, 5.8, 0.5)
    p.rect("sprint spikes 2", "Spikes", 143.3, 11, 5.8, 0.5)
    p.coin_arc("sprint coins 1", 133.5, 139.3, 12.4, 2.6, 4)
    p.coin_arc("sprint coins 2", 143.3, 149.1, 12.4, 2.6, 4)

    # The press gauntlet: presses stamp in turn over a belt that hurries the cat.
    p.on("Press gauntlet")
    floor_belt(p, "gauntlet belt", 159.5, 11, 17.5)
    press(p, "gauntlet press 1", 161, 11)
    press(p, "gauntlet press 2", 163.5, 11)
    press(p, "gauntlet press 3", 171.5, 11, inverseStartDirection=True)
    p.coins("gauntlet coins", (161, 11.6), (163.5, 11.6), (167.5, 11.6), (171.5, 11.6), (175, 11.6))

    # The saw drop: a blade swings across the shaft; fall past it when it has gone by.
    p.on("Saw drop")
    ledge(p, "drop ledge", 180, 14.6, 4)
    p.line("drop saw", "PathMover", (185, 9.5), (188.5, 7.5), (190.8, 9.5),
           numberOfFollowers=1, endOfPath="reverse", speed=4.0, size=1.0)
    p.coins("drop coins", (186, 12), (186, 9), (186, 5), (186, 2.6))

    # The rivet tunnel: guns fire along the floor; the cat jumps the shots.
    p.on("Rivet tunnel")
    ledge(p, "tunnel step", 193, 1, 2.5, 1.2)
    press(p, "tunnel press", 199, 1)
    p.rect("tunnel clock", "ObstaclesActivator", 209, 1, 8, 6)
    p.point("tunnel gun", "Turret", 216.3, 1.45, facingLeft=True, activationInterval=1.975, projectileSpeed=7.0)
    p.coins("tunnel coins", (199, 1.6), (203, 3.2), (207, 3.2), (211, 3.2))

    # The loading dock: a belt to the last door; the wheel above holds a coin.
    p.on("Loading dock")
    floor_belt(p, "dock belt", 220, 1, 10)
    p.point("dock wheel", "RotatingPlatform", 226.5, 5.0, length=3.0, rotationSpeed=60.0)
    p.coins("dock coins", (221.5, 1.6), (226.5, 6.0), (229, 1.6))

    p.on("Shipping office")
    p.coins("office coins", (236, 1.6), (238, 1.6))
    # The tunnel's gate takes the cat in front of the gun and carries it over.
    tuck_gates(p, keep=("onto the loading dock",))
    return p
