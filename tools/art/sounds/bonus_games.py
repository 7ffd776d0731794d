"""The bonus wheel and the slot machine: their music, reel and wheel loops, stops and wins."""

from artlib.registry import sound
from artlib.synth import RATE, bell, mix, noise, normalise, note, sequence, tone

from sounds.round_music import _loop  # the game's one way of writing a music loop


def _ticks(seconds, step, freq, seed):
    parts = []
    t = 0.0
    i = 0
    while t < seconds - 1e-6:
        parts.append((t, mix(tone(freq, 0.03, "square", volume=0.18, decay=0.012),
                             noise(0.02, seed=seed + i, volume=0.12, decay=0.006))))
        t += step
        i += 1
    return mix(*parts)[: int(seconds * RATE)]


@sound("spin_bgm")
def spin_music():
    return _loop((("F2", ("F4", "A4", "C5", "A4")), ("D3", ("D5", "A4", "F5", "A4")),
                  ("A#2", ("A#4", "D5", "F5", "D5")), ("C3", ("C5", "E5", "G5", "E5"))),
                 "triangle")


@sound("slot_bgm")
def slot_music():
    return _loop((("G2", ("G4", "B4", "D5", "B4")), ("E2", ("E5", "B4", "G4", "B4")),
                  ("C3", ("C5", "E5", "G5", "E5")), ("D3", ("D5", "F#5", "A5", "F#5"))),
                 "square")


@sound("spin_round")
def spin_round():
    # the wheel's pegs clicking past the pointer
    return normalise(_ticks(2.0, 0.08, 1800, seed=11), 0.6)


@sound("slot_round")
def slot_round():
    # reels whirring: fast soft clicks over a low hum
    hum = tone(110, 2.0, "triangle", volume=0.15, attack=0.05, release=0.05)
    return normalise(mix(hum, _ticks(2.0, 0.05, 900, seed=21)), 0.55)


@sound("slot_spin_button")
def spin_button():
    return normalise(mix(tone(300, 0.25, "saw", volume=0.3, freq_end=900, decay=0.15),
                         noise(0.12, seed=5, volume=0.2, decay=0.05)), 0.75)


@sound("slot_machine_stop")
def machine_stop():
    return normalise(mix(tone(160, 0.18, "square", volume=0.35, decay=0.06),
                         noise(0.08, seed=9, volume=0.3, decay=0.02, smooth=0.4)), 0.75)


@sound("dailyreward_popup")
def reward_popup():
    return normalise(sequence(0.06, *[bell(note(n), 0.45, 0.35, 0.16)
                                      for n in ("G5", "C6", "E6", "G6")]))


@sound("item_fly_get")
def item_fly_get():
    return normalise(bell(note("A6"), 0.3, 0.4, 0.1), 0.7)


@sound("reward_fly_get")
def reward_fly_get():
    return normalise(mix(bell(note("E6"), 0.3, 0.35, 0.1), (0.05, bell(note("B6"), 0.3, 0.3, 0.1))),
                     0.7)


def _win(notes, repeat):
    run = sequence(0.08, *[tone(note(n), 0.14, "square", 0.22, decay=0.08) for n in notes])
    end = 0.08 * len(notes)
    chord = mix(*[(end, tone(note(n), 0.9, "triangle", 0.25, decay=0.5)) for n in notes[-3:]])
    bells = mix(*[(end + 0.1 * i, bell(note(notes[-1]) * 2, 0.4, 0.2, 0.15)) for i in range(repeat)])
    return normalise(mix(run, chord, bells))


@sound("slot_reward_one")
def reward_one():
    return _win(("C5", "E5", "G5"), 1)


@sound("slot_reward_two")
def reward_two():
    return _win(("C5", "E5", "G5", "C6"), 3)


@sound("slot_reward_three")
def reward_three():
    return _win(("C5", "E5", "G5", "C6", "E6", "G6"), 6)
