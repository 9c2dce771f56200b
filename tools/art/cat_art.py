#!/usr/bin/env python3
"""Draws the cat's parts as SVG files under assets/art/cat/.

Every look (fox, tabby, snow, night and the dead look) is the same set of shapes in its own palette, with
a few marks of its own (stripes, stars, ear tips). The style: flat colour, a darker shade on the side away
from the light (top left), a small highlight, and a thick dark outline around the whole silhouette of
each part (every shape is stroked first, twice as wide, then filled, so only the outer edge shows).

Sizes are SVG units, 100 to a world unit; the skeleton (cat_skeleton.py) places the parts with the same
numbers, so keep the two in step. Run from the repository root: python3 tools/art/cat_art.py
"""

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


def face():
    eyes("eyes")
    eyes("night_eyes", colour="#ffe36a", iris=True)
    eyes_lines("eyes_closed", "M 7 15 Q 14 20 21 15", "M 26 15 Q 32 20 38 15")
    eyes_lines("eyes_happy", "M 7 17 Q 14 7 21 17", "M 26 17 Q 32 7 38 17")
    eyes_lines("eyes_x", "M 8 8 L 20 20 M 20 8 L 8 20", "M 27 8 L 37 20 M 37 8 L 27 20")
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
