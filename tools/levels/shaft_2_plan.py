"""Powder Keg: the blasting galleries, built around kegs that blow a moment after they are touched.

The idea is the keg: bump it and its fuse burns for two seconds, then everything near it goes. The
powder store shows one on open floor, where a cat that bumps it and runs on leaves it to blow behind; the keg
steps put one on every ledge of a climb, so the climb must not stop; spikes that rise when the cat
comes near make every pause on the walk there cost a life. The blast wall twists the idea: a stack of
kegs closes the tunnel to the ceiling, and the only way on is to light it, run back and let it blow.
A springboard then throws the cat over the lava lake, a ladder climbs out of it, and the last
gallery mixes rising spikes with one more keg at the door.
"""

from plan_parts import ledge, widen
from tmx_writer import Plan


def keg(p: Plan, name: str, x: float, y: float, **props) -> None:
    p.rect(name, "ExplosiveBox", x, y, 0.8, 0.8, **props)


def rising_spike(p: Plan, name: str, x: float, y: float, w: float = 1.2) -> None:
    """Spikes that come up from the floor when the cat comes near."""
    p.rect(name, "UndergroundSpike", x, y, w, 0.5, isSelfActivation=False, isTriggerActivation=True)


def build() -> Plan:
    p = Plan("shaft-2", difficulty="Hard", theme="Shaft")

    p.on("Rooms")
    p.room("powder store", 0, 0, 16, 8)
    p.room("spike walk", 16, 0, 20, 7)
    p.room("keg steps", 36, 0, 14, 16)
    p.room("blast wall", 50, 12, 20, 4.5)
    p.room("lava lake", 70, 4, 28, 12)
    p.room("chimney", 98, 4, 5, 15, isTube=True, gateInfluenceDistance=3.5)
    p.room("fuse gallery", 103, 16, 18, 8)
    p.room("vault", 121, 16, 14, 7)

    p.on("Gates")
    p.gate("into the spike walk", (15, 0.8), (18, 0.8))
    p.gate("into the keg steps", (35, 0.8), (38, 0.8))
    p.gate("into the blast wall", (49, 12.8), (52, 12.8))
    p.gate("down to the lava lake", (69, 12.8), (72, 12.8))
    p.gate("into the chimney", (97, 4.8), (100, 4.8))
    p.gate("into the fuse gallery", (101.5, 16.8), (105, 16.8), kind="push")
    p.gate("into the vault", (120, 16.8), (123, 16.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("steps checkpoint", "Checkpoint", 37.5, 0.05)
    p.point("wall checkpoint", "Checkpoint", 52, 12.05)
    p.point("lake checkpoint", "Checkpoint", 72.5, 4.05)
    p.point("gallery checkpoint", "Checkpoint", 105, 16.05)
    p.rect("finish", "Finish", 131, 16, 2.5, 4)

    # The powder store: a keg on open floor; jump it and it blows behind the cat.
    p.on("Powder store")
    keg(p, "first keg", 9, 0)
    p.coin_arc("store coins", 7.5, 11.5, 0.6, 2.4, 5)
    p.coins("store floor coins", (4, 0.5), (14, 0.5))

    # The spike walk: spikes rise where the cat comes near; a running cat is past before they are up.
    p.on("Spike walk")
    for i, x in enumerate((20, 23.5, 27, 30.5)):
        rising_spike(p, f"walk spike {i + 1}", x, 0)
    p.coins("walk coins", (21.75, 0.5), (25.25, 0.5), (28.75, 0.5), (32.5, 0.5))

    # The keg steps: a zig-zag climb with a keg on every ledge; the climb must not stop.
    p.on("Keg steps")
    ledge(p, "keg step 1", 41, 2.4, 3.5)
    keg(p, "step keg 1", 43.5, 2.8)
    ledge(p, "keg step 2", 36, 5.0, 3.5)
    keg(p, "step keg 2", 36.3, 5.4)
    ledge(p, "keg step 3", 41, 7.6, 3.5)
    keg(p, "step keg 3", 43.5, 8.0)
    ledge(p, "keg step 4", 36, 10.0, 3.5)
    ledge(p, "keg exit ledge", 41.5, 11.6, 8.5)
    p.rect("keg floor spikes", "Spikes", 45, 0, 5, 0.5)
    p.coins("step coins", (42, 3.4), (37.8, 6.0), (42, 8.6), (37.8, 11.0), (46, 12.6))

    # The blast wall: kegs stacked to the ceiling close the tunnel. Light them, run back, let them go.
    p.on("Blast wall")
    for col, x in enumerate((60.0, 60.85)):
        for row in range(5):
            keg(p, f"wall keg {col + 1}-{row + 1}", x, 12 + row * 0.82, explosionDelay=1.0, explosionRadius=3.5)
    p.coins("wall coins", (55, 12.5), (57, 12.5), (64, 12.5), (66, 12.5))

    # The lava lake: the springboard throws the cat to the island, a long jump clears the rest.
    p.on("Lava lake")
    p.rect("lake lava", "Lava", 77, 4, 12.8, 0.5)
    p.rect("lake springboard", "Springboard", 75, 4, 1.2, 0.3, throwAngle=45.0, throwForce=24.0)
    ledge(p, "lake island", 82.5, 4, 5, 1.4)
    p.coin_arc("lake flight coins", 76.5, 84.5, 5.5, 3.0, 5)
    p.coin_arc("lake jump coins", 88, 91.5, 6.0, 2.0, 4)

    # The chimney: a ladder up out of the lake.
    p.on("Chimney")
    p.rect("chimney ladder", "Ladder", 98, 4, 5, 13.4)
    p.coins("chimney coins", *[(100, y) for y in (8, 11, 14)])

    # The fuse gallery: rising spikes on the way to one last keg before the vault door.
    p.on("Fuse gallery")
    for i, x in enumerate((108, 111.5)):
        rising_spike(p, f"gallery spike {i + 1}", x, 16)
    keg(p, "door keg", 116, 16)
    p.coins("gallery coins", (109.75, 16.5), (113.5, 16.5), (116.4, 18.2), (119, 16.5))

    p.on("Vault")
    p.coins("vault coins", *[(x, 16.6) for x in (124, 126, 128)])
    # The spike walk and the fuse gallery are longer than first laid out; their new stretches come last.
    widen(p, 118, 12)
    widen(p, 34, 10)

    p.on("Spike walk")
    for i, x in enumerate((34, 37.5)):
        rising_spike(p, f"far walk spike {i + 1}", x, 0)
    p.coins("far walk coins", (35.75, 0.5), (39.5, 0.5))

    p.on("Fuse gallery")
    for i, x in enumerate((129, 132.5)):
        rising_spike(p, f"far gallery spike {i + 1}", x, 16)
    keg(p, "last keg", 136, 16)
    p.coins("far gallery coins", (130.75, 16.5), (134.25, 16.5), (136.4, 18.2))
    return p
