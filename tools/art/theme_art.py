#!/usr/bin/env python3
"""Draws the six level themes: wall, floor, trim and rock textures, props, three parallax layers and a
preview picture each, under assets/art/themes/THEME/ and assets/art/previews/, and writes the themes'
palettes and prop lists to assets/data/themes.json and their layers to assets/data/parallax.json.

One set of drawing functions, the themes as data (THEMES below): a theme picks its colours and which
motif each picture uses. The style follows the rest of the game's art: flat colour, a darker shade away
from the light (top left), a highlight, thick dark outlines on props; backgrounds get lighter and softer
with depth and carry no outline of their own.

Textures tile: every picture that repeats draws its shapes once and again one tile over on each side, so
the edges meet. Sizes are SVG units, 100 to a world unit. Run from the repository root:
    python3 tools/art/theme_art.py
"""

import json
import math
import os
import random
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art")
DATA = os.path.join(ROOT, "assets", "data")

LIT = "#ffd46b"  # what can be stood on: shared by every theme

# --- the themes as data -----------------------------------------------------------------------------------
# Colours: sky (behind everything in a room), wall / floor (the room's shell), outline (props and the
# shell's inner edge), rock (the mass outside rooms) and the parallax layers far to near; accent and
# glow brighten props; dust is the colour of the room's floating specks.

THEMES = {
    "laboratory": dict(
        title="Laboratory",
        sky="#d6eef6", far="#bfdfeb", far2="#aed3e2", mid="#93bfd3", mid2="#7eaec5", near="#5f8ba6", near2="#4c7690",
        wall="#56739b", wall2="#46618a", wall3="#6f8fb8", floor="#5f7ea6", floor2="#4b6890", floor3="#86a6cb",
        trim="#93a9c6", trim2="#6d83a3", outline="#1b2440", rock="#2d3b58", rock2="#25314b", rock3="#3a4a6a",
        accent="#59e0c5", accent2="#2fb79f", glow="#fff3b0", warm="#ffb35c", dust="#ffffff",
        wall_motif="panels", floor_motif="tiles", rock_motif="hex", trim_motif="rail",
        far_motif="lab_far", mid_motif="lab_mid", near_motif="lab_near", far_tiles=True,
        props=[("lamp", "ceiling"), ("screen", "wall"), ("vent", "wall"), ("tank", "floor"),
               ("flasks", "floor"), ("duct", "ceiling"), ("sign_lab", "wall")],
    ),
    "city": dict(
        title="City",
        sky="#ffd7a8", far="#f4b99a", far2="#e9a08e", mid="#c98a9a", mid2="#b2768b", near="#7a5570", near2="#62435c",
        wall="#b65a48", wall2="#96463a", wall3="#cf7a62", floor="#8b8c99", floor2="#6f7080", floor3="#a9abb8",
        trim="#b8bac4", trim2="#8e909c", outline="#2a1b2e", rock="#4a2f3f", rock2="#3c2533", rock3="#5d3c4f",
        accent="#5fd0ff", accent2="#2a9fd6", glow="#fff1a6", warm="#ff9d5c", dust="#fff3df",
        wall_motif="bricks", floor_motif="concrete", rock_motif="windows", trim_motif="curb",
        far_motif="city_far", mid_motif="city_mid", near_motif="city_near", far_tiles=True,
        props=[("ac_unit", "floor"), ("neon", "floor"), ("antenna", "floor"), ("birds", "wall"),
               ("string_lights", "ceiling"), ("chimney", "floor"), ("bird_kite", "ceiling"),
               ("wire_birds", "ceiling")],
    ),
    "shaft": dict(
        title="Shaft",
        sky="#f0cf9c", far="#e2b883", far2="#d4a673", mid="#c99b6c", mid2="#b8895c", near="#7d5437", near2="#66432c",
        wall="#8a6a52", wall2="#735641", wall3="#a5836a", floor="#a8743f", floor2="#8a5c30", floor3="#c48e55",
        trim="#b27a43", trim2="#8b5b2e", outline="#2b1a12", rock="#3e2c24", rock2="#32231d", rock3="#4e392e",
        accent="#7fe3ff", accent2="#3fb3e0", glow="#ffe08a", warm="#ffb347", dust="#fff0cc",
        wall_motif="stones", floor_motif="planks", rock_motif="pebbles", trim_motif="beam",
        far_motif="shaft_far", mid_motif="shaft_mid", near_motif="shaft_near", far_tiles=True,
        props=[("lantern", "ceiling"), ("crystals", "floor"), ("cart", "floor"), ("shovel", "wall"),
               ("rope", "ceiling"), ("barrel", "floor"), ("pick", "wall"), ("board", "wall")],
    ),
    "factory": dict(
        title="Factory",
        sky="#f4e2c4", far="#e6cda8", far2="#d8bb92", mid="#9aa4ae", mid2="#87929c", near="#5d6772", near2="#4b5460",
        wall="#6f7d8c", wall2="#5b6877", wall3="#8896a5", floor="#7a8796", floor2="#646f7d", floor3="#97a3b1",
        trim="#a3afbd", trim2="#7d8896", outline="#1d222b", rock="#2f3640", rock2="#262c35", rock3="#3c4450",
        accent="#ffb13b", accent2="#d98a1f", glow="#fff0a8", warm="#ff8f3f", dust="#ffe9c2",
        wall_motif="plates", floor_motif="checker", rock_motif="girders", trim_motif="bolts",
        far_motif="factory_far", mid_motif="factory_mid", near_motif="factory_near", far_tiles=True,
        props=[("gear", "wall"), ("hook", "ceiling"), ("lockers", "floor"),
               ("pipes", "wall"), ("fan", "wall"), ("lamp_cage", "ceiling"), ("console", "floor"),
               ("hood", "ceiling")],
    ),
    "prison": dict(
        title="Prison",
        sky="#cbc6e4", far="#b6afd6", far2="#a79fcb", mid="#8f86b5", mid2="#7d74a4", near="#5e5682", near2="#4d466d",
        wall="#7b7595", wall2="#665f80", wall3="#958fae", floor="#8d86a6", floor2="#746c8f", floor3="#a9a3c0",
        trim="#a49dbd", trim2="#7f7899", outline="#1e1a2e", rock="#35304a", rock2="#2b273d", rock3="#433d5c",
        accent="#ffb84d", accent2="#e8892a", glow="#ffe79a", warm="#ff9a3c", dust="#fff0d0",
        wall_motif="blocks", floor_motif="flags", rock_motif="masonry", trim_motif="cap",
        far_motif="prison_far", mid_motif="prison_mid", near_motif="prison_near", far_tiles=True,
        props=[("torch", "wall"), ("chains", "ceiling"), ("bars", "wall"), ("banner", "wall"),
               ("bucket", "floor"), ("shackles", "wall"), ("keys", "wall")],
    ),
    "ruins": dict(
        title="Ruins",
        sky="#c9edd2", far="#aedcb9", far2="#9dd0aa", mid="#7fbc8c", mid2="#6aa877", near="#4f8a5c", near2="#3f744b",
        wall="#c4a168", wall2="#a88653", wall3="#dcbb85", floor="#a88c5a", floor2="#8c7245", floor3="#c2a572",
        trim="#6fbf5a", trim2="#4e9a3f", outline="#24200f", rock="#3d3a28", rock2="#312f20", rock3="#4c4833",
        accent="#ffe27a", accent2="#e0b642", glow="#fff6b8", warm="#ffb45a", dust="#f8ffe0",
        wall_motif="sandstone", floor_motif="mossy", rock_motif="roots", trim_motif="grass",
        far_motif="ruins_far", mid_motif="ruins_mid", near_motif="ruins_near", far_tiles=True,
        props=[("vines", "ceiling"), ("urn", "floor"), ("statue", "floor"), ("fern", "floor"),
               ("butterflies", "wall"), ("column", "floor"), ("torch_stone", "floor"), ("roots", "ceiling")],
    ),
}

TILE = 200        # wall and floor textures: 2 units
ROCK_TILE = 400   # the mass outside rooms: 4 units
TRIM = (200, 36)  # the strip under a floor's lit edge: 2 units long, 0.36 deep
LAYER_W = 1600    # parallax layers: 16 units wide


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def write(rel, w, h, body, defs="", attrs=""):
    path = os.path.join(ART, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"{attrs}>\n'
            f"<defs>{defs}</defs>\n{body}\n</svg>\n")
    with open(path, "w") as out:
        out.write(text)


_ids = [0]


def tiled(body, w, h, x_only=False):
    """The shapes once and again one tile over on every side, so a repeated picture has no seams."""
    _ids[0] += 1
    ident = f"t{_ids[0]}"
    uses = []
    for dx in (-w, 0, w):
        for dy in ((0,) if x_only else (-h, 0, h)):
            if dx or dy:
                uses.append(f'<use xlink:href="#{ident}" x="{dx}" y="{dy}"/>')
    return f'<g id="{ident}">{body}</g>' + "".join(uses)


def rect(x, y, w, h, fill, rx=0, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{fill}"'
            f'{" " + extra if extra else ""}/>')


def circle(x, y, r, fill, extra=""):
    return f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}"{" " + extra if extra else ""}/>'


def path(d, fill="none", extra=""):
    return f'<path d="{d}" fill="{fill}"{" " + extra if extra else ""}/>'


def line(d, colour, width, cap="round", extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" stroke-linecap="{cap}" '
            f'stroke-linejoin="round"{" " + extra if extra else ""}/>')


def chunky(shapes, outline, width=10, details=""):
    """Props: every shape stroked in the outline colour first (twice the width), then filled, so only the
    silhouette's outer edge shows; `details` go on top. A shape is (tag, attributes, fill)."""
    strokes = "".join(f'<{t} {a} fill="{outline}" stroke="{outline}" stroke-width="{f(width)}" '
                      f'stroke-linejoin="round" stroke-linecap="round"/>' for t, a, _ in shapes)
    fills = "".join(f'<{t} {a} fill="{c}"/>' for t, a, c in shapes)
    return strokes + fills + details


def R(x, y, w, h, fill, rx=0):
    return ("rect", f'x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}"', fill)


def C(x, y, r, fill):
    return ("circle", f'cx="{f(x)}" cy="{f(y)}" r="{f(r)}"', fill)


def P(d, fill):
    return ("path", f'd="{d}"', fill)


def E(x, y, rx, ry, fill):
    return ("ellipse", f'cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}"', fill)


def glowing(shapes):
    """Light a prop gives off: kept out of the scenery haze, so lamps and torches still shine."""
    return f'<g data-glow="1">{shapes}</g>'


def split_glow(body):
    """The prop's light and the rest of it."""
    glows = re.findall(r'<g data-glow="1">.*?</g>', body)
    return "".join(glows), re.sub(r'<g data-glow="1">.*?</g>', "", body)


def rgb(c):
    return tuple(int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))


def scenery_filter(t, w, h, ident="scenery", keep=None, dim=None, haze=None):
    """Props are scenery: their colours are drawn part of the way into the room's haze (the theme's
    middle background colour) and a little darker, so they sit behind everything that plays, which keeps
    its full colour and contrast. A colour matrix: each channel keeps `KEEP` of itself and takes the
    rest from the haze, all dimmed by `DIM`."""
    keep = SCENERY_KEEP if keep is None else keep
    dim = SCENERY_DIM if dim is None else dim
    rows = []
    for i, channel in enumerate(rgb(haze or t["mid2"])):
        row = [0.0] * 5
        row[i] = keep * dim
        row[4] = (1 - keep) * channel * dim
        rows.append(" ".join(f"{v:.3f}" for v in row))
    rows.append("0 0 0 1 0")
    return (f'<filter id="{ident}" color-interpolation-filters="sRGB" filterUnits="userSpaceOnUse" x="0" y="0" '
            f'width="{f(w)}" height="{f(h)}"><feColorMatrix type="matrix" values="{" ".join(rows)}"/></filter>')


SCENERY_KEEP = 0.6  # share of a prop's own colour; the rest is the room's haze
SCENERY_DIM = 0.88  # and all of it a little darker than the backdrop behind
NEAR_KEEP = 0.7  # the near background row keeps this much of its colours; the rest is the middle row's


# --- wall and floor textures (TILE x TILE) -----------------------------------------------------------------

def tex_panels(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, base)
    for x in (0, 100):
        for y in (0, 100):
            s += rect(x + 4, y + 4, 92, 92, dark, 10)
            s += rect(x + 4, y + 4, 88, 88, base, 10)
            s += rect(x + 10, y + 10, 70, 8, light, 4, 'opacity="0.55"')
            for cx, cy in ((14, 84), (84, 84)):
                s += circle(x + cx, y + cy, 4, dark)
    s += rect(100 - 3, 0, 6, TILE, t["outline"], 0, 'opacity="0.18"')
    return s


def tex_tiles(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, dark)
    for x in range(0, TILE, 50):
        for y in range(0, TILE, 50):
            s += rect(x + 3, y + 3, 44, 44, base, 6)
            s += rect(x + 7, y + 7, 18, 5, light, 2.5, 'opacity="0.6"')
    return s


def tex_bricks(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, dark)
    rng = random.Random(3)
    for row in range(8):
        y = row * 25
        shift = 25 if row % 2 else 0
        for i in range(-1, 5):
            x = i * 50 + shift
            shade = base if rng.random() > 0.25 else light
            s += rect(x + 2, y + 2, 46, 21, shade, 3)
            s += rect(x + 4, y + 4, 20, 4, light, 2, 'opacity="0.5"')
    return s


def tex_concrete(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, base)
    rng = random.Random(5)
    for _ in range(26):
        s += circle(rng.uniform(0, TILE), rng.uniform(0, TILE), rng.uniform(2, 5), dark, 'opacity="0.45"')
    s += rect(0, 98, TILE, 4, dark, 0, 'opacity="0.6"')
    s += rect(98, 0, 4, 98, dark, 0, 'opacity="0.6"')
    s += line("M20 40 L48 52 L60 80", dark, 3, extra='opacity="0.5"')
    s += rect(8, 8, 60, 6, light, 3, 'opacity="0.45"')
    s += rect(112, 110, 50, 6, light, 3, 'opacity="0.45"')
    return s


def tex_stones(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, dark)
    rng = random.Random(11)
    y = 0
    while y < TILE:
        h = rng.choice((40, 50))
        if y + h > TILE:
            h = TILE - y
        x = rng.uniform(-20, 0)
        while x < TILE:
            w = rng.uniform(45, 75)
            if x + w > TILE - 10 and x < TILE:
                w = TILE - x
            shade = base if rng.random() > 0.3 else light
            s += rect(x + 3, y + 3, w - 6, h - 6, shade, 14)
            s += rect(x + 9, y + 8, (w - 6) * 0.45, 5, light, 2.5, 'opacity="0.55"')
            x += w
        y += h
    return s


def tex_planks(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, dark)
    for row in range(5):
        y = row * 40
        off = (row * 70) % 200
        s += rect(0, y + 3, TILE, 34, base, 4)
        s += rect(0, y + 6, TILE, 5, light, 2, 'opacity="0.5"')
        for x in (off, off + 100, off - 100):
            s += rect(x - 2, y + 3, 4, 34, dark)
            s += circle(x + 10, y + 20, 3, dark)
            s += circle(x - 10, y + 20, 3, dark)
        s += line(f"M{off + 30} {y + 24} q20 -6 40 0", dark, 2.5, extra='opacity="0.5"')
    return s


def tex_plates(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, dark)
    for x in (0, 100):
        for y in (0, 100):
            s += rect(x + 3, y + 3, 94, 94, base, 6)
            s += path(f"M{x + 12} {y + 88} L{x + 88} {y + 12} L{x + 88} {y + 30} L{x + 30} {y + 88} Z", light,
                      'opacity="0.25"')
            for cx, cy in ((12, 12), (88, 12), (12, 88), (88, 88)):
                s += circle(x + cx, y + cy, 5, dark)
                s += circle(x + cx - 1, y + cy - 1, 2.5, light)
    return s


def tex_checker(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, base)
    for x in range(0, TILE, 25):
        for y in range(0, TILE, 25):
            a = 35 if ((x + y) // 25) % 2 == 0 else -35
            cx, cy = x + 12.5, y + 12.5
            s += rect(cx - 9, cy - 2.5, 18, 5, dark, 2.5, f'transform="rotate({a} {f(cx)} {f(cy)})"')
            s += rect(cx - 8, cy - 2.5, 14, 2, light, 1, f'transform="rotate({a} {f(cx)} {f(cy)})" opacity="0.5"')
    return s


def tex_blocks(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, dark)
    rng = random.Random(7)
    for row in range(4):
        y = row * 50
        shift = 50 if row % 2 else 0
        for i in range(-1, 3):
            x = i * 100 + shift
            shade = base if rng.random() > 0.3 else light
            s += rect(x + 4, y + 4, 92, 42, shade, 8)
            s += rect(x + 10, y + 9, 40, 5, light, 2.5, 'opacity="0.55"')
            if rng.random() > 0.5:
                cx = x + rng.uniform(30, 80)
                s += line(f"M{f(cx)} {y + 46} l3 -9 l-5 -5 l4 -9 M{f(cx - 2)} {y + 32} l-7 -3", dark, 2.5)
    return s


def tex_flags(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, dark)
    for row in range(4):
        y = row * 50
        shift = (row * 37) % 60
        for i in range(-1, 4):
            x = i * 60 + shift
            s += rect(x + 3, y + 3, 54, 44, base, 10)
            s += rect(x + 9, y + 8, 22, 5, light, 2.5, 'opacity="0.5"')
    return s


def tex_sandstone(t, base, dark, light):
    s = rect(0, 0, TILE, TILE, dark)
    rng = random.Random(13)
    for row in range(4):
        y = row * 50
        shift = 40 if row % 2 else 0
        for i in range(-1, 3):
            x = i * 80 + shift
            s += rect(x + 3, y + 3, 74, 44, base, 6)
            s += rect(x + 8, y + 8, 34, 5, light, 2.5, 'opacity="0.6"')
            if rng.random() > 0.6:
                s += line(f"M{x + 22} {y + 24} h30 M{x + 37} {y + 16} v16", dark, 3.5, extra='opacity="0.6"')
    # moss creeping over the joints
    for mx, my in ((30, 48), (150, 98), (90, 148), (180, 0), (180, 200)):
        s += path(f"M{mx - 26} {my} q13 -14 26 -4 q13 -12 26 4 q-13 14 -26 6 q-13 8 -26 -6 Z", t["trim2"],
                  'opacity="0.85"')
    return s


def tex_mossy(t, base, dark, light):
    s = tex_flags(t, base, dark, light)
    for mx, my in ((40, 0), (40, 200), (140, 100), (0, 150), (200, 150)):
        s += path(f"M{mx - 22} {my} q11 -12 22 -3 q11 -10 22 3 q-11 12 -22 5 q-11 7 -22 -5 Z", t["trim2"],
                  'opacity="0.8"')
    return s


TEXTURES = dict(panels=tex_panels, tiles=tex_tiles, bricks=tex_bricks, concrete=tex_concrete,
                stones=tex_stones, planks=tex_planks, plates=tex_plates, checker=tex_checker,
                blocks=tex_blocks, flags=tex_flags, sandstone=tex_sandstone, mossy=tex_mossy)


# --- the mass outside rooms (ROCK_TILE square) ----------------------------------------------------------

def rock_hex(t):
    s = rect(0, 0, ROCK_TILE, ROCK_TILE, t["rock"])
    r = 50
    for row in range(-1, 6):
        for col in range(-1, 6):
            cx = col * r * 1.732 + (row % 2) * r * 0.866
            cy = row * r * 1.5
            pts = " ".join(f"{f(cx + (r - 5) * math.cos(math.radians(a + 30)))},"
                           f"{f(cy + (r - 5) * math.sin(math.radians(a + 30)))}" for a in range(0, 360, 60))
            s += f'<polygon points="{pts}" fill="{t["rock2"]}"/>'
            pts = " ".join(f"{f(cx + (r - 11) * math.cos(math.radians(a + 30)))},"
                           f"{f(cy + (r - 11) * math.sin(math.radians(a + 30)))}" for a in range(0, 360, 60))
            s += f'<polygon points="{pts}" fill="{t["rock"]}"/>'
    return s


def rock_windows(t):
    s = rect(0, 0, ROCK_TILE, ROCK_TILE, t["rock"])
    rng = random.Random(21)
    for row in range(0, ROCK_TILE, 25):
        s += rect(0, row, ROCK_TILE, 3, t["rock2"])
    for bx in range(0, ROCK_TILE, 100):
        for by in range(0, ROCK_TILE, 100):
            s += rect(bx + 22, by + 18, 56, 64, t["rock2"], 6)
            lit = rng.random() > 0.72
            s += rect(bx + 28, by + 24, 44, 52, t["warm"] if lit else t["rock3"], 4,
                      'opacity="0.75"' if lit else "")
            s += rect(bx + 48, by + 24, 4, 52, t["rock2"])
    return s


def rock_pebbles(t):
    s = rect(0, 0, ROCK_TILE, ROCK_TILE, t["rock"])
    rng = random.Random(31)
    for _ in range(70):
        x, y = rng.uniform(0, ROCK_TILE), rng.uniform(0, ROCK_TILE)
        rx, ry = rng.uniform(14, 38), rng.uniform(10, 26)
        s += f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{t["rock2"]}"/>'
        s += f'<ellipse cx="{f(x - 2)}" cy="{f(y - 3)}" rx="{f(rx - 6)}" ry="{f(ry - 6)}" fill="{t["rock3"]}"/>'
    for _ in range(8):
        x, y = rng.uniform(0, ROCK_TILE), rng.uniform(0, ROCK_TILE)
        s += path(f"M{f(x)} {f(y)} l8 -18 l8 18 Z", t["accent2"], 'opacity="0.55"')
    return s


def rock_girders(t):
    s = rect(0, 0, ROCK_TILE, ROCK_TILE, t["rock"])
    for y in (0, 200):
        s += rect(0, y + 80, ROCK_TILE, 40, t["rock2"])
        s += rect(0, y + 86, ROCK_TILE, 6, t["rock3"])
        for x in range(0, ROCK_TILE, 50):
            s += line(f"M{x + 4} {y + 124} L{x + 46} {y + 176} M{x + 46} {y + 124} L{x + 4} {y + 176}", t["rock2"], 8)
            s += rect(x, y + 176, 50, 8, t["rock2"])
            s += circle(x + 25, y + 100, 5, t["rock3"])
    for x in (100, 300):
        s += rect(x - 18, 0, 36, ROCK_TILE, t["rock2"])
        s += rect(x - 12, 0, 5, ROCK_TILE, t["rock3"])
    return s


def rock_masonry(t):
    s = rect(0, 0, ROCK_TILE, ROCK_TILE, t["rock2"])
    rng = random.Random(41)
    for row in range(5):
        y = row * 80
        shift = 60 if row % 2 else 0
        for i in range(-1, 4):
            x = i * 120 + shift
            s += rect(x + 6, y + 6, 108, 68, t["rock"], 14)
            s += rect(x + 14, y + 14, 50, 7, t["rock3"], 3.5)
            if rng.random() > 0.6:
                s += line(f"M{x + 70} {y + 74} l4 -12 l-7 -7 l5 -12 M{x + 67} {y + 55} l-10 -4", t["rock2"], 3.5)
    return s


def rock_roots(t):
    s = rock_pebbles(t)
    rng = random.Random(51)
    for _ in range(6):
        x = rng.uniform(0, ROCK_TILE)
        d = f"M{f(x)} 0 " + " ".join(f"Q{f(x + rng.uniform(-40, 40))} {y - 40} {f(x + rng.uniform(-30, 30))} {y}"
                                      for y in range(80, ROCK_TILE + 1, 80))
        s += line(d, t["rock3"], 12)
        s += line(d, t["trim2"], 4, extra='opacity="0.35"')
    return s


ROCKS = dict(hex=rock_hex, windows=rock_windows, pebbles=rock_pebbles, girders=rock_girders,
             masonry=rock_masonry, roots=rock_roots)


# --- trims: the strip just under a floor's lit top edge (TRIM) ----------------------------------------------

def trim(t, motif):
    w, h = TRIM
    a, b, o = t["trim"], t["trim2"], t["outline"]
    s = rect(0, 0, w, h, a)
    if motif == "rail":
        s += rect(0, h - 10, w, 10, b)
        for x in range(25, w, 50):
            s += circle(x, h / 2 - 3, 4, b)
    elif motif == "curb":
        s += rect(0, h - 12, w, 12, b)
        for x in range(0, w, 66):
            s += rect(x, 0, 3, h, b)
    elif motif == "beam":
        s += rect(0, h - 9, w, 9, b)
        s += line(f"M10 {h / 2} q40 -5 80 0 t80 0", b, 2.5)
        for x in (45, 145):
            s += circle(x, h / 2 - 2, 3.5, o)
    elif motif == "bolts":
        s += rect(0, h - 10, w, 10, b)
        for x in range(20, w, 40):
            s += circle(x, h / 2 - 4, 5, b) + circle(x - 1, h / 2 - 5, 2.5, "#ffffff", 'opacity="0.5"')
    elif motif == "cap":
        s += rect(0, h - 11, w, 11, b)
        for x in range(0, w, 50):
            s += rect(x, 0, 3, h, b)
    elif motif == "grass":
        s = rect(0, 0, w, h * 0.45, a)
        blades = "".join(f"M{x} {f(h * 0.4)} l7 {f(h * 0.5 + (x * 7) % 9)} l7 {f(-h * 0.5 - (x * 7) % 9)} "
                         for x in range(0, w, 14))
        s += path(blades + "Z", a)
        s += rect(0, 0, w, 6, "#9be07d", 0, 'opacity="0.8"')
    return tiled(s, w, h, x_only=True)


# --- props ----------------------------------------------------------------------------------------------
# Each returns (width, height, body, pivot): floor props stand on their bottom edge, ceiling props hang
# from their top, wall props are placed by their centre.

def prop_lamp(t):
    o = t["outline"]
    shapes = [R(46, 0, 8, 60, t["near2"]), P("M14 100 Q14 62 50 60 Q86 62 86 100 Z", t["wall3"]),
              E(50, 100, 22, 9, t["glow"])]
    d = path("M24 92 Q26 72 48 68", "none", f'stroke="#ffffff" stroke-width="5" opacity="0.5" stroke-linecap="round"')
    return 100, 120, glowing(f'<path d="M10 104 L90 104 L130 120 L-30 120 Z" fill="{t["glow"]}" opacity="0.25"/>') + \
        chunky(shapes, o, 8, d), (0.5, 1.0)


def prop_screen(t):
    o = t["outline"]
    shapes = [R(6, 6, 148, 98, t["near"], 12), R(20, 18, 120, 72, t["outline"], 6), R(66, 104, 28, 16, t["near2"])]
    d = line("M30 62 L52 44 L74 66 L96 36 L126 54", t["accent"], 7)
    d += rect(28, 26, 50, 6, t["accent"], 3, 'opacity="0.5"')
    return 160, 126, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_vent(t):
    o = t["outline"]
    shapes = [R(6, 6, 108, 78, t["wall3"], 14)]
    d = "".join(rect(18, y, 84, 8, t["wall2"], 4) for y in (20, 36, 52, 68))
    return 120, 90, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_tank(t):
    o = t["outline"]
    shapes = [R(10, 22, 80, 138, t["far"], 34), R(4, 150, 92, 30, t["near"], 8), R(22, 8, 56, 20, t["near"], 6)]
    d = rect(20, 70, 60, 80, t["accent"], 26, 'opacity="0.85"')
    d += circle(40, 100, 7, "#ffffff", 'opacity="0.7"') + circle(58, 122, 5, "#ffffff", 'opacity="0.7"')
    d += rect(20, 34, 10, 100, "#ffffff", 5, 'opacity="0.6"')
    return 100, 184, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_flasks(t):
    o = t["outline"]
    shapes = [R(4, 92, 132, 18, t["near"], 6),
              P("M20 92 L36 56 V30 H54 V56 L70 92 Z", "#e8f7fb"),
              R(84, 40, 34, 52, "#e8f7fb", 12), R(92, 28, 18, 14, "#e8f7fb", 4)]
    d = path("M27 88 L40 64 H50 L63 88 Z", t["accent"]) + rect(88, 62, 26, 26, t["warm"], 9)
    return 140, 114, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_duct(t):
    o = t["outline"]
    shapes = [R(30, 0, 40, 56, t["wall3"]), R(4, 50, 172, 50, t["wall3"], 12), R(150, 96, 20, 14, t["wall2"], 4)]
    d = "".join(rect(x, 64, 8, 24, t["wall2"], 4) for x in range(86, 146, 16))
    d += rect(12, 56, 60, 6, "#ffffff", 3, 'opacity="0.45"') + circle(20, 75, 5, t["wall2"]) + circle(40, 75, 5, t["wall2"])
    d += circle(160, 112, 6, t["accent"])
    return 180, 120, chunky(shapes, o, 8, d), (0.5, 1.0)


def prop_sign_lab(t):
    o = t["outline"]
    shapes = [R(6, 6, 148, 68, t["glow"], 14)]
    d = circle(40, 40, 20, o) + path("M40 24 L52 48 H28 Z", t["glow"])
    d += rect(72, 26, 66, 9, o, 4.5) + rect(72, 44, 48, 9, o, 4.5)
    return 160, 80, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_ac_unit(t):
    o = t["outline"]
    shapes = [R(6, 6, 128, 88, t["floor3"], 10), R(16, 94, 12, 16, t["floor2"]), R(112, 94, 12, 16, t["floor2"])]
    d = circle(48, 50, 30, t["floor2"]) + circle(48, 50, 8, t["floor3"])
    d += "".join(line(f"M48 50 L{f(48 + 24 * math.cos(math.radians(a)))} {f(50 + 24 * math.sin(math.radians(a)))}",
                      t["floor3"], 6) for a in (20, 140, 260))
    d += "".join(rect(92, y, 32, 6, t["floor2"], 3) for y in (24, 40, 56, 72))
    return 140, 112, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_neon(t):
    """A rooftop sign on two posts with a neon fish."""
    o = t["outline"]
    shapes = [R(36, 90, 12, 80, t["near"]), R(132, 90, 12, 80, t["near"]), R(6, 10, 168, 86, t["near2"], 16)]
    glow = glowing(f'<rect x="0" y="4" width="180" height="98" rx="24" fill="{t["accent"]}" opacity="0.22"/>')
    fish = "M40 53 Q70 22 110 44 L138 28 L132 53 L138 78 L110 62 Q70 84 40 53 Z"
    d = path(fish, "none", f'stroke="{t["accent"]}" stroke-width="7" stroke-linejoin="round"')
    d += circle(62, 48, 5, t["warm"]) + line("M88 44 Q94 53 88 62", t["accent"], 5)
    d += circle(24, 32, 5, t["glow"]) + circle(20, 74, 4, t["glow"]) + circle(156, 28, 4, t["warm"])
    return 180, 170, glow + chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_antenna(t):
    o = t["outline"]
    d = line("M50 200 V30", o, 14) + line("M50 200 V30", t["floor3"], 6)
    for y, w in ((50, 40), (90, 30), (130, 22)):
        d += line(f"M{50 - w} {y} H{50 + w}", o, 12) + line(f"M{50 - w} {y} H{50 + w}", t["floor3"], 5)
    d += circle(50, 26, 10, o) + circle(50, 26, 6, t["warm"])
    d += chunky([R(30, 186, 40, 14, t["floor2"], 4)], o, 8)
    return 100, 204, d, (0.5, 0.0)


def prop_window(t):
    o = t["outline"]
    shapes = [R(6, 6, 108, 128, t["wall3"], 8)]
    d = rect(18, 18, 84, 104, t["glow"], 4) + rect(58, 18, 4, 104, t["wall2"]) + rect(18, 66, 84, 4, t["wall2"])
    d += rect(22, 22, 30, 40, t["warm"], 3, 'opacity="0.6"') + rect(12, 126, 96, 10, t["wall2"], 4)
    return 120, 140, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_plant(t):
    o = t["outline"]
    shapes = [P("M24 70 H96 L86 120 H34 Z", t["warm"])]
    leaves = [E(60, 44, 16, 40, "#62c26b"), E(36, 52, 12, 30, "#4fae5a"), E(84, 52, 12, 30, "#4fae5a")]
    d = rect(30, 76, 60, 8, "#ffffff", 4, 'opacity="0.4"')
    return 120, 124, chunky(leaves + shapes, o, 8, d), (0.5, 0.0)


def prop_string_lights(t):
    o = t["outline"]
    d = line("M0 0 Q110 70 220 0", o, 5)
    for i, x in enumerate(range(20, 220, 36)):
        y = 70 * (1 - ((x - 110) / 110) ** 2) * 0.5 + 6
        colour = (t["glow"], t["accent"], t["warm"])[i % 3]
        d += circle(x, y + 8, 13, colour, 'opacity="0.35"') + circle(x, y + 8, 7, colour, f'stroke="{o}" stroke-width="3"')
    return 220, 70, d, (0.5, 1.0)


def prop_birds(t):
    """A few birds crossing the sky, wings up and down."""
    o = t["outline"]
    d = ""
    for x, y, k, up in ((30, 60, 1.0, True), (90, 30, 0.8, False), (140, 70, 0.9, True)):
        wing = -16 if up else 10
        shape = f"M{f(x - 22 * k)} {f(y + wing * k)} Q{f(x - 10 * k)} {f(y - 4 * k)} {x} {y} Q{f(x + 10 * k)} {f(y - 4 * k)} {f(x + 22 * k)} {f(y + wing * k)}"
        d += line(shape, o, 9 * k) + line(shape, t["near"], 4 * k)
    return 170, 100, d, (0.5, 0.5)


def prop_wire_birds(t):
    """A sagging wire across the top of the roofs, two birds sitting on it."""
    o = t["outline"]
    d = line("M0 4 Q120 50 240 4", o, 5)
    for x in (80, 150):
        y = 4 + 46 * (1 - ((x - 120) / 120) ** 2) * 0.5 + 4
        d += chunky([E(x, y - 12, 13, 10, t["near"]), C(x + 10, y - 24, 7, t["near"]),
                     P(f"M{x - 12} {y - 12} l-14 6 l12 2 Z", t["near2"])], o, 6)
        d += circle(x + 12, y - 25, 2, "#ffffff") + path(f"M{x + 16} {y - 24} l7 2 l-7 2 Z", t["warm"])
    return 240, 56, d, (0.5, 1.0)


def prop_chimney(t):
    o = t["outline"]
    shapes = [R(20, 30, 60, 130, t["wall"], 4), R(12, 18, 76, 22, t["wall2"], 6)]
    d = "".join(rect(24, y, 52, 3, t["wall2"]) for y in range(56, 160, 24))
    d += circle(40, 2, 12, t["far"], 'opacity="0.7"') + circle(58, -10, 9, t["far"], 'opacity="0.5"')
    return 100, 160, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_lantern(t):
    o = t["outline"]
    d = line("M40 0 V30", o, 5)
    glow = glowing(circle(40, 70, 44, t["glow"], 'opacity="0.28"'))
    shapes = [R(20, 30, 40, 10, t["near2"], 3), R(16, 40, 48, 54, t["glow"], 12), R(20, 94, 40, 10, t["near2"], 3)]
    det = line("M28 44 V90 M52 44 V90", t["near2"], 5) + circle(40, 67, 9, t["warm"])
    return 80, 110, glow + d + chunky(shapes, o, 8, det), (0.5, 1.0)


def prop_crystals(t):
    o = t["outline"]
    shapes = [P("M30 100 L20 44 L40 10 L54 50 L50 100 Z", t["accent"]),
              P("M50 100 L58 30 L76 6 L88 40 L80 100 Z", t["accent2"]),
              P("M78 100 L94 58 L110 72 L104 100 Z", t["accent"]),
              R(8, 92, 108, 16, t["near"], 6)]
    d = path("M34 90 L28 48 L40 22", "none", 'stroke="#ffffff" stroke-width="5" opacity="0.7" stroke-linecap="round"')
    return 124, 110, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_cart(t):
    o = t["outline"]
    shapes = [P("M10 30 H150 L136 96 H24 Z", t["near"]), C(44, 104, 16, t["near2"]), C(116, 104, 16, t["near2"]),
              E(56, 30, 30, 14, t["rock3"]), E(100, 28, 34, 16, t["rock3"])]
    d = circle(44, 104, 5, t["far"]) + circle(116, 104, 5, t["far"]) + rect(22, 48, 116, 6, t["mid"], 3)
    d += path("M70 20 l8 -16 l8 16 Z", t["accent"])
    return 160, 122, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_support(t):
    o = t["outline"]
    shapes = [R(14, 0, 26, 200, t["floor"], 4), R(140, 0, 26, 200, t["floor"], 4), R(0, 0, 180, 26, t["floor2"], 4)]
    d = line("M40 28 L140 120 M140 28 L40 120", t["floor2"], 10)
    d += circle(27, 13, 4, o) + circle(153, 13, 4, o)
    return 180, 200, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_rope(t):
    o = t["outline"]
    d = line("M30 0 V120", o, 12) + line("M30 0 V120", t["warm"], 6)
    d += line("M30 120 q-18 6 0 14 q18 8 0 16", o, 12) + line("M30 120 q-18 6 0 14 q18 8 0 16", t["warm"], 6)
    d += chunky([C(30, 162, 10, t["near2"])], o, 6)
    return 60, 176, d, (0.5, 1.0)


def prop_board(t):
    """A plank board on the wall with the tunnels' map pinned to it."""
    o = t["outline"]
    shapes = [R(6, 6, 148, 98, t["floor"], 8)]
    d = rect(6, 38, 148, 4, t["floor2"]) + rect(6, 72, 148, 4, t["floor2"])
    d += rect(30, 18, 70, 66, "#fbf3dc", 4, f'transform="rotate(-4 65 51)"')
    d += line("M40 70 Q52 40 66 52 T92 30", t["near2"], 4) + circle(92, 30, 5, t["warm"]) + circle(40, 70, 4, t["near2"])
    d += circle(64, 22, 4, t["accent2"]) + rect(112, 26, 26, 40, "#fbf3dc", 3, f'transform="rotate(6 125 46)"')
    return 160, 110, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_shovel(t):
    """A shovel and a coil of rope hung on two pegs."""
    o = t["outline"]
    d = chunky([("rect", 'x="40" y="10" width="12" height="100" rx="5" transform="rotate(8 46 60)"', t["floor"]),
                P("M30 104 Q28 140 52 150 Q76 140 70 104 Z", t["floor3"])], o, 8)
    d += chunky([C(44, 12, 6, t["near2"]), C(110, 30, 6, t["near2"])], o, 5)
    for r in (26, 19):
        d += f'<circle cx="110" cy="64" r="{r}" fill="none" stroke="{o}" stroke-width="11"/>'
        d += f'<circle cx="110" cy="64" r="{r}" fill="none" stroke="{t["warm"]}" stroke-width="5"/>'
    return 150, 156, d, (0.5, 0.5)


def prop_barrel(t):
    o = t["outline"]
    shapes = [P("M16 10 Q8 60 16 110 H84 Q92 60 84 10 Z", t["floor"])]
    d = rect(10, 30, 80, 10, t["near2"], 3) + rect(10, 80, 80, 10, t["near2"], 3)
    d += rect(26, 14, 8, 90, "#ffffff", 4, 'opacity="0.3"')
    return 100, 116, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_pick(t):
    o = t["outline"]
    d = chunky([P("M20 40 Q70 0 130 30 L124 40 Q72 18 26 50 Z", t["floor3"]),
                ("rect", 'x="68" y="24" width="14" height="110" rx="5" transform="rotate(-12 75 80)"', t["floor"])], o, 8)
    return 150, 140, d, (0.5, 0.5)


def prop_gear(t):
    """A steel cog bolted to the wall, square teeth and spokes: a machine part, not a blade."""
    o = t["outline"]
    teeth = "".join(f'<rect x="58" y="4" width="24" height="26" rx="4" transform="rotate({a} 70 70)"/>'
                    for a in range(0, 360, 45))
    body = (f'<g fill="{o}" stroke="{o}" stroke-width="10" stroke-linejoin="round">{teeth}'
            f'<circle cx="70" cy="70" r="50"/></g>'
            f'<g fill="{t["wall2"]}">{teeth}<circle cx="70" cy="70" r="50"/></g>')
    d = circle(70, 70, 34, t["wall3"]) + "".join(
        circle(70 + 20 * math.cos(math.radians(a)), 70 + 20 * math.sin(math.radians(a)), 8, t["wall2"])
        for a in (45, 135, 225, 315)) + circle(70, 70, 10, o) + path("M36 44 A42 42 0 0 1 62 30", "none",
                                                                   'stroke="#ffffff" stroke-width="6" opacity="0.5" stroke-linecap="round"')
    return 140, 140, body + d, (0.5, 0.5)


def prop_hook(t):
    o = t["outline"]
    d = "".join(chunky([E(40, y, 9, 14, "none")], o, 6) + f'<ellipse cx="40" cy="{y}" rx="9" ry="14" fill="none" '
                f'stroke="{t["mid"]}" stroke-width="4"/>' for y in range(10, 120, 22))
    d += line("M40 124 V150 Q40 176 62 170 Q76 164 72 150", o, 16) + line("M40 124 V150 Q40 176 62 170 Q76 164 72 150", t["accent"], 8)
    return 90, 180, d, (0.5, 1.0)


def prop_lockers(t):
    """Two steel lockers side by side, their doors slotted at the top, one left ajar."""
    o = t["outline"]
    shapes = [R(4, 10, 64, 170, t["wall3"], 6), R(72, 10, 64, 170, t["wall"], 6), R(0, 0, 140, 14, t["wall2"], 5)]
    d = ""
    for x in (4, 72):
        d += "".join(rect(x + 14, y, 36, 5, t["wall2"], 2.5) for y in (26, 36, 46))
        d += rect(x + 50, 92, 6, 22, t["outline"], 3)
    d += rect(10, 60, 6, 110, "#ffffff", 3, 'opacity="0.25"')
    d += path("M136 16 L150 24 V176 L136 180 Z", t["wall2"])
    return 150, 180, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_console(t):
    """A control desk: a sloped panel of dials and buttons on a cabinet, a lit screen above it."""
    o = t["outline"]
    shapes = [R(10, 70, 140, 90, t["wall2"], 8), P("M4 74 L30 30 H130 L156 74 Z", t["wall3"]),
              R(52, 0, 56, 34, t["wall"], 6)]
    d = rect(60, 6, 40, 22, t["outline"], 4) + line("M66 20 L76 12 L86 22 L94 14", t["accent2"], 4)
    d += "".join(circle(x, 54, 7, t["wall2"]) for x in (44, 66))
    d += circle(96, 54, 6, t["accent2"]) + circle(116, 54, 6, t["glow"], 'opacity="0.8"')
    d += "".join(rect(x, 96, 30, 50, t["wall"], 5) for x in (26, 64, 102))
    return 160, 162, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_pipes(t):
    """Two pipes coming down the wall, bending into it, held by brackets; a small gauge on one."""
    o = t["outline"]
    a, b = t["wall3"], t["wall2"]
    run = "M30 0 V120 Q30 150 60 150 H110"
    run2 = "M80 0 V96 Q80 116 100 116 H110"
    d = line(run, o, 30) + line(run, a, 18) + line(run2, o, 24) + line(run2, b, 13)
    d += line("M24 6 V110", "#ffffff", 4, extra='opacity="0.3"')
    for y in (24, 84):
        d += chunky([R(14, y, 32, 10, b, 3), R(66, y + 8, 28, 9, a, 3)], o, 6)
    d += chunky([R(100, 106, 12, 58, b, 3)], o, 6)
    d += chunky([C(30, 52, 13, "#f2eee0")], o, 6) + line("M30 52 L37 45", o, 4)
    return 112, 166, d, (0.5, 0.5)


def prop_fan(t):
    o = t["outline"]
    shapes = [R(6, 6, 128, 128, t["wall2"], 16)]
    d = circle(70, 70, 54, t["outline"]) + "".join(
        path(f"M70 70 Q{f(70 + 50 * math.cos(math.radians(a)))} {f(70 + 50 * math.sin(math.radians(a)))} "
             f"{f(70 + 50 * math.cos(math.radians(a + 50)))} {f(70 + 50 * math.sin(math.radians(a + 50)))} Z", t["wall3"])
        for a in (0, 120, 240)) + circle(70, 70, 10, t["accent"])
    return 140, 140, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_hood(t):
    """An extractor hood hung on two rods, its grille underneath."""
    o = t["outline"]
    shapes = [R(44, 0, 10, 40, t["wall2"]), R(106, 0, 10, 40, t["wall2"]),
              P("M30 40 H130 L156 96 H4 Z", t["wall3"]), R(0, 92, 160, 16, t["wall2"], 5)]
    d = "".join(rect(x, 96, 6, 8, t["outline"], 2) for x in range(16, 150, 14))
    d += path("M38 48 H122", "none", 'stroke="#ffffff" stroke-width="5" opacity="0.3" stroke-linecap="round"')
    return 160, 108, chunky(shapes, o, 8, d), (0.5, 1.0)


def prop_lamp_cage(t):
    o = t["outline"]
    d = line("M50 0 V40", o, 6)
    glow = glowing(f'<path d="M20 100 L80 100 L120 150 L-20 150 Z" fill="{t["glow"]}" opacity="0.25"/>')
    shapes = [R(30, 40, 40, 14, t["near2"], 4), P("M24 54 H76 L70 100 H30 Z", t["glow"])]
    det = line("M38 56 V98 M50 56 V98 M62 56 V98", t["near2"], 4)
    return 100, 150, glow + d + chunky(shapes, o, 8, det), (0.5, 1.0)


def prop_torch(t):
    o = t["outline"]
    glow = glowing(circle(50, 40, 46, t["glow"], 'opacity="0.3"'))
    shapes = [P("M36 70 H64 L58 130 H42 Z", t["near2"]), P("M50 6 Q76 36 66 58 Q58 72 50 70 Q42 72 34 58 Q24 36 50 6 Z", t["warm"])]
    d = path("M50 28 Q62 44 56 58 Q50 64 44 58 Q38 44 50 28 Z", t["glow"]) + rect(30, 84, 40, 8, t["mid"], 3)
    return 100, 136, glow + chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_chains(t):
    o = t["outline"]
    d = ""
    for x, n in ((30, 7), (80, 5)):
        for i in range(n):
            y = 12 + i * 22
            vertical = i % 2 == 0
            rx, ry = (8, 13) if vertical else (4, 12)
            d += f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="none" stroke="{o}" stroke-width="10"/>'
            d += f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="none" stroke="{t["mid"]}" stroke-width="4"/>'
    return 110, 170, d, (0.5, 1.0)


def prop_bars(t):
    o = t["outline"]
    shapes = [R(6, 6, 108, 128, t["wall2"], 54)]
    d = rect(18, 18, 84, 110, t["near2"], 42) + "".join(rect(x, 14, 9, 116, t["mid"], 4) for x in (30, 52, 74))
    d += rect(18, 70, 84, 8, t["mid"], 4) + circle(84, 40, 10, "#fdf6d8", 'opacity="0.85"')
    return 120, 140, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_banner(t):
    o = t["outline"]
    shapes = [R(4, 4, 112, 14, t["near2"], 6), P("M16 18 H104 V150 L60 124 L16 150 Z", t["accent2"])]
    d = path("M60 48 L74 70 L60 92 L46 70 Z", t["glow"]) + rect(24, 24, 8, 110, "#ffffff", 4, 'opacity="0.25"')
    return 120, 156, chunky(shapes, o, 8, d), (0.5, 0.5)


def prop_bucket(t):
    o = t["outline"]
    shapes = [P("M14 30 H86 L78 96 H22 Z", t["wall3"])]
    d = line("M18 30 Q50 -10 82 30", o, 5) + rect(16, 44, 68, 7, t["wall2"], 3) + rect(22, 76, 58, 7, t["wall2"], 3)
    return 100, 100, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_shackles(t):
    o = t["outline"]
    d = chunky([R(46, 4, 28, 20, t["mid"], 6)], o, 8)
    d += line("M60 24 Q40 60 30 90 M60 24 Q80 60 90 90", o, 10) + line("M60 24 Q40 60 30 90 M60 24 Q80 60 90 90", t["mid"], 4)
    for x in (30, 90):
        d += f'<circle cx="{x}" cy="104" r="15" fill="none" stroke="{o}" stroke-width="14"/>'
        d += f'<circle cx="{x}" cy="104" r="15" fill="none" stroke="{t["mid2"]}" stroke-width="6"/>'
    return 120, 126, d, (0.5, 0.5)


def prop_keys(t):
    o = t["outline"]
    d = chunky([R(20, 6, 60, 14, t["near2"], 5)], o, 8)
    d += f'<circle cx="50" cy="42" r="18" fill="none" stroke="{o}" stroke-width="12"/>'
    d += f'<circle cx="50" cy="42" r="18" fill="none" stroke="{t["accent"]}" stroke-width="5"/>'
    for a in (-30, 0, 30):
        d += (f'<g transform="rotate({a} 50 58)">' + chunky([R(45, 58, 10, 44, t["accent"], 4), R(55, 88, 12, 6, t["accent"], 2)], o, 6)
              + "</g>")
    return 100, 112, d, (0.5, 0.5)


def prop_vines(t):
    o = t["outline"]
    d = ""
    rng = random.Random(61)
    for x, length in ((20, 150), (60, 100), (100, 170), (140, 120)):
        d += line(f"M{x} 0 Q{x + 14} {length * 0.5} {x} {length}", o, 10) + line(f"M{x} 0 Q{x + 14} {length * 0.5} {x} {length}", t["trim2"], 5)
        for y in range(20, length, 26):
            side = -1 if (y // 26) % 2 else 1
            lx = x + 7 + side * 12
            d += (f'<ellipse cx="{lx}" cy="{y}" rx="11" ry="6" fill="{t["trim"]}" stroke="{o}" stroke-width="4" '
                  f'transform="rotate({side * 30 + rng.uniform(-10, 10):.0f} {lx} {y})"/>')
    return 160, 176, d, (0.5, 1.0)


def prop_butterflies(t):
    """Two butterflies fluttering over the ruins."""
    o = t["outline"]
    d = ""
    for x, y, k, a in ((40, 50, 1.0, -12), (110, 24, 0.75, 14)):
        wings = [E(x - 12 * k, y - 6 * k, 12 * k, 9 * k, t["accent"]), E(x + 12 * k, y - 6 * k, 12 * k, 9 * k, t["accent"]),
                 E(x - 8 * k, y + 8 * k, 8 * k, 6 * k, t["warm"]), E(x + 8 * k, y + 8 * k, 8 * k, 6 * k, t["warm"])]
        d += f'<g transform="rotate({a} {x} {y})">' + chunky(wings, o, 5) + line(f"M{x} {f(y - 12 * k)} V{f(y + 12 * k)}", o, 4)
        d += line(f"M{x} {f(y - 12 * k)} l-5 -8 M{x} {f(y - 12 * k)} l5 -8", o, 2.5) + "</g>"
    return 150, 90, d, (0.5, 0.5)


def prop_urn(t):
    o = t["outline"]
    shapes = [P("M34 10 H66 V24 Q96 40 90 80 Q84 112 62 116 H38 Q16 112 10 80 Q4 40 34 24 Z", t["warm"])]
    d = rect(14, 56, 72, 10, t["wall2"], 4) + path("M30 80 l10 -10 l10 10 l10 -10 l10 10", "none", f'stroke="{t["wall2"]}" stroke-width="5"')
    d += rect(26, 30, 8, 60, "#ffffff", 4, 'opacity="0.3"')
    return 100, 120, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_statue(t):
    o = t["outline"]
    shapes = [R(10, 150, 120, 30, t["wall2"], 6), P("M26 150 V60 Q26 14 70 14 Q114 14 114 60 V150 Z", t["wall3"])]
    d = rect(40, 62, 22, 10, t["outline"], 5) + rect(78, 62, 22, 10, t["outline"], 5) + rect(60, 86, 20, 34, t["wall2"], 6)
    d += rect(46, 126, 48, 8, t["wall2"], 4) + path("M90 20 q20 30 10 70 q-6 20 8 40", "none", f'stroke="{t["trim"]}" stroke-width="8" stroke-linecap="round"')
    return 140, 182, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_fern(t):
    o = t["outline"]
    d = ""
    for a in (-60, -30, 0, 30, 60):
        frond = f'<g transform="rotate({a} 70 110)">'
        shapes = [E(70, 60, 13, 50, t["trim"])]
        frond += chunky(shapes, o, 7, line("M70 104 V20", t["trim2"], 4)) + "</g>"
        d += frond
    return 140, 112, d, (0.5, 0.0)


def prop_glyph(t):
    """A carved stele standing on its base."""
    o = t["outline"]
    shapes = [R(0, 134, 120, 24, t["wall2"], 6), ("path", 'd="M8 136 V40 Q8 6 60 6 Q112 6 112 40 V136 Z"', t["wall3"])]
    d = circle(60, 46, 20, "none", f'stroke="{t["wall2"]}" stroke-width="8"') + circle(60, 46, 6, t["accent2"])
    d += line("M30 90 h60 M40 110 h40 M60 70 v40", t["wall2"], 8)
    d += path("M8 120 q20 -16 40 0 q10 10 -10 16 Z", t["trim"])
    return 120, 158, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_column(t):
    o = t["outline"]
    shapes = [R(8, 170, 104, 26, t["wall2"], 6), R(22, 40, 76, 134, t["wall3"]), P("M16 48 L28 20 L46 34 L62 8 L80 30 L104 22 L104 48 Z", t["wall3"])]
    d = "".join(rect(x, 52, 7, 116, t["wall2"], 3) for x in (36, 56, 76))
    d += path("M22 100 q20 -10 30 10 q10 20 30 6", "none", f'stroke="{t["trim"]}" stroke-width="8" stroke-linecap="round"')
    return 120, 198, chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_torch_stone(t):
    """A stone brazier on a short pillar."""
    o = t["outline"]
    glow = glowing(circle(60, 40, 50, t["glow"], 'opacity="0.3"'))
    shapes = [R(40, 90, 40, 70, t["wall3"], 4), R(28, 150, 64, 16, t["wall2"], 5),
              P("M14 70 H106 Q100 96 60 98 Q20 96 14 70 Z", t["wall2"]),
              P("M60 8 Q88 38 80 62 Q72 74 60 72 Q48 74 40 62 Q32 38 60 8 Z", t["warm"])]
    d = path("M60 30 Q72 46 66 62 Q60 68 54 62 Q48 46 60 30 Z", t["glow"]) + rect(46, 104, 28, 6, t["wall2"], 3)
    d += path("M40 120 q14 -10 28 2", "none", f'stroke="{t["trim"]}" stroke-width="7" stroke-linecap="round"')
    return 120, 168, glow + chunky(shapes, o, 8, d), (0.5, 0.0)


def prop_bird_kite(t):
    """A kite caught on a line strung under the room's top."""
    o = t["outline"]
    d = line("M0 4 Q60 30 120 6", o, 4)
    shapes = [P("M60 26 L86 60 L60 110 L34 60 Z", t["warm"])]
    det = path("M60 26 L86 60 L60 60 Z", t["accent"]) + path("M34 60 L60 60 L60 110 Z", t["accent2"])
    tail = line("M60 110 q-10 14 0 26 q10 12 0 26", o, 4)
    for y in (124, 144):
        tail += path(f"M56 {y} l-10 -6 l0 12 Z", t["glow"], f'stroke="{o}" stroke-width="3"')
    return 120, 170, d + line("M60 20 V30", o, 4) + chunky(shapes, o, 8, det) + tail, (0.5, 1.0)


def prop_roots(t):
    """Roots poking through the ceiling, a few of them flowering."""
    o = t["outline"]
    d = ""
    for x, ln, bend in ((20, 90, 16), (56, 140, -14), (96, 70, 10), (130, 110, -10)):
        path_d = f"M{x} 0 Q{x + bend} {ln * 0.5} {x - bend * 0.3} {ln}"
        d += line(path_d, o, 16) + line(path_d, t["rock3"], 8)
    for x, y in ((56, 140), (130, 110)):
        d += circle(x - 2, y + 4, 9, "#ff9db4", f'stroke="{o}" stroke-width="4"') + circle(x - 2, y + 4, 3, t["accent"])
    return 160, 160, d, (0.5, 1.0)


PROPS = {k[5:]: v for k, v in globals().items() if k.startswith("prop_")}


# --- parallax layers ------------------------------------------------------------------------------------
# Far: the farthest, palest, sometimes repeating upwards; middle: larger shapes; near: the darkest, a row
# of things standing just behind the playfield. Sizes (width, height) with LAYER_W wide.

def hills(y, amp, colour, seed, w=LAYER_W, h=800, waves=4):
    rng = random.Random(seed)
    pts = [f"M0 {h}", f"L0 {y}"]
    step = w / waves
    for i in range(waves):
        x0 = i * step
        pts.append(f"Q{f(x0 + step * 0.25)} {f(y - amp * rng.uniform(0.6, 1.2))} {f(x0 + step * 0.5)} {f(y - amp * 0.4)}")
        pts.append(f"Q{f(x0 + step * 0.75)} {f(y + amp * rng.uniform(0.0, 0.3))} {f(x0 + step)} {y}")
    pts.append(f"L{w} {h} Z")
    return path(" ".join(pts), colour)


def layer_lab_far(t):
    s = rect(0, 0, LAYER_W, 800, t["far"])
    for x in range(0, LAYER_W, 400):
        for y in (0, 400):
            s += rect(x + 20, y + 20, 360, 360, t["far2"], 36)
            s += rect(x + 28, y + 28, 344, 344, t["far"], 30)
    for x, y in ((120, 110), (920, 110), (520, 520), (1320, 520)):
        s += rect(x, y, 160, 110, t["sky"], 28)
    for x, y in ((600, 60), (1400, 60), (200, 460), (1000, 460)):
        s += line(f"M{x} {y} V{y + 280}", t["far2"], 14)
        s += circle(x, y + 140, 26, t["far2"])
    return 800, tiled(s, LAYER_W, 800, x_only=True)


def layer_lab_mid(t):
    m, m2 = t["mid"], t["mid2"]
    s = rect(90, 300, 220, 500, m, 70) + rect(130, 360, 60, 300, t["far"], 30) + rect(70, 270, 260, 60, m2, 24)
    s += rect(420, 420, 380, 380, m, 18) + rect(436, 540, 348, 10, m2) + rect(436, 670, 348, 10, m2)
    for x, y, w, h in ((450, 470, 56, 70), (530, 480, 44, 60), (610, 465, 70, 75), (470, 600, 80, 70), (590, 610, 50, 60), (690, 595, 70, 75)):
        s += rect(x, y, w, h, t["far"], 14)
    # the long overhead pipe stays pale: a dark bar across the room would pass for a ledge
    s += line("M900 800 V240 Q900 180 960 180 H1600", t["far2"], 36) + line("M0 180 H60", t["far2"], 36)
    s += rect(1060, 360, 300, 440, m, 26) + rect(1095, 400, 105, 170, t["far"], 18) + rect(1220, 400, 105, 170, t["far"], 18)
    s += rect(1420, 520, 140, 280, m2, 40)
    return 800, tiled(s, LAYER_W, 800, x_only=True)


def layer_lab_near(t):
    n, n2 = t["near"], t["near2"]
    s = rect(40, 250, 600, 60, n, 18) + rect(80, 300, 44, 100, n2) + rect(556, 300, 44, 100, n2)
    s += path("M150 250 L190 170 V120 H230 V170 L270 250 Z", t["mid"]) + path("M166 240 L196 190 H224 L254 240 Z", t["accent2"], 'opacity="0.6"')
    s += rect(320, 150, 70, 100, t["mid"], 22) + circle(500, 205, 45, t["mid"]) + rect(480, 130, 40, 40, t["mid"])
    s += rect(760, 120, 360, 280, n, 30) + rect(800, 160, 180, 110, n2, 18)
    s += line("M815 230 L850 200 L880 240 L915 190 L960 225", t["accent2"], 8, extra='opacity="0.55"')
    # indicator strips, not round lights: nothing in a backdrop may pass for a coin
    s += rect(1012, 172, 56, 16, t["accent2"], 8) + rect(1012, 208, 56, 16, t["mid"], 8) + rect(800, 300, 280, 40, t["mid2"], 14)
    s += rect(1210, 300, 120, 100, n, 16) + rect(1380, 230, 180, 170, n2, 20)
    return 400, tiled(s, LAYER_W, 400, x_only=True)


def skyline(base_y, colour, seed, min_h, max_h, min_w, max_w, windows=None, roofs=True):
    rng = random.Random(seed)
    s = ""
    x = 0
    while x < LAYER_W:
        w = rng.uniform(min_w, max_w)
        if x + w > LAYER_W:
            w = LAYER_W - x
        h = rng.uniform(min_h, max_h)
        top = base_y - h
        s += rect(x, top, w + 1, h + 10, colour)
        if roofs and rng.random() > 0.6:
            s += rect(x + w * 0.3, top - 30, w * 0.2, 32, colour)
        if windows:
            for wx in range(int(x + 14), int(x + w - 20), 28):
                for wy in range(int(top + 18), int(base_y - 20), 36):
                    lit = rng.random() > 0.7
                    s += rect(wx, wy, 14, 20, windows[1] if lit else windows[0], 2)
        x += w + rng.uniform(0, 18)
    return s


def clouds(seed, colour, count=10, w=LAYER_W, h=800):
    """Soft clouds scattered over a tile that repeats both ways."""
    rng = random.Random(seed)
    body = ""
    for _ in range(count):
        cx, cy, k = rng.uniform(0, w), rng.uniform(60, h - 60), rng.uniform(0.7, 1.4)
        body += (f'<path d="M{f(cx - 90 * k)} {f(cy)} q{f(20 * k)} {f(-40 * k)} {f(60 * k)} {f(-20 * k)} '
                 f'q{f(30 * k)} {f(-40 * k)} {f(70 * k)} {f(-6 * k)} q{f(40 * k)} {f(-10 * k)} {f(50 * k)} {f(26 * k)} Z" '
                 f'fill="{colour}" opacity="0.9"/>')
    return tiled(body, w, h)


def layer_city_far(t):
    s = clouds(1, "#fff8ee")
    rng = random.Random(2)
    for _ in range(5):
        x, y = rng.uniform(0, LAYER_W), rng.uniform(80, 720)
        s += line(f"M{f(x)} {f(y)} q10 -8 20 0 q10 -8 20 0", t["far2"], 4)
    return 800, s


def layer_city_mid(t):
    s = skyline(1000, t["far"], 1, 380, 640, 80, 170, roofs=True)
    s += skyline(1000, t["mid"], 2, 200, 440, 110, 220, windows=(t["mid2"], t["glow"]))
    # a water tower
    s += rect(300, 440, 12, 120, t["mid2"]) + rect(388, 440, 12, 120, t["mid2"]) + rect(280, 360, 140, 100, t["mid2"], 20)
    return 1000, tiled(s, LAYER_W, 1000, x_only=True)


def layer_city_near(t):
    n, n2 = t["near"], t["near2"]
    s = rect(0, 330, LAYER_W, 70, n2)
    s += rect(60, 200, 160, 130, n, 10) + circle(120, 265, 40, n2) + rect(250, 250, 90, 80, n, 8)
    s += line("M480 330 V120", n, 14) + line("M450 160 H510 M460 200 H500", n, 10)
    s += rect(620, 230, 260, 100, n, 12) + "".join(rect(x, 250, 30, 60, n2, 6) for x in range(640, 870, 44))
    s += rect(980, 270, 120, 60, n, 8) + line("M1000 270 V190 H1080 V270", n, 12)
    s += rect(1200, 150, 90, 180, n, 6) + rect(1190, 140, 110, 24, n2, 6)
    s += line("M1340 330 V250 Q1400 200 1460 250 V330", n, 16)
    s += "".join(circle(x, 320 - 10 * math.sin(x / 40), 7, t["glow"]) for x in range(20, LAYER_W, 80))
    return 400, tiled(s, LAYER_W, 400, x_only=True)


def layer_shaft_far(t):
    s = rect(0, 0, LAYER_W, 800, t["far"])
    for y in range(0, 800, 160):
        s += path(f"M0 {y + 80} Q400 {y + 50} 800 {y + 80} T1600 {y + 80} V{y + 130} Q1200 {y + 110} 800 {y + 130} T0 {y + 130} Z", t["far2"])
    rng = random.Random(9)
    for _ in range(30):
        s += circle(rng.uniform(0, LAYER_W), rng.uniform(0, 800), rng.uniform(8, 20), t["far2"])
    return 800, tiled(s, LAYER_W, 800)


def layer_shaft_mid(t):
    m, m2 = t["mid"], t["mid2"]
    s = ""
    for x in range(100, LAYER_W, 500):
        s += rect(x, 160, 40, 640, m) + rect(x + 300, 160, 40, 640, m) + rect(x - 20, 140, 380, 40, m2, 6)
        s += line(f"M{x + 40} 200 L{x + 300} 420 M{x + 300} 200 L{x + 40} 420", m2, 16)
        s += line(f"M{x + 170} 180 V300", m2, 6) + rect(x + 154, 296, 32, 44, t["glow"], 10, 'opacity="0.8"')
    return 800, tiled(s, LAYER_W, 800, x_only=True)


def layer_shaft_near(t):
    n, n2 = t["near"], t["near2"]
    s = hills(320, 60, n2, 4, h=400, waves=5)
    s += rect(0, 360, LAYER_W, 12, t["mid2"]) + "".join(rect(x, 352, 16, 48, t["mid2"], 3) for x in range(0, LAYER_W, 60))
    s += path("M200 330 H360 L346 270 H214 Z", n) + circle(234, 336, 16, n2) + circle(326, 336, 16, n2)
    s += path("M900 320 L930 200 L960 320 Z", t["accent2"]) + path("M940 320 L980 150 L1010 320 Z", t["accent"])
    s += rect(1200, 220, 90, 110, n, 18) + rect(1196, 240, 98, 10, n2) + rect(1196, 300, 98, 10, n2)
    return 400, tiled(s, LAYER_W, 400, x_only=True)


def gear_shape(cx, cy, r, colour, hole):
    teeth = " ".join(f"{f(cx + (r if i % 2 == 0 else r * 0.82) * math.cos(math.radians(i * 11.25)))},"
                     f"{f(cy + (r if i % 2 == 0 else r * 0.82) * math.sin(math.radians(i * 11.25)))}" for i in range(32))
    return f'<polygon points="{teeth}" fill="{colour}"/>' + circle(cx, cy, r * 0.35, hole)


def layer_factory_far(t):
    s = rect(0, 0, LAYER_W, 800, t["far"])
    for x in range(0, LAYER_W, 200):
        s += rect(x, 0, 24, 800, t["far2"])
    s += gear_shape(300, 250, 180, t["far2"], t["far"]) + gear_shape(560, 470, 110, t["far2"], t["far"])
    s += gear_shape(1150, 560, 200, t["far2"], t["far"]) + gear_shape(1380, 200, 90, t["far2"], t["far"])
    for y in (100, 500):
        s += rect(0, y, LAYER_W, 20, t["far2"])
    return 800, tiled(s, LAYER_W, 800)


def layer_factory_mid(t):
    m, m2 = t["mid"], t["mid2"]
    s = rect(150, 100, 120, 700, m) + rect(130, 80, 160, 40, m2, 8) + rect(1000, 220, 100, 580, m) + rect(985, 200, 130, 36, m2, 8)
    s += circle(210, 40, 50, t["far"], 'opacity="0.9"') + circle(270, 0, 40, t["far"], 'opacity="0.7"')
    s += rect(400, 460, 460, 340, m, 20) + "".join(rect(x, 500, 70, 90, m2, 10) for x in range(430, 840, 100))
    # pipes come down from the roof into the machines: nothing runs across the room like a ledge
    s += line("M330 0 V430 Q330 470 370 470 H410", m2, 26) + line("M1300 0 V560", m2, 22)
    s += line("M1400 0 V500 Q1400 540 1440 540 V570", m2, 16)
    s += path("M600 0 H760 V110 L700 190 H660 L600 110 Z", m2) + rect(668, 190, 24, 60, m2)
    s += rect(1200, 560, 300, 240, m2, 16)
    return 800, tiled(s, LAYER_W, 800, x_only=True)


def layer_factory_near(t):
    n, n2 = t["near"], t["near2"]
    # a low plated base along the floor, its seams upright, then the machines standing on it
    s = rect(0, 300, LAYER_W, 100, n2) + "".join(rect(x, 300, 6, 100, n) for x in range(0, LAYER_W, 160))
    s += "".join(circle(x, 318, 5, n) + circle(x, 382, 5, n) for x in range(20, LAYER_W, 80))
    s += rect(100, 150, 90, 150, n, 10) + rect(200, 190, 90, 110, n, 10) + rect(420, 100, 220, 200, n, 16)
    s += circle(530, 180, 50, n2) + rect(500, 172, 60, 16, t["accent2"], 8)
    s += rect(900, 200, 60, 100, n, 6) + rect(970, 160, 60, 140, n, 6) + rect(1200, 120, 200, 180, n, 18)
    s += rect(1230, 150, 140, 60, n2, 10) + line("M1250 180 H1350", t["accent"], 8)
    return 400, tiled(s, LAYER_W, 400, x_only=True)


def layer_prison_far(t):
    s = rect(0, 0, LAYER_W, 800, t["far"])
    for row in range(10):
        y = row * 80
        shift = 80 if row % 2 else 0
        for x in range(-160 + shift, LAYER_W, 160):
            s += rect(x + 6, y + 6, 148, 68, t["far2"], 12)
            s += rect(x + 10, y + 10, 140, 60, t["far"], 10)
    for x in (250, 1050):
        s += rect(x, 200, 140, 240, t["far2"], 70) + rect(x + 14, 214, 112, 226, t["sky"], 56)
        s += "".join(rect(x + bx, 210, 10, 232, t["far2"], 4) for bx in (36, 65, 94))
    return 800, tiled(s, LAYER_W, 800)


def layer_prison_mid(t):
    m, m2 = t["mid"], t["mid2"]
    s = ""
    for x in range(0, LAYER_W, 400):
        s += rect(x, 200, 80, 600, m) + rect(x - 10, 180, 100, 40, m2, 6)
        s += path(f"M{x + 80} 420 Q{x + 200} 260 {x + 320} 420 V460 Q{x + 200} 320 {x + 80} 460 Z", m)
        s += path(f"M{x + 150} 380 l20 -40 l20 40 Z", t["mid2"])
    s += line("M480 0 V200 M520 0 V240", m2, 12) + line("M1280 0 V180", m2, 12)
    return 800, tiled(s, LAYER_W, 800, x_only=True)


def layer_prison_near(t):
    n, n2 = t["near"], t["near2"]
    s = rect(0, 330, LAYER_W, 70, n2)
    for x in range(60, LAYER_W, 380):
        s += rect(x, 120, 110, 210, n, 8) + rect(x - 14, 100, 138, 30, n2, 6) + rect(x - 14, 320, 138, 20, n2, 6)
    s += path("M300 330 V240 H420 V330 Z", n) + "".join(rect(x, 240, 8, 90, n2) for x in (320, 350, 380, 410))
    s += rect(760, 270, 90, 60, n, 10) + rect(1100, 250, 80, 80, n, 20)
    return 400, tiled(s, LAYER_W, 400, x_only=True)


def layer_ruins_far(t):
    s = clouds(12, "#ffffff")
    rng = random.Random(13)
    for _ in range(4):
        x, y = rng.uniform(0, LAYER_W), rng.uniform(80, 720)
        s += line(f"M{f(x)} {f(y)} q10 -8 20 0 q10 -8 20 0", t["far2"], 4)
    return 800, s


def layer_ruins_mid(t):
    m, m2 = t["mid"], t["mid2"]
    s = path("M520 960 L700 420 L880 960 Z", t["far2"]) + rect(650, 380, 100, 60, t["far2"])
    s += hills(800, 160, t["far"], 12, h=1000, waves=3)
    s += hills(860, 70, m2, 13, h=1000, waves=4)
    # broken columns: jagged tops, no caps or lintels that would pass for ledges
    for x, h in ((140, 360), (240, 300), (900, 420), (1020, 260)):
        top = 1000 - h
        s += path(f"M{x} 1000 V{top + 10} L{x + 18} {top - 14} L{x + 34} {top + 6} L{x + 52} {top - 22} "
                  f"L{x + 70} {top + 4} V1000 Z", m)
        s += "".join(rect(x + 8, y, 54, 6, m2, 3) for y in range(top + 40, 1000, 70))
    for x in (500, 1350):
        s += rect(x - 14, 580, 28, 420, m2) + circle(x, 560, 120, m) + circle(x - 80, 620, 80, m) + circle(x + 90, 610, 90, m)
    return 1000, tiled(s, LAYER_W, 1000, x_only=True)


def layer_ruins_near(t):
    n, n2 = t["near"], t["near2"]
    s = hills(330, 40, n2, 14, h=400, waves=6)
    for x in range(0, LAYER_W, 200):
        for a in (-50, -20, 10, 40):
            s += f'<ellipse cx="{x + 100}" cy="260" rx="22" ry="80" fill="{n}" transform="rotate({a} {x + 100} 340)"/>'
    # a mossy boulder, round on top: nothing square that would pass for a block to stand on
    s += path("M580 340 Q570 250 620 215 Q665 185 710 215 Q750 250 740 340 Z", n2)
    return 400, tiled(s, LAYER_W, 400, x_only=True)


LAYERS = {k[6:]: v for k, v in globals().items() if k.startswith("layer_")}


# --- previews -------------------------------------------------------------------------------------------

def preview(name, t, layers, prop_art):
    """A room of the theme, as a level card shows it: its layers, a stretch of wall and floor, props."""
    w, h = 640, 360
    far_h, far_body = layers["far"]
    mid_h, mid_body = layers["mid"]
    near_h, near_body = layers["near"]
    floor_y = 290
    s = rect(0, 0, w, h, t["sky"])
    s += f'<g transform="translate(-80 {floor_y - far_h * 0.45}) scale(0.45)">{far_body}</g>'
    s += f'<g transform="translate(-200 {floor_y - mid_h * 0.42}) scale(0.42)">{mid_body}</g>'
    s += f'<g filter="url(#near)"><g transform="translate(-300 {floor_y - near_h * 0.38 + 6}) scale(0.38)">{near_body}</g></g>'
    # props placed as the room builder would: ceiling, wall, floor
    placements = {"ceiling": [(140, 24)], "wall": [(470, 120)], "floor": [(90, floor_y), (560, floor_y)]}
    used = {"ceiling": 0, "wall": 0, "floor": 0}
    for prop, place in t["props"]:
        if used[place] >= len(placements[place]):
            continue
        x, y = placements[place][used[place]]
        used[place] += 1
        pw, ph, body, (px, py) = prop_art[prop]
        k = 0.7
        ox, oy = x - pw * px * k, y - ph * (1 - py) * k
        glow, body = split_glow(body)
        s += f'<g transform="translate({f(ox)} {f(oy)}) scale({k})">{glow}</g>'
        s += f'<g filter="url(#scenery)"><g transform="translate({f(ox)} {f(oy)}) scale({k})">{body}</g></g>'
    # the shell: ceiling, floor, with the trim and the lit edge
    s += f'<rect x="0" y="0" width="{w}" height="24" fill="url(#wallp)"/>'
    s += rect(0, 22, w, 6, t["outline"])
    s += f'<rect x="0" y="{floor_y}" width="{w}" height="{h - floor_y}" fill="url(#floorp)"/>'
    s += f'<rect x="0" y="{floor_y + 6}" width="{w}" height="18" fill="url(#trimp)"/>'
    s += rect(0, floor_y - 3, w, 6, t["outline"]) + rect(0, floor_y + 1, w, 7, LIT)
    # a cat-sized hint of the race: three little paw prints in the lit colour
    for i, x in enumerate((250, 300, 350)):
        y = floor_y - 18 - i * 6
        s += circle(x, y, 7, "#ffffff", 'opacity="0.6"') + "".join(
            circle(x + dx, y - 9, 3, "#ffffff", 'opacity="0.6"') for dx in (-6, 0, 6))
    frame = f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="22" fill="none" stroke="{t["outline"]}" stroke-width="8"/>'
    clip = f'<clipPath id="card"><rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="22"/></clipPath>'
    defs = clip + scenery_filter(t, w, h) + scenery_filter(t, w, h, "near", NEAR_KEEP, 1.0, t["mid"]) + (
        f'<pattern id="wallp" width="{TILE / 2}" height="{TILE / 2}" patternUnits="userSpaceOnUse">'
        f'<g transform="scale(0.5)">{TEXTURES[t["wall_motif"]](t, t["wall"], t["wall2"], t["wall3"])}</g></pattern>'
        f'<pattern id="floorp" width="{TILE / 2}" height="{TILE / 2}" patternUnits="userSpaceOnUse" y="{floor_y}">'
        f'<g transform="scale(0.5)">{TEXTURES[t["floor_motif"]](t, t["floor"], t["floor2"], t["floor3"])}</g></pattern>'
        f'<pattern id="trimp" width="{TRIM[0] / 2}" height="18" patternUnits="userSpaceOnUse" y="{floor_y + 6}">'
        f'<g transform="scale(0.5)">{trim_plain(t)}</g></pattern>')
    write(f"previews/{name}", w, h, f'<g clip-path="url(#card)">{s}</g>{frame}', defs)


def trim_plain(t):
    return trim(t, t["trim_motif"])


# --- everything ------------------------------------------------------------------------------------------

def hexcolour(c):
    return c


def main():
    themes_json = {}
    parallax_json = {}
    for name, t in THEMES.items():
        folder = f"themes/{name}"
        write(f"{folder}/wall", TILE, TILE, tiled(TEXTURES[t["wall_motif"]](t, t["wall"], t["wall2"], t["wall3"]), TILE, TILE))
        write(f"{folder}/floor", TILE, TILE, tiled(TEXTURES[t["floor_motif"]](t, t["floor"], t["floor2"], t["floor3"]), TILE, TILE))
        write(f"{folder}/rock", ROCK_TILE, ROCK_TILE, tiled(ROCKS[t["rock_motif"]](t), ROCK_TILE, ROCK_TILE))
        write(f"{folder}/trim", TRIM[0], TRIM[1], trim(t, t["trim_motif"]))
        layers = {}
        for depth in ("far", "mid", "near"):
            h, body = LAYERS[t[f"{depth}_motif"]](t)
            layers[depth] = (h, body)
            # Soft backdrops seen through parallax: half the density of the rest is sharp enough, and a
            # quarter of the pixels to read, hold and draw.
            if depth == "near":
                # The near row stands right behind the playfield: a little haze keeps its flat tops
                # from passing for ledges, and leaves the props in front of it.
                body = f'<g filter="url(#near)">{body}</g>'
                defs = scenery_filter(t, LAYER_W, h, "near", NEAR_KEEP, 1.0, t["mid"])
            else:
                defs = ""
            write(f"{folder}/{depth}", LAYER_W, h, body, defs, attrs=' data-art-scale="1"')
        prop_art = {}
        props = []
        for prop, place in t["props"]:
            pw, ph, body, _ = PROPS[prop](t)
            pivot = {"floor": (0.5, 0.0), "wall": (0.5, 0.5), "ceiling": (0.5, 1.0)}[place]
            prop_art[prop] = (pw, ph, body, pivot)
            # rsvg clips to the canvas: leave room for strokes and glows around the drawing
            pad = 12
            if place == "floor":
                # a soft contact shadow where it stands
                body = (f'<ellipse cx="{f(pw / 2)}" cy="{f(ph - 3)}" rx="{f(pw * 0.48)}" ry="8" fill="{t["outline"]}" '
                        f'opacity="0.22"/>' + body)
            glow, body = split_glow(body)
            write(f"{folder}/props/{prop}", pw + 2 * pad, ph + 2 * pad,
                  f'<g transform="translate({pad} {pad})">{glow}</g>'
                  f'<g filter="url(#scenery)"><g transform="translate({pad} {pad})">{body}</g></g>',
                  scenery_filter(t, pw + 2 * pad, ph + 2 * pad),
                  attrs=f' data-pivot="{f((pivot[0] * pw + pad) / (pw + 2 * pad))} '
                        f'{f((pivot[1] * ph + pad) / (ph + 2 * pad))}"')
            props.append({"sprite": f"{folder}/props/{prop}", "place": place})
        preview(name, t, layers, prop_art)

        title = t["title"]
        themes_json[title] = {
            "palette": {
                "sky": t["sky"], "wall": t["wall"], "wallShade": t["wall2"], "floor": t["floor"],
                "outline": t["outline"], "litEdge": LIT, "trim": t["trim"], "rock": t["rock"],
                "rockShade": t["rock2"], "accent": t["accent"], "glow": t["glow"], "dust": t["dust"],
            },
            "wall": f"{folder}/wall", "floor": f"{folder}/floor", "trim": f"{folder}/trim",
            "rock": f"{folder}/rock", "textureSize": TILE / 100, "rockSize": ROCK_TILE / 100,
            "trimSize": [TRIM[0] / 100, TRIM[1] / 100],
            "props": props,
        }
        far_h, _ = layers["far"]
        mid_h, _ = layers["mid"]
        near_h, _ = layers["near"]
        far = {"sprite": f"{folder}/far", "bottom": 0 if t["far_tiles"] else -1, "height": far_h / 100,
               "tileVertically": t["far_tiles"], "order": -30}
        parallax_json[title] = {
            "sky": t["sky"], "secondPlanFactor": 0.8, "thirdPlanFactor": 0.5,
            "secondPlan": far,
            "thirdPlan": {"sprite": f"{folder}/mid", "height": mid_h / 100, "order": -20},
            "firstPlan": {"sprite": f"{folder}/near", "bottom": -0.2, "height": near_h / 100, "order": -10},
        }

    def dump(obj, file):
        with open(os.path.join(DATA, file), "w") as out:
            out.write(json.dumps(obj, indent=2) + "\n")

    dump(themes_json, "themes.json")
    dump(parallax_json, "parallax.json")


if __name__ == "__main__":
    main()
