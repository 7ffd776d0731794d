"""The round's results screen."""

from artlib.registry import sound
from artlib.synth import bell, mix, noise, normalise, note, sequence, tone


@sound("roundover_02")
def round_over():
    # a bright "ta-da": a rising run landing on a held major chord, with a cymbal-like swish
    run = sequence(0.08, *[tone(note(n), 0.14, "triangle", 0.3, decay=0.08)
                           for n in ("G4", "C5", "E5")])
    chord = mix(*[(0.26, tone(note(n), 0.9, "saw", 0.12, decay=0.45)) for n in ("C5", "E5", "G5")],
                *[(0.26, bell(note(n), 0.9, 0.22, 0.4)) for n in ("C6", "G6")])
    swish = (0.24, noise(0.6, seed=17, volume=0.12, decay=0.25, smooth=0.3))
    return normalise(mix(run, chord, swish))
