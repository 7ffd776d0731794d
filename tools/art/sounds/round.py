"""Sounds of the bingo round: ball calls, daubs, bingo, power-ups and the start."""

from artlib.registry import sound
from artlib.synth import bell, mix, noise, normalise, note, sequence, tone

# One pentatonic scale over two octaves: each column of the card has its own register.
SCALE = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6"]


def ball_call(ball):
    column = (ball - 1) // 15
    step = (ball - 1) % 15
    first = note(SCALE[column])  # the column's letter
    second = note(SCALE[column + 1 + step % 5])  # and a step within it
    tock = mix(tone(220, 0.05, "sine", 0.5, freq_end=110, decay=0.02),
               noise(0.02, seed=ball, volume=0.15, decay=0.006, smooth=0.4))
    return normalise(mix(tock, (0.04, bell(first, 0.25, 0.35, 0.1)),
                         (0.14, bell(second, 0.22, 0.35, 0.09))), 0.8)


def _register_balls():
    for b in range(1, 76):
        sound(f"se_number{b}_01")(lambda b=b: ball_call(b))


_register_balls()


@sound("se_right")
def daub():
    pop = tone(1400, 0.07, freq_end=700, volume=0.6, decay=0.03)
    return normalise(mix(pop, (0.03, bell(note("E7"), 0.25, 0.3, 0.08, 1.5))), 0.8)


@sound("wrong_tab")
def wrong_daub():
    return normalise(mix(tone(190, 0.28, "square", 0.3, freq_end=120, decay=0.15, vibrato=0.04,
                              vibrato_rate=18),
                         tone(95, 0.28, "triangle", 0.4, decay=0.15)), 0.7)


@sound("se_win")
def bingo():
    notes = ("C5", "E5", "G5", "C6", "E6", "G6")
    run = sequence(0.06, *[tone(note(n), 0.18, "saw", 0.18, decay=0.09) for n in notes])
    chord = mix(*[(0.4, tone(note(n), 1.0, "triangle", 0.28, decay=0.5))
                  for n in ("C5", "G5", "C6", "E6")])
    sparkle = mix(*[(0.45 + 0.07 * i, bell(note(n), 0.35, 0.2, 0.12))
                    for i, n in enumerate(("G6", "C7", "E7", "G7", "C8"))])
    return normalise(mix(run, chord, sparkle))


@sound("se_charge")
def charge():
    return normalise(mix(tone(250, 0.6, "saw", 0.25, freq_end=1500, attack=0.05),
                         tone(500, 0.6, "sine", 0.25, freq_end=3000, attack=0.05),
                         (0.55, bell(note("C7"), 0.3, 0.3, 0.1))), 0.8)


@sound("readyGo")
def ready():
    beeps = sequence(0.45, *[tone(note("A5"), 0.14, "triangle", 0.4, decay=0.08)
                             for _ in range(3)])
    return normalise(beeps, 0.75)


@sound("go_02")
def go():
    return normalise(mix(*[tone(note(n), 0.5, "saw", 0.18, decay=0.2)
                           for n in ("C6", "E6", "G6")],
                         noise(0.2, seed=4, volume=0.12, decay=0.06, smooth=0.3)), 0.85)


def rival_bingo(i):
    return normalise(sequence(0.12, bell(note(("G5", "A5", "C6")[i - 1]), 0.3, 0.35, 0.12),
                              bell(note(("C6", "D6", "E6")[i - 1]), 0.4, 0.35, 0.16)), 0.7)


for _i in (1, 2, 3):
    sound(f"leftbingo{_i}")(lambda i=_i: rival_bingo(i))
