"""The game's sound effects, each a small recipe on the synthesiser's building blocks.

EFFECTS (the game's, assets/audio/sfx) and UI_EFFECTS (the interface's, assets/audio/ui) list them in
the order of the sound tables in docs/audio.md: name, the recipe, the loudness it is levelled to (dB of
its loudest tenth of a second; quieter for sounds that repeat a lot), whether it loops, where it plays
and what it sounds like.
"""

import numpy as np

from synth import (
    RATE,
    TWO_PI,
    band_sweep_noise,
    envelope,
    fade_edges,
    fm_voice,
    frames,
    glide,
    harmonic_voice,
    hz,
    inst_bell,
    linear_convolve,
    mix,
    perc,
    phase_of,
    room_impulse,
    shaped_noise,
    soft_clip,
    timeline,
)


def tone(start_hz, end_hz, seconds, shape="sine", curve="exp", cutoff=None):
    n = frames(seconds)
    f = glide(start_hz, end_hz, n, curve)
    if shape == "sine":
        return np.sin(phase_of(f))
    return harmonic_voice(f, n, shape, cutoff)


def thump(seconds, start_hz, end_hz, decay):
    n = frames(seconds)
    t = timeline(n)
    return np.sin(phase_of(glide(start_hz, end_hz, n, "fast"))) * np.exp(-t / decay * 4.6)


def bell(note, seconds, vel=1.0):
    return inst_bell(hz(note), seconds * 0.3, vel, None)[: frames(seconds)]


def with_room(x, rng, seconds=0.5, wet=0.25):
    ir = room_impulse(seconds, rng, brightness=7000.0)
    y = linear_convolve(x, ir)
    out = np.zeros(len(y))
    out[: len(x)] = x
    return out + y * wet


def wobble(n, rate, depth):
    return 1.0 + depth * np.sin(TWO_PI * rate * timeline(n))


def periodic(n, cycles_hz):
    """A rate rounded so that it fits a whole number of times into n frames (for loops)."""
    seconds = n / RATE
    return max(1, round(cycles_hz * seconds)) / seconds


# --- level objects -----------------------------------------------------------------------------------


def fx_bounce(rng):
    n = frames(0.38)
    t = timeline(n)
    f = glide(190.0, 560.0, n, "exp") * (1.0 + 0.12 * np.sin(TWO_PI * 16.0 * t) * np.exp(-t * 5.0))
    body = harmonic_voice(f, n, "triangle") * perc(n, 0.004, 0.38)
    return mix(0.38, (0, body), (0, thump(0.1, 150, 60, 0.08) * 0.6))


def fx_spring(rng):
    n = frames(0.5)
    t = timeline(n)
    f = glide(260.0, 820.0, n) * (1.0 + 0.18 * np.sin(TWO_PI * 21.0 * t) * np.exp(-t * 4.0))
    x = fm_voice(f, n, 3.5, 1.5 * np.exp(-t * 6.0)) * perc(n, 0.003, 0.5)
    return mix(0.5, (0, x), (0, thump(0.08, 200, 80, 0.06) * 0.5))


def fx_trap(rng):
    n = frames(0.4)
    t = timeline(n)
    snap = shaped_noise(frames(0.05), rng, 1500, 9000) * perc(frames(0.05), 0.0005, 0.04) * 2.0
    clack = tone(1100, 160, 0.09, "square", "fast", cutoff=5000) * perc(frames(0.09), 0.0005, 0.08)
    ring = fm_voice(np.full(n, 1240.0), n, 2.76, 2.0 * np.exp(-t * 12.0)) * perc(n, 0.001, 0.35) * 0.35
    return mix(0.4, (0, snap), (0, clack * 0.7), (0.004, ring))


def fx_lava(rng):
    n = frames(0.7)
    t = timeline(n)
    sizzle = shaped_noise(n, rng, 2500, 9000) * perc(n, 0.01, 0.6) * 0.7
    rumble = shaped_noise(n, rng, 40, 300) * perc(n, 0.02, 0.6) * 1.6
    parts = [(0, sizzle), (0, rumble)]
    for i, start in enumerate((0.02, 0.11, 0.19, 0.3, 0.42)):
        b = tone(180 + 70 * i, 420 + 90 * i, 0.06) * perc(frames(0.06), 0.002, 0.06)
        parts.append((start, b * 0.5))
    return mix(0.7, *parts)


def fx_coin(rng):
    first = bell("b5", 0.08) * 0.8
    second = bell("e6", 0.4)
    shine = harmonic_voice(np.full(frames(0.4), hz("e6")), frames(0.4), "square", 6000) * perc(
        frames(0.4), 0.001, 0.3
    )
    return mix(0.45, (0, first), (0.07, second), (0.07, shine * 0.25))


def fx_compress(rng):
    n = frames(0.22)
    squish = tone(220, 85, 0.22, "triangle") * perc(n, 0.005, 0.2)
    air = shaped_noise(n, rng, 300, 1800) * perc(n, 0.01, 0.15) * 0.5
    return squish + air


def fx_shake(rng):
    n = frames(0.55)
    t = timeline(n)
    rattle = shaped_noise(n, rng, 300, 3500) * (0.55 + 0.45 * np.sign(np.sin(TWO_PI * 24.0 * t)))
    groan = harmonic_voice(np.full(n, 85.0) * wobble(n, 7.0, 0.03), n, "saw", 500)
    env = envelope(n, 0.03, 0.2, 0.8, 0.15)
    return (rattle * 0.8 + groan * 0.5) * env


def fx_crumble(rng):
    parts = [(0, shaped_noise(frames(0.6), rng, 80, 1200) * perc(frames(0.6), 0.005, 0.55) * 1.1)]
    for _ in range(18):
        start = rng.uniform(0.0, 0.45)
        size = rng.uniform(0.015, 0.04)
        grain = shaped_noise(frames(size), rng, rng.uniform(400, 1500), rng.uniform(2500, 6000))
        parts.append((start, grain * perc(frames(size), 0.001, size) * rng.uniform(0.5, 1.2)))
    parts.append((0, thump(0.2, 140, 50, 0.15)))
    return mix(0.65, *parts)


def fx_retract(rng):
    n = frames(0.35)
    whine = tone(320, 520, 0.35, "square", "lin", cutoff=2500) * envelope(n, 0.02, 0.2, 0.7, 0.08) * 0.4
    slide = shaped_noise(n, rng, 900, 3500) * envelope(n, 0.03, 0.2, 0.6, 0.1) * 0.7
    clunk = thump(0.07, 300, 120, 0.06)
    return mix(0.4, (0, whine), (0, slide), (0.3, clunk * 0.8))


def fx_conveyor(rng):
    n = frames(1.0)
    t = timeline(n)
    hum_hz = periodic(n, 62.0)
    hum = harmonic_voice(np.full(n, hum_hz), n, "saw", 420.0)
    belt = shaped_noise(n, rng, 200, 1600, circular=True)
    tick_rate = periodic(n, 4.0)
    # A clank at each roller, wrapped so that the loop has none cut in half.
    clanks = np.zeros(n)
    one = drum_like_clank(rng)
    for i in range(int(round(tick_rate * n / RATE))):
        at = int(i * RATE / tick_rate)
        end = at + len(one)
        idx = np.arange(at, end) % n
        np.add.at(clanks, idx, one)
    flutter = 0.8 + 0.2 * np.sin(TWO_PI * periodic(n, 8.0) * t)
    return hum * 0.45 * flutter + belt * 0.6 + clanks * 0.35


def drum_like_clank(rng):
    n = frames(0.08)
    t = timeline(n)
    return fm_voice(np.full(n, 380.0), n, 2.3, 2.0 * np.exp(-t * 40.0)) * np.exp(-t * 60.0)


def fx_barrier(rng):
    n = frames(1.0)
    t = timeline(n)
    base = periodic(n, 110.0)
    buzz = harmonic_voice(np.full(n, base), n, "saw", 1800.0) * (0.75 + 0.25 * np.sin(TWO_PI * periodic(n, 9.0) * t))
    sub = np.sin(TWO_PI * base / 2 * t) * 0.5
    crackle = np.zeros(n)
    for _ in range(10):
        at = int(rng.uniform(0, n))
        size = frames(rng.uniform(0.004, 0.012))
        idx = np.arange(at, at + size) % n
        crackle[idx] += shaped_noise(size, rng, 3000, 12000) * np.hanning(size) * rng.uniform(0.8, 1.6)
    return buzz * 0.5 + sub + crackle


def fx_spike(rng):
    n = frames(0.32)
    t = timeline(n)
    shing = fm_voice(glide(900, 1500, n), n, 3.1, 2.5 * np.exp(-t * 10.0)) * perc(n, 0.002, 0.3) * 0.6
    scrape = band_sweep_noise(frames(0.12), rng, 1500, 7000) * perc(frames(0.12), 0.002, 0.12)
    return mix(0.32, (0, scrape), (0.01, shing))


def fx_shoot(rng):
    n = frames(0.24)
    pew = tone(1500, 180, 0.24, "square", "fast", cutoff=6000) * perc(n, 0.001, 0.22)
    pop = shaped_noise(frames(0.03), rng, 800, 6000) * perc(frames(0.03), 0.0005, 0.03)
    return mix(0.24, (0, pew * 0.7), (0, pop))


def fx_launch(rng):
    n = frames(0.5)
    whoosh = band_sweep_noise(n, rng, 300, 3000) * envelope(n, 0.12, 0.2, 0.6, 0.2)
    boom = thump(0.25, 120, 45, 0.2)
    rise = tone(140, 480, 0.35, "triangle") * perc(frames(0.35), 0.02, 0.33) * 0.4
    return mix(0.5, (0, boom), (0, whoosh), (0.02, rise))


def explosion(rng, seconds, low_hz):
    n = frames(seconds)
    t = timeline(n)
    boom = np.sin(phase_of(glide(low_hz * 2.2, low_hz * 0.5, n, "fast"))) * np.exp(-t * 5.0)
    blast = shaped_noise(n, rng, 40, 2200) * perc(n, 0.002, seconds * 0.9) * 1.8
    hiss = shaped_noise(n, rng, 2000, 9000) * perc(n, 0.001, seconds * 0.35) * 0.6
    debris = np.zeros(n)
    for _ in range(14):
        at = frames(rng.uniform(0.05, seconds * 0.7))
        size = frames(rng.uniform(0.01, 0.03))
        grain = shaped_noise(size, rng, 600, 5000) * perc(size, 0.001, size / RATE)
        place_at = min(at, n - size)
        debris[place_at : place_at + size] += grain * rng.uniform(0.3, 0.8)
    return soft_clip(boom * 1.2 + blast + hiss + debris, 1.5)


def fx_bomb(rng):
    return explosion(rng, 0.8, 45.0)


def fx_cloud(rng):
    n = frames(0.6)
    puff = shaped_noise(n, rng, 150, 1400) * envelope(n, 0.06, 0.25, 0.5, 0.25)
    return puff * (1.0 + 0.2 * np.sin(TWO_PI * 5.0 * timeline(n)))


def fx_fuse(rng):
    n = frames(1.0)
    hiss = shaped_noise(n, rng, 3000, 11000, circular=True)
    t = timeline(n)
    hiss = hiss * (0.75 + 0.25 * np.sin(TWO_PI * periodic(n, 13.0) * t))
    crackle = np.zeros(n)
    for _ in range(28):
        at = int(rng.uniform(0, n))
        size = frames(rng.uniform(0.002, 0.006))
        idx = np.arange(at, at + size) % n
        crackle[idx] += shaped_noise(size, rng, 2000, 14000) * np.hanning(size) * rng.uniform(1.0, 2.5)
    return hiss + crackle * 0.8


def fx_explosion(rng):
    return explosion(rng, 1.1, 38.0)


def fx_rock(rng):
    impact = thump(0.35, 130, 40, 0.3)
    gravel = shaped_noise(frames(0.5), rng, 200, 3000) * perc(frames(0.5), 0.002, 0.4) * 0.9
    return mix(0.55, (0, impact), (0, gravel))


def fx_press(rng):
    hiss = shaped_noise(frames(0.18), rng, 2500, 9000) * envelope(frames(0.18), 0.03, 0.1, 0.7, 0.05) * 0.6
    n = frames(0.35)
    t = timeline(n)
    clang = fm_voice(np.full(n, 210.0), n, 1.41, 3.0 * np.exp(-t * 15.0)) * perc(n, 0.001, 0.35)
    slam = thump(0.2, 120, 45, 0.18)
    return mix(0.5, (0, hiss), (0.15, slam), (0.15, clang * 0.6))


def fx_thud(rng):
    return mix(
        0.25,
        (0, thump(0.25, 110, 42, 0.2)),
        (0, shaped_noise(frames(0.08), rng, 100, 1200) * perc(frames(0.08), 0.001, 0.07) * 0.6),
    )


# --- the cat -------------------------------------------------------------------------------------------


def fx_jump(rng):
    n = frames(0.2)
    f = glide(330, 780, n, "exp")
    x = harmonic_voice(f, n, "triangle") * perc(n, 0.008, 0.2)
    air = shaped_noise(n, rng, 800, 4000) * perc(n, 0.01, 0.08) * 0.3
    return x + air


def fx_land(rng):
    return mix(
        0.14,
        (0, thump(0.12, 140, 60, 0.09)),
        (0, shaped_noise(frames(0.06), rng, 300, 2500) * perc(frames(0.06), 0.001, 0.05) * 0.6),
    )


def fx_run(rng):
    def pad():
        n = frames(0.05)
        return shaped_noise(n, rng, 500, 3500) * perc(n, 0.002, 0.045) + thump(0.05, 180, 90, 0.04) * 0.6

    return mix(0.3, (0, pad()), (0.15, pad() * 0.8))


def fx_death(rng):
    n = frames(0.75)
    t = timeline(n)
    f = glide(700, 140, n, "exp") * (1.0 + 0.06 * np.sin(TWO_PI * 11.0 * t))
    wah = harmonic_voice(f, n, "square", glide(3000, 500, n)) * envelope(n, 0.005, 0.3, 0.8, 0.15) * 0.6
    bonk = fm_voice(np.full(frames(0.15), 420.0), frames(0.15), 1.5, 2.0) * perc(frames(0.15), 0.001, 0.12)
    poof = shaped_noise(frames(0.3), rng, 200, 2500) * envelope(frames(0.3), 0.02, 0.1, 0.5, 0.15) * 0.6
    return mix(0.9, (0, bonk), (0.04, wah), (0.6, poof))


def fx_respawn(rng):
    parts = []
    for i, note in enumerate(("c6", "e6", "g6", "c7")):
        parts.append((i * 0.055, bell(note, 0.45, 0.9 - 0.1 * i)))
    parts.append((0, band_sweep_noise(frames(0.35), rng, 2000, 9000) * perc(frames(0.35), 0.05, 0.3) * 0.3))
    return mix(0.7, *parts)


# --- the race ------------------------------------------------------------------------------------------


def fx_checkpoint(rng):
    return with_room(mix(0.7, (0, bell("g5", 0.7)), (0.09, bell("d6", 0.6)), (0.09, bell("g6", 0.6, 0.5))), rng)


def fx_gate(rng):
    n = frames(0.55)
    whoosh = band_sweep_noise(n, rng, 400, 6000) * envelope(n, 0.15, 0.2, 0.6, 0.2)
    shimmer = fm_voice(glide(400, 1600, n), n, 2.0, 1.2) * envelope(n, 0.1, 0.2, 0.5, 0.2) * 0.35
    return whoosh + shimmer


def beep(note, seconds, vel=1.0):
    n = frames(seconds)
    f = np.full(n, hz(note))
    x = harmonic_voice(f, n, "square", hz(note) * 4.0) * 0.6 + np.sin(phase_of(f)) * 0.5
    return x * envelope(n, 0.003, 0.1, 0.8, 0.05) * vel


def fx_countdown(rng):
    return beep("a5", 0.16)


def fx_countdown_go(rng):
    n = frames(0.5)
    return mix(0.55, (0, beep("a6", 0.45)), (0, beep("e6", 0.45, 0.5)), (0, beep("a5", 0.45, 0.5)))


def fanfare(rng, notes, step, chord, chord_len):
    parts = []
    for i, note in enumerate(notes):
        n = frames(step * 0.9)
        voice = harmonic_voice(np.full(n, hz(note)), n, "square", hz(note) * 6.0) * envelope(n, 0.004, 0.1, 0.7, 0.03)
        parts.append((i * step, voice * 0.5))
        parts.append((i * step, bell(note, step * 2.0, 0.6)))
    end = len(notes) * step
    for note in chord:
        n = frames(chord_len)
        t = timeline(n)
        f = hz(note) * (1.0 + 0.004 * np.sin(TWO_PI * 5.5 * t))
        voice = harmonic_voice(f, n, "saw", hz(note) * 5.0) * envelope(n, 0.01, 0.3, 0.7, chord_len * 0.5)
        parts.append((end, voice * 0.3))
        parts.append((end, bell(note, chord_len, 0.5)))
    parts.append((end, shaped_noise(frames(1.2), rng, 4000, 15000) * perc(frames(1.2), 0.002, 1.0) * 0.25))
    return with_room(mix(end + chord_len + 0.1, *parts), rng, 0.8, 0.3)


def fx_finish(rng):
    return fanfare(rng, ("g5", "c6", "e6"), 0.09, ("c5", "g5", "c6", "e6"), 0.8)


def fx_podium(rng):
    return fanfare(rng, ("c5", "e5", "g5", "c6", "e6", "g6"), 0.1, ("f5", "a5", "c6", "f6"), 1.1)


# --- menus and rewards ------------------------------------------------------------------------------


def woodblock(freq, seconds, vel=1.0):
    n = frames(seconds)
    t = timeline(n)
    x = np.sin(TWO_PI * freq * t) + 0.5 * np.sin(TWO_PI * freq * 2.7 * t) * np.exp(-t * 80)
    return x * perc(n, 0.0008, seconds) * vel


def fx_click(rng):
    return mix(0.08, (0, woodblock(1250, 0.06)), (0, shaped_noise(frames(0.01), rng, 2000, 9000) * 0.4))


def fx_click_down(rng):
    return woodblock(900, 0.04, 0.8)


def fx_click_negative(rng):
    def buzz(note):
        n = frames(0.11)
        return harmonic_voice(np.full(n, hz(note)), n, "saw", 1400.0) * envelope(n, 0.003, 0.05, 0.7, 0.03)

    return mix(0.28, (0, buzz("e3")), (0.13, buzz("c3")))


def fx_popup_open(rng):
    n = frames(0.28)
    swish = band_sweep_noise(n, rng, 600, 4000) * envelope(n, 0.08, 0.1, 0.5, 0.1) * 0.6
    pop = tone(420, 880, 0.12, "triangle") * perc(frames(0.12), 0.003, 0.12)
    return mix(0.3, (0, swish), (0.05, pop), (0.12, bell("a6", 0.18, 0.4)))


def fx_popup_close(rng):
    n = frames(0.25)
    swish = band_sweep_noise(n, rng, 3500, 500) * envelope(n, 0.03, 0.1, 0.5, 0.1) * 0.6
    drop = tone(760, 360, 0.12, "triangle") * perc(frames(0.12), 0.003, 0.12)
    return mix(0.26, (0, drop), (0.02, swish))


def fx_reward(rng):
    pop = tone(300, 900, 0.08, "triangle") * perc(frames(0.08), 0.002, 0.08)
    return mix(0.4, (0, pop), (0.04, bell("e6", 0.3, 0.8)), (0.04, bell("b6", 0.3, 0.4)))


def fx_roulette_tick(rng):
    return woodblock(2100, 0.03, 0.9)


def fx_roulette_stop(rng):
    return with_room(mix(0.6, (0, woodblock(1500, 0.05)), (0.03, bell("e6", 0.5)), (0.03, bell("a6", 0.5, 0.6))), rng)


def fx_xp_tick(rng):
    n = frames(0.05)
    return harmonic_voice(np.full(n, hz("c7")), n, "triangle") * perc(n, 0.001, 0.05)


def fx_level_up(rng):
    parts = []
    notes = ("c5", "e5", "g5", "c6", "e6", "g6", "c7")
    for i, note in enumerate(notes):
        parts.append((i * 0.06, bell(note, 0.5, 0.85)))
    end = len(notes) * 0.06
    for note in ("c5", "g5", "e6"):
        n = frames(0.9)
        x = harmonic_voice(np.full(n, hz(note)), n, "saw", hz(note) * 4.0) * envelope(n, 0.02, 0.3, 0.6, 0.4)
        parts.append((end, x * 0.25))
    parts.append((end, band_sweep_noise(frames(0.8), rng, 3000, 12000) * perc(frames(0.8), 0.01, 0.7) * 0.25))
    return with_room(mix(end + 1.0, *parts), rng, 0.8, 0.3)


def fx_purchase(rng):
    parts = [(0, woodblock(700, 0.05)), (0.05, thump(0.1, 300, 150, 0.08) * 0.5)]
    for i in range(5):
        parts.append((0.08 + i * 0.045 + rng.uniform(0, 0.01), bell(("e6", "g#6", "b6", "e7", "b6")[i], 0.3, 0.7)))
    parts.append((0.3, bell("e7", 0.5, 0.6)))
    return with_room(mix(0.9, *parts), rng)


def fx_claim(rng):
    parts = [(0, tone(250, 700, 0.1, "triangle") * perc(frames(0.1), 0.002, 0.1))]
    for i, note in enumerate(("g5", "d6", "g6")):
        parts.append((0.05 + i * 0.07, bell(note, 0.5, 0.8)))
    parts.append((0.05, band_sweep_noise(frames(0.5), rng, 3000, 10000) * perc(frames(0.5), 0.02, 0.45) * 0.25))
    return with_room(mix(0.75, *parts), rng)


def fx_toggle(rng):
    return mix(0.09, (0, woodblock(1700, 0.04, 0.8)), (0.035, woodblock(2500, 0.05)))


def fx_swipe(rng):
    n = frames(0.2)
    return band_sweep_noise(n, rng, 700, 3200) * envelope(n, 0.06, 0.08, 0.5, 0.06)


def fx_whoosh(rng):
    n = frames(0.5)
    air = band_sweep_noise(n, rng, 300, 5000) * envelope(n, 0.2, 0.15, 0.6, 0.15)
    rise = tone(200, 900, 0.45, "triangle") * envelope(frames(0.45), 0.15, 0.2, 0.5, 0.15) * 0.3
    return mix(0.5, (0, air), (0.02, rise))


def fx_player_join(rng):
    pop = tone(350, 800, 0.07, "triangle") * perc(frames(0.07), 0.002, 0.07)
    return mix(0.45, (0, pop), (0.05, bell("c6", 0.3, 0.7)), (0.12, bell("g6", 0.3, 0.6)))


def fx_search_complete(rng):
    parts = [(i * 0.08, bell(note, 0.5, 0.8)) for i, note in enumerate(("c5", "e5", "g5", "c6"))]
    for note in ("e5", "g5", "c6"):
        n = frames(0.6)
        x = harmonic_voice(np.full(n, hz(note)), n, "square", hz(note) * 4.0) * envelope(n, 0.01, 0.2, 0.6, 0.3)
        parts.append((0.32, x * 0.25))
    return with_room(mix(1.0, *parts), rng, 0.6, 0.25)


def fx_star(rng):
    return mix(
        0.5,
        (0, bell("e7", 0.45, 0.8)),
        (0.05, bell("b7", 0.35, 0.4)),
        (0, band_sweep_noise(frames(0.3), rng, 5000, 12000) * perc(frames(0.3), 0.01, 0.25) * 0.2),
    )


def fx_purse(rng):
    n = frames(0.12)
    t = timeline(n)
    clink = fm_voice(np.full(n, hz("e7")), n, 1.41, 1.2 * np.exp(-t * 40.0)) * perc(n, 0.001, 0.1)
    return clink


def fx_reward_count(rng):
    n = frames(0.04)
    return harmonic_voice(np.full(n, hz("a6")), n, "square", 5000.0) * perc(n, 0.001, 0.04)


def fx_podium_land(rng):
    return mix(
        0.35,
        (0, thump(0.15, 160, 70, 0.12)),
        (0, shaped_noise(frames(0.05), rng, 400, 3000) * perc(frames(0.05), 0.001, 0.05) * 0.5),
        (0.03, bell("g6", 0.3, 0.4)),
    )


# name, recipe, loudness dB, loops, where it plays, what it sounds like
EFFECTS = [
    ("bounce", fx_bounce, -16, False, "a bouncer throws the cat up", "a rubbery boing that rises"),
    ("spring", fx_spring, -16, False, "a springboard fires", "a metal spring twang, wobbling up"),
    ("trap", fx_trap, -15, False, "a trap snaps shut", "a sharp metal snap with a short ring"),
    ("lava", fx_lava, -16, False, "the cat touches lava", "a hiss with bubbles and a low rumble"),
    ("coin", fx_coin, -17, False, "a coin is collected", "a two-note bright chime"),
    ("compress", fx_compress, -18, False, "a soft platform gives under the cat", "a short squish"),
    ("shake", fx_shake, -18, False, "a falling platform starts to shake", "a rattle over a low groan"),
    ("crumble", fx_crumble, -16, False, "a falling platform drops", "gravel and a low crumble"),
    ("retract", fx_retract, -18, False, "a retractable platform slides", "a servo whine ending in a clunk"),
    ("conveyor", fx_conveyor, -22, True, "a conveyor belt runs (loop)", "a low motor hum with roller clanks"),
    ("barrier", fx_barrier, -21, True, "an energy barrier is on (loop)", "an electric buzz with crackles"),
    ("spike", fx_spike, -16, False, "underground spikes come up", "a metallic shing"),
    ("shoot", fx_shoot, -16, False, "a launcher fires a projectile", "a falling laser pew"),
    ("launch", fx_launch, -16, False, "a vertical launcher throws", "a thump and a rising whoosh"),
    ("bomb", fx_bomb, -13, False, "a bomb explodes", "a deep boom with debris"),
    ("cloud", fx_cloud, -19, False, "a launcher puffs a cloud", "a soft puff of air"),
    ("fuse", fx_fuse, -21, True, "an explosive box's fuse burns (loop)", "a crackling hiss"),
    ("explosion", fx_explosion, -12, False, "an explosive box blows up", "a big boom, longer than the bomb"),
    ("rock", fx_rock, -15, False, "a falling rock lands", "a heavy impact with gravel"),
    ("press", fx_press, -15, False, "a press slams down", "a hiss, then a slam and a clang"),
    ("thud", fx_thud, -16, False, "a heavy object hits the ground", "a short low thump"),
    ("jump", fx_jump, -18, False, "the cat jumps", "a quick light upward bwip"),
    ("land", fx_land, -20, False, "the cat lands", "a soft paw thump"),
    ("run", fx_run, -24, False, "the cat runs (restarted while running)", "two soft paw taps"),
    ("death", fx_death, -15, False, "the cat dies", "a bonk and a falling wah, then a puff"),
    ("respawn", fx_respawn, -17, False, "the cat comes back at a checkpoint", "a rising sparkle"),
    ("checkpoint", fx_checkpoint, -16, False, "a checkpoint is touched", "a clear two-bell ding"),
    ("gate", fx_gate, -17, False, "the cat passes a gate into the next room", "a rising shimmer whoosh"),
    ("finish", fx_finish, -14, False, "the cat crosses the finish", "a quick rising fanfare"),
]


# The interface's sounds (assets/audio/ui), by the names the screens ask for.
UI_EFFECTS = [
    ("button", fx_click, -17, False, "a button is clicked", "a bright wood tock"),
    ("button_down", fx_click_down, -21, False, "a pointer goes down on a button", "a soft small tick"),
    ("locked", fx_click_negative, -17, False, "a locked level card or a taken item is tapped", "a low double buzz"),
    ("toggle", fx_toggle, -19, False, "a settings switch flips", "a quick two-step switch click"),
    ("swipe", fx_swipe, -20, False, "the level carousel moves to another card", "a short soft swish"),
    ("panel_open", fx_popup_open, -18, False, "a popup or panel opens", "a swish up and a pop"),
    ("popup_close", fx_popup_close, -18, False, "a popup closes", "a swish down"),
    ("player_join", fx_player_join, -18, False, "a rival joins in the players search", "a pop and two rising bells"),
    ("search_complete", fx_search_complete, -15, False, "the players search is full", "a bright little jingle"),
    ("whoosh", fx_whoosh, -17, False, "the menu fades into the race", "a rising rush of air"),
    ("countdown", fx_countdown, -17, False, "each count of the start countdown", "a short beep"),
    ("countdown_go", fx_countdown_go, -15, False, "the run starts", "a higher, longer chord beep"),
    ("coin", fx_purse, -20, False, "a collected coin reaches the purse on the HUD", "a small high clink"),
    ("podium", fx_podium, -14, False, "the podium opens", "a longer ta-da fanfare"),
    ("podium_land", fx_podium_land, -18, False, "a finisher lands on the podium", "a soft thump with a glint"),
    ("reward_card", fx_reward, -16, False, "a reward card bounces in", "a pop with a sparkle"),
    ("reward_count", fx_reward_count, -23, False, "a reward card counts up", "a tiny bright tick"),
    ("roulette_tick", fx_roulette_tick, -20, False, "the roulette arrow passes a section", "a tiny tick"),
    ("roulette_stop", fx_roulette_stop, -16, False, "the roulette arrow stops", "a tock and a bell"),
    ("xp_tick", fx_xp_tick, -22, False, "the experience bar fills", "a tiny high blip"),
    ("level_up", fx_level_up, -14, False, "the player reaches a new level", "a rising arpeggio and a chord"),
    ("unlock", fx_claim, -16, False, "a reward is unlocked or claimed", "a sparkling rise"),
    ("purchase", fx_purchase, -15, False, "something is bought in a shop", "a ka-ching of coins"),
    ("star", fx_star, -18, False, "a star is chosen in the rating popup", "a high twinkle"),
]


def render_effect(recipe, rng, loops):
    x = np.asarray(recipe(rng), dtype=float)
    if not loops:
        x = fade_edges(x)
    return x
