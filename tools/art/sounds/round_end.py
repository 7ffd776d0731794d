"""Sounds of the end of a round: the praise of a round without a missed number."""

from artlib.registry import sound
from artlib.synth import bell, mix, normalise, note, sequence, tone


@sound("perfect_daub")
def perfect_daub():
    rise = sequence(0.07, *[bell(note(n), 0.3, 0.3, 0.1) for n in ("G5", "C6", "E6", "G6")])
    chord = mix(*[(0.3, tone(note(n), 0.9, "triangle", 0.22, decay=0.45))
                  for n in ("C6", "E6", "G6")])
    shimmer = mix(*[(0.34 + 0.05 * i, bell(note(n), 0.4, 0.18, 0.14))
                    for i, n in enumerate(("C7", "E7", "G7", "C8"))])
    return normalise(mix(rise, chord, shimmer), 0.85)
