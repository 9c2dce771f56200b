#!/usr/bin/env python3
"""Draws the cat's parts as SVG files under assets/art/cat/.

Every look (fox, tabby, snow, night and the dead look) is the same set of shapes in its own palette, with
a few marks of its own (stripes, stars, ear tips). The style: flat colour, a darker shade on the side away
from the light (top left), a small highlight, and a thick dark outline around the whole silhouette of
each part (every shape is stroked first, twice as wide, then filled, so only the outer edge shows).

Sizes are SVG units, 100 to a world unit; the skeleton (cat_skeleton.py) places the parts with the same
numbers, so keep the two in step. Run from the repository root: python3 tools/art/cat_art.py
"""

import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "cat")

OUTLINE = "#2a1b3d"
LINE = 5.0  # outline width

# Picture sizes (width, height) in SVG units; the skeleton reads them from here.
SIZES = {
    "head": (80, 68),
    "ear": (30, 36),
    "body": (60, 48),
    "leg": (22, 36),
    "tail": (70, 22),
    "eyes": (44, 28),
    "mouth": (26, 20),
    "blush": (56, 16),
    "glasses": (56, 28),
    "cap": (74, 38),
    "crown": (50, 38),
    "beanie": (64, 50),
    "scarf": (50, 44),
    "backpack": (38, 40),
    "shadow": (80, 20),
    "sunglasses": (58, 26),
    "mustache": (40, 16),
    "tophat": (56, 58),
    "wizard": (64, 74),
    "party": (40, 58),
    "flowers": (78, 34),
    "viking": (90, 52),
    "bowtie": (36, 22),
    "collar": (50, 34),
    "cape": (84, 48),
    "clasp": (16, 16),
    "wings": (70, 46),
}

LOOKS = {
    "fox": dict(base="#ff8a2b", shade="#e5641d", light="#ffb866", belly="#fff4e4", belly_shade="#f3d7bd",
                inner="#ff9db4", mark="#c24a1c", paw="#fff4e4"),
    "tabby": dict(base="#e2ae6e", shade="#c98e4f", light="#f4cb90", belly="#fff6e9", belly_shade="#f0dcc1",
                  inner="#ff9db4", mark="#8f5530", paw="#fff6e9"),
    "snow": dict(base="#f7f9ff", shade="#d3dcf3", light="#ffffff", belly="#ffffff", belly_shade="#e3e9f8",
                 inner="#ffadc6", mark="#a9bde9", paw="#ffd3e0"),
    "night": dict(base="#5157b8", shade="#3c4193", light="#7b82dc", belly="#9aa1ee", belly_shade="#8087d8",
                  inner="#ff90bb", mark="#ffe36a", paw="#9aa1ee"),
    "calico": dict(base="#fff3e6", shade="#e9d5c2", light="#ffffff", belly="#ffffff", belly_shade="#efe2d4",
                   inner="#ff9db4", mark="#ff9a3c", mark2="#4d3b48", paw="#ffffff"),
    "tuxedo": dict(base="#4a4562", shade="#36314c", light="#6e6889", belly="#ffffff", belly_shade="#dedbeb",
                   inner="#ff9db4", mark="#ffffff", paw="#ffffff"),
    "siamese": dict(base="#f7ead6", shade="#e0ccb0", light="#fffaf1", belly="#fffaf1", belly_shade="#ead8be",
                    inner="#e8a0a8", mark="#6e4c3c", paw="#6e4c3c"),
    "mint": dict(base="#7fe3c8", shade="#55c3a8", light="#baf6e5", belly="#ecfff9", belly_shade="#c8f0e3",
                 inner="#ff9db4", mark="#ff7fb0", paw="#ecfff9"),
    "dead": dict(base="#d3cdea", shade="#b3abd6", light="#ece9f9", belly="#f1effa", belly_shade="#dcd7ef",
                 inner="#d8bfdc", mark="#a79fcc", paw="#f1effa"),
}


def svg(name, size, body, defs="", shift=(0, 0)):
    w, h = size
    if shift != (0, 0):
        body = f'<g transform="translate({shift[0]} {shift[1]})">{body}</g>'
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"<defs>{defs}</defs>\n{body}\n</svg>\n")
    path = os.path.join(ART, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def outlined(shapes, clip_id, inside=""):
    """Outer outline of the union of `shapes` (SVG elements without fill), their fill, then `inside`
    clipped to the union. Each shape is a (tag, attributes, fill) tuple."""
    strokes = "".join(f'<{t} {a} fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{2 * LINE}" '
                      f'stroke-linejoin="round"/>' for t, a, _ in shapes)
    fills = "".join(f'<{t} {a} fill="{f}"/>' for t, a, f in shapes)
    clip = "".join(f"<{t} {a}/>" for t, a, _ in shapes)
    defs = f'<clipPath id="{clip_id}">{clip}</clipPath>'
    return defs, f'{strokes}{fills}<g clip-path="url(#{clip_id})">{inside}</g>'


# --- body parts ------------------------------------------------------------------------------------------

HEAD = "M 9 36 C 8 18, 22 8, 38 8 C 54 8, 68 18, 67 36 C 67 48, 60 56, 48 57 C 42 58, 34 58, 28 57 C 16 56, 9 48, 9 36 Z"


def head(look, p):
    shapes = [("path", f'd="{HEAD}"', p["base"]),
              # cheek fluff, both sides
              ("path", 'd="M 12 40 L 4 44 L 11 47 L 6 52 L 16 51 Z"', p["base"]),
              ("path", 'd="M 64 40 L 72 44 L 65 47 L 70 52 L 60 51 Z"', p["base"])]
    inside = (f'<ellipse cx="46" cy="70" rx="46" ry="22" fill="{p["shade"]}"/>'
              f'<ellipse cx="48" cy="44" rx="17" ry="12" fill="{p["belly"]}"/>'
              f'<ellipse cx="52" cy="50" rx="13" ry="6" fill="{p["belly_shade"]}"/>'
              f'<ellipse cx="26" cy="17" rx="11" ry="5" fill="{p["light"]}" opacity="0.8" '
              f'transform="rotate(-15 26 17)"/>')
    if look == "tabby":
        inside += "".join(f'<path d="M {x} 9 Q {x + 1} 15 {x} 20" stroke="{p["mark"]}" stroke-width="3.5" '
                          f'fill="none" stroke-linecap="round"/>' for x in (32, 39, 46))
        inside += f'<path d="M 9 30 Q 15 31 19 34" stroke="{p["mark"]}" stroke-width="3" fill="none" stroke-linecap="round"/>'
    if look == "night":
        inside += star(39, 17, 5, p["mark"])
    if look == "fox":
        inside += f'<path d="M 30 9 Q 38 20 46 9 Z" fill="{p["shade"]}" opacity="0.7"/>'
    if look == "snow":
        inside += f'<ellipse cx="38" cy="12" rx="8" ry="4" fill="{p["mark"]}" opacity="0.5"/>'
    if look == "calico":
        inside += (f'<path d="M 4 4 L 36 4 Q 34 16 24 24 Q 14 30 4 30 Z" fill="{p["mark"]}"/>'
                   f'<ellipse cx="62" cy="14" rx="13" ry="10" fill="{p["mark2"]}"/>')
    if look == "tuxedo":
        # a white blaze from the brow down to the white muzzle
        inside += f'<path d="M 38 10 Q 42 24 33 40 L 63 40 Q 52 24 44 10 Z" fill="{p["mark"]}"/>'
        inside += f'<ellipse cx="48" cy="44" rx="17" ry="12" fill="{p["belly"]}"/>'
    if look == "siamese":
        # the dark mask over the muzzle, fading up to the brow
        inside += (f'<ellipse cx="48" cy="40" rx="21" ry="17" fill="{p["mark"]}" opacity="0.35"/>'
                   f'<ellipse cx="49" cy="44" rx="16" ry="12" fill="{p["mark"]}" opacity="0.8"/>')
    if look == "mint":
        inside += "".join(f'<circle cx="{x}" cy="{y}" r="{rr}" fill="{p["mark"]}"/>'
                          for x, y, rr in ((22, 24, 4), (31, 13, 3), (60, 17, 3.5)))
    defs, body = outlined(shapes, "head", inside)
    svg(f"{look}/head", SIZES["head"], body, defs, shift=(2, 2))


def star(cx, cy, r, colour):
    import math
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{colour}" stroke="{colour}" stroke-width="1" stroke-linejoin="round"/>'


def ear(look, p):
    shapes = [("path", 'd="M 4 34 C 5 22, 9 10, 15 4 C 21 10, 25 22, 26 34 Z"', p["base"])]
    inside = (f'<path d="M 10 34 C 11 25, 13 16, 15 11 C 17 16, 19 25, 20 34 Z" fill="{p["inner"]}"/>'
              f'<path d="M 22 6 L 30 36 L 20 36 Z" fill="{p["shade"]}" opacity="0.6"/>')
    if look in ("fox", "night"):
        inside = f'<path d="M 0 14 L 30 14 L 30 0 L 0 0 Z" fill="{p["mark"] if look == "fox" else p["shade"]}"/>' + inside
    if look == "calico":
        inside = f'<path d="M 0 20 L 30 16 L 30 0 L 0 0 Z" fill="{p["mark"]}"/>' + inside
    if look == "siamese":
        inside = f'<rect x="0" y="0" width="30" height="36" fill="{p["mark"]}"/>' + inside
    defs, body = outlined(shapes, "ear", inside)
    svg(f"{look}/ear", SIZES["ear"], body, defs)


def body(look, p):
    shapes = [("path", 'd="M 8 26 C 8 12, 20 7, 32 7 C 46 7, 54 14, 54 26 C 54 36, 46 42, 32 42 C 18 42, 8 38, 8 26 Z"',
               p["base"])]
    inside = (f'<ellipse cx="30" cy="52" rx="34" ry="16" fill="{p["shade"]}"/>'
              f'<ellipse cx="44" cy="29" rx="11" ry="12" fill="{p["belly"]}"/>'
              f'<ellipse cx="20" cy="14" rx="9" ry="4" fill="{p["light"]}" opacity="0.8"/>'
              # the head's soft shadow on the shoulders
              f'<ellipse cx="44" cy="6" rx="16" ry="7" fill="{OUTLINE}" opacity="0.18"/>')
    if look == "tabby":
        inside += "".join(f'<path d="M {x} 7 Q {x - 3} 14 {x + 1} 20" stroke="{p["mark"]}" stroke-width="4" '
                          f'fill="none" stroke-linecap="round"/>' for x in (16, 25, 34))
    if look == "night":
        inside += star(20, 20, 4, p["mark"]) + star(31, 31, 3, p["mark"])
    if look == "calico":
        inside += (f'<path d="M 4 12 Q 22 10 26 26 Q 22 40 4 42 Z" fill="{p["mark"]}"/>'
                   f'<ellipse cx="38" cy="11" rx="9" ry="6" fill="{p["mark2"]}"/>')
    if look == "siamese":
        inside += f'<ellipse cx="14" cy="22" rx="10" ry="16" fill="{p["mark"]}" opacity="0.25"/>'
    if look == "mint":
        inside += "".join(f'<circle cx="{x}" cy="{y}" r="{rr}" fill="{p["mark"]}"/>'
                          for x, y, rr in ((18, 20, 4), (28, 32, 3), (32, 14, 2.5)))
    defs, out = outlined(shapes, "body", inside)
    svg(f"{look}/body", SIZES["body"], out, defs)


def leg(look, p):
    shapes = [("rect", 'x="5" y="3" width="13" height="22" rx="6.5"', p["base"]),
              ("ellipse", 'cx="12.5" cy="25" rx="7.5" ry="5"', p["paw"])]
    inside = (f'<rect x="13" y="0" width="10" height="22" fill="{p["shade"]}" opacity="0.7"/>'
              f'<ellipse cx="12.5" cy="25" rx="7.5" ry="5" fill="{p["paw"]}"/>'
              f'<ellipse cx="14" cy="28" rx="7" ry="2.5" fill="{p["belly_shade"]}"/>')
    if look == "tabby":
        inside += "".join(f'<path d="M 5 {y} L 18 {y - 2}" stroke="{p["mark"]}" stroke-width="3" stroke-linecap="round"/>'
                          for y in (9, 15))
    if look == "siamese":
        inside = f'<rect x="0" y="12" width="23" height="14" fill="{p["mark"]}" opacity="0.6"/>' + inside
    if look == "calico":
        inside = f'<rect x="0" y="0" width="23" height="9" fill="{p["mark"]}"/>' + inside
    defs, out = outlined(shapes, "leg", inside)
    svg(f"{look}/leg", SIZES["leg"], out, defs)


def tail(look, p):
    # From the base (left) to the tip (right): the mesh bends it along the tail's bones.
    shapes = [("path", 'd="M 0 4 C 20 3, 40 4, 56 5 C 63 5, 66 8, 66 11 C 66 14, 63 17, 56 17 C 40 18, 20 19, 0 18 Z"',
               p["base"])]
    inside = f'<path d="M 0 14 C 20 14, 40 14, 66 12 L 66 22 L 0 22 Z" fill="{p["shade"]}"/>'
    inside += f'<path d="M 4 7 C 20 6, 36 7, 48 8" stroke="{p["light"]}" stroke-width="2.5" fill="none" stroke-linecap="round" opacity="0.9"/>'
    if look in ("fox", "snow"):
        inside += f'<rect x="52" y="0" width="20" height="22" fill="{p["belly"] if look == "fox" else p["mark"]}"/>'
    if look == "tabby":
        inside += "".join(f'<rect x="{x}" y="0" width="5" height="22" fill="{p["mark"]}"/>' for x in (22, 36, 50))
    if look == "night":
        inside += f'<rect x="52" y="0" width="20" height="22" fill="{p["mark"]}"/>'
    if look == "calico":
        inside += (f'<rect x="18" y="0" width="14" height="22" fill="{p["mark2"]}"/>'
                   f'<rect x="46" y="0" width="26" height="22" fill="{p["mark"]}"/>')
    if look == "tuxedo":
        inside += f'<rect x="56" y="0" width="16" height="22" fill="{p["mark"]}"/>'
    if look == "siamese":
        inside += (f'<path d="M 14 0 L 30 0 L 30 22 L 14 22 Z" fill="{p["mark"]}" opacity="0.45"/>'
                   f'<rect x="30" y="0" width="42" height="22" fill="{p["mark"]}"/>')
    if look == "mint":
        inside += f'<rect x="54" y="0" width="18" height="22" fill="{p["mark"]}"/>'
    defs, out = outlined(shapes, "tail", inside)
    svg(f"{look}/tail", SIZES["tail"], out, defs)


# --- the face -------------------------------------------------------------------------------------------

def eyes(name, colour=OUTLINE, iris=None):
    # Two big eyes, the near one (left) a little larger: the cat looks three-quarters right.
    def eye(cx, rx, ry):
        e = f'<ellipse cx="{cx}" cy="14" rx="{rx}" ry="{ry}" fill="{colour}" stroke="{OUTLINE}" stroke-width="1.5"/>'
        if iris:
            e += f'<ellipse cx="{cx + 0.5}" cy="15" rx="{rx * 0.45}" ry="{ry * 0.7}" fill="{OUTLINE}"/>'
        e += (f'<circle cx="{cx + rx * 0.35}" cy="{14 - ry * 0.42}" r="{rx * 0.42}" fill="#ffffff"/>'
              f'<circle cx="{cx - rx * 0.35}" cy="{14 + ry * 0.45}" r="{rx * 0.2}" fill="#ffffff"/>')
        return e
    svg(f"face/{name}", SIZES["eyes"], eye(14, 7.5, 9.5) + eye(32, 6.5, 9))


def eyes_lines(name, d_near, d_far, colour=OUTLINE):
    stroke = f'stroke="{colour}" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    svg(f"face/{name}", SIZES["eyes"], f'<path d="{d_near}" {stroke}/><path d="{d_far}" {stroke}/>')


def star_eyes():
    # The eyes turned into two shining stars, the near one larger.
    out = ""
    for cx, r in ((14, 11.5), (32, 10)):
        out += (star(cx, 15, r, "#ffd23f").replace('stroke="#ffd23f" stroke-width="1"',
                                                    f'stroke="{OUTLINE}" stroke-width="2.2"')
                + f'<circle cx="{cx - r * 0.25}" cy="{15 - r * 0.3}" r="{r * 0.18}" fill="#ffffff"/>')
    svg("face/star_eyes", SIZES["eyes"], out)


def face():
    eyes("eyes")
    eyes("night_eyes", colour="#ffe36a", iris=True)
    eyes("green_eyes", colour="#a6ea62", iris=True)
    eyes("blue_eyes", colour="#86d0ff", iris=True)
    star_eyes()
    eyes_lines("eyes_closed", "M 7 15 Q 14 20 21 15", "M 26 15 Q 32 20 38 15")
    eyes_lines("eyes_happy", "M 7 17 Q 14 7 21 17", "M 26 17 Q 32 7 38 17")
    eyes_lines("eyes_x", "M 8 8 L 20 20 M 20 8 L 8 20", "M 27 8 L 37 20 M 37 8 L 27 20")
    # Closed and happy eyes for dark fur, where dark lines would vanish.
    eyes_lines("eyes_closed_light", "M 7 15 Q 14 20 21 15", "M 26 15 Q 32 20 38 15", colour="#f4f0ff")
    eyes_lines("eyes_happy_light", "M 7 17 Q 14 7 21 17", "M 26 17 Q 32 7 38 17", colour="#f4f0ff")
    nose = f'<path d="M 9 3 L 17 3 Q 13 10 13 10 Q 13 10 9 3 Z" fill="#ff6f8f" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'
    line = f'stroke="{OUTLINE}" stroke-width="2.5" fill="none" stroke-linecap="round"'
    svg("face/mouth", SIZES["mouth"], nose + f'<path d="M 6 11 Q 9.5 15 13 10 Q 16.5 15 20 11" {line}/>')
    svg("face/mouth_open", SIZES["mouth"],
        f'<path d="M 7 10 Q 13 9 19 10 Q 19 19 13 19 Q 7 19 7 10 Z" fill="#b3263f" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
        f'<ellipse cx="13" cy="16.5" rx="4" ry="2.3" fill="#ff8fa6"/>' + nose)
    svg("face/mouth_dizzy", SIZES["mouth"], nose + f'<path d="M 5 14 Q 8 11 11 14 Q 14 17 17 14 Q 19 12 21 14" {line}/>')
    svg("face/smile", SIZES["mouth"],
        f'<path d="M 4 9 Q 13 11 22 9 Q 21 19 13 19 Q 5 19 4 9 Z" fill="#b3263f" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
        f'<path d="M 6 10 Q 13 11.5 20 10 L 19.5 12.5 Q 13 13.5 6.5 12.5 Z" fill="#ffffff"/>'
        f'<ellipse cx="13" cy="16.5" rx="4.5" ry="2" fill="#ff8fa6"/>' + nose)
    svg("face/smile_open", SIZES["mouth"],
        f'<path d="M 3 8 Q 13 10 23 8 Q 22 20 13 20 Q 4 20 3 8 Z" fill="#b3263f" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
        f'<path d="M 5 9 Q 13 10.5 21 9 L 20.5 12 Q 13 13 5.5 12 Z" fill="#ffffff"/>'
        f'<ellipse cx="13" cy="17" rx="5" ry="2.5" fill="#ff8fa6"/>' + nose)
    svg("face/blush", SIZES["blush"],
        '<ellipse cx="10" cy="8" rx="8" ry="4.5" fill="#ff6f9a" opacity="0.45"/>'
        '<ellipse cx="46" cy="8" rx="6" ry="4" fill="#ff6f9a" opacity="0.45"/>')
    svg("face/tongue", SIZES["mouth"],
        f'<path d="M 10 12 Q 10 20 14 20 Q 18 20 18 12 Z" fill="#ff6f8f" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="M 14 13 L 14 17" stroke="#d94a6e" stroke-width="1.5" stroke-linecap="round"/>'
        + nose + f'<path d="M 6 11 Q 9.5 15 13 10 Q 16.5 15 20 11" {line}/>')
    svg("face/tongue_open", SIZES["mouth"],
        f'<path d="M 7 10 Q 13 9 19 10 Q 19 18 13 18 Q 7 18 7 10 Z" fill="#b3263f" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
        f'<path d="M 9 14 Q 9 20 13.5 20 Q 18 20 18 14 Q 13.5 12 9 14 Z" fill="#ff6f8f" stroke="{OUTLINE}" stroke-width="1.8" stroke-linejoin="round"/>'
        + nose)
    w, h = SIZES["mustache"]
    svg("face/mustache", SIZES["mustache"],
        f'<path d="M 20 4 C 14 2, 8 3, 5 8 C 3 11, 1 10, 1 8 C 0 13, 6 15, 12 12 C 16 11, 19 9, 20 8 '
        f'C 21 9, 24 11, 28 12 C 34 15, 40 13, 39 8 C 39 10, 37 11, 35 8 C 32 3, 26 2, 20 4 Z" '
        f'fill="#5a3a2a" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
        '<path d="M 8 7 Q 12 5 16 6" stroke="#8a6048" stroke-width="1.8" fill="none" stroke-linecap="round"/>')
    shades = f'fill="#2b2540" stroke="{OUTLINE}" stroke-width="3"'
    svg("face/sunglasses", SIZES["sunglasses"],
        f'<path d="M 4 6 L 30 6 Q 30 22 18 22 Q 5 22 4 6 Z" {shades} stroke-linejoin="round"/>'
        f'<path d="M 34 6 L 54 6 Q 54 20 44 20 Q 34 20 34 6 Z" {shades} stroke-linejoin="round"/>'
        f'<path d="M 29 8 Q 32 5 35 8" stroke="{OUTLINE}" stroke-width="3" fill="none"/>'
        '<path d="M 9 10 L 15 10 L 11 17 Z" fill="#8b7fd6" opacity="0.8"/>'
        '<path d="M 38 10 L 43 10 L 40 15 Z" fill="#8b7fd6" opacity="0.8"/>'
        '<path d="M 5 7 L 29 7" stroke="#ff5fa2" stroke-width="2"/>'
        '<path d="M 35 7 L 53 7" stroke="#ff5fa2" stroke-width="2"/>')
    rim = f'fill="#bfe8ff" fill-opacity="0.35" stroke="{OUTLINE}" stroke-width="3.5"'
    svg("face/glasses", SIZES["glasses"],
        f'<circle cx="19" cy="14" r="10" {rim}/><circle cx="38" cy="14" r="8.5" {rim}/>'
        f'<path d="M 28 11 Q 28.5 8.5 30 11" stroke="{OUTLINE}" stroke-width="3" fill="none"/>'
        '<path d="M 13 9 L 17 6" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>'
        '<path d="M 33 9 L 36 6.5" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')


# --- hats and things worn on the body ---------------------------------------------------------------------

def hats():
    red, red_dark, white = "#ff3d4f", "#c8233a", "#ffffff"
    shapes = [("path", 'd="M 8 30 C 8 14, 18 6, 32 6 C 46 6, 54 14, 54 30 Z"', red),
              ("path", 'd="M 44 26 L 68 27 Q 72 28 70 32 L 44 33 Z"', red_dark)]
    inside = (f'<path d="M 0 24 L 60 24 L 60 40 L 0 40 Z" fill="{red_dark}" opacity="0.5"/>'
              f'<path d="M 31 7 Q 36 18 37 30" stroke="{red_dark}" stroke-width="2.5" fill="none"/>'
              f'<ellipse cx="22" cy="14" rx="7" ry="3.5" fill="#ff8a95"/>')
    defs, out = outlined(shapes, "cap", inside)
    out += f'<circle cx="32" cy="6" r="3.5" fill="{white}" stroke="{OUTLINE}" stroke-width="2"/>'
    svg("hat/cap", SIZES["cap"], out, defs)

    gold, gold_dark = "#ffd23f", "#e9a317"
    shapes = [("path", 'd="M 6 32 L 4 10 L 15 19 L 25 5 L 35 19 L 46 10 L 44 32 Z"', gold)]
    inside = (f'<rect x="0" y="25" width="50" height="10" fill="{gold_dark}"/>'
              f'<path d="M 8 14 L 12 24" stroke="#fff3a8" stroke-width="3" stroke-linecap="round"/>')
    defs, out = outlined(shapes, "crown", inside)
    out += (f'<circle cx="25" cy="26" r="3.5" fill="#ff3d7f" stroke="{OUTLINE}" stroke-width="1.8"/>'
            f'<circle cx="14" cy="27" r="2.5" fill="#3fd0ff" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<circle cx="36" cy="27" r="2.5" fill="#3fd0ff" stroke="{OUTLINE}" stroke-width="1.5"/>')
    svg("hat/crown", SIZES["crown"], out, defs)

    blue, blue_dark, band = "#3fa9ff", "#2a7fd6", "#ffe066"
    shapes = [("path", 'd="M 8 38 C 8 20, 18 12, 32 12 C 46 12, 56 20, 56 38 Z"', blue),
              ("rect", 'x="6" y="32" width="52" height="11" rx="5"', band),
              ("circle", 'cx="32" cy="10" r="7"', "#ffffff")]
    inside = (f'<path d="M 40 12 C 50 16, 56 24, 56 34 L 64 34 L 64 0 L 40 0 Z" fill="{blue_dark}" opacity="0.6"/>'
              + "".join(f'<path d="M {x} 34 L {x} 42" stroke="#e8b93a" stroke-width="2.5"/>' for x in range(12, 56, 6))
              + f'<rect x="6" y="40" width="52" height="6" fill="#e8b93a" opacity="0.6"/>'
              + f'<circle cx="29" cy="7" r="2.5" fill="#ffffff"/><circle cx="34" cy="13" r="3.5" fill="#dfe8f5"/>')
    defs, out = outlined(shapes, "beanie", inside)
    svg("hat/beanie", SIZES["beanie"], out, defs)

    black, black_light, ribbon = "#3a3352", "#5a5178", "#ff3d7f"
    shapes = [("path", 'd="M 14 44 L 16 10 Q 16 6 20 6 L 36 6 Q 40 6 40 10 L 42 44 Z"', black),
              ("ellipse", 'cx="28" cy="46" rx="24" ry="7"', black)]
    inside = (f'<rect x="14" y="34" width="30" height="8" fill="{ribbon}"/>'
              f'<path d="M 19 10 L 18 32" stroke="{black_light}" stroke-width="4" stroke-linecap="round"/>'
              f'<ellipse cx="28" cy="8" rx="10" ry="2.5" fill="{black_light}"/>'
              f'<ellipse cx="22" cy="44" rx="12" ry="2.5" fill="{black_light}" opacity="0.7"/>')
    defs, out = outlined(shapes, "tophat", inside)
    out += f'<circle cx="36" cy="38" r="4" fill="#ffe066" stroke="{OUTLINE}" stroke-width="1.8"/>'
    svg("hat/tophat", SIZES["tophat"], out, defs, shift=(0, 2))

    purple, purple_dark, brim = "#8b5cf6", "#6a3fd1", "#6a3fd1"
    shapes = [("path", 'd="M 12 60 C 18 44, 24 24, 30 14 C 34 8, 40 4, 50 6 C 44 8, 40 14, 40 22 C 42 36, 46 50, 50 60 Z"', purple),
              ("ellipse", 'cx="31" cy="62" rx="28" ry="8"', brim)]
    inside = (f'<path d="M 36 10 C 40 24, 44 44, 52 60 L 64 60 L 64 0 Z" fill="{purple_dark}" opacity="0.6"/>'
              f'<path d="M 20 52 Q 31 56 46 52" stroke="#ffe066" stroke-width="4" fill="none"/>'
              f'<ellipse cx="26" cy="60" rx="14" ry="3" fill="#a583ff"/>')
    defs, out = outlined(shapes, "wizard", inside)
    out += star(26, 38, 6, "#ffe066") + star(36, 26, 4, "#ffffff") + star(21, 24, 3, "#ffe066")
    svg("hat/wizard", SIZES["wizard"], out, defs, shift=(2, 2))

    cone, stripe = "#3fd0ff", "#ff5fa2"
    shapes = [("path", 'd="M 6 54 L 20 10 L 34 54 Q 20 58 6 54 Z"', cone)]
    inside = "".join(f'<path d="M 0 {y} L 40 {y - 12} L 40 {y - 6} L 0 {y + 6} Z" fill="{stripe}"/>'
                     for y in (22, 38, 54))
    inside += f'<path d="M 22 10 L 36 54 L 40 54 L 40 0 Z" fill="{OUTLINE}" opacity="0.18"/>'
    defs, out = outlined(shapes, "party", inside)
    out += (f'<circle cx="20" cy="9" r="6" fill="#ffe066" stroke="{OUTLINE}" stroke-width="2.5"/>'
            '<circle cx="18" cy="7" r="2" fill="#ffffff"/>')
    svg("hat/party", SIZES["party"], out, defs, shift=(0, 1))

    leaf, leaf_dark = "#52c96b", "#37a153"
    vine = (f'<path d="M 6 24 Q 39 34 72 24" stroke="{OUTLINE}" stroke-width="10" fill="none" stroke-linecap="round"/>'
            f'<path d="M 6 24 Q 39 34 72 24" stroke="{leaf_dark}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="3" transform="rotate({a} {x} {y})" fill="{leaf}" '
                     f'stroke="{OUTLINE}" stroke-width="2"/>' for x, y, a in ((16, 23, -30), (40, 31, 10), (62, 22, 30)))

    def flower(cx, cy, r, petal, heart):
        petals = "".join(f'<circle cx="{cx + r * 0.62 * math.cos(a):.1f}" cy="{cy + r * 0.62 * math.sin(a):.1f}" '
                         f'r="{r * 0.5:.1f}" fill="{petal}" stroke="{OUTLINE}" stroke-width="2"/>'
                         for a in (i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)))
        return petals + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.38:.1f}" fill="{heart}" stroke="{OUTLINE}" stroke-width="1.8"/>'
    blooms = (flower(12, 20, 10, "#ff8fc0", "#ffe066") + flower(30, 24, 11, "#ffffff", "#ffb23f")
              + flower(50, 23, 11, "#ffe066", "#ff7a3c") + flower(68, 18, 9.5, "#c59bff", "#ffe066"))
    svg("hat/flowers", SIZES["flowers"], vine + leaves + blooms, shift=(0, 1))

    steel, steel_dark, horn, horn_dark = "#b9c4d8", "#8d99b3", "#fff1d6", "#e4c9a0"
    shapes = [("path", 'd="M 22 44 C 22 22, 32 12, 45 12 C 58 12, 68 22, 68 44 Z"', steel),
              ("path", 'd="M 24 34 C 14 34, 6 24, 6 6 C 12 16, 18 22, 26 24 Z"', horn),
              ("path", 'd="M 66 34 C 76 34, 84 24, 84 6 C 78 16, 72 22, 64 24 Z"', horn),
              ("rect", 'x="18" y="38" width="54" height="10" rx="4"', "#e9a317")]
    inside = (f'<path d="M 52 12 C 62 18, 68 28, 68 40 L 90 40 L 90 0 L 52 0 Z" fill="{steel_dark}" opacity="0.7"/>'
              f'<path d="M 0 14 L 30 28 L 30 40 L 0 40 Z" fill="{horn_dark}" opacity="0.6"/>'
              f'<path d="M 90 14 L 60 28 L 60 40 L 90 40 Z" fill="{horn_dark}" opacity="0.6"/>'
              f'<path d="M 45 12 L 45 38" stroke="{steel_dark}" stroke-width="4"/>'
              f'<ellipse cx="34" cy="22" rx="6" ry="3" fill="#ffffff" opacity="0.7"/>'
              + "".join(f'<circle cx="{x}" cy="43" r="1.8" fill="#a8700f"/>' for x in range(24, 70, 8)))
    defs, out = outlined(shapes, "viking", inside)
    svg("hat/viking", SIZES["viking"], out, defs, shift=(0, 2))


def worn():
    red, red_dark, stripe = "#ff4d5e", "#cc2a41", "#ffffff"
    shapes = [("path", 'd="M 6 12 C 14 22, 36 22, 44 12 C 47 16, 46 22, 42 25 C 34 31, 16 31, 8 25 C 4 22, 3 16, 6 12 Z"', red),
              ("path", 'd="M 30 24 L 40 24 L 44 40 L 32 41 Z"', red)]
    inside = (f'<path d="M 0 24 C 14 32, 36 32, 50 24 L 50 44 L 0 44 Z" fill="{red_dark}" opacity="0.6"/>'
              + "".join(f'<path d="M {x} 15 L {x - 2} 30" stroke="{stripe}" stroke-width="3.5"/>' for x in (12, 22, 32, 42))
              + f'<path d="M 31 31 L 42 30 M 32 36 L 43 35" stroke="{stripe}" stroke-width="3"/>')
    defs, out = outlined(shapes, "scarf", inside)
    svg("body/scarf", SIZES["scarf"], out, defs)

    green, green_dark = "#52c96b", "#37a153"
    shapes = [("rect", 'x="5" y="6" width="28" height="30" rx="9"', green),
              ("path", 'd="M 12 8 C 12 2, 26 2, 26 8"', green)]
    inside = (f'<rect x="20" y="0" width="20" height="40" fill="{green_dark}" opacity="0.6"/>'
              f'<rect x="9" y="20" width="20" height="12" rx="4" fill="#ffc940" stroke="{OUTLINE}" stroke-width="2"/>'
              f'<ellipse cx="13" cy="12" rx="4" ry="2.5" fill="#8ef0a1"/>')
    defs, out = outlined(shapes, "backpack", inside)
    svg("body/backpack", SIZES["backpack"], out, defs)

    bow, bow_dark = "#ff3d7f", "#c81f5c"
    shapes = [("path", 'd="M 18 11 L 4 3 Q 1 11 4 19 Z"', bow), ("path", 'd="M 18 11 L 32 3 Q 35 11 32 19 Z"', bow)]
    inside = (f'<path d="M 0 14 L 36 14 L 36 22 L 0 22 Z" fill="{bow_dark}" opacity="0.6"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#ffffff"/>' for x, y in ((8, 8), (9, 14), (28, 8), (27, 14))))
    defs, out = outlined(shapes, "bowtie", inside)
    out += f'<rect x="14" y="6" width="8" height="10" rx="3" fill="{bow_dark}" stroke="{OUTLINE}" stroke-width="2.5"/>'
    svg("body/bowtie", SIZES["bowtie"], out, defs)

    band, band_dark, gold = "#3fa9ff", "#2a7fd6", "#ffd23f"
    shapes = [("path", 'd="M 5 6 C 14 15, 36 15, 45 6 C 47 9, 47 13, 44 15 C 36 21, 14 21, 6 15 C 3 13, 3 9, 5 6 Z"', band)]
    inside = (f'<path d="M 0 13 C 14 20, 36 20, 50 13 L 50 24 L 0 24 Z" fill="{band_dark}" opacity="0.7"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="1.5" fill="#ffffff" opacity="0.8"/>' for x, y in ((12, 13), (20, 15.5), (36, 14.5))))
    defs, out = outlined(shapes, "collar", inside)
    out += (f'<circle cx="30" cy="24" r="7.5" fill="{gold}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M 24 25 L 36 25" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<circle cx="30" cy="28" r="1.8" fill="{OUTLINE}"/>'
            '<circle cx="27.5" cy="21" r="2" fill="#fff3a8"/>')
    svg("body/collar", SIZES["collar"], out, defs)

    # The cape hangs from the neck (top right) and billows back behind the cat, its hem in three waves.
    cape, cape_dark, lining = "#e8304a", "#b81d36", "#ffd23f"
    shapes = [("path", 'd="M 78 6 C 80 12, 78 16, 72 18 C 64 26, 60 34, 62 44 C 54 40, 48 46, 40 42 '
                       'C 32 38, 24 46, 16 42 C 10 39, 5 42, 3 40 C 2 28, 4 16, 9 9 C 30 4, 54 2, 78 6 Z"', cape)]
    inside = (f'<path d="M 62 44 C 60 34, 64 26, 72 18 L 84 18 L 84 48 Z" fill="{lining}"/>'
              f'<path d="M 52 10 C 46 20, 42 30, 40 40" stroke="{cape_dark}" stroke-width="4" fill="none" stroke-linecap="round"/>'
              f'<path d="M 32 10 C 26 20, 20 30, 16 40" stroke="{cape_dark}" stroke-width="4" fill="none" stroke-linecap="round"/>'
              f'<path d="M 0 34 C 20 30, 50 34, 84 30 L 84 48 L 0 48 Z" fill="{cape_dark}" opacity="0.45"/>'
              f'<path d="M 12 12 C 30 7, 50 6, 66 7" stroke="#ff7a8a" stroke-width="3" fill="none" stroke-linecap="round"/>')
    defs, out = outlined(shapes, "cape", inside)
    svg("body/cape", SIZES["cape"], out, defs)
    svg("body/clasp", SIZES["clasp"],
        f'<circle cx="8" cy="8" r="5.5" fill="{lining}" stroke="{OUTLINE}" stroke-width="3"/>'
        '<circle cx="6.5" cy="6.5" r="1.8" fill="#fff3a8"/>')

    # Two small wings, the far one darker, sprouting from the shoulders.
    white, feather = "#ffffff", "#cfe3ff"

    def wing(ox, oy, scale, fill, clip_id):
        d = (f"M {ox} {oy} C {ox - 8 * scale} {oy - 18 * scale}, {ox - 26 * scale} {oy - 24 * scale}, "
             f"{ox - 34 * scale} {oy - 20 * scale} C {ox - 30 * scale} {oy - 14 * scale}, {ox - 30 * scale} {oy - 10 * scale}, "
             f"{ox - 32 * scale} {oy - 6 * scale} C {ox - 26 * scale} {oy - 4 * scale}, {ox - 26 * scale} {oy - 1 * scale}, "
             f"{ox - 28 * scale} {oy + 3 * scale} C {ox - 18 * scale} {oy + 6 * scale}, {ox - 6 * scale} {oy + 6 * scale}, {ox} {oy} Z")
        lines = "".join(f'<path d="M {ox - a * scale} {oy - b * scale} Q {ox - c * scale} {oy - e * scale} {ox - 4 * scale} {oy - 1 * scale}" '
                        f'stroke="{feather}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
                        for a, b, c, e in ((30, 6, 16, 6), (26, -2, 14, 0)))
        return outlined([("path", f'd="{d}"', fill)], clip_id, lines)
    d1, far = wing(52, 30, 0.85, "#dfe9fb", "wing_far")
    d2, near = wing(44, 34, 1.1, white, "wing_near")
    svg("body/wings", SIZES["wings"], far + near, d1 + d2)


def shadow():
    w, h = SIZES["shadow"]
    svg("shadow", SIZES["shadow"],
        f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 8}" ry="{h / 2 - 5}" fill="{OUTLINE}" opacity="0.3" '
        f'filter="url(#blur)"/>',
        '<filter id="blur" x="-20%" y="-50%" width="140%" height="200%"><feGaussianBlur stdDeviation="3"/></filter>')


def main():
    for look, palette in LOOKS.items():
        head(look, palette)
        ear(look, palette)
        body(look, palette)
        leg(look, palette)
        tail(look, palette)
    face()
    hats()
    worn()
    shadow()


if __name__ == "__main__":
    main()
