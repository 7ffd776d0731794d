"""Sounds of the power-ups and of the buried items: each power-up has its own voice ("se_item_"
+ id when used), each buried item a second one when its cell is daubed ("se_item_1" + kind for
coins and bombs, "se_item_2" + kind for chests, "se_item_4" + kind for an instant bingo), the
bomb's blast and the slide of a card swap."""

from artlib.registry import sound
from artlib.synth import bell, mix, noise, normalise, note, sequence, tone


def _sparkle(*names, step=0.05, volume=0.3):
    return sequence(step, *[bell(note(n), 0.3, volume, 0.1) for n in names])


def _coin(pitch, seed):
    ring = bell(pitch, 0.35, 0.35, 0.12, brightness=3.0)
    clink = noise(0.015, seed=seed, volume=0.3, decay=0.004, smooth=0.2)
    return mix(clink, ring)


@sound("se_item_0")
def red_star():
    return normalise(mix(tone(600, 0.18, "triangle", 0.3, freq_end=1200),
                         (0.1, _sparkle("E6", "B6", "E7"))), 0.85)


@sound("se_item_1")
def coin_bag():
    return normalise(mix(*[(0.06 * i, _coin(note(n), i)) for i, n in
                           enumerate(("E6", "G6", "C7"))]), 0.85)


@sound("se_item_2")
def chest():
    thump = tone(140, 0.22, "sine", 0.6, freq_end=70, decay=0.08)
    return normalise(mix(thump, (0.12, _sparkle("C6", "E6", "G6", step=0.07))), 0.85)


@sound("se_item_3")
def bomb_planted():
    fuse = noise(0.45, seed=31, volume=0.35, attack=0.05, decay=0.3, smooth=0.15)
    return normalise(mix(tone(300, 0.15, "square", 0.2, freq_end=150, decay=0.06),
                         (0.05, fuse)), 0.8)


@sound("se_item_4")
def instant_bingo():
    fanfare = sequence(0.08, *[tone(note(n), 0.2, "saw", 0.2, decay=0.1)
                               for n in ("G5", "C6", "E6", "G6")])
    return normalise(mix(fanfare, (0.32, bell(note("C7"), 0.5, 0.3, 0.2))), 0.85)


@sound("se_item_5")
def triple_star():
    return normalise(mix(*[(0.12 * i, tone(700 + 200 * i, 0.12, "triangle", 0.25,
                                           freq_end=1400 + 300 * i))
                           for i in range(3)],
                         (0.3, _sparkle("E6", "G#6", "B6", "E7", "G#7"))), 0.85)


@sound("se_item_6")
def energy_ball():
    zap = tone(180, 0.35, "saw", 0.3, freq_end=2400, attack=0.01, vibrato=0.05, vibrato_rate=30)
    return normalise(mix(zap, (0.25, bell(note("A6"), 0.3, 0.3, 0.1))), 0.85)


@sound("se_item_7")
def cool_down():
    ticks = sequence(0.12, *[mix(noise(0.02, seed=70 + i, volume=0.4, decay=0.005, smooth=0.5),
                                 tone(note(n), 0.05, "square", 0.12, decay=0.02))
                             for i, n in enumerate(("E6", "B5", "E6", "B5"))])
    return normalise(mix(ticks, (0.5, bell(note("E7"), 0.4, 0.3, 0.15))), 0.8)


@sound("se_item_8")
def double_exp():
    run = sequence(0.06, *[tone(note(n), 0.16, "triangle", 0.3, decay=0.08)
                           for n in ("C5", "E5", "G5", "C6", "E6", "G6")])
    return normalise(mix(run, (0.36, tone(note("C7"), 0.4, "sine", 0.25, decay=0.2))), 0.85)


@sound("se_item_9")
def double_coin():
    return normalise(mix(_coin(note("A6"), 91), (0.14, _coin(note("A6"), 92)),
                         (0.3, _coin(note("E7"), 93))), 0.85)


@sound("se_item_10")
def daub_alert():
    return normalise(sequence(0.1, bell(note("A6"), 0.3, 0.3, 0.1),
                              bell(note("E7"), 0.4, 0.3, 0.15)), 0.8)


@sound("se_item_11")
def coins_found():
    return normalise(mix(*[(0.045 * i, _coin(note(n), 110 + i)) for i, n in
                           enumerate(("C7", "E6", "G6", "D7", "A6", "E7"))]), 0.85)


@sound("se_item_22")
def chest_opened():
    creak = tone(220, 0.25, "saw", 0.15, freq_end=330, attack=0.03, vibrato=0.03,
                 vibrato_rate=25)
    return normalise(mix(creak, (0.2, _sparkle("G5", "C6", "E6", "G6", "C7", step=0.06))),
                     0.85)


@sound("se_item_13")
def bomb_found():
    return normalise(mix(noise(0.6, seed=130, volume=0.4, attack=0.02, decay=0.5, smooth=0.1),
                         tone(1800, 0.6, "sine", 0.08, freq_end=900)), 0.75)


@sound("se_item_44")
def bingo_found():
    cheer = mix(*[tone(note(n), 0.6, "saw", 0.15, attack=0.02, decay=0.3)
                  for n in ("C5", "E5", "G5", "C6")])
    return normalise(mix(cheer, (0.1, _sparkle("C7", "E7", "G7", step=0.08))), 0.85)


@sound("bomb")
def blast():
    boom = tone(110, 0.6, "sine", 0.7, freq_end=35, decay=0.25)
    rumble = noise(0.7, seed=140, volume=0.5, attack=0.003, decay=0.25, smooth=0.6)
    crack = noise(0.08, seed=141, volume=0.5, decay=0.02)
    return normalise(mix(crack, boom, rumble), 0.9)


@sound("card_switch")
def card_switch():
    whoosh = noise(0.28, seed=150, volume=0.4, attack=0.08, decay=0.12, smooth=0.7)
    return normalise(mix(whoosh, (0.12, tone(note("A5"), 0.1, "triangle", 0.15, decay=0.05))),
                     0.7)
