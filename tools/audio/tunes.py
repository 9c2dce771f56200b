"""The game's music as note data: the menu tune and the race tunes.

Each tune is a Song of whole 4/4 bars. Notes are written with synth.parse_notes (`a4:2` is an A of
two sixteenths, `c4+e4+g4:16` a chord of a bar, `r` a rest), drums as one character a sixteenth
(`x` hit, `o` softer, `-` ghost, `.` rest). Chord lists drive the bass lines and the arpeggios.
"""

from synth import Song, Track, midi, parse_drums, parse_notes


def chord(names):
    return [midi(n) for n in names.split("+")]


def over_bars(chords, per_bar):
    """Calls per_bar(bar index, chord) for each chord (one a bar) and joins the events."""
    events = []
    for bar, c in enumerate(chords):
        events += per_bar(bar, c)
    return events


def drum_bars(*bars):
    """One pattern string a bar, in order."""
    events = []
    for bar, text in enumerate(bars):
        events += parse_drums(text, bar * 16)
    return events


def repeat(text, times):
    return " ".join([text] * times)


def arpeggio(chords, order, octave_shift=0, step=1, vel=0.8, accent_every=4):
    """Sixteenth-note runs through each bar's chord notes in the given order of indices."""

    def bar(i, c):
        out = []
        for k in range(0, 16, step):
            note = c[order[(k // step) % len(order)] % len(c)] + 12 * octave_shift
            v = vel if (k // step) % accent_every == 0 else vel * 0.75
            out.append((i * 16 + k, step, [note], v))
        return out

    return over_bars(chords, bar)


def bass_line(roots, steps, intervals, lengths=None, vel=0.9):
    """The same rhythm in every bar: a note at each step, an interval above the bar's root."""
    lengths = lengths or [2] * len(steps)

    def bar(i, root):
        return [
            (i * 16 + s, length, [root + iv], vel if s % 8 == 0 else vel * 0.8)
            for s, iv, length in zip(steps, intervals, lengths)
        ]

    return over_bars(roots, bar)


def held_chords(chords, length=16, start=0, vel=0.7):
    return [(start + i * 16, length, c, vel) for i, c in enumerate(chords)]


def stabs(chords, steps, length=1, vel=0.8):
    return over_bars(chords, lambda i, c: [(i * 16 + s, length, c, vel) for s in steps])


def only_bars(events, bars):
    """The events that start in the given bars (a set of bar indices)."""
    return [e for e in events if int(e[0] // 16) in bars]


# ---------------------------------------------------------------------------------------------------
# Menu: calm and warm, F major, 92 bpm, 16 bars.


def menu():
    pads = [
        "f3+a3+c4+e4", "e3+g3+a3+c4", "f3+a3+bb3+d4", "g3+bb3+c4+f4",
        "f3+a3+c4+d4", "e3+g3+a3+c4", "f3+g3+bb3+d4", "e3+g3+bb3+c4",
    ] * 2
    roots = ["f2", "a2", "bb2", "c3", "d2", "a2", "g2", "c3"] * 2
    pad_chords = [chord(p) for p in pads]
    root_notes = [midi(r) for r in roots]
    melody = " ".join(
        [
            "a4:4 c5:2 a4:2 g4:4 f4:4 | e4:4 g4:4 c5:6 r:2 | d5:4 c5:2 bb4:2 a4:4 f4:4 | g4:12 r:4",
            "f4:2 a4:2 d5:4 c5:4 a4:4 | c5:4 e5:4 d5:2 c5:2 a4:4 | bb4:4 a4:2 g4:2 f4:4 d4:4 | e4:8 g4:4 r:4",
            "c5:4 f5:2 e5:2 c5:4 a4:4 | e5:4 d5:2 c5:2 a4:8 | d5:2 f5:2 d5:2 bb4:2 a4:4 f4:4 | g4:6 a4:2 bb4:4 c5:4",
            "a4:4 d5:4 f5:4 e5:4 | e5:4 c5:4 a4:4 c5:4 | d5:4 bb4:4 g4:2 a4:2 bb4:4 | c5:4 bb4:2 a4:2 g4:8",
        ]
    )
    # The first eight bars state the tune on the piano-like bell; the repeat adds a soft counter-line.
    lead = parse_notes(melody)
    counter = parse_notes(
        "r:16 | r:16 | r:16 | r:8 e5:2 f5:2 g5:4 | r:16 | r:16 | r:16 | r:8 c5:2 d5:2 e5:4 |"
        "c6:8 a5:8 | g5:8 e5:8 | f5:8 d5:8 | e5:8 g5:8 | f5:8 a5:8 | g5:8 e5:8 | d5:8 bb4:8 | c5:8 e5:8"
    )
    bass = bass_line(root_notes, [0, 6, 8, 12], [0, 0, 7, 12], [6, 2, 4, 4], vel=0.8)
    keys = arpeggio(pad_chords, [0, 2, 1, 3, 2, 1, 3, 2], octave_shift=1, step=2, vel=0.55)
    kick = drum_bars(*(["x.........x....."] * 16))
    rim = drum_bars(*(["....x.......x..."] * 16))
    shaker = drum_bars(*(["o-o-o-o-o-o-o-o-"] * 15 + ["o-o-o-o-o-o-xoxo"]))
    return Song(
        "menu",
        92,
        16,
        [
            Track("pad", held_chords(pad_chords, vel=0.8), -7.0, 0.0, reverb=0.35),
            Track("epiano", keys, -1.0, 0.25, reverb=0.3, echo=0.15),
            Track("softbass", bass, -7.0, 0.0, reverb=0.05),
            Track("flute", lead, -6.0, -0.1, reverb=0.35, echo=0.2),
            Track("bell", lead, -12.0, 0.2, reverb=0.4),
            Track("fmlead", counter, -8.0, 0.35, reverb=0.4),
            Track("kick", kick, -9.0, 0.0, reverb=0.05),
            Track("rim", rim, -2.0, -0.2, reverb=0.25),
            Track("shaker", shaker, -4.0, 0.3, reverb=0.1),
        ],
        swing=0.12,
        reverb_seconds=2.2,
        echo_steps=3,
        seed=11,
        rms_db=-19.0,
    )


# ---------------------------------------------------------------------------------------------------
# Laboratory and shaft: A minor, 150 bpm, 24 bars; a groove, the hook, then a lifted ending on E.


def race_lab():
    names = ["a4+c5+e5+a5", "f4+a4+c5+f5", "g4+c5+e5+g5", "g4+b4+d5+g5"] * 4 + [
        "f4+a4+c5+f5", "g4+b4+d5+g5", "g4+b4+e5+g5", "a4+c5+e5+a5",
        "f4+a4+c5+f5", "g4+b4+d5+g5", "g#4+b4+e5+g#5", "g#4+b4+d5+e5",
    ]
    chords = [chord(n) for n in names]
    roots = [midi(r) for r in (["a1", "f1", "c2", "g1"] * 4 + ["f1", "g1", "e1", "a1", "f1", "g1", "e1", "e1"])]
    hook = parse_notes(
        "r:16 | r:16 | r:16 | r:16 |"
        "e5:3 e5:3 a5:2 g5:3 e5:3 c5:2 | f5:3 f5:3 a5:2 g5:3 f5:3 c5:2 |"
        "e5:3 e5:3 g5:2 c6:3 g5:3 e5:2 | d5:3 d5:3 g5:2 b5:3 a5:3 g5:2"
    )
    lead = parse_notes(
        "a4:2 c5:2 e5:2 a5:4! g5:2 e5:2 c5:2 | f5:3 e5:3 c5:2 a4:4 c5:4 |"
        "g5:2 e5:2 c5:2 g4:2 c5:2 e5:2 g5:4 | b4:2 d5:2 g5:6 d5:2 b4:4 |"
        "a4:2 c5:2 e5:2 a5:4! b5:2 c6:4 | a5:4 g5:2 f5:2 e5:4 c5:4 |"
        "e5:2 g5:2 e5:2 c5:2 d5:4 e5:4 | d5:6 b4:2 g4:8 |"
        "c6:4! a5:2 f5:2 c6:4 a5:4 | b5:4! g5:2 d5:2 b5:4 g5:4 |"
        "g5:2 b5:2 e6:4 d6:2 b5:2 g5:4 | a5:6 e5:2 c5:4 e5:4 |"
        "f5:2 a5:2 c6:2 a5:2 f5:2 a5:2 c6:4 | d6:2 b5:2 g5:2 b5:2 d6:4 b5:4 |"
        "g#5:4 b5:4 e6:8! | d6:2 b5:2 g#5:2 e5:2 r:8",
        start_step=8 * 16,
    )
    arp = arpeggio(chords, [0, 1, 2, 1, 3, 2, 1, 2], step=1, vel=0.7)
    bass = bass_line(roots, [0, 2, 4, 6, 8, 10, 12, 14], [0, 12, 0, 12, 0, 12, 0, 12], [2] * 8)
    stab = stabs(chords, [6, 14], 1, vel=0.75)
    groove = "x...x...x...x..."
    kick = drum_bars(*([groove] * 7 + ["x...x...x...x.x."] + [groove] * 7 + ["x...x...x..xx..."] + [groove] * 7 + ["x...x...x......."]))
    snare = drum_bars(*(["....x.......x..."] * 7 + ["....x.......x.xo"] + ["....x.......x..."] * 7 + ["....x.......xxxx"] + ["....x.......x..."] * 7 + ["....x...x.x.xxxx"]))
    hats = drum_bars(*(["o.x.o.x.o.x.o.x."] * 8 + ["oxx-oxx-oxx-oxx-"] * 16))
    opens = drum_bars(*(["................"] * 16 + ["..x...x...x...x."] * 7 + ["................"]))
    crash = drum_bars(*(["x..............."] + ["................"] * 7 + ["x..............."] + ["................"] * 7 + ["x..............."] + ["................"] * 7))
    toms = drum_bars(*(["................"] * 23 + ["........x.x.o.o."]))
    return Song(
        "race_lab",
        150,
        24,
        [
            Track("bass", bass, -5.0, 0.0, reverb=0.02, options={"legato": 0.7}),
            Track("arp", arp, -4.0, 0.3, reverb=0.2, echo=0.12),
            Track("stab", only_bars(stab, set(range(0, 24))), -8.0, -0.3, reverb=0.25),
            Track("pluck", hook, -5.0, -0.2, reverb=0.2, echo=0.15),
            Track("square", lead, -2.0, 0.05, reverb=0.2, echo=0.2),
            Track("kick", kick, -6.0, 0.0, reverb=0.0),
            Track("clap", snare, -1.0, 0.0, reverb=0.15),
            Track("snare", snare, -4.0, 0.0, reverb=0.1),
            Track("hat", hats, -1.0, 0.25, reverb=0.05),
            Track("open", opens, -6.0, -0.25, reverb=0.1),
            Track("crash", crash, -6.0, 0.0, reverb=0.2),
            Track("tom", toms, -6.0, -0.2, reverb=0.15),
        ],
        reverb_seconds=1.2,
        echo_steps=3,
        seed=23,
    )


# ---------------------------------------------------------------------------------------------------
# City rooftops and ruins: D major, 160 bpm, 32 bars; bouncy, with a half-time break that builds up.


def race_rooftops():
    names = (
        ["d4+f#4+a4+d5", "d4+f#4+b4+d5", "d4+g4+b4+d5", "c#4+e4+a4+c#5", "d4+f#4+a4+d5", "d4+f#4+b4+d5", "e4+g4+b4+e5", "c#4+e4+a4+e5"]
        + ["d4+g4+b4+d5", "c#4+e4+a4+c#5", "c#4+f#4+a4+c#5", "d4+f#4+b4+d5", "d4+g4+b4+d5", "c#4+e4+a4+c#5", "d4+f#4+a4+d5", "c#4+e4+g4+a4"]
    ) * 2
    # The last eight bars break down: Em G D A, Em G A A.
    names[24:32] = ["e4+g4+b4+e5", "d4+g4+b4+d5", "d4+f#4+a4+d5", "c#4+e4+a4+c#5", "e4+g4+b4+e5", "d4+g4+b4+d5", "c#4+e4+a4+c#5", "c#4+e4+g4+a4"]
    chords = [chord(n) for n in names]
    roots = ["d2", "b1", "g1", "a1", "d2", "b1", "e2", "a1", "g1", "a1", "f#1", "b1", "g1", "a1", "d2", "a1"] * 2
    roots[24:32] = ["e2", "g1", "d2", "a1", "e2", "g1", "a1", "a1"]
    roots = [midi(r) for r in roots]
    part_a = (
        "f#5:2 a5:2 r:2 f#5:2 e5:2 d5:2 e5:2 f#5:2 | d5:4 b4:4 r:2 b4:2 d5:2 f#5:2 |"
        "g5:2 f#5:2 e5:2 d5:2 b4:4 d5:4 | e5:6 c#5:2 a4:4 r:4 |"
        "f#5:2 a5:2 r:2 f#5:2 e5:2 d5:2 e5:2 f#5:2 | b5:4 a5:2 f#5:2 d5:4 f#5:4 |"
        "g5:2 f#5:2 e5:2 g5:2 b5:4 a5:4 | a5:8 r:4 e5:2 f#5:2 |"
    )
    part_b = (
        "g5:3 g5:3 b5:2 d6:4 b5:4 | a5:3 a5:3 c#6:2 e6:4 c#6:4 |"
        "c#6:2 a5:2 f#5:4 a5:2 c#6:2 f#6:4 | d6:6 c#6:2 b5:8 |"
        "b5:2 d6:2 b5:2 g5:2 a5:2 b5:2 d6:4 | c#6:2 e6:2 c#6:2 a5:2 b5:2 c#6:2 e6:4 |"
        "f#6:4 e6:2 d6:2 a5:4 f#5:4 | e5:4 f#5:4 g5:4 a5:4 |"
    )
    part_c = "r:16 | r:16 | r:16 | r:16 | e5:4 g5:4 b5:4 e6:4 | d6:4 b5:4 g5:4 b5:4 | c#6:4 e6:4 a5:4 c#6:4 | e6:8! r:8"
    lead = parse_notes(part_a + part_b + part_a + part_c)
    double = only_bars(parse_notes(part_a + part_b + part_a + part_c), set(range(16, 24)))
    double = [(s, length, [n + 12 for n in notes], v * 0.7) for s, length, notes, v in double]
    arp = arpeggio(chords, [0, 2, 1, 3, 1, 2, 0, 3], step=1, vel=0.65)
    bass = bass_line(roots, [0, 3, 4, 7, 8, 10, 12, 14], [0, 0, 12, 0, 7, 0, 12, 7], [2, 1, 2, 1, 2, 2, 2, 2])
    stab = only_bars(stabs(chords, [2, 7, 10], 1, vel=0.7), set(range(0, 24)))
    pads = only_bars(held_chords(chords, vel=0.6), set(range(24, 32)))
    main_kick = ["x.....x...x.....", "x.....x.x.x....."]
    kick = drum_bars(*([main_kick[i % 2] for i in range(24)] + ["x.........x....."] * 4 + ["x...x...x...x..."] * 3 + ["x...x...x...x.x."]))
    clap = drum_bars(*(["....x.......x..."] * 23 + ["....x.......x.xx"] + ["........x......."] * 4 + ["....x.......x..."] * 3 + ["x.x.x.x.xxxxxxxx"]))
    hats = drum_bars(*(["o-x-o-x-o-x-o-x-"] * 24 + ["o...o...o...o..."] * 4 + ["oxxxoxxxoxxxoxxx"] * 4))
    opens = drum_bars(*(["..............x."] * 24 + ["................"] * 8))
    crash = drum_bars(*["x..............." if bar in (0, 8, 16, 24) else "................" for bar in range(32)])
    return Song(
        "race_rooftops",
        160,
        32,
        [
            Track("bass", bass, -5.0, 0.0, reverb=0.02, options={"legato": 0.6}),
            Track("pluck", arp, -8.0, -0.3, reverb=0.2, echo=0.1, options={"bright": 0.7}),
            Track("stab", stab, -7.0, 0.3, reverb=0.2),
            Track("pad", pads, -6.0, 0.0, reverb=0.4),
            Track("fmlead", lead, -0.5, 0.0, reverb=0.2, echo=0.18),
            Track("bell", double, -4.0, 0.2, reverb=0.3),
            Track("kick", kick, -6.0, 0.0, reverb=0.0),
            Track("clap", clap, -1.0, 0.0, reverb=0.2),
            Track("hat", hats, -1.0, 0.3, reverb=0.05),
            Track("open", opens, -6.0, -0.3, reverb=0.1),
            Track("crash", crash, -6.0, 0.0, reverb=0.2),
        ],
        reverb_seconds=1.0,
        echo_steps=3,
        seed=37,
    )


# ---------------------------------------------------------------------------------------------------
# Factory and prison: D minor, 144 bpm, 24 bars; machine-like clanks under a busy bass.


def race_factory():
    v = {
        "Dm": "d4+f4+a4+d5", "Bb": "d4+f4+bb4+d5", "C": "e4+g4+c5+e5", "Am": "e4+a4+c5+e5",
        "A": "e4+a4+c#5+e5", "Gm": "d4+g4+bb4+d5",
    }
    r = {"Dm": "d2", "Bb": "bb1", "C": "c2", "Am": "a1", "A": "a1", "Gm": "g1"}
    progression = (
        "Dm Bb C Am Dm Bb C A".split() + "Dm Bb C Am Gm Bb A A".split() + "Bb C Dm Dm Bb C A A".split()
    )
    chords = [chord(v[c]) for c in progression]
    roots = [midi(r[c]) for c in progression]
    hook = parse_notes(
        "r:16 | r:16 | r:16 | r:16 |"
        "d5:3 a4:3 d5:2 f5:3 e5:3 d5:2 | d5:3 bb4:3 d5:2 f5:3 d5:3 bb4:2 |"
        "e5:3 c5:3 e5:2 g5:3 f5:3 e5:2 | c#5:3 a4:3 c#5:2 e5:3 g5:3 e5:2"
    )
    lead = parse_notes(
        "a5:4! f5:2 d5:2 a4:2 d5:2 f5:4 | g5:2 f5:2 d5:4 bb4:4 d5:4 |"
        "e5:2 g5:2 c6:4 bb5:2 g5:2 e5:4 | a5:6 g5:2 e5:4 c5:4 |"
        "bb5:4 a5:2 g5:2 d5:4 g5:4 | f5:2 g5:2 a5:2 bb5:2 d6:4 bb5:4 |"
        "c#6:4 a5:2 e5:2 g5:4 e5:4 | a5:8 r:4 c#6:2 e6:2 |"
        "d6:4! bb5:2 f5:2 d6:4 f6:4 | e6:4 c6:2 g5:2 e6:4 g6:4 |"
        "f6:6 e6:2 d6:4 a5:4 | d6:2 a5:2 f5:2 d5:2 f5:2 a5:2 d6:4 |"
        "d6:2 f6:2 d6:2 bb5:2 f5:4 bb5:4 | c6:2 e6:2 c6:2 g5:2 e5:4 g5:4 |"
        "e6:4 c#6:4 a5:4 e5:4 | g5:2 a5:2 c#6:2 e6:2 r:8",
        start_step=8 * 16,
    )
    arp = arpeggio(chords, [0, 3, 1, 2, 0, 3, 2, 1], step=1, vel=0.65)
    bass = bass_line(roots, [0, 2, 3, 6, 8, 10, 11, 14], [0, 0, 12, 0, 0, 0, 12, 7], [2, 1, 2, 2, 2, 1, 2, 2])
    stab = stabs(chords, [3, 11], 1, vel=0.7)
    beat = "x.....x.x.....x."
    kick = drum_bars(*([beat] * 7 + ["x.....x.x...x.x."] + [beat] * 7 + ["x.....x.x.x.x.x."] + [beat] * 7 + ["x.......x......."]))
    snare = drum_bars(*(["....x.......x..."] * 7 + ["....x.......x.xo"] + ["....x.......x..."] * 7 + ["....x.......xoxx"] + ["....x.......x..."] * 7 + ["....x...x.xxxxxx"]))
    clank = drum_bars(*(["..o..o....o..o.."] * 8 + ["..o..o....o..o.o"] * 16))
    hats = drum_bars(*(["x-o-x-o-x-o-x-o-"] * 8 + ["xoxoxoxoxoxoxoxo"] * 16))
    rim = drum_bars(*(["...x.....x.....x"] * 24))
    crash = drum_bars(*["x..............." if bar in (0, 8, 16) else "................" for bar in range(24)])
    return Song(
        "race_factory",
        144,
        24,
        [
            Track("bass", bass, -5.0, 0.0, reverb=0.02, options={"legato": 0.65}),
            Track("arp", arp, -3.0, 0.35, reverb=0.2, echo=0.1),
            Track("stab", stab, -7.0, -0.35, reverb=0.25),
            Track("pluck", hook, -5.0, -0.2, reverb=0.2, echo=0.15),
            Track("fmlead", lead, -1.0, 0.05, reverb=0.2, echo=0.2),
            Track("square", only_bars(lead, set(range(16, 24))), -10.0, -0.1, reverb=0.2),
            Track("kick", kick, -6.0, 0.0, reverb=0.0),
            Track("snare", snare, -3.0, 0.0, reverb=0.15),
            Track("clank", clank, -4.0, 0.3, reverb=0.25),
            Track("hat", hats, -2.0, -0.25, reverb=0.05),
            Track("rim", rim, -6.0, 0.2, reverb=0.2),
            Track("crash", crash, -6.0, 0.0, reverb=0.2),
        ],
        reverb_seconds=1.1,
        echo_steps=3,
        seed=53,
    )


# ---------------------------------------------------------------------------------------------------
# Shaft: G minor, 152 bpm, 24 bars; echoing bells and rolling arpeggios going down.


def race_shaft():
    v = {
        "Gm": "g4+bb4+d5+g5", "Eb": "g4+bb4+eb5+g5", "Bb": "f4+bb4+d5+f5", "F": "f4+a4+c5+f5",
        "D": "f#4+a4+d5+f#5", "Cm": "g4+c5+eb5+g5",
    }
    r = {"Gm": "g1", "Eb": "eb2", "Bb": "bb1", "F": "f1", "D": "d2", "Cm": "c2"}
    progression = (
        "Gm Eb Bb F Gm Eb Bb D".split() + "Cm Gm Eb D Cm Gm Eb D".split() + "Eb F Gm Gm Eb F D D".split()
    )
    chords = [chord(v[c]) for c in progression]
    roots = [midi(r[c]) for c in progression]
    motif = parse_notes(
        "g5:2 d5:2 bb4:2 d5:2 g5:4 a5:2 bb5:2 | g5:4 eb5:2 bb4:2 eb5:4 g5:4 |"
        "f5:2 d5:2 bb4:2 d5:2 f5:4 g5:2 a5:2 | a5:4 f5:2 c5:2 f5:4 a5:4 |"
        "bb5:2 a5:2 g5:2 d5:2 g5:4 bb5:4 | c6:4 bb5:2 g5:2 eb5:4 g5:4 |"
        "d6:4 bb5:2 f5:2 d5:4 f5:4 | f#5:4 a5:4 d6:4 c6:4"
    )
    lead = parse_notes(
        "c5:2 eb5:2 g5:4 f5:2 eb5:2 d5:4 | d5:4 bb4:4 g4:8 |"
        "eb5:2 g5:2 bb5:4 a5:2 g5:2 f5:4 | f#5:6 a5:2 d5:8 |"
        "c6:4! bb5:2 g5:2 eb5:4 g5:4 | bb5:4 a5:2 g5:2 d5:8 |"
        "g5:2 bb5:2 eb6:4 d6:2 c6:2 bb5:4 | a5:8 f#5:4 d5:4 |"
        "g5:3 g5:3 bb5:2 eb6:4! d6:4 | f5:3 f5:3 a5:2 c6:4 a5:4 |"
        "bb5:2 d6:2 g6:4 f6:2 d6:2 bb5:4 | g5:8 d5:4 bb4:4 |"
        "eb6:4 d6:2 c6:2 bb5:4 g5:4 | c6:4 a5:2 f5:2 a5:4 c6:4 |"
        "d6:4 a5:4 f#5:4 a5:4 | f#5:2 g5:2 a5:2 c6:2 r:8",
        start_step=8 * 16,
    )
    arp = arpeggio(chords, [0, 1, 2, 3, 2, 1, 2, 3], step=1, vel=0.65)
    bass = bass_line(roots, [0, 3, 6, 8, 11, 14], [0, 0, 0, 0, 12, 0], [3, 3, 2, 3, 3, 2])
    pads = held_chords(chords, vel=0.5)
    kick = drum_bars(*(["x...x...x...x..."] * 23 + ["x...x...x......."]))
    snare = drum_bars(*(["....x.......x..."] * 7 + ["....x.......x.xx"] + ["....x.......x..."] * 15 + ["....x...xxxxxxxx"]))
    hats = drum_bars(*(["x-o-x-o-x-o-x-o-"] * 24))
    opens = drum_bars(*(["..x...x...x...x."] * 8 + ["................"] * 8 + ["..x...x...x...x."] * 8))
    toms = drum_bars(*(["................"] * 23 + ["x.x.o.o........."]))
    crash = drum_bars(*["x..............." if bar in (0, 8, 16) else "................" for bar in range(24)])
    return Song(
        "race_shaft",
        152,
        24,
        [
            Track("bass", bass, -5.0, 0.0, reverb=0.02, options={"legato": 0.8}),
            Track("arp", arp, -4.0, 0.3, reverb=0.25, echo=0.15),
            Track("pad", pads, -11.0, 0.0, reverb=0.45),
            Track("bell", only_bars(motif, set(range(8))), -2.0, -0.25, reverb=0.35, echo=0.3),
            Track("fmlead", lead, -1.0, 0.05, reverb=0.25, echo=0.25),
            Track("kick", kick, -6.0, 0.0, reverb=0.0),
            Track("clap", snare, -2.0, 0.0, reverb=0.25),
            Track("hat", hats, 0.0, 0.25, reverb=0.05),
            Track("open", opens, -7.0, -0.25, reverb=0.1),
            Track("tom", toms, -5.0, -0.2, reverb=0.2),
            Track("crash", crash, -6.0, 0.0, reverb=0.2),
        ],
        reverb_seconds=1.8,
        echo_steps=3,
        seed=61,
    )


# ---------------------------------------------------------------------------------------------------
# Prison: E minor, 138 bpm, 24 bars, shuffled; a sneaky staccato tune over a walking bass.


def race_prison():
    v = {
        "Em": "e4+g4+b4+e5", "C": "e4+g4+c5+e5", "Am": "e4+a4+c5+e5", "B7": "d#4+f#4+a4+b4",
        "F#dim": "f#4+a4+c5+e5",
    }
    r = {"Em": "e2", "C": "c2", "Am": "a1", "B7": "b1", "F#dim": "f#1"}
    progression = (
        "Em C Am B7 Em C Am B7".split() + "Am Em C B7 Am Em F#dim B7".split() + "Em C Am B7 Em C Am B7".split()
    )
    chords = [chord(v[c]) for c in progression]
    roots = [midi(r[c]) for c in progression]
    theme = (
        "e5:2 r:1 e5:1 g5:2 r:2 b5:2 a5:2 g5:2 f#5:2 | e5:4 r:4 g5:2 e5:2 c5:4 |"
        "a4:2 r:1 a4:1 c5:2 r:2 e5:2 d5:2 c5:2 b4:2 | b4:4 d#5:4 f#5:4 a5:4 |"
        "e5:2 r:1 e5:1 g5:2 r:2 b5:2 a5:2 g5:2 b5:2 | c6:4 b5:2 a5:2 g5:4 e5:4 |"
        "a5:2 g5:2 e5:2 c5:2 b4:2 c5:2 e5:4 |"
    )
    bridge = (
        "c6:4 b5:2 a5:2 e5:4 a5:4 | b5:4 g5:2 e5:2 b4:4 e5:4 |"
        "g5:2 a5:2 g5:2 e5:2 c5:4 e5:4 | f#5:4 d#5:4 b4:4 a5:4 |"
        "a5:2 c6:2 e6:4 d6:2 c6:2 a5:4 | g5:2 b5:2 e6:4 d6:2 b5:2 g5:4 |"
        "a5:4 f#5:2 c6:2 e5:4 a5:4 | b5:8 a5:4 f#5:4 |"
    )
    lead = parse_notes(theme + "d#5:4 f#5:4 b5:8 |" + bridge + theme + "b4:2 d#5:2 f#5:2 a5:2 r:8")
    counter = parse_notes(
        "e4+g4:8 r:8 | e4+g4:8 r:8 | e4+a4:8 r:8 | d#4+a4:8 r:8 |" * 2,
        start_step=16 * 16,
    )
    # A walk through each bar's own chord notes, two octaves under the chord.
    walk = over_bars(
        list(zip(roots, chords)),
        lambda i, rc: [
            (i * 16 + s, length, [n], 0.85)
            for s, length, n in zip(
                [0, 4, 8, 10, 12], [2, 2, 1, 1, 2], [rc[0], rc[1][2] - 24, rc[0] + 12, rc[1][1] - 24, rc[1][2] - 24]
            )
        ],
    )
    stab = stabs(chords, [6, 14], 1, vel=0.6)
    kick = drum_bars(*(["x.......x.x....."] * 7 + ["x.......x.x..x.x"] + ["x.......x.x....."] * 15 + ["x.......x......."]))
    rim = drum_bars(*(["....x.......x..."] * 24))
    clap = drum_bars(*(["................"] * 8 + ["............x..."] * 7 + ["........x...x.xx"] + ["....x.......x..."] * 7 + ["....x...x.x.xxxx"]))
    shaker = drum_bars(*(["x-o-x-o-x-o-x-o-"] * 24))
    crash = drum_bars(*["x..............." if bar in (0, 8, 16) else "................" for bar in range(24)])
    return Song(
        "race_prison",
        138,
        24,
        [
            Track("softbass", walk, -4.0, 0.0, reverb=0.03, options={"legato": 0.6}),
            Track("stab", stab, -6.0, 0.3, reverb=0.25),
            Track("square", lead, -2.0, -0.05, reverb=0.2, echo=0.15, options={"legato": 0.55}),
            Track("epiano", counter, -3.0, 0.35, reverb=0.3),
            Track("kick", kick, -6.0, 0.0, reverb=0.0),
            Track("rim", rim, 0.0, -0.2, reverb=0.2),
            Track("clap", clap, -2.0, 0.0, reverb=0.2),
            Track("shaker", shaker, 0.0, 0.3, reverb=0.1),
            Track("crash", crash, -7.0, 0.0, reverb=0.2),
        ],
        swing=0.22,
        reverb_seconds=1.2,
        echo_steps=3,
        seed=71,
    )


# ---------------------------------------------------------------------------------------------------
# Ruins: E dorian, 146 bpm, 24 bars; an adventure over drums of toms.


def race_ruins():
    v = {
        "Em": "e4+g4+b4+e5", "D": "d4+f#4+a4+d5", "A": "e4+a4+c#5+e5", "G": "d4+g4+b4+d5",
        "Bm": "d4+f#4+b4+d5", "B": "d#4+f#4+b4+d#5",
    }
    r = {"Em": "e2", "D": "d2", "A": "a1", "G": "g1", "Bm": "b1", "B": "b1"}
    progression = "Em D A Em G D A A".split() + "Em D A Em G D A B".split() + "G A Bm Em G A B B".split()
    chords = [chord(v[c]) for c in progression]
    roots = [midi(r[c]) for c in progression]
    hook = parse_notes(
        "r:16 | r:16 | r:16 | r:16 |"
        "b4:3 d5:3 g5:2 b4:3 d5:3 g5:2 | a4:3 d5:3 f#5:2 a4:3 d5:3 f#5:2 |"
        "a4:3 c#5:3 e5:2 a4:3 c#5:3 e5:2 | c#5:3 e5:3 a5:2 g5:3 e5:3 c#5:2"
    )
    lead = parse_notes(
        "e5:3 f#5:3 g5:2 b5:4 a5:2 g5:2 | f#5:4 d5:2 e5:2 f#5:4 a5:4 |"
        "e5:2 c#5:2 a4:4 c#5:2 e5:2 a5:4 | g5:6 f#5:2 e5:8 |"
        "d5:3 e5:3 g5:2 b5:4 d6:4! | c#6:2 d6:2 a5:4 f#5:4 a5:4 |"
        "e6:4 c#6:2 a5:2 e5:4 c#6:4 | b5:8 a5:4 f#5:4 |"
        "d6:2 b5:2 g5:4 b5:2 d6:2 g6:4! | c#6:2 a5:2 e5:4 a5:2 c#6:2 e6:4 |"
        "d6:4 b5:2 f#5:2 b5:4 d6:4 | e6:6 d6:2 b5:4 g5:4 |"
        "g5:2 a5:2 b5:2 d6:2 e6:4 d6:4 | c#6:2 b5:2 a5:2 e5:2 a5:4 c#6:4 |"
        "d#6:4 b5:4 f#5:4 a5:4 | b5:2 a5:2 f#5:2 d#5:2 r:8",
        start_step=8 * 16,
    )
    bells = arpeggio(chords, [0, 2, 3, 1], octave_shift=1, step=4, vel=0.5)
    arp = arpeggio(chords, [0, 1, 2, 3, 1, 2, 3, 2], step=1, vel=0.6)
    bass = bass_line(roots, [0, 3, 6, 8, 10, 12, 14], [0, 0, 0, 12, 0, 7, 0], [3, 3, 2, 2, 2, 2, 2])
    kick = drum_bars(*(["x.....x...x....."] * 23 + ["x.....x........."]))
    low = drum_bars(*(["x..x..x.x..x..x."] * 8 + ["x..x..x.x..x.xx."] * 16))
    high = drum_bars(*(["..o...o...o..o.o"] * 23 + ["x.x.x.x.xxxxxxxx"]))
    clap = drum_bars(*(["............x..."] * 8 + ["....x.......x..."] * 16))
    shaker = drum_bars(*(["x-o-x-o-x-o-x-o-"] * 24))
    crash = drum_bars(*["x..............." if bar in (0, 8, 16) else "................" for bar in range(24)])
    return Song(
        "race_ruins",
        146,
        24,
        [
            Track("bass", bass, -5.0, 0.0, reverb=0.02, options={"legato": 0.75}),
            Track("arp", only_bars(arp, set(range(8, 24))), -2.0, 0.3, reverb=0.2, echo=0.12),
            Track("bell", bells, -3.0, -0.3, reverb=0.4, echo=0.2),
            Track("pluck", hook, -4.0, -0.15, reverb=0.25, echo=0.15),
            Track("fmlead", lead, -1.0, 0.05, reverb=0.25, echo=0.2),
            Track("kick", kick, -6.0, 0.0, reverb=0.0),
            Track("tomlow", low, -11.0, -0.3, reverb=0.25),
            Track("tom", high, -9.0, 0.3, reverb=0.25),
            Track("clap", clap, -2.0, 0.0, reverb=0.25),
            Track("shaker", shaker, -2.0, 0.25, reverb=0.1),
            Track("crash", crash, -6.0, 0.0, reverb=0.2),
        ],
        reverb_seconds=1.6,
        echo_steps=3,
        seed=83,
    )


TUNES = [
    ("menu", menu, "the main menu and the screens around it", "calm and warm: piano, pads, soft beat"),
    ("race_lab", race_lab, "races in the laboratory", "driving A minor groove with a square lead"),
    ("race_rooftops", race_rooftops, "races on the city rooftops", "bouncy D major with a bell-like lead"),
    ("race_factory", race_factory, "races in the factory", "busy D minor machine groove with metal clanks"),
    ("race_shaft", race_shaft, "races down the shaft", "G minor with echoing bells and rolling arpeggios"),
    ("race_prison", race_prison, "races in the prison", "sneaky shuffled E minor with a staccato tune and a walking bass"),
    ("race_ruins", race_ruins, "races in the ruins", "E dorian adventure over drums of toms"),
]
