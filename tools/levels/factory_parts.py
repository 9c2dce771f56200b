"""The pieces both Factory plans build with: ledges, floor belts, presses, and gates tucked into their
walls."""

from plan_parts import ledge  # noqa: F401  (the Factory plans take it from here)
from tmx_writer import GATE_START_DEPTH, Plan


def floor_belt(p: Plan, name: str, x: float, y: float, w: float, **props) -> None:
    """A belt flush with the floor at height y: its body lies in the floor."""
    p.rect(name, "Conveyor", x, y - 0.4, w, 0.4, **props)


def press(p: Plan, name: str, x: float, floor: float, **props) -> None:
    """A spiked press stamping the floor: it rests down, rises, rests up and comes down, every 4 s."""
    settings = {"kind": "block", "width": 1.4, "speed": 2.6, "useDelayBetweenMoves": True, "delayBetweenMoves": 0.5}
    settings.update(props)
    p.line(name, "Mover", (x, floor + 0.7), (x, floor + 4.6), **settings)


def tuck_gates(p: Plan, keep: tuple[str, ...] = ()) -> None:
    """Brings each gate's first point to a quarter unit inside the wall it crosses, closer than half
    the cat's width: no cat in the room can be past it, so none drops into the gap between the rooms
    without being taken. The gates named in `keep` stay as drawn."""
    rooms = p.rooms()
    for gate in (o for o in p.objects if o.type == "Gate" and o.name not in keep):
        (sx, sy), (ex, ey) = gate.points
        room = next(r for r in rooms if r.points[0][0] <= sx <= r.points[0][0] + r.points[1][0]
                    and r.points[0][1] <= sy <= r.points[0][1] + r.points[1][1])
        (x0, _), (w, _) = room.points
        if ex > x0 + w:
            sx = x0 + w - GATE_START_DEPTH
        elif ex < x0:
            sx = x0 + GATE_START_DEPTH
        gate.points = [(sx, sy), (ex, ey)]
