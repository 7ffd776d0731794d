"""The round's music loops and the claim calls of its bingos (rising with each bingo)."""

from artlib.registry import sound
from artlib.synth import RATE, bell, mix, normalise, note, sequence, tone

_BEAT = 0.2  # 150 beats a minute, in eighths: brisker than the title


def _loop(chords, lead_shape, seconds=8.0):
    parts = []
    t = 0.0
    bar = 8 * _BEAT
    while t < seconds - 1e-6:
        for bass, arpeggio in chords:
            for half in range(2):
                parts.append((t + half * bar / 2, tone(note(bass), bar / 2 - 0.05, "triangle",
                                                        volume=0.3, attack=0.01, decay=0.4)))
            for i in range(8):
                f = note(arpeggio[i % len(arpeggio)])
                parts.append((t + i * _BEAT, tone(f, 0.16, lead_shape, volume=0.12, decay=0.1)))
                if i % 2 == 0:
                    parts.append((t + i * _BEAT, bell(f * 2, 0.3, volume=0.08, decay=0.12)))
            t += bar
            if t >= seconds - 1e-6:
                break
    return normalise(mix(*parts)[: int(seconds * RATE)], 0.55)


@sound("bgm_round")
def round_music():
    return _loop((("C3", ("C5", "G4", "E5", "G4")), ("A2", ("A4", "E4", "C5", "E4")),
                  ("F2", ("F4", "C5", "A4", "C5")), ("G2", ("G4", "D5", "B4", "D5")),
                  ("C3", ("E5", "G5", "C6", "G5"))), "square")


@sound("bgm_treasure")
def treasure_music():
    return _loop((("D3", ("D5", "A4", "F5", "A4")), ("A#2", ("A#4", "F4", "D5", "F4")),
                  ("C3", ("C5", "G4", "E5", "G4")), ("A2", ("A4", "E5", "C#5", "E5")),
                  ("D3", ("F5", "A5", "D6", "A5"))), "triangle")


def _claim(n):
    # each further bingo of a round climbs a step and adds a note
    root = ("C5", "D5", "E5", "F5", "G5")[n - 1]
    steps = (0, 4, 7, 12, 16, 19)[: 3 + min(n, 3)]
    base = note(root)
    run = sequence(0.07, *[tone(base * 2 ** (s / 12), 0.16, "saw", 0.2, decay=0.08) for s in steps])
    end = 0.07 * len(steps)
    chord = mix(*[(end, tone(base * 2 ** (s / 12), 0.8, "triangle", 0.24, decay=0.45))
                  for s in (0, 7, 12)])
    shine = mix(*[(end + 0.05 * i, bell(base * 4 * 2 ** (s / 12), 0.3, 0.14, 0.1))
                  for i, s in enumerate(steps)])
    return normalise(mix(run, chord, shine), 0.85)


def _register_claims():
    for n in range(1, 6):
        sound("bingo_%d_02" % n)(lambda n=n: _claim(n))


_register_claims()
