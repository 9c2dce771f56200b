#!/usr/bin/env python3
"""Draws the graffiti tags the cat sprays on walls, as SVG files under assets/art/graffiti/.

A tag is one bold sign in spray paint: a soft overspray halo around it, a thick dark outline, a flat
colour with a lighter stroke of paint across it, and a few drips running down from its lower edges.
Every tag is 100 x 100 SVG units (one world unit) with its sign centred, so any of them fits the same
place on a wall. Run from the repository root: python3 tools/art/graffiti_art.py
"""

import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "graffiti")

OUTLINE = "#2a1b3d"
SIZE = 100


def star_points(cx, cy, r, inner=0.45, points=5, turn=-math.pi / 2):
    out = []
    for i in range(points * 2):
        a = turn + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        out.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(out)


def drips(spots):
    """Paint running down over the lower edge from (x, y) for `length`, ending in a drop: the shapes
    without fill, outlined first (behind the sign's outline) and filled last."""
    out = []
    for x, y, length in spots:
        top = y - 7
        out.append(f'<path d="M {x - 2.4} {top} L {x - 2.4} {y + length} A 2.4 2.4 0 0 0 {x + 2.4} {y + length} '
                   f'L {x + 2.4} {top} Z"/>')
        out.append(f'<circle cx="{x}" cy="{y + length + 2.2}" r="3.2"/>')
    return out


def tag(name, shapes, colour, light, spots, extra=""):
    """`shapes`: SVG elements (no fill) that together make the sign."""
    halo = "".join(s.replace("/>", f' fill="{colour}" stroke="{colour}" stroke-width="10"/>') for s in shapes)
    outline = "".join(s.replace("/>", f' fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="9" '
                                      f'stroke-linejoin="round"/>') for s in shapes)
    fill = "".join(s.replace("/>", f' fill="{colour}"/>') for s in shapes)
    clip = "".join(shapes)
    shine = (f'<g clip-path="url(#inside)"><path d="M 0 62 C 30 52, 60 48, 100 30 L 100 100 L 0 100 Z" '
             f'fill="{OUTLINE}" opacity="0.16"/>'
             f'<path d="M 14 34 C 30 26, 48 22, 66 22" stroke="{light}" stroke-width="5" fill="none" '
             f'stroke-linecap="round" opacity="0.9"/></g>')
    speckle = "".join(f'<circle cx="{50 + 44 * math.cos(a):.1f}" cy="{50 + 44 * math.sin(a):.1f}" r="{1 + (i % 3) * 0.6:.1f}" '
                      f'fill="{colour}" opacity="0.55"/>' for i, a in enumerate(k * 0.71 for k in range(18)))
    defs = (f'<filter id="spray" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3.5"/></filter>'
            f'<clipPath id="inside">{clip}</clipPath>')
    runs = drips(spots)
    run_outline = "".join(d.replace("/>", f' fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="4"/>') for d in runs)
    run_fill = "".join(d.replace("/>", f' fill="{colour}"/>') for d in runs)
    body = (f'<g filter="url(#spray)" opacity="0.45">{halo}</g>{speckle}{run_outline}'
            f'{outline}{fill}{shine}{run_fill}{extra}')
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f"<defs>{defs}</defs>\n{body}\n</svg>\n")
    os.makedirs(ART, exist_ok=True)
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write(text)


def main():
    tag("paw", ['<ellipse cx="50" cy="62" rx="20" ry="16"/>', '<ellipse cx="26" cy="42" rx="8" ry="10"/>',
                '<ellipse cx="40" cy="28" rx="8" ry="10"/>', '<ellipse cx="60" cy="28" rx="8" ry="10"/>',
                '<ellipse cx="74" cy="42" rx="8" ry="10"/>'],
        "#ff5fa2", "#ffb3d3", [(40, 76, 8), (60, 76, 12)])
    tag("heart", ['<path d="M 50 84 C 30 70, 12 56, 12 38 C 12 24, 22 16, 33 16 C 41 16, 47 21, 50 28 '
                  'C 53 21, 59 16, 67 16 C 78 16, 88 24, 88 38 C 88 56, 70 70, 50 84 Z"/>'],
        "#ff3d4f", "#ff9aa5", [(34, 72, 8), (62, 74, 6)])
    tag("star", [f'<polygon points="{star_points(50, 52, 40)}"/>'],
        "#ffd23f", "#fff3a8", [(30, 78, 6), (68, 78, 10)])
    tag("lightning", ['<polygon points="58,8 22,56 46,56 36,92 78,40 54,40 66,8"/>'],
        "#3fd0ff", "#c4f2ff", [(40, 84, 6), (70, 46, 8)])
    tag("crown", ['<path d="M 14 74 L 10 28 L 32 46 L 50 18 L 68 46 L 90 28 L 86 74 Z"/>'],
        "#ffb23f", "#ffe7a8", [(24, 74, 10), (56, 74, 6), (78, 74, 12)],
        extra=''.join(f'<circle cx="{x}" cy="62" r="5" fill="{c}" stroke="{OUTLINE}" stroke-width="2.5"/>'
                      for x, c in ((30, "#3fd0ff"), (50, "#ff3d7f"), (70, "#52c96b"))))
    tag("flame", ['<path d="M 50 90 C 28 90, 18 74, 20 58 C 22 44, 32 36, 34 20 C 44 28, 48 38, 48 46 '
                  'C 54 38, 58 28, 56 12 C 72 26, 82 44, 80 62 C 78 78, 68 90, 50 90 Z"/>'],
        "#ff7a2b", "#ffd27a", [(36, 86, 6), (64, 84, 8)],
        extra='<path d="M 50 84 C 40 84, 36 76, 38 68 C 40 60, 46 56, 48 50 C 56 58, 62 66, 60 74 '
              'C 58 80, 56 84, 50 84 Z" fill="#ffe066"/>')
    tag("smiley", ['<circle cx="50" cy="50" r="38"/>'],
        "#a6ea62", "#e2ffc4", [(30, 80, 8), (66, 82, 6)],
        extra=(f'<ellipse cx="37" cy="40" rx="5" ry="8" fill="{OUTLINE}"/>'
               f'<ellipse cx="63" cy="40" rx="5" ry="8" fill="{OUTLINE}"/>'
               f'<path d="M 28 58 Q 50 80 72 58" stroke="{OUTLINE}" stroke-width="6" fill="none" '
               f'stroke-linecap="round"/>'))
    tag("fish", ['<path d="M 14 50 C 26 30, 50 24, 68 40 L 88 26 L 84 50 L 88 74 L 68 60 C 50 76, 26 70, 14 50 Z"/>'],
        "#8b7fff", "#d2ccff", [(38, 66, 8), (60, 64, 6)],
        extra=(f'<circle cx="30" cy="46" r="5" fill="#ffffff" stroke="{OUTLINE}" stroke-width="2.5"/>'
               f'<circle cx="31" cy="46" r="2" fill="{OUTLINE}"/>'
               f'<path d="M 46 38 Q 52 50 46 62" stroke="{OUTLINE}" stroke-width="3.5" fill="none" '
               f'stroke-linecap="round"/>'))
    tag("rainbow", ['<path d="M 8 74 C 8 40, 28 20, 50 20 C 72 20, 92 40, 92 74 L 72 74 C 72 52, 62 40, 50 40 '
                    'C 38 40, 28 52, 28 74 Z"/>'],
        "#ff3d7f", "#ffb3d3", [(18, 74, 8), (82, 74, 10)],
        extra=('<path d="M 15 74 C 15 45, 32 27, 50 27 C 68 27, 85 45, 85 74" stroke="#ffd23f" stroke-width="6" '
               'fill="none"/><path d="M 22 74 C 22 50, 36 34, 50 34 C 64 34, 78 50, 78 74" stroke="#3fd0ff" '
               'stroke-width="6" fill="none"/>'))


if __name__ == "__main__":
    main()
