"""The pieces the Ruins and Shaft plans build with: ledges and crumbling floors, the beat that drives
a hall's obstacles and the piston that shows it, and the widening of a plan after its first layout."""

from tmx_writer import Plan

# Seconds between a beat's volleys: 3.975 s comes out at exactly 240 frames at 60 frames a second, in
# step with a piston's round trip.
BEAT = 3.975


def ledge(p: Plan, name: str, x: float, y: float, w: float, h: float = 0.4) -> None:
    """A slab, plank or block that holds still: a spring platform that does not give."""
    p.rect(name, "CompressingPlatform", x, y, w, h, compressAmount=0.0)


def crumbling(p: Plan, name: str, x: float, y: float, w: float) -> None:
    """A floor that shakes, gives way and comes back once the spot is free."""
    p.rect(name, "FallingPlatform", x, y, w, 0.4)


def piston(p: Plan, name: str, x: float, top: float) -> None:
    """A spiked block high on the wall that pounds once every four seconds, out of the cat's reach, so
    a hall's beat can be seen. 1.99 units each way at 1 unit a second is one hundred physics steps."""
    p.line(name, "Mover", (x, top), (x, top - 1.99), kind="block", width=0.8, speed=1.0)


def beat(p: Plan, name: str, x: float, y: float, w: float, h: float, **props) -> None:
    """A grouped activator that fires everything inside it together, once a beat."""
    settings = {"groupInterval": BEAT}
    settings.update(props)
    p.rect(name, "GroupedObstaclesActivator", x, y, w, h, **settings)


def widen(p: Plan, at: float, by: float) -> None:
    """Makes the map `by` units wider at x = `at`: what lies right of it moves along, a rectangle or a
    path across it grows."""
    for o in p.objects:
        if o.shape == "rect":
            (x, y), (w, h) = o.points
            if x >= at:
                o.points = [(x + by, y), (w, h)]
            elif x + w > at:
                o.points = [(x, y), (w + by, h)]
        else:
            o.points = [(x + by if x >= at else x, y) for x, y in o.points]
