"""Writes level maps in the editor's .tmx format from a plan drawn in world units.

A plan is written the way the game sees the world: one unit is one tile (100 map pixels), x to the
right, y up, the origin at the map's bottom-left corner. Rectangles are given by their bottom-left
corner and size, points and lines by world positions. The writer flips y, names and numbers the
objects, and checks what the game's loader would only warn about (rooms too close together) before a
single line is written, so the plan can be fixed before the map is opened in the editor.

The maps it writes are ordinary editor maps: open them, move things, save; the plan is only a faster
way to lay out a level's first version.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field
from typing import Any
from xml.sax.saxutils import quoteattr

PIXELS = 100  # map pixels per world unit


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

    def check(self) -> list[str]:
        """What the loader would warn about, and the plan's own slips."""
        problems = []
        rooms = self.rooms()
        for i, a in enumerate(rooms):
            ax0, ay0, ax1, ay1 = self._box(a)
            for b in rooms[i + 1 :]:
                bx0, by0, bx1, by1 = self._box(b)
                gap_x = max(bx0 - ax1, ax0 - bx1)
                gap_y = max(by0 - ay1, ay0 - by1)
                # Rooms joined by a walk-through door share a side (their floors then meet under the
                # door); any other pair keeps a gap of two walls' thickness.
                gap = max(gap_x, gap_y)
                if gap < -1e-6 or 1e-6 < gap < 1.0 - 1e-6:
                    problems.append(f"rooms '{a.name}' and '{b.name}' neither touch nor keep 1 unit apart")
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
        problems = self.check()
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
