"""The title's music: a light eight-second loop of bells over a soft bass."""

from artlib.registry import sound
from artlib.synth import RATE, bell, mix, normalise, note, tone

_BEAT = 0.25  # seconds: 120 beats a minute, in eighths
_CHORDS = (("C4", ("C5", "E5", "G5", "E5")), ("A3", ("A4", "C5", "E5", "C5")),
           ("F3", ("F4", "A4", "C5", "A4")), ("G3", ("G4", "B4", "D5", "B4")))


@sound("bgm_cover")
def title_music():
    parts = []
    t = 0.0
    for bass, arpeggio in _CHORDS:
        # two bars of the chord: the bass on each half, the arpeggio in eighths
        for half in range(2):
            parts.append((t + half, tone(note(bass), 0.95, volume=0.32, attack=0.02,
                                         decay=0.6, release=0.2)))
        for i in range(8):
            f = note(arpeggio[i % 4])
            parts.append((t + i * _BEAT, bell(f, 0.5, volume=0.22, decay=0.22)))
        # a sparkle on the last eighth leads into the next chord
        parts.append((t + 7.5 * _BEAT, bell(note(arpeggio[2]) * 2, 0.3, volume=0.1, decay=0.1)))
        t += 2.0
    loop = mix(*parts)
    return normalise(loop[: int(8.0 * RATE)], 0.6)
