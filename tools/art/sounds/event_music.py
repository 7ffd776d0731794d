"""The music of the event windows: one loop per season's mood."""

from artlib.registry import sound
from sounds.round_music import _loop


@sound("bgm_event_spooky")
def spooky_music():
    # Halloween: a minor walk with a creeping square lead.
    return _loop((("A2", ("A4", "C5", "E5", "C5")), ("F2", ("F4", "A4", "C5", "A4")),
                  ("D3", ("D5", "F5", "A4", "F5")), ("E2", ("E4", "G#4", "B4", "G#4"))), "square")


@sound("bgm_event_harvest")
def harvest_music():
    # Thanksgiving and the labour festival: warm and homely.
    return _loop((("F2", ("F4", "A4", "C5", "A4")), ("A#2", ("A#4", "D5", "F5", "D5")),
                  ("C3", ("C5", "E5", "G5", "E5")), ("F2", ("A4", "C5", "F5", "C5"))), "triangle")


@sound("bgm_event_jolly")
def jolly_music():
    # Christmas: sleigh-bell brightness.
    return _loop((("G2", ("G4", "B4", "D5", "B4")), ("C3", ("C5", "E5", "G5", "E5")),
                  ("D3", ("D5", "F#5", "A5", "F#5")), ("G2", ("B4", "D5", "G5", "D5"))), "sine")


@sound("bgm_event_sunny")
def sunny_music():
    # Pets, St Patrick's, summer and the journey: light and bouncy.
    return _loop((("D3", ("D5", "F#5", "A5", "F#5")), ("B2", ("B4", "D5", "F#5", "D5")),
                  ("G2", ("G4", "B4", "D5", "B4")), ("A2", ("A4", "C#5", "E5", "C#5"))), "square")
