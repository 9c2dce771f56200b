#!/usr/bin/env python3
"""Writes the cat's skeleton, assets/data/skeletons/cat.skeleton.json: bones, slots, the part skins and
the animations. The pictures come from cat_art.py (same sizes).

The cat faces right in its setup pose; its origin is between its feet. Lengths are world units, angles
degrees counter-clockwise. The squash bone sits at the feet so that squashing keeps them on the ground;
the centre bone above it lets the whole cat spin about its middle.

Animations key loops from waves sampled over one period (first key equal to the last), with a growing
lag down the tail and on the ears, so they follow the body through. Run from the repository root:
python3 tools/art/cat_skeleton.py
"""

import json
import math
import os

from cat_art import LOOKS, SIZES

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "assets", "data", "skeletons", "cat.skeleton.json")

EASE = [0.33, 0, 0.67, 1]
EASE_OUT = [0.2, 0.6, 0.4, 1]
EASE_IN = [0.6, 0, 0.8, 0.4]


def r(v):
    return round(v, 4)


def size(name):
    w, h = SIZES[name]
    return r(w / 100), r(h / 100)


# --- bones -----------------------------------------------------------------------------------------------

TAIL_BONE = 0.155
LEG = -90

BONES = [
    dict(name="root"),
    dict(name="center", parent="root", y=0.42),
    dict(name="squash", parent="center", y=-0.42),
    dict(name="body", parent="squash", y=0.30, length=0.2),
    dict(name="head", parent="body", x=0.11, y=0.17, length=0.25),
    dict(name="ear_far", parent="head", x=-0.14, y=0.16, rotation=104, length=0.2),
    dict(name="ear_near", parent="head", x=0.15, y=0.17, rotation=78, length=0.2),
    dict(name="hat", parent="head", x=0.01, y=0.22),
    dict(name="leg_back_far", parent="body", x=-0.07, y=-0.06, rotation=LEG, length=0.24),
    dict(name="leg_front_far", parent="body", x=0.19, y=-0.06, rotation=LEG, length=0.24),
    dict(name="leg_back_near", parent="body", x=-0.14, y=-0.07, rotation=LEG, length=0.24),
    dict(name="leg_front_near", parent="body", x=0.12, y=-0.07, rotation=LEG, length=0.24),
    dict(name="tail1", parent="body", x=-0.19, y=0.02, rotation=162, length=TAIL_BONE),
    dict(name="tail2", parent="tail1", x=TAIL_BONE, rotation=-24, length=TAIL_BONE),
    dict(name="tail3", parent="tail2", x=TAIL_BONE, rotation=-24, length=TAIL_BONE),
    dict(name="tail4", parent="tail3", x=TAIL_BONE, rotation=-20, length=TAIL_BONE),
]
TAIL = ["tail1", "tail2", "tail3", "tail4"]
LEGS = ["leg_front_near", "leg_front_far", "leg_back_near", "leg_back_far"]

FAR = "c6bcd8ff"  # far legs and ear sit in the body's shade
SLOTS = [
    dict(name="shadow", bone="root", attachment="shadow"),
    dict(name="cape", bone="body", attachment="cape"),  # worn behind the whole cat: capes, wings
    dict(name="tail", bone="tail1", attachment="tail"),
    dict(name="leg_back_far", bone="leg_back_far", attachment="leg", color=FAR),
    dict(name="leg_front_far", bone="leg_front_far", attachment="leg", color=FAR),
    dict(name="ear_far", bone="ear_far", attachment="ear", color="e4dcecff"),
    dict(name="ear_near", bone="ear_near", attachment="ear"),
    dict(name="body", bone="body", attachment="body"),
    dict(name="backpack", bone="body", attachment="backpack"),
    dict(name="leg_back_near", bone="leg_back_near", attachment="leg"),
    dict(name="leg_front_near", bone="leg_front_near", attachment="leg"),
    dict(name="head", bone="head", attachment="head"),
    # Worn round the neck: the big head hides the shoulders, so it sits over the chin's lower edge.
    dict(name="scarf", bone="body", attachment="scarf"),
    dict(name="blush", bone="head", attachment="blush"),
    dict(name="eyes", bone="head", attachment="eyes"),
    dict(name="mouth", bone="head", attachment="mouth"),
    dict(name="mustache", bone="head", attachment="mustache"),
    dict(name="glasses", bone="head", attachment="glasses"),
    dict(name="hat", bone="hat", attachment="hat"),
]

# The draw order with the near front paw in front of the face (waving, washing).
PAW_IN_FRONT = [x["name"] for x in SLOTS if x["name"] != "leg_front_near"]
PAW_IN_FRONT.insert(PAW_IN_FRONT.index("mustache") + 1, "leg_front_near")

# Head picture point (x, y from its top left, SVG units) to the head bone's space.
HEAD_OFFSET = (0.0, 0.03)


def on_head(px, py):
    w, h = SIZES["head"]
    return r(HEAD_OFFSET[0] + (px - w / 2) / 100), r(HEAD_OFFSET[1] + (h / 2 - py) / 100)


def region(picture, name, x=0.0, y=0.0, rotation=0.0, **extra):
    w, h = size(name)
    a = dict(picture=picture, x=r(x), y=r(y), width=w, height=h)
    if rotation:
        a["rotation"] = rotation
    a.update(extra)
    return a


def tail_mesh(picture):
    """A strip along the four tail bones: two columns a bone, the joint columns shared half and half."""
    length, height = size("tail")
    columns = 2 * len(TAIL) + 1
    uvs, vertices, triangles = [], [], []
    step = TAIL_BONE / 2
    for c in range(columns):
        u = c / (columns - 1)
        for v, y in ((0, -height / 2), (1, height / 2)):
            uvs += [r(u), v]
            bone = c // 2
            if c % 2 == 1:
                vertices.append([dict(bone=TAIL[bone], x=r(step), y=r(y), weight=1)])
            elif bone == 0:
                vertices.append([dict(bone=TAIL[0], x=0, y=r(y), weight=1)])
            elif bone == len(TAIL):
                vertices.append([dict(bone=TAIL[-1], x=r(TAIL_BONE), y=r(y), weight=1)])
            else:
                vertices.append([dict(bone=TAIL[bone - 1], x=r(TAIL_BONE), y=r(y), weight=0.5),
                                 dict(bone=TAIL[bone], x=0, y=r(y), weight=0.5)])
    for c in range(columns - 1):
        a, b, cc, d = 2 * c, 2 * c + 1, 2 * c + 2, 2 * c + 3
        triangles += [a, cc, d, a, d, b]
    return dict(type="mesh", picture=picture, uvs=uvs, triangles=triangles, vertices=vertices)


def body_look(look):
    """The attachments of a whole-body look: head, ears, body, legs, tail."""
    leg_x = 0.12  # the leg picture's centre along its bone
    attachments = {
        "head": {"head": region(f"cat/{look}/head", "head", *HEAD_OFFSET)},
        "ear_far": {"ear": region(f"cat/{look}/ear", "ear", x=0.1, rotation=-90)},
        "ear_near": {"ear": region(f"cat/{look}/ear", "ear", x=0.1, rotation=-90)},
        "body": {"body": region(f"cat/{look}/body", "body")},
        "tail": {"tail": tail_mesh(f"cat/{look}/tail")},
    }
    for leg in LEGS:
        attachments[leg] = {"leg": region(f"cat/{look}/leg", "leg", x=leg_x, rotation=90)}
    return attachments


def eyes_of(picture_for):
    ex, ey = on_head(49, 33)
    return {"eyes": {name: region(picture_for(name), "eyes", ex, ey) for name in ("eyes", "eyes_closed", "eyes_happy")}}


def mouth_of(picture_for):
    mx, my = on_head(52, 47)
    return {"mouth": {name: region(picture_for(name), "mouth", mx, my) for name in ("mouth", "mouth_open")}}


def skins():
    bx, by = on_head(48, 46)
    default = {"shadow": {"shadow": region("cat/shadow", "shadow", y=0.0)}}
    default.update(eyes_of(lambda n: f"cat/face/{n}"))
    default.update(mouth_of(lambda n: f"cat/face/{n}"))
    result = [dict(name="default", attachments=default)]

    # Looks whose fur would swallow plain dark eyes get eyes of a colour of their own.
    own_eyes = {"night": "night_eyes", "tuxedo": "green_eyes", "siamese": "blue_eyes"}
    for look in (x for x in LOOKS if x != "dead"):
        a = body_look(look)
        a["blush"] = {"blush": region("cat/face/blush", "blush", bx, by)}
        if look in own_eyes:
            light = "_light" if look == "tuxedo" else ""
            a.update(eyes_of(lambda n, e=own_eyes[look], light=light:
                             f"cat/face/{e}" if n == "eyes" else f"cat/face/{n}{light}"))
        result.append(dict(name=f"Skins/Skins_{look.capitalize()}", attachments=a))

    ex, ey = on_head(49, 33)
    hx, hy = 0.0, 0.0
    result += [
        dict(name="Hat/Hat_Empty"),
        dict(name="Hat/Cap", attachments={"hat": {"hat": region("cat/hat/cap", "cap", hx + 0.07, hy + 0.09, rotation=-4)}}),
        dict(name="Hat/Crown", attachments={"hat": {"hat": region("cat/hat/crown", "crown", hx, hy + 0.1, rotation=6)}}),
        dict(name="Hat/Beanie", attachments={"hat": {"hat": region("cat/hat/beanie", "beanie", hx, hy + 0.11)}}),
        dict(name="Hat/TopHat", attachments={"hat": {"hat": region("cat/hat/tophat", "tophat", hx + 0.02, hy + 0.22, rotation=-6)}}),
        dict(name="Hat/Wizard", attachments={"hat": {"hat": region("cat/hat/wizard", "wizard", hx + 0.02, hy + 0.3, rotation=4)}}),
        dict(name="Hat/Party", attachments={"hat": {"hat": region("cat/hat/party", "party", hx + 0.05, hy + 0.22, rotation=-12)}}),
        dict(name="Hat/Flowers", attachments={"hat": {"hat": region("cat/hat/flowers", "flowers", hx, hy + 0.12, rotation=-4)}}),
        dict(name="Hat/Viking", attachments={"hat": {"hat": region("cat/hat/viking", "viking", hx, hy + 0.18)}}),
        dict(name="Face/Face_Empty"),
        dict(name="Face/Smile", attachments=mouth_of(lambda n: "cat/face/smile" if n == "mouth" else "cat/face/smile_open")),
        dict(name="Face/Glasses", attachments={"glasses": {"glasses": region("cat/face/glasses", "glasses", ex, ey + 0.01)}}),
        dict(name="Face/Sunglasses", attachments={"glasses": {"glasses": region("cat/face/sunglasses", "sunglasses", ex, ey + 0.02)}}),
        dict(name="Face/Mustache", attachments={"mustache": {"mustache": region("cat/face/mustache", "mustache", *on_head(52, 50))}}),
        dict(name="Face/Star_Eyes", attachments={"eyes": {n: region("cat/face/star_eyes", "eyes", ex, ey) for n in ("eyes", "eyes_happy")}}),
        dict(name="Face/Tongue", attachments=mouth_of(lambda n: "cat/face/tongue" if n == "mouth" else "cat/face/tongue_open")),
        dict(name="Body/Empty"),
        dict(name="Body/Scarf", attachments={"scarf": {"scarf": region("cat/body/scarf", "scarf", 0.12, -0.09)}}),
        dict(name="Body/Backpack", attachments={"backpack": {"backpack": region("cat/body/backpack", "backpack", -0.25, -0.01, rotation=8)}}),
        dict(name="Body/Bowtie", attachments={"scarf": {"scarf": region("cat/body/bowtie", "bowtie", 0.18, -0.07, rotation=-8)}}),
        dict(name="Body/Collar", attachments={"scarf": {"scarf": region("cat/body/collar", "collar", 0.12, -0.08)}}),
        dict(name="Body/Cape", attachments={"cape": {"cape": region("cat/body/cape", "cape", -0.28, 0.06, rotation=-6)},
                                            "scarf": {"scarf": region("cat/body/clasp", "clasp", 0.16, -0.06)}}),
        dict(name="Body/Wings", attachments={"cape": {"cape": region("cat/body/wings", "wings", -0.3, 0.25, rotation=10)}}),
    ]

    dead = body_look("dead")
    dead.update(eyes_of(lambda n: "cat/face/eyes_x"))
    dead.update(mouth_of(lambda n: "cat/face/mouth_dizzy"))
    result.append(dict(name="Dead_Fox", attachments=dead))
    return result


# --- animation helpers -----------------------------------------------------------------------------------

def keys(points, curve=EASE):
    """[(time, value)] to rotate keys; the last key needs no curve."""
    out = []
    for i, (t, v) in enumerate(points):
        k = dict(time=r(t), value=r(v))
        if i < len(points) - 1 and curve != "linear":
            k["curve"] = curve
        out.append(k)
    return out


def xy_keys(points, curve=EASE):
    out = []
    for i, (t, x, y) in enumerate(points):
        k = dict(time=r(t), x=r(x), y=r(y))
        if i < len(points) - 1 and curve != "linear":
            k["curve"] = curve
        out.append(k)
    return out


def wave(period, f, samples=12):
    """f(phase in radians) sampled over one period, closing the loop."""
    return [(period * i / samples, f(2 * math.pi * i / samples)) for i in range(samples + 1)]


def wave_xy(period, f, samples=12):
    return [(period * i / samples, *f(2 * math.pi * i / samples)) for i in range(samples + 1)]


class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def rotate(self, bone, points, curve=EASE):
        self.bones.setdefault(bone, {})["rotate"] = keys(points, curve)
        return self

    def translate(self, bone, points, curve=EASE):
        self.bones.setdefault(bone, {})["translate"] = xy_keys(points, curve)
        return self

    def scale(self, bone, points, curve=EASE):
        self.bones.setdefault(bone, {})["scale"] = xy_keys(points, curve)
        return self

    def attachment(self, slot, points):
        self.slots.setdefault(slot, {})["attachment"] = [dict(time=r(t), name=n) for t, n in points]
        return self

    def colour(self, slot, points):
        self.slots.setdefault(slot, {})["color"] = [dict(time=r(t), color=c) for t, c in points]
        return self

    def tail_wave(self, period, base, amplitude, lag=0.7, cycles=1, samples=12):
        """Each tail bone swings by its amplitude, later than the one before it."""
        for i, bone in enumerate(TAIL):
            b, a = base[i], amplitude[i]
            self.rotate(bone, wave(period, lambda p, b=b, a=a, i=i: b + a * math.sin(cycles * p - lag * i), samples),
                        "linear")
        return self

    def draw_order(self, points):
        """[(time, order or None)]: None returns to the setup order."""
        self.order = [dict(time=r(t), order=o) if o else dict(time=r(t)) for t, o in points]
        return self

    def json(self):
        out = dict(duration=r(self.duration))
        if getattr(self, "order", None):
            out["drawOrder"] = self.order
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        return out


def s(p):
    return math.sin(p)


def c(p):
    return math.cos(p)


# --- the animations -------------------------------------------------------------------------------------

def idle():
    t = 2.4
    a = Anim(t)
    a.scale("body", [(0, 1, 1), (1.2, 0.985, 1.04), (2.4, 1, 1)])
    a.rotate("head", [(0, 0), (1.3, 3), (2.4, 0)])
    a.translate("head", [(0, 0, 0), (1.3, 0, 0.012), (2.4, 0, 0)])
    a.rotate("ear_near", [(0, 0), (1.45, 0), (1.53, -20), (1.62, 6), (1.75, 0), (2.4, 0)])
    a.rotate("ear_far", [(0, 0), (1.3, 4), (2.4, 0)])
    a.tail_wave(t, [0, 0, 0, 0], [5, 7, 9, 12], lag=0.8)
    a.attachment("eyes", [(0, "eyes"), (0.9, "eyes_closed"), (1.0, "eyes")])
    return a


def run_cycle(t, amp, lean, bob, reverse=False, mouth="mouth_open"):
    a = Anim(t)
    d = -1 if reverse else 1
    for leg, phase, extra in (("leg_front_near", 0, 0), ("leg_back_far", 0.3, 0), ("leg_front_far", math.pi, 0),
                              ("leg_back_near", math.pi + 0.3, 0)):
        a.rotate(leg, wave(t, lambda p, ph=phase: amp * s(d * p + ph)), "linear")
        # The leg bends as it swings forward and straightens to push.
        a.scale(leg, wave_xy(t, lambda p, ph=phase: (0.86 - 0.14 * c(d * p + ph), 1)), "linear")
    a.translate("body", wave_xy(t, lambda p: (0, bob * (0.5 - 0.5 * c(2 * p)))), "linear")
    a.rotate("body", wave(t, lambda p: lean + 3 * s(2 * p)), "linear")
    a.scale("body", wave_xy(t, lambda p: (1 - 0.04 * s(2 * p + 1), 1 + 0.05 * s(2 * p + 1))), "linear")
    a.rotate("head", wave(t, lambda p: -lean * 0.6 + 3 * s(2 * p - 0.9)), "linear")
    a.translate("head", wave_xy(t, lambda p: (0, -0.012 * s(2 * p - 0.9))), "linear")
    for ear, lag in (("ear_near", 1.3), ("ear_far", 1.6)):
        a.rotate(ear, wave(t, lambda p, lag=lag: 24 + 10 * s(2 * p - lag)), "linear")
    a.tail_wave(t, [6, 8, 10, 8], [8, 12, 16, 20], lag=1.0)
    a.rotate("hat", wave(t, lambda p: 4 * s(2 * p - 1.8)), "linear")
    a.attachment("mouth", [(0, mouth)])
    return a


def jump():
    t = 0.6
    a = Anim(t)
    a.scale("squash", [(0, 0.8, 1.24), (0.12, 0.94, 1.07), (0.3, 1, 1)])
    a.rotate("body", [(0, 10), (0.3, 2), (0.6, -8)])
    a.rotate("head", [(0, -6), (0.3, 0), (0.6, 6)])
    a.rotate("leg_front_near", [(0, 55), (0.25, 40), (0.6, 15)])
    a.rotate("leg_front_far", [(0, 45), (0.25, 30), (0.6, 8)])
    a.rotate("leg_back_near", [(0, -50), (0.25, -20), (0.6, -6)])
    a.rotate("leg_back_far", [(0, -40), (0.25, -14), (0.6, 0)])
    for leg in LEGS:
        a.scale(leg, [(0, 1, 1), (0.25, 0.82, 1), (0.6, 1, 1)])
    a.rotate("ear_near", [(0, 28), (0.15, 20), (0.35, 2), (0.6, -10)])
    a.rotate("ear_far", [(0, 30), (0.18, 22), (0.4, 4), (0.6, -8)])
    # The tail trails at take-off, whips up and opens out on the way down.
    lags = [0, 0.04, 0.08, 0.12]
    for i, bone in enumerate(TAIL):
        g = 1 + 0.35 * i
        a.rotate(bone, [(0, 18 * g), (0.1 + lags[i], 10 * g), (0.3 + lags[i], -12 * g), (0.6, -6 * g)])
    a.rotate("hat", [(0, -8), (0.2, 6), (0.45, -3), (0.6, 0)])
    a.attachment("mouth", [(0, "mouth_open")])
    a.colour("shadow", [(0, "ffffffff"), (0.15, "ffffff00")])
    return a


def land():
    """Layered over what plays on the ground: a squash at touch-down, a small rebound."""
    a = Anim(0.26)
    a.scale("squash", [(0, 1.28, 0.74), (0.07, 0.9, 1.1), (0.16, 1.05, 0.96), (0.26, 1, 1)])
    return a


def win():
    t = 0.8
    a = Anim(t)
    a.translate("squash", [(0, 0, 0), (0.1, 0, 0), (0.35, 0, 0.2), (0.6, 0, 0), (0.8, 0, 0)])
    a.bones["squash"]["translate"][1]["curve"] = EASE_OUT
    a.bones["squash"]["translate"][2]["curve"] = EASE_IN
    a.scale("squash", [(0, 1.16, 0.86), (0.1, 0.9, 1.14), (0.35, 1, 1), (0.58, 0.96, 1.05), (0.64, 1.18, 0.84),
                       (0.8, 1.16, 0.86)])
    # One paw up and waving, reaching out past the cheek.
    a.rotate("leg_front_near", wave(t, lambda p: 118 + 18 * s(2 * p)), "linear")
    a.translate("leg_front_near", [(0, 0.12, 0.02)])
    a.rotate("leg_front_far", [(0, 20), (0.35, 35), (0.8, 20)])
    a.rotate("leg_back_near", [(0, -6), (0.35, -24), (0.8, -6)])
    a.rotate("leg_back_far", [(0, 0), (0.35, -18), (0.8, 0)])
    a.rotate("body", wave(t, lambda p: 4 + 4 * s(p)), "linear")
    a.rotate("head", wave(t, lambda p: 6 * s(p - 0.7)), "linear")
    for ear, lag in (("ear_near", 1.2), ("ear_far", 1.5)):
        a.rotate(ear, wave(t, lambda p, lag=lag: -4 + 12 * s(p - lag)), "linear")
    a.tail_wave(t, [-18, -10, -4, 0], [10, 14, 18, 22], lag=0.8, cycles=2)
    a.rotate("hat", wave(t, lambda p: 7 * s(p - 1.6)), "linear")
    a.attachment("eyes", [(0, "eyes_happy")])
    a.attachment("mouth", [(0, "mouth_open")])
    a.draw_order([(0, PAW_IN_FRONT)])  # the waving paw shows over the cheek
    return a


def death():
    t = 1.2
    a = Anim(t)
    a.rotate("center", [(0, 0), (0.1, 20), (1.05, -540)])
    a.bones["center"]["rotate"][1]["curve"] = EASE_OUT
    a.scale("squash", [(0, 0.72, 1.32), (0.14, 1.12, 0.9), (0.3, 1, 1)])
    for leg, spread in (("leg_front_near", 70), ("leg_front_far", 50), ("leg_back_near", -70), ("leg_back_far", -50)):
        a.rotate(leg, [(0, spread * 0.4), (0.12, spread), (0.5, spread * 0.8), (1.2, spread)])
    a.rotate("ear_near", [(0, 40), (0.2, 30), (1.2, 36)])
    a.rotate("ear_far", [(0, 44), (0.22, 32), (1.2, 38)])
    for i, bone in enumerate(TAIL):
        a.rotate(bone, [(0, -30 + 5 * i), (0.15 + 0.04 * i, 24), (0.5 + 0.05 * i, 14), (1.2, 18)])
    a.rotate("head", [(0, 0), (0.12, 10), (1.2, 4)])
    a.colour("shadow", [(0, "ffffff00")])
    return a


def glide():
    """Carried sideways by a gate: stretched out flat, like a flying squirrel."""
    t = 0.5
    a = Anim(t)
    a.scale("body", wave_xy(t, lambda p: (1.12 + 0.02 * s(2 * p), 0.9 - 0.02 * s(2 * p))), "linear")
    a.rotate("body", wave(t, lambda p: -4 + 2 * s(p)), "linear")
    a.translate("body", wave_xy(t, lambda p: (0, 0.05 + 0.012 * s(p))), "linear")
    a.rotate("head", wave(t, lambda p: 2 * s(p - 0.8)), "linear")
    for leg, base, lag in (("leg_front_near", 78, 0), ("leg_front_far", 70, 0.6), ("leg_back_near", -78, 0.3),
                           ("leg_back_far", -70, 0.9)):
        a.rotate(leg, wave(t, lambda p, b=base, lag=lag: b + 5 * s(2 * p - lag)), "linear")
    for ear, lag in (("ear_near", 0), ("ear_far", 0.7)):
        a.rotate(ear, wave(t, lambda p, lag=lag: 42 + 7 * s(2 * p - lag)), "linear")
    a.tail_wave(t, [22, 18, 16, 14], [4, 7, 10, 14], lag=0.9, cycles=2)
    a.rotate("hat", wave(t, lambda p: 8 + 4 * s(2 * p - 1)), "linear")
    a.attachment("mouth", [(0, "mouth_open")])
    a.colour("shadow", [(0, "ffffff00")])
    return a


def idle_break():
    """Washes its face: paw up, a few licks, a rub over the ear, back to idle."""
    t = 2.4
    a = Anim(t)
    a.rotate("leg_front_near", [(0, 0), (0.3, 118), (0.45, 112), (0.6, 118), (0.75, 112), (0.9, 118), (1.05, 112),
                                (1.2, 118), (1.5, 140), (1.7, 118), (1.9, 140), (2.1, 60), (2.4, 0)])
    a.scale("leg_front_near", [(0, 1, 1), (0.3, 0.62, 1), (2.1, 0.62, 1), (2.4, 1, 1)])
    a.rotate("head", [(0, 0), (0.3, -12), (0.45, -6), (0.6, -12), (0.75, -6), (0.9, -12), (1.05, -6), (1.2, -12),
                      (1.5, 8), (1.7, 2), (1.9, 10), (2.2, 0), (2.4, 0)])
    a.rotate("body", [(0, 0), (0.3, 4), (2.1, 4), (2.4, 0)])
    a.rotate("ear_near", [(0, 0), (1.5, 0), (1.6, 26), (1.75, -6), (1.9, 30), (2.1, -8), (2.3, 0), (2.4, 0)])
    a.rotate("ear_far", [(0, 0), (1.5, 0), (1.62, 14), (1.9, 16), (2.2, 0), (2.4, 0)])
    a.tail_wave(t, [0, 0, 0, 0], [6, 9, 12, 15], lag=0.8)
    # The paw comes in front of the face while it washes.
    a.draw_order([(0.15, PAW_IN_FRONT), (2.15, None)])
    a.attachment("eyes", [(0, "eyes"), (0.3, "eyes_closed"), (2.0, "eyes")])
    a.attachment("mouth", [(0, "mouth"), (0.35, "mouth_open"), (0.45, "mouth"), (0.65, "mouth_open"), (0.75, "mouth"),
                           (0.95, "mouth_open"), (1.05, "mouth"), (1.25, "mouth_open"), (1.35, "mouth")])
    return a


def idle_break_two():
    """A long stretch, front down and tail up, with a yawn, then a shake."""
    t = 2.6
    a = Anim(t)
    a.rotate("body", [(0, 0), (0.5, -14), (1.4, -14), (1.6, 0), (1.7, 5), (1.8, -5), (1.9, 4), (2.0, -3), (2.2, 0),
                      (2.6, 0)])
    a.translate("body", [(0, 0, 0), (0.5, -0.02, -0.05), (1.4, -0.02, -0.05), (1.7, 0, 0), (2.6, 0, 0)])
    a.scale("squash", [(0, 1, 1), (0.5, 1.1, 0.94), (1.4, 1.1, 0.94), (1.65, 0.95, 1.06), (1.85, 1, 1), (2.6, 1, 1)])
    for leg, bow in (("leg_front_near", 62), ("leg_front_far", 55), ("leg_back_near", 8), ("leg_back_far", 12)):
        a.rotate(leg, [(0, 0), (0.5, bow), (1.4, bow), (1.7, 0), (2.6, 0)])
    a.rotate("head", [(0, 0), (0.5, 18), (1.4, 18), (1.6, 0), (1.75, -8), (1.85, 8), (1.95, -6), (2.05, 5), (2.2, 0),
                      (2.6, 0)])
    a.rotate("ear_near", [(0, 0), (0.6, 16), (1.4, 16), (1.7, -10), (1.85, 14), (2.0, -8), (2.2, 0), (2.6, 0)])
    a.rotate("ear_far", [(0, 0), (0.65, 18), (1.4, 18), (1.75, -8), (1.9, 12), (2.05, -6), (2.25, 0), (2.6, 0)])
    for i, bone in enumerate(TAIL):
        lag = 0.06 * i
        a.rotate(bone, [(0, 0), (0.6 + lag, -22 + 4 * i), (1.4 + lag, -18 + 4 * i), (1.8 + lag, 8), (2.3 + lag, 0),
                        (2.6, 0)])
    a.attachment("eyes", [(0, "eyes"), (0.5, "eyes_closed"), (1.5, "eyes")])
    a.attachment("mouth", [(0, "mouth"), (0.55, "mouth_open"), (1.35, "mouth")])
    return a


def animations():
    return {
        "idle": idle(),
        "run": run_cycle(0.42, 44, -6, 0.05),
        "jump": jump(),
        "land": land(),
        "win": win(),
        "death": death(),
        "glide": glide(),
        "wheel_run": run_cycle(0.3, 52, -9, 0.02),
        "wheel_run_back": run_cycle(0.3, 48, 10, 0.02, reverse=True),
        "idle_break": idle_break(),
        "idle_break_two": idle_break_two(),
    }


SETUP = {"rotate": dict(time=0, value=0), "translate": dict(time=0, x=0, y=0), "scale": dict(time=0, x=1, y=1)}
SLOT_SETUP = {"attachment": lambda slot: dict(time=0, name=next(x["attachment"] for x in SLOTS if x["name"] == slot)),
              "color": lambda slot: dict(time=0, color=next((x.get("color", "ffffffff") for x in SLOTS
                                                            if x["name"] == slot)))}


def key_everything(all_animations, layers):
    """Every animation played on the base track keys whatever any of them keys, holding the setup pose
    where it has nothing to say: then a switch or a layer ending never leaves a bone where another
    animation put it."""
    bones, slots = set(), set()
    for a in all_animations.values():
        bones |= {(b, p) for b, props in a.bones.items() for p in props}
        slots |= {(sl, p) for sl, props in a.slots.items() for p in props}
    for name, a in all_animations.items():
        if name in layers:
            continue
        for b, p in sorted(bones):
            a.bones.setdefault(b, {}).setdefault(p, [SETUP[p]])
        for sl, p in sorted(slots):
            a.slots.setdefault(sl, {}).setdefault(p, [SLOT_SETUP[p](sl)])


def main():
    all_animations = animations()
    key_everything(all_animations, layers={"land"})
    data = dict(name="cat", bones=BONES, slots=SLOTS, skins=skins(),
                animations={k: v.json() for k, v in all_animations.items()})
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
