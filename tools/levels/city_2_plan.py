"""Night Lifts: the city after dark, built around riding things that move.

The idea is the lift: a platform that carries the cat where it cannot jump. The lobby shows one going
up beside plain floor; the walkway sends one across a pit of spikes, the scaffold stacks two that
pass each other, and the window cleaners' cradle rides past a saw. The courtyard then turns the idea
back on itself: a saw rides the same rail over the lift, so the cat rides low and jumps only when the
saw has passed. The last stretch drops down a lift well and climbs the sign on a slanted lift to a
penthouse with a trap at its door.
"""

from tmx_writer import Plan


def ledge(p: Plan, name: str, x: float, y: float, w: float) -> None:
    """A plank that holds still: a spring platform that does not give."""
    p.rect(name, "CompressingPlatform", x, y, w, 0.4, compressAmount=0.0)


def lift(p: Plan, name: str, a: tuple[float, float], b: tuple[float, float], **props) -> None:
    settings = {"width": 2.5, "speed": 2.5, "useDelayBetweenMoves": True, "delayBetweenMoves": 1.2}
    settings.update(props)
    p.line(name, "Mover", a, b, **settings)


def build() -> Plan:
    p = Plan("city-2", difficulty="Medium", theme="City")

    p.on("Rooms")
    p.room("lobby", 0, 0, 16, 11)
    p.room("walkway", 16, 6, 20, 7)
    p.room("scaffold", 36, 6, 12, 18)
    p.room("cradle run", 48, 18, 24, 9)
    p.room("lift well", 72, 6, 7, 21, isTube=True, gateInfluenceDistance=4.0)
    p.room("courtyard", 79, 6, 22, 8)
    p.room("sign hall", 101, 6, 18, 11)
    p.room("penthouse", 119, 12, 16, 7)

    p.on("Gates")
    p.gate("onto the walkway", (15, 6.8), (18, 6.8))
    p.gate("into the scaffold", (35, 6.8), (38, 6.8))
    p.gate("onto the cradle run", (47, 18.8), (50, 18.8))
    p.gate("into the lift well", (71, 18.8), (74, 18.8))
    p.gate("into the courtyard", (78, 6.8), (81, 6.8))
    p.gate("into the sign hall", (100, 6.8), (103, 6.8))
    p.gate("into the penthouse", (118, 12.8), (121, 12.8), kind="push")

    p.on("Course")
    p.point("start", "Start", 2, 0.05)
    p.point("walkway checkpoint", "Checkpoint", 18, 6.05)
    p.point("scaffold checkpoint", "Checkpoint", 38.5, 6.05)
    p.point("cradle checkpoint", "Checkpoint", 50.5, 18.05)
    p.point("courtyard checkpoint", "Checkpoint", 81, 6.05)
    p.point("sign checkpoint", "Checkpoint", 103, 6.05)
    p.point("penthouse checkpoint", "Checkpoint", 121.5, 12.05)
    p.rect("finish", "Finish", 131, 12, 2.5, 4)

    # The lobby: the first lift rises beside the floor to the walkway's door; nothing below can hurt.
    p.on("Lobby")
    lift(p, "lobby lift", (10.5, 0.8), (10.5, 5.8))
    ledge(p, "lobby landing", 12.5, 5.6, 3.5)
    p.coins("lobby coins", (4, 0.5), (6, 0.5), (8, 0.5), (10.5, 3.5), (10.5, 5.0), (14.5, 6.6))

    # The walkway: a lift carries the cat across a long pit of spikes.
    p.on("Walkway")
    p.rect("walkway spikes", "Spikes", 20.5, 6, 11, 0.5)
    lift(p, "walkway lift", (22, 7.2), (30.5, 7.2), speed=3.0)
    p.coins("walkway coins", (22, 8.1), (26, 8.1), (30.5, 8.1))

    # The scaffold: two lifts climb in turn, with a shelf to change at; spikes wait below the shelf.
    p.on("Scaffold")
    lift(p, "scaffold lift 1", (40.5, 7.0), (40.5, 12.0), width=2.0)
    ledge(p, "scaffold shelf", 41.9, 11.8, 1.8)
    lift(p, "scaffold lift 2", (45.0, 12.6), (45.0, 17.8), width=2.0)
    ledge(p, "scaffold top", 46.2, 17.6, 1.8)
    p.rect("scaffold floor spikes", "Spikes", 42, 6, 5, 0.5)
    p.coins("scaffold coins", (40.5, 9.5), (42.8, 13.0), (45.0, 15.5), (47.1, 18.6))

    # The cradle run: the window cleaners' cradle crosses the pit under a saw that cannot reach a cat
    # standing still.
    p.on("Cradle run")
    p.rect("cradle spikes", "Spikes", 52, 18, 16, 0.5)
    lift(p, "cradle", (53.5, 19.4), (66.5, 19.4), width=3.0, speed=3.0)
    p.line("cradle saw", "Mover", (60, 25.0), (60, 22.6), kind="saw", width=0.9, speed=2.0)
    p.coins("cradle coins", (54, 20.4), (57, 20.4), (63, 20.4), (66.5, 20.4))

    # The lift well: a fall to the courtyard, coins down its middle.
    p.on("Lift well")
    p.coins("well coins", *[(75.5, y) for y in (16, 14, 12, 10)])

    # The courtyard: the saw rides a rail just over the lift, so the cat rides low and jumps off only
    # once the saw has gone by. The lift's round trip is two of the saw's, so they always meet alike.
    p.on("Courtyard")
    p.rect("courtyard spikes", "Spikes", 84, 6, 12, 0.5)
    lift(p, "courtyard lift", (85, 7.0), (94.5, 7.0), width=2.5, speed=2.5)
    p.line("courtyard saw", "Mover", (86, 9.6), (94, 9.6), kind="saw", width=0.8, speed=3.2)
    ledge(p, "courtyard exit ledge", 96.5, 8.4, 2.5)
    p.coins("courtyard coins", (85, 7.9), (89.7, 7.9), (94.5, 7.9), (97.7, 9.8))

    # The sign hall: the last lift climbs on a slant along the sign, over spikes, to the penthouse.
    p.on("Sign hall")
    p.rect("sign spikes", "Spikes", 105, 6, 10, 0.5)
    lift(p, "sign lift", (107.5, 6.8), (113.0, 11.8), width=2.5, speed=2.5)
    ledge(p, "sign landing", 114.5, 11.6, 4.5)
    p.coins("sign coins", (103.5, 6.5), (109, 9.0), (111.5, 11.2), (116, 12.6))

    p.on("Penthouse")
    p.rect("penthouse trap", "Trap", 125.5, 12, 1, 0.4)
    p.coins("penthouse coins", (122.5, 12.6), (125, 14.0), (126, 14.4), (127, 14.0), (129, 12.6))
    return p
