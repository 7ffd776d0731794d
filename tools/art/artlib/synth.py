"""A small synthesiser for the game's sound effects, standard library only.

Signals are lists of floats at RATE samples per second; helpers return new lists. A sound source
returns one signal; wav_bytes turns it into a 16-bit mono WAV file, the same bytes every time.
"""

import io
import math
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi

# Equal-tempered note frequencies by name: "C5", "F#4", "Bb3".
_SEMITONE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    base = _SEMITONE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base, rest = base + 1, rest[1:]
    elif rest.startswith("b"):
        base, rest = base - 1, rest[1:]
    midi = 12 * (int(rest) + 1) + base
    return 440.0 * 2 ** ((midi - 69) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack=0.005, decay=None, release=0.02):
    """Attack, then an exponential decay (time constant decay s) or a hold, then a release."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        v = min(1.0, i / a)
        if decay:
            v *= math.exp(-max(0, i - a) / (decay * RATE))
        if i > n - r:
            v *= (n - i) / r
        out.append(v)
    return out


def _osc(shape, phase):
    if shape == "sine":
        return math.sin(phase)
    if shape == "triangle":
        x = (phase / TAU) % 1.0
        return 4 * x - 1 if x < 0.5 else 3 - 4 * x
    if shape == "square":
        return 1.0 if (phase / TAU) % 1.0 < 0.5 else -1.0
    if shape == "saw":
        return 2 * ((phase / TAU) % 1.0) - 1
    raise ValueError(shape)


def tone(freq, seconds, shape="sine", volume=0.5, attack=0.005, decay=None, release=0.02,
         freq_end=None, vibrato=0.0, vibrato_rate=6.0):
    """One voice; freq_end glides to that frequency (exponentially) over the tone."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay, release)
    out, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = freq * (freq_end / freq) ** t if freq_end else freq
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vibrato_rate * i / RATE)
        phase += TAU * f / RATE
        out.append(volume * env[i] * _osc(shape, phase))
    return out


def bell(freq, seconds, volume=0.4, decay=0.25, brightness=2.0):
    """A bell or chime: frequency modulation with a fading index."""
    n = int(seconds * RATE)
    env = envelope(n, 0.002, decay, 0.03)
    out = []
    for i in range(n):
        t = i / RATE
        index = brightness * math.exp(-t / (decay * 0.6))
        out.append(volume * env[i] * math.sin(TAU * freq * t + index * math.sin(TAU * freq * 3.5 * t)))
    return out


def noise(seconds, seed, volume=0.3, attack=0.002, decay=0.05, smooth=0.0):
    """White noise (smooth 0..0.99 low-passes it), from its own seeded generator."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, decay, 0.01)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rnd.uniform(-1, 1)
        out.append(volume * env[i] * last)
    return out


def mix(*parts):
    """Sums (offset seconds, signal) pairs or plain signals (offset 0)."""
    placed = [(p if isinstance(p, tuple) else (0.0, p)) for p in parts]
    n = max(int(off * RATE) + len(sig) for off, sig in placed)
    out = [0.0] * n
    for off, sig in placed:
        start = int(off * RATE)
        for i, v in enumerate(sig):
            out[start + i] += v
    return out


def sequence(step, *signals):
    """Signals started step seconds apart."""
    return mix(*[(i * step, s) for i, s in enumerate(signals)])


def gain(sig, g):
    return [v * g for v in sig]


def normalise(sig, peak=0.85):
    top = max((abs(v) for v in sig), default=0.0)
    return sig if top == 0 else [v * peak / top for v in sig]


def wav_bytes(sound):
    sig = sound.make() if hasattr(sound, "make") else sound
    frames = bytearray()
    for v in sig:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return out.getvalue()
