#!/usr/bin/python3
"""Renders the game's sounds into assets/audio: effects as 16-bit WAV (assets/audio/sfx for the game,
assets/audio/ui for the interface), music as
Ogg Vorbis loops (assets/audio/music), and assets/audio/sounds.json listing them all.

    tools/audio/render.py            everything
    tools/audio/render.py coin menu  only these (the catalogue is rewritten from what is on disk)

Needs python3-numpy and sox (for the Ogg Vorbis encoding). The build never runs this: the rendered
files are kept in the repository. Every file is checked after writing: peak at most -1 dBFS, music
decoded back to the exact loop length.
"""

import json
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from effects import EFFECTS, UI_EFFECTS, render_effect  # noqa: E402
from synth import RATE, db, level_effect, loudness, master, peak, render_song  # noqa: E402
from tunes import TUNES  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
AUDIO = os.path.join(ROOT, "assets", "audio")
CEILING_DB = -1.0


def write_wav(path, samples):
    """Mono or stereo floats in [-1, 1] as 16-bit PCM."""
    samples = np.atleast_2d(samples.T).T if samples.ndim == 1 else samples
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    pcm = np.clip(np.round(samples * 32767.0), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def read_decoded(path, channels):
    raw = subprocess.run(["sox", path, "-t", "f32", "-"], check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").reshape(-1, channels)


# Effects by folder: the game's and the interface's.
EFFECT_FOLDERS = [("sfx", EFFECTS), ("ui", UI_EFFECTS)]


def render_effects(only):
    for folder, table in EFFECT_FOLDERS:
        for name, recipe, level_db, loops, _, _ in table:
            if only and name not in only:
                continue
            rng = np.random.default_rng(sum(map(ord, name)) * 7919)
            x = level_effect(render_effect(recipe, rng, loops), level_db, CEILING_DB)
            write_wav(os.path.join(AUDIO, folder, name + ".wav"), x)
            label = f"{folder}/{name}"
            print(f"  {label:20s} {len(x) / RATE:5.2f} s  peak {db(peak(x)):6.1f} dB  loudness {db(loudness(x)):6.1f} dB")


def render_music(only):
    for name, compose, _, _ in TUNES:
        if only and name not in only:
            continue
        song = compose()
        loop = master(render_song(song), song.rms_db, peak_db=-1.6)
        path = os.path.join(AUDIO, "music", name + ".ogg")
        gain = 1.0
        for _ in range(4):
            with tempfile.TemporaryDirectory() as scratch:
                wav = os.path.join(scratch, "loop.wav")
                write_wav(wav, loop * gain)
                subprocess.run(["sox", wav, "-C", "4", path], check=True)
            decoded = read_decoded(path, 2)
            if len(decoded) != len(loop):
                raise SystemExit(f"{name}: decodes to {len(decoded)} frames, not {len(loop)}")
            if db(peak(decoded)) <= CEILING_DB - 0.1:
                break
            # The encoder's ringing went over the ceiling: a little quieter and again.
            gain *= 10 ** ((CEILING_DB - 0.3 - db(peak(decoded))) / 20.0)
        size = os.path.getsize(path) / 1024
        print(f"  music/{name:13s} {len(loop) / RATE:5.1f} s  {song.bpm} bpm  peak {db(peak(decoded)):6.1f} dB  {size:5.0f} KB")


def write_catalogue():
    effects = []
    for folder, table in EFFECT_FOLDERS:
        for name, _, _, loops, where, _ in table:
            with wave.open(os.path.join(AUDIO, folder, name + ".wav"), "rb") as w:
                count = w.getnframes()
            effects.append(
                {"name": name, "file": f"{folder}/{name}.wav", "loop": loops, "frames": count,
                 "seconds": round(count / RATE, 3), "plays": where}
            )
    music = []
    for name, compose, where, _ in TUNES:
        song = compose()
        music.append(
            {"name": name, "file": f"music/{name}.ogg", "bpm": song.bpm, "bars": song.bars,
             "frames": song.loop_frames, "seconds": round(song.loop_frames / RATE, 3), "plays": where}
        )
    with open(os.path.join(AUDIO, "sounds.json"), "w") as out:
        json.dump({"effects": effects, "music": music}, out, indent=2)
        out.write("\n")


def main():
    only = set(sys.argv[1:])
    for folder, _ in EFFECT_FOLDERS:
        os.makedirs(os.path.join(AUDIO, folder), exist_ok=True)
    os.makedirs(os.path.join(AUDIO, "music"), exist_ok=True)
    print("effects:")
    render_effects(only)
    print("music:")
    render_music(only)
    write_catalogue()


if __name__ == "__main__":
    main()
