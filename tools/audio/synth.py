"""The game's little synthesiser: oscillators, voices, drums, a sequencer and the mastering chain.

Everything works on whole numpy arrays of float samples in [-1, 1] at RATE frames per second, so a
minute of music renders in seconds. Filters are done in the frequency domain (band-limited additive
voices shape their harmonics; noise is shaped by FFT masks), which also makes every filtered loop
wrap around without a seam.
"""

import math
import re

import numpy as np

RATE = 44100
TWO_PI = 2.0 * math.pi

# ---------------------------------------------------------------------------------------------------
# Pitch


_NOTE_STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


def midi(name):
    """'c4' -> 60, 'f#3' -> 54, 'bb5' -> 82."""
    m = re.fullmatch(r"([a-g])(#|b)?(-?\d)", name)
    if not m:
        raise ValueError(f"not a note: {name!r}")
    step = _NOTE_STEPS[m.group(1)]
    if m.group(2) == "#":
        step += 1
    elif m.group(2) == "b":
        step -= 1
    return 12 * (int(m.group(3)) + 1) + step


def hz(note):
    """Frequency of a MIDI number or a note name."""
    if isinstance(note, str):
        note = midi(note)
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---------------------------------------------------------------------------------------------------
# Building blocks


def frames(seconds):
    return max(1, int(round(seconds * RATE)))


def timeline(n):
    return np.arange(n) / RATE


def glide(start_hz, end_hz, n, curve="exp"):
    """A frequency track from start to end over n frames."""
    u = np.linspace(0.0, 1.0, n, endpoint=False)
    if curve == "exp":
        return start_hz * (end_hz / start_hz) ** u
    if curve == "fast":  # most of the change early, like a falling drum
        return end_hz + (start_hz - end_hz) * np.exp(-6.0 * u)
    return start_hz + (end_hz - start_hz) * u


def phase_of(freq):
    """Phase (radians) of an oscillator that follows the frequency track `freq`."""
    return TWO_PI * np.cumsum(freq) / RATE


def envelope(n, attack=0.005, decay=0.1, sustain=0.7, release=0.1, gate=None):
    """ADSR over n frames; the gate (frames) ends the sustain, then the release runs."""
    gate = n - frames(release) if gate is None else gate
    gate = max(1, min(gate, n))
    t = timeline(n)
    a, d, r = max(attack, 1e-4), max(decay, 1e-4), max(release, 1e-4)
    env = np.where(t < a, t / a, sustain + (1.0 - sustain) * np.exp(-(t - a) / d * 3.0))
    level_at_gate = env[gate - 1]
    after = t[gate:] - t[gate - 1]
    env[gate:] = level_at_gate * np.exp(-after / r * 5.0)
    return env


def perc(n, attack=0.002, decay=0.2, power=1.0):
    """A struck envelope: quick rise, exponential fall with `decay` seconds to about -40 dB."""
    t = timeline(n)
    a = max(attack, 1e-4)
    rise = np.clip(t / a, 0.0, 1.0)
    fall = np.exp(-np.maximum(t - a, 0.0) / max(decay, 1e-4) * 4.6)
    return rise * fall**power


def fade_edges(x, start=0.002, end=0.01):
    """Short fades so a one-shot starts and ends at silence."""
    n = len(x)
    a = min(frames(start), n // 2) if start > 0 else 0
    b = min(frames(end), n // 2) if end > 0 else 0
    if a > 0:
        x[:a] *= np.linspace(0.0, 1.0, a)
    if b > 0:
        x[n - b :] *= np.linspace(1.0, 0.0, b)
    return x


def lowpass_gain(freq, cutoff, order=2, resonance=0.0):
    """Magnitude of a smooth low-pass at `freq`, with an optional bump at the cutoff."""
    ratio = freq / np.maximum(cutoff, 1.0)
    squared = ratio * ratio
    gain = 1.0 / np.sqrt(1.0 + squared * squared if order == 2 else 1.0 + ratio ** (2 * order))
    if resonance > 0.0:
        gain = gain * (1.0 + resonance * np.exp(-((np.log2(np.maximum(ratio, 1e-6))) ** 2) * 8.0))
    return gain


def harmonic_voice(freq, n, shape="saw", cutoff=None, resonance=0.0, max_harmonics=48, phase=None):
    """A band-limited oscillator built from harmonics; `cutoff` (Hz, a number or a track) filters it.

    shape: saw (all harmonics, 1/k), square (odd, 1/k), triangle (odd, 1/k^2), or a list of weights.
    """
    freq = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = phase_of(freq) if phase is None else phase
    top = float(np.max(freq))
    count = int(max(1, min(max_harmonics, (RATE * 0.45) // max(top, 1.0))))
    out = np.zeros(n)
    for k in range(1, count + 1):
        if isinstance(shape, (list, tuple)):
            if k > len(shape):
                break
            weight = shape[k - 1]
        elif shape == "saw":
            weight = 1.0 / k
        elif shape == "square":
            weight = 1.0 / k if k % 2 else 0.0
        elif shape == "triangle":
            weight = (1.0 / (k * k)) * (1 if (k // 2) % 2 == 0 else -1) if k % 2 else 0.0
        else:
            raise ValueError(shape)
        if weight == 0.0:
            continue
        amp = weight
        if cutoff is not None:
            amp = weight * lowpass_gain(k * freq, cutoff, 2, resonance)
        # Harmonics past the top of hearing would alias when the pitch bends up.
        amp = amp * (k * freq < RATE * 0.45)
        out += amp * np.sin(k * ph)
    return out


def fm_voice(freq, n, ratio=1.0, index=1.0, feedback_ratio=None):
    """Two-operator FM: a sine carrier whose phase a sine at freq * ratio moves by `index` (a track)."""
    freq = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = phase_of(freq)
    mod = np.sin(ph * ratio)
    if feedback_ratio:
        mod = mod + 0.3 * np.sin(ph * feedback_ratio)
    return np.sin(ph + np.asarray(index) * mod)


def noise(n, rng):
    return rng.standard_normal(n)


def shaped_noise(n, rng, low=20.0, high=20000.0, tilt=0.0, circular=False):
    """Noise kept between `low` and `high` Hz (soft edges); tilt dB/octave above low (negative darker).

    With circular=True the result wraps seamlessly from its end to its start (for loops)."""
    size = n if circular else n + 4096
    spectrum = np.fft.rfft(rng.standard_normal(size))
    f = np.fft.rfftfreq(size, 1.0 / RATE)
    f = np.maximum(f, 1.0)
    mask = 1.0 / np.sqrt(1.0 + (low / f) ** 4) / np.sqrt(1.0 + (f / high) ** 4)
    if tilt:
        mask = mask * (f / max(low, 20.0)) ** (tilt / 6.02)
    out = np.fft.irfft(spectrum * mask, size)[:n]
    return out / (np.std(out) + 1e-12) * 0.35


def band_sweep_noise(n, rng, start_hz, end_hz, width=1.0, bands=12):
    """Noise whose band moves from start to end: a bank of fixed bands faded one into the next."""
    centres = np.geomspace(min(start_hz, end_hz) / 1.5, max(start_hz, end_hz) * 1.5, bands)
    path = glide(start_hz, end_hz, n)
    out = np.zeros(n)
    for c in centres:
        band = shaped_noise(n, rng, c / 2**(width / 2), c * 2**(width / 2))
        weight = np.exp(-(np.log2(path / c) / (width * 0.7)) ** 2)
        out += band * weight
    return out / (np.max(np.abs(out)) + 1e-12) * 0.6


def place(dest, src, at):
    """Adds src into dest from frame `at`; what falls past the end is dropped."""
    at = int(at)
    if at >= len(dest):
        return dest
    end = min(len(dest), at + len(src))
    dest[at:end] += src[: end - at]
    return dest


def mix(length_seconds, *parts):
    """Sums (start seconds, samples) pairs into one buffer of the given length."""
    out = np.zeros(frames(length_seconds))
    for start, samples in parts:
        place(out, samples, frames(start) if start > 0 else 0)
    return out


def soft_clip(x, drive=1.0):
    """Gentle saturation; drive 1 leaves quiet parts nearly untouched."""
    if drive <= 0:
        return x
    return np.tanh(x * drive) / math.tanh(drive)


def circular_convolve(x, ir):
    """Convolution that wraps around the end of x (for loops): the tail lands on the start."""
    n = len(x)
    if len(ir) > n:
        folded = np.zeros(n)
        for i in range(0, len(ir), n):
            piece = ir[i : i + n]
            folded[: len(piece)] += piece
        ir = folded
    return np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(ir, n), n)


def linear_convolve(x, ir):
    size = len(x) + len(ir) - 1
    fft_size = 1 << (size - 1).bit_length()
    y = np.fft.irfft(np.fft.rfft(x, fft_size) * np.fft.rfft(ir, fft_size), fft_size)
    return y[:size]


def room_impulse(seconds, rng, brightness=6000.0, predelay=0.012):
    """A diffuse room: decaying noise that darkens as it fades, with a short gap before it."""
    n = frames(seconds)
    t = timeline(n)
    early = shaped_noise(n, rng, 200.0, brightness)
    late = shaped_noise(n, rng, 150.0, brightness * 0.35)
    fade = np.exp(-t / seconds * 6.9)
    blend = np.clip(t / (seconds * 0.5), 0.0, 1.0)
    ir = (early * (1.0 - blend) + late * blend) * fade
    ir[: frames(predelay)] = 0.0
    return ir / np.sqrt(np.sum(ir**2) + 1e-12) * 0.5


# ---------------------------------------------------------------------------------------------------
# Levels


def db(value):
    return 20.0 * math.log10(max(value, 1e-12))


def peak(x):
    return float(np.max(np.abs(x))) if len(x) else 0.0


def loudness(x, window=0.1):
    """Loudest short-term RMS (a `window`-second window): how loud an effect seems at its height."""
    x = np.atleast_2d(x.T).T if x.ndim == 1 else x
    mono = np.mean(x, axis=1) if x.ndim == 2 else x
    w = min(frames(window), len(mono))
    power = np.convolve(mono**2, np.ones(w) / w, mode="valid")
    return math.sqrt(float(np.max(power))) if len(power) else 0.0


def normalise_peak(x, peak_db):
    p = peak(x)
    return x if p == 0 else x * (10 ** (peak_db / 20.0) / p)


def level_effect(x, loudness_db, ceiling_db=-1.0, most_squeeze_db=6.0):
    """Brings an effect to the given short-term loudness. Peaks that would pass the ceiling are rounded
    off by a soft limiter, by at most `most_squeeze_db`; beyond that the whole effect is turned down."""
    x = x - np.mean(x)
    y = x * (10 ** (loudness_db / 20.0) / max(loudness(x), 1e-9))
    ceiling = 10 ** (ceiling_db / 20.0)
    most = 10 ** (most_squeeze_db / 20.0)
    if peak(y) > ceiling * most:
        y = y * (ceiling * most / peak(y))
    if peak(y) > ceiling * 0.7:
        y = ceiling * np.tanh(y / ceiling)
    return y


# ---------------------------------------------------------------------------------------------------
# Instruments: each is f(freq Hz, seconds held, velocity 0..1, rng) -> mono samples (with its tail).


def inst_pluck(freq, held, vel, rng, bright=1.0):
    n = frames(held + 0.35)
    t = timeline(n)
    cutoff = freq * (1.5 + 10.0 * bright * np.exp(-t * 14.0))
    x = harmonic_voice(freq, n, "saw", cutoff, resonance=0.6)
    return x * perc(n, 0.002, 0.35 + held * 0.5) * vel * 0.5


def inst_square_lead(freq, held, vel, rng, vibrato=0.25):
    n = frames(held + 0.12)
    t = timeline(n)
    wobble = 1.0 + (vibrato / 100.0) * np.sin(TWO_PI * 5.5 * t) * np.clip((t - 0.12) / 0.15, 0.0, 1.0)
    f = freq * wobble
    x = harmonic_voice(f, n, [1, 0, 0.33, 0, 0.2, 0.05, 0.14, 0, 0.11, 0, 0.09, 0, 0.07], None)
    x = x + 0.35 * harmonic_voice(f * 1.004, n, "square", freq * 5.0)
    return x * envelope(n, 0.006, 0.12, 0.75, 0.1, gate=frames(held)) * vel * 0.32


def inst_fm_lead(freq, held, vel, rng):
    n = frames(held + 0.15)
    t = timeline(n)
    idx = 1.2 + 1.6 * np.exp(-t * 9.0)
    f = freq * (1.0 + 0.003 * np.sin(TWO_PI * 6.0 * t) * np.clip((t - 0.1) / 0.2, 0.0, 1.0))
    x = fm_voice(f, n, 1.0, idx) * 0.7 + 0.3 * fm_voice(f * 2.0, n, 1.0, 0.5)
    return x * envelope(n, 0.004, 0.15, 0.7, 0.12, gate=frames(held)) * vel * 0.33


def inst_bell(freq, held, vel, rng):
    n = frames(held + 0.9)
    t = timeline(n)
    idx = 2.4 * np.exp(-t * 5.0) + 0.3
    x = fm_voice(freq, n, 3.5, idx) * 0.6 + 0.4 * np.sin(phase_of(np.full(n, freq)))
    return x * perc(n, 0.002, 0.9 + held) * vel * 0.3


def inst_flute(freq, held, vel, rng):
    """A soft, round melody voice: nearly a sine, a breath at the start and a late, gentle vibrato."""
    n = frames(held + 0.25)
    t = timeline(n)
    depth = 0.004 * np.clip((t - 0.25) / 0.3, 0.0, 1.0)
    f = freq * (1.0 + depth * np.sin(TWO_PI * 5.0 * t))
    tone = harmonic_voice(f, n, [1.0, 0.18, 0.08, 0.03], None)
    breath = shaped_noise(n, rng, freq * 1.5, freq * 6.0) * np.exp(-t * 18.0) * 0.25
    return (tone + breath) * envelope(n, 0.04, 0.3, 0.85, 0.2, gate=frames(held)) * vel * 0.35


def inst_epiano(freq, held, vel, rng):
    n = frames(held + 0.6)
    t = timeline(n)
    idx = 1.4 * np.exp(-t * 6.0) + 0.15
    body = fm_voice(freq, n, 1.0, idx)
    tine = fm_voice(freq, n, 14.0, 0.6 * np.exp(-t * 30.0)) * np.exp(-t * 25.0) * 0.25
    env = envelope(n, 0.003, 0.8, 0.35, 0.3, gate=frames(held)) * np.exp(-t * 0.8)
    return (body + tine) * env * vel * 0.3


def inst_pad(freq, held, vel, rng, bright=1.0):
    n = frames(held + 0.8)
    t = timeline(n)
    cutoff = freq * (2.0 + 2.5 * bright) * (1.0 + 0.15 * np.sin(TWO_PI * 0.3 * t))
    x = np.zeros(n)
    for detune in (-0.006, 0.0, 0.007):
        x += harmonic_voice(freq * (1.0 + detune), n, "saw", cutoff, max_harmonics=24)
    return x * envelope(n, 0.35, 0.6, 0.8, 0.7, gate=frames(held)) * vel * 0.12


def inst_bass(freq, held, vel, rng, bright=1.0):
    n = frames(held + 0.06)
    t = timeline(n)
    cutoff = freq * (2.0 + 7.0 * bright * np.exp(-t * 18.0))
    x = harmonic_voice(freq, n, "saw", cutoff, resonance=0.8) * 0.7 + 0.5 * np.sin(phase_of(np.full(n, freq)))
    return x * envelope(n, 0.003, 0.15, 0.8, 0.04, gate=frames(held)) * vel * 0.42


def inst_soft_bass(freq, held, vel, rng):
    n = frames(held + 0.15)
    x = harmonic_voice(freq, n, "triangle", freq * 4.0) + 0.6 * np.sin(phase_of(np.full(n, freq)))
    return x * envelope(n, 0.01, 0.3, 0.8, 0.12, gate=frames(held)) * vel * 0.42


def inst_stab(freq, held, vel, rng):
    n = frames(held + 0.2)
    t = timeline(n)
    cutoff = freq * (2.0 + 6.0 * np.exp(-t * 10.0))
    x = harmonic_voice(freq, n, "saw", cutoff) + harmonic_voice(freq * 1.006, n, "saw", cutoff)
    return x * envelope(n, 0.002, 0.08, 0.4, 0.12, gate=frames(held)) * vel * 0.2


def inst_arp(freq, held, vel, rng):
    """A short bright chip pluck for sixteenth-note runs."""
    n = frames(held + 0.1)
    x = harmonic_voice(freq, n, [1, 0.0, 0.5, 0.0, 0.3, 0.0, 0.2, 0.0, 0.12], None)
    return x * perc(n, 0.001, 0.18 + held * 0.3) * vel * 0.28


# Drums: f(velocity, rng) -> samples.


def drum_kick(vel, rng):
    n = frames(0.38)
    t = timeline(n)
    f = 45.0 + 115.0 * np.exp(-t * 30.0)
    body = np.sin(phase_of(f)) * np.exp(-t * 7.5)
    click = shaped_noise(n, rng, 1500, 7000) * np.exp(-t * 300.0) * 0.5
    return soft_clip((body + click) * vel, 1.2) * 0.85


def drum_snare(vel, rng):
    n = frames(0.25)
    t = timeline(n)
    tone = np.sin(phase_of(glide(230.0, 170.0, n))) * np.exp(-t * 28.0) * 0.6
    rattle = shaped_noise(n, rng, 1200, 10000) * np.exp(-t * 16.0) * 1.6
    return (tone + rattle) * vel * 0.55


def drum_clap(vel, rng):
    n = frames(0.3)
    t = timeline(n)
    burst = shaped_noise(n, rng, 900, 6000) * 1.8
    env = np.zeros(n)
    for offset in (0.0, 0.011, 0.022):
        env += np.where(t >= offset, np.exp(-(t - offset) * 90.0), 0.0)
    env += np.where(t >= 0.03, np.exp(-(t - 0.03) * 14.0), 0.0) * 0.7
    return burst * env * vel * 0.4


def drum_hat(vel, rng, open_hat=False):
    n = frames(0.35 if open_hat else 0.07)
    t = timeline(n)
    metal = np.zeros(n)
    for f in (3140.0, 4333.0, 5870.0, 7440.0, 8350.0, 10920.0):
        metal += np.sign(np.sin(TWO_PI * f * t))
    metal = linear_convolve(metal, np.array([1.0, -1.0]))[:n] * 0.1
    hiss = shaped_noise(n, rng, 7000, 16000) * 1.2
    decay = 9.0 if open_hat else 60.0
    return (metal + hiss) * np.exp(-t * decay) * vel * 0.22


def drum_shaker(vel, rng):
    n = frames(0.09)
    t = timeline(n)
    env = np.clip(t / 0.02, 0, 1) * np.exp(-np.maximum(t - 0.02, 0) * 60.0)
    return shaped_noise(n, rng, 5000, 14000) * env * vel * 0.3


def drum_tom(vel, rng, pitch=120.0):
    n = frames(0.4)
    t = timeline(n)
    body = np.sin(phase_of(pitch * (1.0 + 0.6 * np.exp(-t * 25.0)))) * np.exp(-t * 9.0)
    return body * vel * 0.7


def drum_rim(vel, rng):
    n = frames(0.05)
    t = timeline(n)
    x = (np.sin(TWO_PI * 1700.0 * t) + 0.6 * np.sin(TWO_PI * 820.0 * t)) * np.exp(-t * 120.0)
    return x * vel * 0.4


def drum_clank(vel, rng):
    """A struck piece of metal, for the factory groove."""
    n = frames(0.3)
    t = timeline(n)
    x = fm_voice(np.full(n, 520.0), n, 2.76, 3.0 * np.exp(-t * 20.0)) * np.exp(-t * 14.0)
    x += shaped_noise(n, rng, 2000, 9000) * np.exp(-t * 80.0)
    return x * vel * 0.35


def drum_crash(vel, rng):
    n = frames(1.6)
    t = timeline(n)
    x = shaped_noise(n, rng, 3500, 16000) * np.exp(-t * 2.6)
    return x * vel * 0.35


DRUMS = {
    "kick": drum_kick,
    "snare": drum_snare,
    "clap": drum_clap,
    "hat": drum_hat,
    "open": lambda v, r: drum_hat(v, r, True),
    "shaker": drum_shaker,
    "tom": drum_tom,
    "tomlow": lambda v, r: drum_tom(v, r, 82.0),
    "rim": drum_rim,
    "clank": drum_clank,
    "crash": drum_crash,
}

INSTRUMENTS = {
    "pluck": inst_pluck,
    "square": inst_square_lead,
    "fmlead": inst_fm_lead,
    "bell": inst_bell,
    "epiano": inst_epiano,
    "flute": inst_flute,
    "pad": inst_pad,
    "bass": inst_bass,
    "softbass": inst_soft_bass,
    "stab": inst_stab,
    "arp": inst_arp,
}

# ---------------------------------------------------------------------------------------------------
# Note data


def parse_notes(text, start_step=0):
    """Reads a line of notes into events (step, length in steps, [midi numbers], velocity).

    Tokens: `c5:2` (a note of two sixteenths), `c4+e4+g4:8` (a chord), `r:4` (a rest), `c5!` (an
    accent), `c5?` (soft). A length carries on to the next token when omitted (1 at first). Bar lines
    `|` only help the eye.
    """
    events = []
    step = start_step
    length = 1.0
    for token in text.replace("|", " | ").split():
        if token == "|":
            continue
        vel = 0.85
        if token.endswith("!"):
            vel, token = 1.0, token[:-1]
        elif token.endswith("?"):
            vel, token = 0.6, token[:-1]
        if ":" in token:
            token, size = token.split(":")
            length = float(size)
        if token != "r":
            events.append((step, length, [midi(p) for p in token.split("+")], vel))
        step += length
    return events


def parse_drums(text, start_step=0):
    """A step pattern, one character a sixteenth: x hit, o softer, . rest (spaces and | ignored)."""
    events = []
    step = start_step
    for ch in text:
        if ch in " |":
            continue
        if ch == "x":
            events.append((step, 1, [], 1.0))
        elif ch == "o":
            events.append((step, 1, [], 0.6))
        elif ch == "-":
            events.append((step, 1, [], 0.35))
        step += 1
    return events


def pattern_steps(text):
    return sum(1 for ch in text if ch not in " |")


class Track:
    """One instrument playing events, at a gain (dB), a pan (-1 left .. 1 right) and sends."""

    def __init__(self, instrument, events, gain_db=0.0, pan=0.0, reverb=0.15, echo=0.0, options=None):
        self.instrument = instrument
        self.events = events
        self.gain_db = gain_db
        self.pan = pan
        self.reverb = reverb
        self.echo = echo
        self.options = options or {}


class Song:
    """A loop of `bars` bars of 4/4 at `bpm`, sixteenth-note steps, with optional swing (0..0.5)."""

    def __init__(self, name, bpm, bars, tracks, swing=0.0, reverb_seconds=1.4, echo_steps=3, seed=1, rms_db=-17.0):
        self.name = name
        self.rms_db = rms_db  # the loop's average level once mastered (never above the peak ceiling)
        self.bpm = bpm
        self.bars = bars
        self.tracks = tracks
        self.swing = swing
        self.reverb_seconds = reverb_seconds
        self.echo_steps = echo_steps
        self.seed = seed

    @property
    def step_seconds(self):
        return 60.0 / self.bpm / 4.0

    @property
    def loop_frames(self):
        return int(round(self.bars * 16 * self.step_seconds * RATE))

    def step_time(self, step):
        whole = math.floor(step)
        t = step * self.step_seconds
        if self.swing and int(whole) % 2 == 1 and step == whole:
            t += self.swing * self.step_seconds
        return t


def render_song(song):
    """The song as a stereo loop (frames x 2): notes that ring past the end, the reverb and the echo
    all wrap onto the start, so the last bar flows into the first without a seam."""
    rng = np.random.default_rng(song.seed)
    length = song.loop_frames
    spill = frames(6.0)
    dry = np.zeros((length + spill, 2))
    reverb_send = np.zeros(length + spill)
    echo_send = np.zeros((length + spill, 2))
    voices = {}
    song.levels = {}
    for track in song.tracks:
        gain = 10 ** (track.gain_db / 20.0)
        left = math.cos((track.pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        right = math.sin((track.pan + 1.0) * math.pi / 4.0) * math.sqrt(2.0)
        buf = np.zeros(length + spill)
        for step, size, notes, vel in track.events:
            at = frames(song.step_time(step)) if step > 0 else 0
            at %= length
            if track.instrument in DRUMS:
                # Half a millisecond of fade-in: a hit starts steeply but without a step.
                place(buf, fade_edges(DRUMS[track.instrument](vel, rng), 0.0005, 0.004), at)
                continue
            held = size * song.step_seconds * track.options.get("legato", 0.92)
            voice = INSTRUMENTS[track.instrument]
            extra = {k: v for k, v in track.options.items() if k != "legato"}
            for note in notes:
                # A repeated note is made once (a breath or a detune is the same each time).
                key = (track.instrument, note, round(held, 6), vel, tuple(sorted(extra.items())))
                if key not in voices:
                    # Every voice ends at silence, however much of its tail is left.
                    voices[key] = fade_edges(voice(hz(note), held, vel, rng, **extra), 0.0, 0.006)
                place(buf, voices[key], at)
        buf *= gain
        song.levels[track.instrument] = db(math.sqrt(float(np.mean(buf[:length] ** 2))))
        dry[:, 0] += buf * left
        dry[:, 1] += buf * right
        reverb_send += buf * track.reverb
        if track.echo:
            echo_send[:, 0] += buf * left * track.echo
            echo_send[:, 1] += buf * right * track.echo

    def fold(x):
        out = x[:length].copy()
        for i in range(length, len(x), length):
            piece = x[i : i + length]
            out[: len(piece)] += piece
        return out

    loop = np.stack([fold(dry[:, 0]), fold(dry[:, 1])], axis=1)
    send = fold(reverb_send)
    for channel in range(2):
        ir = room_impulse(song.reverb_seconds, rng)
        loop[:, channel] += circular_convolve(send, ir)
    if np.any(echo_send):
        delay = frames(song.echo_steps * song.step_seconds)
        for channel in range(2):
            e = fold(echo_send[:, channel])
            # Ping-pong: the right echo comes half a delay later than the left.
            offset = delay + (delay // 2 if channel else 0)
            for tap in range(1, 5):
                loop[:, channel] += np.roll(e, offset * tap) * (0.45**tap)
    return loop


def master(loop, rms_db, peak_db=-1.5, drive=1.6):
    """Removes DC, squeezes the loudest peaks softly, then sets the average level to rms_db unless that
    would put the peak over peak_db."""
    loop = loop - np.mean(loop, axis=0)
    loop = normalise_peak(loop, 0.0)
    loop = soft_clip(loop, drive)
    loop = normalise_peak(loop, peak_db)
    rms = math.sqrt(float(np.mean(loop**2)))
    return loop * min(1.0, 10 ** (rms_db / 20.0) / max(rms, 1e-9))
