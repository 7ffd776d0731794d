"""Interface sounds: clicks, rewards, coins, purchases and bets."""

from artlib.registry import sound
from artlib.synth import bell, mix, noise, normalise, note, sequence, tone


@sound("se_click")
def click():
    # a soft candy "pop"
    return normalise(mix(tone(900, 0.06, freq_end=420, volume=0.7, decay=0.02),
                         noise(0.015, seed=1, volume=0.25, decay=0.004, smooth=0.5)), 0.7)


@sound("se_reward")
def reward():
    notes = [note(n) for n in ("C6", "E6", "G6", "C7")]
    run = sequence(0.07, *[bell(f, 0.5, volume=0.35, decay=0.18) for f in notes])
    shimmer = mix(*[(0.3 + 0.05 * i, bell(note("E7") * (1 + 0.03 * i), 0.3, 0.12, 0.08))
                    for i in range(5)])
    return normalise(mix(run, shimmer))


def coins(count, seed, start=0.0, spacing=0.055):
    import random

    rnd = random.Random(seed)
    parts = []
    for i in range(count):
        f = rnd.choice((note("E7"), note("G7"), note("A7"), note("C8")))
        parts.append((start + i * spacing + rnd.uniform(0, 0.02),
                      bell(f, 0.22, volume=0.3, decay=0.06, brightness=3.0)))
    return mix(*parts)


@sound("se_collect_money")
def collect_money():
    return normalise(coins(9, seed=7))


@sound("se_buy")
def buy():
    ding = bell(note("A6"), 0.6, volume=0.4, decay=0.25)
    return normalise(mix(coins(4, seed=3), (0.22, ding)))


@sound("se_bet_up")
def bet_up():
    return normalise(sequence(0.06, tone(note("E5"), 0.08, "triangle", decay=0.04),
                              tone(note("A5"), 0.12, "triangle", decay=0.05)), 0.7)


@sound("se_bet_down")
def bet_down():
    return normalise(sequence(0.06, tone(note("A5"), 0.08, "triangle", decay=0.04),
                              tone(note("E5"), 0.12, "triangle", decay=0.05)), 0.7)


@sound("se_bet_bonus")
def bet_bonus():
    return normalise(sequence(0.05, *[bell(note(n), 0.35, 0.3, 0.12)
                                      for n in ("G5", "C6", "E6", "G6", "C7")]))


@sound("se_levelup")
def level_up():
    fanfare = sequence(0.1, *[tone(note(n), 0.22, "saw", 0.22, decay=0.12)
                              for n in ("C5", "E5", "G5")])
    chord = mix(*[(0.32, tone(note(n), 0.7, "triangle", 0.25, decay=0.35))
                  for n in ("C5", "E5", "G5", "C6")])
    return normalise(mix(fanfare, chord, coins(5, seed=11, start=0.35)))


@sound("se_achievement")
def achievement():
    return normalise(mix(sequence(0.09, bell(note("G6"), 0.4, 0.35, 0.16),
                                  bell(note("C7"), 0.6, 0.35, 0.22)),
                         (0.2, noise(0.4, seed=5, volume=0.05, decay=0.15, smooth=0.2))))


@sound("se_firework")
def firework():
    launch = tone(300, 0.35, "sine", 0.2, freq_end=1200, attack=0.05)
    boom = noise(0.5, seed=9, volume=0.6, decay=0.12, smooth=0.6)
    crackle = mix(*[(0.45 + 0.04 * i, noise(0.03, seed=20 + i, volume=0.25, decay=0.01))
                    for i in range(8)])
    return normalise(mix(launch, (0.33, boom), crackle))


@sound("se_craft")
def craft():
    taps = [mix(tone(note("C4") * (1 + 0.1 * i), 0.12, "triangle", 0.5, decay=0.03),
                noise(0.05, seed=30 + i, volume=0.3, decay=0.01, smooth=0.3)) for i in range(3)]
    return normalise(mix(sequence(0.16, *taps), (0.5, bell(note("E6"), 0.6, 0.35, 0.25))))
