"""The lobby's music: an unhurried eight-second loop of bells over a warm bass, calmer than a round."""

from artlib.registry import sound
from artlib.synth import RATE, bell, mix, normalise, note, tone

_BEAT = 1.0 / 3  # 90 beats a minute, in eighths: the map is a place to look around
_CHORDS = (("F3", ("A4", "C5", "F5", "C5")), ("D3", ("F4", "A4", "D5", "A4")),
           ("A#2", ("D4", "F4", "A#4", "F4")), ("C3", ("E4", "G4", "C5", "G4")))


@sound("bgm_level")
def lobby_music():
    parts = []
    t = 0.0
    bar = 6 * _BEAT  # two seconds a chord, four chords a loop
    for bass, arpeggio in _CHORDS:
        parts.append((t, tone(note(bass), bar - 0.1, "triangle", volume=0.3, attack=0.05,
                              decay=1.2, release=0.3)))
        for i in range(6):
            f = note(arpeggio[i % 4])
            parts.append((t + i * _BEAT, bell(f, 0.7, volume=0.2, decay=0.35)))
        parts.append((t + 5.5 * _BEAT, bell(note(arpeggio[2]) * 2, 0.4, volume=0.08, decay=0.15)))
        t += bar
    return normalise(mix(*parts)[: int(8.0 * RATE)], 0.55)
