"""Writes level maps in the editor's .tmx format from a plan drawn in world units.

A plan is written the way the game sees the world: one unit is one tile (100 map pixels), x to the
right, y up, the origin at the map's bottom-left corner. Rectangles are given by their bottom-left
corner and size, points and lines by world positions. The writer flips y, names and numbers the
objects, and checks what the game's loader would only warn about (rooms too close together) before a
single line is written, so the plan can be fixed before the map is opened in the editor.

Rooms that a gate joins may be planned side by side, touching: before writing, the writer draws them
apart by the thickness of both rooms' walls (1 unit with the defaults), moving the next room and all
that lies in it (and the rooms after it) along, so that the cat is carried across the gap. The gate's
line starts a quarter unit inside its room, so that no cat gets into the opening (or drops into the
gap) without being taken, and its end lies the gap less deep in the next room, but at least a unit
inside it. The map's
positions are therefore the plan's plus the room's shift; `Plan.shifts` lists them after `write`.

The maps it writes are ordinary editor maps: open them, move things, save; the plan is only a faster
way to lay out a level's first version.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field
from typing import Any
from xml.sax.saxutils import quoteattr

PIXELS = 100  # map pixels per world unit
# Units: how deep inside its room the line of a gate that the writer parts starts, less than half the
# cat's width (0.7).
GATE_START_DEPTH = 0.25


def _num(value: float) -> str:
    """A pixel value without a trailing .0."""
    value = round(value, 3)
    if value == int(value):
        return str(int(value))
    return repr(value)


def _kind(value: Any) -> str | None:
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, int):
        return "int"
    if isinstance(value, float):
        return "float"
    if isinstance(value, Ref):
        return "object"
    return None


def _text(value: Any) -> str:
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, Ref):
        return str(value.target.id)
    if isinstance(value, float):
        return _num(value)
    return str(value)


@dataclass
class Ref:
    """An object property that names another object of the map."""

    target: "MapObject"


@dataclass
class MapObject:
    id: int
    name: str
    type: str
    layer: str
    shape: str  # rect, point, polyline, polygon
    points: list[tuple[float, float]]  # world units; rect: [bottom-left, size]
    props: dict[str, Any] = field(default_factory=dict)

    @property
    def center(self) -> tuple[float, float]:
        if self.shape == "rect":
            (x, y), (w, h) = self.points
            return (x + w / 2, y + h / 2)
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (sum(xs) / len(xs), sum(ys) / len(ys))


class Plan:
    """One map under construction."""

    def __init__(self, level_id: str, **props: Any) -> None:
        self.props: dict[str, Any] = {"levelId": level_id, **props}
        # One unit of empty map around the plan, so that the walls outside the rooms stay on the map.
        self.margin = 1.0
        self.objects: list[MapObject] = []
        self.layers: list[str] = []
        self.layer = "Objects"
        # Each room's shift from the plan to the map, filled in by `part_joined_rooms`.
        self.shifts: dict[str, tuple[float, float]] = {}

    # --- building ---------------------------------------------------------------------------------
    def on(self, layer: str) -> "Plan":
        """Objects added from now on go to this layer (made on first use, in order)."""
        self.layer = layer
        return self

    def _add(self, name: str, type_: str, shape: str, points, props) -> MapObject:
        if self.layer not in self.layers:
            self.layers.append(self.layer)
        obj = MapObject(len(self.objects) + 1, name, type_, self.layer, shape, list(points), dict(props))
        self.objects.append(obj)
        return obj

    def rect(self, name: str, type_: str, x: float, y: float, w: float, h: float, **props) -> MapObject:
        return self._add(name, type_, "rect", [(x, y), (w, h)], props)

    def point(self, name: str, type_: str, x: float, y: float, **props) -> MapObject:
        return self._add(name, type_, "point", [(x, y)], props)

    def line(self, name: str, type_: str, *points: tuple[float, float], **props) -> MapObject:
        return self._add(name, type_, "polyline", points, props)

    def quad(self, name: str, type_: str, *corners: tuple[float, float], **props) -> MapObject:
        return self._add(name, type_, "polygon", corners, props)

    def room(self, name: str, x: float, y: float, w: float, h: float, **props) -> MapObject:
        return self.rect(name, "Room", x, y, w, h, **props)

    def gate(self, name: str, start: tuple[float, float], end: tuple[float, float], **props) -> MapObject:
        return self.line(name, "Gate", start, end, **props)

    def coins(self, name: str, *points: tuple[float, float], **props) -> list[MapObject]:
        return [self.point(f"{name} {i + 1}", "Coin", x, y, **props) for i, (x, y) in enumerate(points)]

    def coin_arc(self, name: str, x0: float, x1: float, y: float, rise: float, count: int) -> list[MapObject]:
        """Coins along a jump's arc from x0 to x1, highest `rise` above y in the middle."""
        pts = []
        for i in range(count):
            t = i / (count - 1) if count > 1 else 0.5
            pts.append((x0 + (x1 - x0) * t, y + rise * 4 * t * (1 - t)))
        return self.coins(name, *pts)

    # --- checks -----------------------------------------------------------------------------------
    def rooms(self) -> list[MapObject]:
        return [o for o in self.objects if o.type == "Room"]

    @staticmethod
    def _box(o: MapObject) -> tuple[float, float, float, float]:
        if o.shape == "rect":
            (x, y), (w, h) = o.points
            return (x, y, x + w, y + h)
        xs = [p[0] for p in o.points]
        ys = [p[1] for p in o.points]
        return (min(xs), min(ys), max(xs), max(ys))

    @staticmethod
    def _inside(o: MapObject, x: float, y: float, slack: float = 1e-6) -> bool:
        """Whether (x, y) lies in room `o` (its box for a rectangle, its convex outline otherwise)."""
        if o.shape == "rect":
            x0, y0, x1, y1 = Plan._box(o)
            return x0 - slack <= x <= x1 + slack and y0 - slack <= y <= y1 + slack
        pts = o.points
        sign = 0.0
        for i, (ax, ay) in enumerate(pts):
            bx, by = pts[(i + 1) % len(pts)]
            cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
            if abs(cross) <= slack * max(1.0, math.hypot(bx - ax, by - ay)):
                continue
            if sign == 0.0:
                sign = cross
            elif (cross > 0) != (sign > 0):
                return False
        return True

    def _room_at(self, x: float, y: float) -> MapObject | None:
        rooms = self.rooms()
        for r in rooms:
            if self._inside(r, x, y):
                return r
        # Not in any room: the nearest one by its box.
        def distance(r: MapObject) -> float:
            x0, y0, x1, y1 = self._box(r)
            return math.hypot(max(x0 - x, 0, x - x1), max(y0 - y, 0, y - y1))

        return min(rooms, key=distance) if rooms else None

    @staticmethod
    def _walls(o: MapObject) -> float:
        return float(o.props.get("wallThickness", 0.5)) + float(o.props.get("wallOffset", 0.0))

    @staticmethod
    def _gap(a: tuple[float, float, float, float], b: tuple[float, float, float, float]) -> float:
        ax0, ay0, ax1, ay1 = a
        bx0, by0, bx1, by1 = b
        return max(bx0 - ax1, ax0 - bx1, by0 - ay1, ay0 - by1)

    def part_joined_rooms(self) -> list[str]:
        """Draws rooms that a gate joins and that touch apart by both rooms' wall thickness: following
        the gates from the start's room, each next room moves away from the room before it across
        their shared side, and everything in it goes along. The gate's line then starts a quarter unit
        inside its room and ends the gap less deep in the next (at least a unit inside). A room reached by
        two ways that ask for different shifts cannot be parted; that is returned as a problem."""
        rooms = self.rooms()
        if not rooms:
            return []
        gates = [o for o in self.objects if o.type == "Gate" and len(o.points) == 2]
        start = next((o for o in self.objects if o.type == "Start"), None)
        owner: dict[int, MapObject] = {}  # object id -> its room, by where it lies in the plan
        for o in self.objects:
            if o.type not in ("Room", "Gate"):
                room = self._room_at(*o.center)
                if room is not None:
                    owner[o.id] = room
        ends = {g.id: (self._room_at(*g.points[0]), self._room_at(*g.points[1])) for g in gates}

        shift: dict[int, tuple[float, float]] = {}
        pull: dict[int, tuple[float, float]] = {}  # gate id -> how far its end comes back towards its room
        push: dict[int, tuple[float, float]] = {}  # gate id -> how far its start moves up to the wall
        first = self._room_at(*start.center) if start else rooms[0]
        shift[first.id] = (0.0, 0.0)
        problems = []
        grown = True
        while grown:
            grown = False
            for g in gates:
                a, b = ends[g.id]
                if a is None or b is None or a is b or a.id not in shift:
                    continue
                ax0, ay0, ax1, ay1 = self._box(a)
                bx0, by0, bx1, by1 = self._box(b)
                need = self._walls(a) + self._walls(b)
                move = (0.0, 0.0)
                if abs(self._gap((ax0, ay0, ax1, ay1), (bx0, by0, bx1, by1))) <= 1e-6:
                    if abs(bx0 - ax1) <= 1e-6:
                        move = (need, 0.0)
                    elif abs(ax0 - bx1) <= 1e-6:
                        move = (-need, 0.0)
                    elif abs(by0 - ay1) <= 1e-6:
                        move = (0.0, need)
                    else:
                        move = (0.0, -need)
                    # The line keeps its length where it can: its end comes back by the gap, but stays
                    # at least a unit (or as deep as it was) inside the next room.
                    length = math.hypot(*move)
                    ux, uy = move[0] / length, move[1] / length
                    ex, ey = g.points[1]
                    side = bx0 if ux > 0 else bx1 if ux < 0 else by0 if uy > 0 else by1
                    depth = (ex - side) * ux if ux else (ey - side) * uy
                    back = depth - max(depth - length, min(depth, 1.0))
                    pull[g.id] = (-ux * back, -uy * back)
                    # Its start comes up to just inside the wall, closer than half the cat's width: a cat
                    # in the room cannot be past it, so no cat gets into the opening without being taken
                    # (and none drops into the gap).
                    sx, sy = g.points[0]
                    wall = ax1 if ux > 0 else ax0 if ux < 0 else ay1 if uy > 0 else ay0
                    inside = (wall - sx) * ux if ux else (wall - sy) * uy
                    ahead = max(0.0, inside - GATE_START_DEPTH)
                    push[g.id] = (ux * ahead, uy * ahead)
                want = (shift[a.id][0] + move[0], shift[a.id][1] + move[1])
                if b.id not in shift:
                    shift[b.id] = want
                    grown = True
                elif max(abs(shift[b.id][0] - want[0]), abs(shift[b.id][1] - want[1])) > 1e-6:
                    problem = (
                        f"room '{b.name}' cannot be parted from '{a.name}': another way into it "
                        f"already moved it by {shift[b.id]}"
                    )
                    if problem not in problems:
                        problems.append(problem)

        def moved(points, by):
            return [(x + by[0], y + by[1]) for x, y in points]

        for o in self.objects:
            if o.type == "Room":
                by = shift.get(o.id, (0.0, 0.0))
            elif o.type == "Gate" and o.id in ends:
                a, b = ends[o.id]
                sa = shift.get(a.id, (0.0, 0.0)) if a else (0.0, 0.0)
                sb = shift.get(b.id, (0.0, 0.0)) if b else (0.0, 0.0)
                end = moved(o.points[1:], sb)[0]
                back = pull.get(o.id, (0.0, 0.0))
                start_ = moved(o.points[:1], sa)[0]
                ahead = push.get(o.id, (0.0, 0.0))
                o.points = [(start_[0] + ahead[0], start_[1] + ahead[1]), (end[0] + back[0], end[1] + back[1])]
                continue
            else:
                room = owner.get(o.id)
                by = shift.get(room.id, (0.0, 0.0)) if room else (0.0, 0.0)
            if o.shape == "rect":
                o.points = [moved(o.points[:1], by)[0], o.points[1]]
            else:
                o.points = moved(o.points, by)
        self.shifts = {r.name: shift.get(r.id, (0.0, 0.0)) for r in rooms}
        return problems

    def check(self) -> list[str]:
        """What the loader would warn about, and the plan's own slips."""
        problems = []
        rooms = self.rooms()
        for i, a in enumerate(rooms):
            for b in rooms[i + 1 :]:
                # Every pair keeps a gap of both rooms' walls, or the walls of one cut into the other.
                need = self._walls(a) + self._walls(b)
                if self._gap(self._box(a), self._box(b)) < need - 1e-6:
                    problems.append(f"rooms '{a.name}' and '{b.name}' are less than {_num(need)} units apart")
        names = {}
        for o in self.objects:
            if o.name in names:
                problems.append(f"two objects are named '{o.name}'")
            names[o.name] = o
        return problems

    # --- writing ----------------------------------------------------------------------------------
    def size(self) -> tuple[int, int]:
        x1 = y1 = 0.0
        for o in self.objects:
            _, _, bx1, by1 = self._box(o)
            x1, y1 = max(x1, bx1), max(y1, by1)
        return (int(math.ceil(x1 + 2 * self.margin)), int(math.ceil(y1 + 2 * self.margin)))

    def write(self, path: str) -> None:
        problems = self.part_joined_rooms()
        problems += self.check()
        if problems:
            raise SystemExit("\n".join(f"{path}: {p}" for p in problems))
        width, height = self.size()
        m = self.margin

        def px(x: float, y: float) -> tuple[str, str]:
            return _num((x + m) * PIXELS), _num((height - y - m) * PIXELS)

        out = ['<?xml version="1.0" encoding="UTF-8"?>']
        out.append(
            f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
            f'width="{width}" height="{height}" tilewidth="{PIXELS}" tileheight="{PIXELS}" infinite="0" '
            f'nextlayerid="{len(self.layers) + 1}" nextobjectid="{len(self.objects) + 1}">'
        )
        out += self._properties(self.props, " ")
        for layer_id, layer in enumerate(self.layers, start=1):
            out.append(f' <objectgroup id="{layer_id}" name={quoteattr(layer)}>')
            for o in (o for o in self.objects if o.layer == layer):
                head = f'  <object id="{o.id}" name={quoteattr(o.name)} type="{o.type}"'
                if o.shape == "rect":
                    (x, y), (w, h) = o.points
                    ox, oy = px(x, y + h)
                    head += f' x="{ox}" y="{oy}" width="{_num(w * PIXELS)}" height="{_num(h * PIXELS)}"'
                else:
                    ox, oy = px(*o.points[0])
                    head += f' x="{ox}" y="{oy}"'
                body = self._properties(o.props, "   ")
                if o.shape == "point":
                    body.append("   <point/>")
                elif o.shape in ("polyline", "polygon"):
                    x0, y0 = o.points[0]
                    pts = " ".join(
                        f"{_num((x - x0) * PIXELS)},{_num(-(y - y0) * PIXELS)}" for x, y in o.points
                    )
                    body.append(f'   <{o.shape} points="{pts}"/>')
                if body:
                    out.append(head + ">")
                    out += body
                    out.append("  </object>")
                else:
                    out.append(head + "/>")
            out.append(" </objectgroup>")
        out.append("</map>")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")

    @staticmethod
    def _properties(props: dict[str, Any], indent: str) -> list[str]:
        if not props:
            return []
        lines = [f"{indent}<properties>"]
        for name, value in props.items():
            kind = _kind(value)
            kind_attr = f' type="{kind}"' if kind else ""
            lines.append(f'{indent} <property name="{name}"{kind_attr} value={quoteattr(_text(value))}/>')
        lines.append(f"{indent}</properties>")
        return lines
