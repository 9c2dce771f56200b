"""Morning Shift: the works at the start of the day, built around the belt.

The idea is the belt: floor that moves the cat. The loading bay shows one flush in the floor that only
speeds the cat along; the stamping line runs a belt under two presses, so the belt's push carries the
cat through while they are up; a turning wheel lifts the cat to the welding gallery, where low
welding beams flash on one clock and are hopped. The sorting hall develops the belt: belts laid as
ledges push back towards the drop, and the climb goes on against them. The press row twists it: its
belt runs backwards under three presses, so the cat is slowest just where it must be quick. Two wheels then carry the cat across the shipping pit, and a last
belt runs into the dispatch bay.
"""

from factory_parts import floor_belt, ledge, press, tuck_gates
from tmx_writer import Plan


def build() -> Plan:
    p = Plan("factory-1", difficulty="Easy", theme="Factory")

    p.on("Rooms")
    p.room("loading bay", 0, 0, 14, 7)
    p.room("stamping line", 15, 0, 22, 7)
    p.room("wheel hall", 38, 0, 16, 12)
    p.room("welding gallery", 55, 6.5, 18, 6)
    p.room("sorting hall", 74, 0, 21, 15)
    p.room("press row", 93, 9, 24, 7)
    p.room("shipping pit", 118, 4, 20, 12)
    p.room("dispatch bay", 139, 9, 14, 7)

    p.on("Gates")
    p.gate("onto the stamping line", (13, 0.8), (16.5, 0.8))
    p.gate("into the wheel hall", (36, 0.8), (38.8, 0.8), kind="push")
    p.gate("into the welding gallery", (53, 7.3), (56.5, 7.3))
    p.gate("down to the sorting hall", (72, 7.3), (75.5, 7.3))
    p.gate("onto the press row", (94, 9.8), (97.5, 9.8), kind="push")
    p.gate("out over the pit", (116, 9.8), (119.5, 9.8))
    p.gate("into the dispatch bay", (137, 9.8), (140.5, 9.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("wheel checkpoint", "Checkpoint", 41, 0.05)
    p.point("gallery checkpoint", "Checkpoint", 57.5, 6.55)
    p.point("press row checkpoint", "Checkpoint", 95.5, 9.05)
    p.point("pit checkpoint", "Checkpoint", 120.5, 9.05)
    p.rect("finish", "Finish", 149, 9, 2.5, 4)

    # The loading bay: a belt in the floor that only speeds the cat along.
    p.on("Loading bay")
    floor_belt(p, "bay belt", 4, 0, 8)
    p.coins("bay coins", (5.5, 0.6), (7.5, 0.6), (9.5, 0.6), (11.5, 0.6))

    # The stamping line: the belt carries the cat under two presses while they are up.
    p.on("Stamping line")
    floor_belt(p, "line belt", 17, 0, 18.5)
    press(p, "press 1", 23, 0)
    press(p, "press 2", 29.5, 0)
    p.coins("line coins", (20, 0.6), (23, 0.6), (26.25, 0.6), (29.5, 0.6), (33, 0.6))

    # The wheel hall: the wheel turns past the floor and lifts a rider to the gallery's ledge.
    p.on("Wheel hall")
    ledge(p, "wheel step", 41.5, 0, 3, 2.0)
    p.point("hall wheel", "RotatingPlatform", 47.5, 4.2, length=5.0, rotationSpeed=45.0)
    ledge(p, "gallery ledge", 50.8, 6.1, 3.2)
    p.coins("wheel coins", (44, 3.3), (47.5, 4.6), (49, 6.0), (51.5, 7.1))

    # The welding gallery: low beams on one clock; a hop clears each.
    p.on("Welding gallery")
    p.rect("welding clock", "ObstaclesActivator", 58.5, 6.5, 12, 6)
    for i, x in enumerate((61, 65, 69)):
        p.line(f"welding beam {i + 1}", "EnergyBarrier", (x, 6.5), (x, 7.8), activationInterval=1.5, duration=0.6)
    p.coin_arc("gallery coins 1", 60, 62, 7.4, 1.4, 3)
    p.coin_arc("gallery coins 2", 64, 66, 7.4, 1.4, 3)
    p.coin_arc("gallery coins 3", 68, 70, 7.4, 1.4, 3)

    # The sorting hall: drop from the gallery door; belts laid as ledges push back towards the drop.
    p.on("Sorting hall")
    ledge(p, "sorting door ledge", 74, 6.1, 2.5)
    floor_belt(p, "sorting floor belt", 76.5, 0, 8.5, reverse=True)
    p.rect("sorting belt 1", "Conveyor", 85, 1.6, 4, 0.4, reverse=True)
    p.rect("sorting belt 2", "Conveyor", 91, 4.0, 3, 0.4, reverse=True)
    ledge(p, "sorting turn", 86, 6.4, 3)
    ledge(p, "sorting exit", 90.5, 8.6, 4.5)
    p.coins("sorting coins", (80, 0.6), (87, 2.6), (92.5, 5.0), (87.5, 7.4), (92.5, 9.6))

    # The press row: the belt runs backwards under three presses stamping together.
    p.on("Press row")
    floor_belt(p, "row belt", 97, 9, 18, reverse=True)
    for i, x in enumerate((101, 104.5, 108)):
        press(p, f"row press {i + 1}", x, 9)
    p.coins("row coins", (101, 9.6), (102.75, 9.6), (104.5, 9.6), (106.25, 9.6), (108, 9.6), (112, 9.6))

    # The shipping pit: two wheels carry the cat over; the pit's belt brings a faller back to a ladder.
    p.on("Shipping pit")
    ledge(p, "pit start", 118, 8.6, 4)
    p.rect("pit ladder", "Ladder", 122.2, 4, 1.0, 5.8)
    p.point("pit wheel 1", "RotatingPlatform", 125.5, 9.2, length=4.5, rotationSpeed=45.0)
    p.point("pit wheel 2", "RotatingPlatform", 131.5, 9.2, length=4.5, rotationSpeed=45.0, invertRotation=True)
    ledge(p, "pit end", 135, 8.6, 3)
    floor_belt(p, "pit belt", 123.5, 4, 14.5, reverse=True)
    p.coins("pit coins", (125.5, 10.5), (128.5, 11.2), (131.5, 10.5))

    p.on("Dispatch bay")
    floor_belt(p, "dispatch belt", 141, 9, 7)
    p.coins("dispatch coins", (142.5, 9.6), (144.5, 9.6), (146.5, 9.6))
    # The sorting hall is wider than first laid out: what lies right of it moves along.
    for o in p.objects:
        if o.shape == "rect" and o.points[0][0] >= 92.9:
            (x, y), size = o.points
            o.points = [(x + 3, y), size]
        elif o.shape != "rect" and min(x for x, _ in o.points) >= 95:
            o.points = [(x + 3, y) for x, y in o.points]
    tuck_gates(p)
    return p
