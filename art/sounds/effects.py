"""Sound effects. Each function is one file, named after it: `door_open` makes DoorOpen.ogg."""

from functools import partial

import numpy as np

import score
import synth
from foley import VOWELS, beep, bell, body, bubble, burst, clank, click, crackle, creak, knock, swish, thump, vowel
from score import Score
from synth import (
    echoing,
    faded,
    glide,
    looped,
    mix,
    noise,
    saw,
    scattered,
    square,
    struck,
    tone,
    trimmed,
    uniform,
    wobble,
)

WRITES = ["content/sounds/sfx/*.ogg"]

FAINT, SOFT, NORMAL, LOUD = -29, -23, -19, -15

EFFECTS = {}


def effect(level, loop=None, takes=None):
    """Lists an effect at a level in decibels. `loop` is a loop's length; `takes` makes that many numbered variations."""

    def finished(make):
        return looped(make(loop), loop) if loop else trimmed(make())

    def register(make):
        name = make.__name__.title().replace("_", "")
        for suffix in range(1, takes + 1) if takes else [""]:
            EFFECTS[f"{name}{suffix}"] = (partial(finished, make), level)
        return make

    return register


def jingle(tempo, *parts):
    """A few notes in sixteenths; each part is an instrument and its notes."""
    piece = Score(tempo)
    for instrument, notes in parts:
        piece.play(instrument, notes, step=0.25, loudness=100)
    return piece.once().mean(axis=1)


# Footsteps: a heel, then a toe.


@effect(SOFT, takes=4)
def step_default():
    scuff = burst(0.025, 300, uniform(1400, 2200), attack=0.015)
    return mix(thump(uniform(85, 105), 0.025), burst(0.02, 200, 1200) * 0.7, (uniform(0.05, 0.08), scuff * 0.7))


@effect(SOFT, takes=4)
def step_wood():
    pitch = uniform(150, 195)
    return echoing(
        mix(thump(90, 0.03) * 0.7, knock(pitch), (uniform(0.06, 0.085), knock(pitch * 1.4, 0.015) * 0.4)), 0.04
    )


@effect(SOFT, takes=4)
def step_stone():
    heel = mix(burst(0.01, 700, 5000), body(uniform(480, 620), 0.008, (1, 1.9, 3.1)), thump(120, 0.015) * 0.6)
    return echoing(mix(heel, (uniform(0.055, 0.08), heel * 0.35), (0.02, crackle(0.09, 8, 2000, 7000) * 0.15)))


# Doors and locks


@effect(NORMAL)
def door_open():
    return echoing(
        mix(clank(1100, 0.012), (0.07, knock(330) * 0.7), (0.13, creak(0.6, (45, 110, 190, 120), 620) * 0.3))
    )


@effect(NORMAL + 2)
def door_close():
    return echoing(
        mix(
            swish(0.16, 100, 700) * 0.2,
            (0.12, thump(75, 0.06)),
            (0.12, knock(135, 0.05)),
            (0.17, clank(1300, 0.012) * 0.5),
        )
    )


@effect(NORMAL)
def door_locked():
    return echoing(
        mix(*[(time, mix(clank(uniform(800, 1100), 0.015), knock(170) * 0.7)) for time in (0, 0.08, 0.24, 0.31)])
    )


@effect(NORMAL - 2)
def closet_open():
    return echoing(mix(knock(420, 0.012), (0.04, creak(0.4, (120, 300, 380, 240), 950) * 0.2)))


@effect(NORMAL - 1)
def closet_close():
    return echoing(mix(creak(0.16, (300, 160), 950) * 0.12, (0.15, knock(210, 0.04)), (0.21, knock(260) * 0.35)))


@effect(NORMAL)
def unlock():
    return echoing(
        mix(crackle(0.12, 7, 2500, 8000) * 0.4, (0.17, clank(1500, 0.015)), (0.3, clank(720, 0.05)), (0.3, knock(200)))
    )


@effect(SOFT)
def lock_tick():
    return mix(click(2100), (0.025, clank(1500, 0.008) * 0.5))


@effect(SOFT)
def keypad_beep():
    return mix(click() * 0.4, beep(1175))


@effect(NORMAL - 2)
def keypad_ok():
    return mix(beep(1175), (0.1, beep(1480)), (0.2, beep(1760, 0.22)))


@effect(NORMAL - 2)
def keypad_wrong():
    return mix(*[(time, faded(tone(0.17, 196, square(13)) + tone(0.17, 207, square(13)))) for time in (0, 0.22)])


@effect(NORMAL + 1)
def doorbell():
    return echoing(mix(bell(740, 0.4), (0.5, bell(587, 0.55))), 0.12)


# The interface and rewards


@effect(SOFT)
def ui_click():
    return mix(bubble(560, 0.06), click(1800) * 0.25)


@effect(FAINT - 3)
def ui_hover():
    return body(1175, 0.012, (1, 2))


@effect(SOFT)
def ui_back():
    return mix(struck(tone(0.1, glide(0.1, 620, 330)), 0.035), click(1400) * 0.2)


@effect(NORMAL - 1)
def take_object():
    return mix(swish(0.1, 800, 4000) * 0.4, (0.04, bubble(440, 0.09)), (0.11, bell(1175, 0.06) * 0.6))


@effect(NORMAL)
def take_collectible():
    return jingle(170, (score.HARP, "D4 F#4 A4 D5 F#5 A5 D6 ~"), (score.CELESTA, "- - - D5 F#5 A5 D6+F#6 ~ ~ ~"))


@effect(NORMAL)
def drop():
    return echoing(mix(thump(120), knock(260), (0.13, knock(300) * 0.4), (0.21, knock(320) * 0.15)))


@effect(NORMAL)
def craft():
    return mix(
        knock(380),
        (0.12, knock(440)),
        (0.24, clank(900)),
        (0.38, bell(1175, 0.15) * 0.6),
        (0.46, bell(1760, 0.2) * 0.6),
    )


@effect(NORMAL - 2)
def quest_added():
    return jingle(130, (score.MARIMBA, "A4 D5 E5 ~"), (score.CELESTA, "- - E6 ~"))


@effect(NORMAL)
def quest_done():
    return jingle(
        150, (score.MARIMBA, "D5 F#5 A5 D6 ~"), (score.GLOCKENSPIEL, "- - - D6 ~"), (score.PIZZICATO, "D3 - - D4+F#4")
    )


@effect(NORMAL - 3)
def hint():
    return jingle(150, (score.CELESTA, "E6 A6 ~ ~"))


@effect(NORMAL)
def booster():
    rise = faded(tone(0.45, glide(0.45, 260, 420, 1175) * wobble(0.45, 24, 0.06), square(5)), 0.05, 0.1)
    return echoing(mix(rise * 0.5, (0.4, bell(1175, 0.2)), (0.47, bell(1760, 0.25))))


@effect(NORMAL + 1)
def win():
    fanfare = "A4 A4 A4 D5 ~ - A4 D5 F#5 ~ ~ ~ ~ ~"
    return jingle(
        130,
        (score.TRUMPET, fanfare),
        (score.BRASS, "- - - D3+F#4 ~ - - - D3+A3+D4+A4 ~ ~ ~ ~ ~"),
        (score.TIMPANI, "- - - D2 - - A2 A2 D2 ~"),
    )


@effect(NORMAL)
def lose():
    return jingle(100, (score.TROMBONE, "F3 ~ E3 ~ Bb2 ~ C#3 ~ D3 ~ ~ ~ ~"), (score.TUBA, "- - - - - - - - D2 ~ ~ ~ ~"))


@effect(SOFT - 2)
def timer_tick():
    return knock(1250, 0.008)


@effect(SOFT)
def paper():
    return mix(swish(0.22, 1200, 7000) * 0.5, crackle(0.3, 30, 1500, 8000) * 0.5, (0.18, swish(0.18, 700, 4000) * 0.6))


# Vantor


@effect(LOUD)
def spotted():
    return jingle(
        150, (score.BRASS, "D4+G#4 Eb4+A4+D5 ~ ~"), (score.XYLOPHONE, "G#5 D6+A6"), (score.TIMPANI, "D2 D2 ~ ~")
    )


@effect(LOUD)
def capture():
    chords = jingle(
        120, (score.BRASS, "A3+D4+F4 - G#3+D4+F4 - D3+G#3+C#4 ~ ~ ~ ~"), (score.TIMPANI, "D2 - D2 - D2 ~ ~ ~")
    )
    return mix(swish(0.14, 300, 2500) * 0.6, (0.1, thump(70, 0.07)), (0.1, chords / np.abs(chords).max()))


@effect(NORMAL + 1)
def stun():
    boing = struck(tone(0.7, glide(0.7, 150, 300, 330) * wobble(0.7, 15, 0.2), saw(4)), 0.2)
    tweets = [(0.35 + 0.16 * index, bubble(1900 + 350 * (index % 3), 0.1) * 0.25) for index in range(7)]
    return mix(knock(520, 0.04), boing * 0.7, *tweets)


# Things about the house


@effect(SOFT - 2, loop=2)
def microwave_hum(length):
    return tone(length, 100, (1, 0.7, 0.4, 0.3, 0.1, 0.15)) * wobble(length, 1, 0.12) + noise(length, 250, 1600) * 0.6


@effect(NORMAL + 1)
def microwave_beep():
    """Done: three long beeps of a buzzer, loud enough to carry upstairs."""
    return mix(*[(time, beep(1870, 0.24)) for time in (0, 0.42, 0.84)])


@effect(SOFT, loop=12)
def tv_chatter(length):
    syllables, time = [], 0
    for pitch in (125, 215, 135, 230):  # A host and a guest take turns.
        end = time + length / 4
        while time < end - 0.5:
            duration, start = uniform(0.09, 0.22), pitch * uniform(0.85, 1.3)
            syllables.append((time, vowel(duration, (start, start * uniform(0.85, 1.1)), VOWELS[int(uniform(0, 5))])))
            syllables.append((time, burst(0.012, 2000, 5000, 0.01) * uniform(0, 0.06)))
            time += duration + uniform(-0.02, 0.05)
        time = end
    applause = (length / 2 - 0.7, crackle(1.6, 260, 700, 3500)[: synth.samples(1.5)] * glide(1.5, 0, 0.12, 0.08, 0))
    return synth.band(looped(mix(*syllables, applause), length), 280, 3200)


@effect(SOFT - 2, loop=4)
def keyboard_typing(length):
    def key():
        return mix(click(uniform(1500, 2300)), knock(uniform(380, 520), 0.008), (0.06, click(2800) * 0.3)) * uniform(
            0.5, 1
        )

    return mix(*[(time + uniform(0, 0.06), key()) for time in np.arange(0, length, 0.115) if uniform(0, 1) < 0.8])


@effect(SOFT)
def chat_blip():
    return mix(bubble(700, 0.06), (0.07, bell(1568, 0.05)))


@effect(SOFT)
def flashlight_click():
    return mix(click(1700), (0.06, click(2600) * 0.7))


@effect(NORMAL)
def spark():
    arc = faded(tone(0.35, 100, saw(40)) * np.abs(noise(0.35, 8, 50)))
    return mix(burst(0.02, 1000, 10000) * 1.5, arc * 0.8, crackle(0.5, 28, 2500, 11000))


@effect(NORMAL + 1)
def power_down():
    whine = tone(1.8, glide(1.8, 330, 170, 90, 50, 30), saw(9)) * glide(1.8, 0.5, 0.5, 0.3, 0)
    return echoing(mix(clank(310, 0.05), thump(65, 0.09), faded(whine)), 0.15)


@effect(NORMAL - 2)
def tile_ok():
    return echoing(mix(knock(240) * 0.6, (0.02, bell(880, 0.14))), 0.1)


@effect(SOFT, loop=1)
def tile_hum(length):
    """Sounds while a plate fills, its pitch rising with it: a soft organ note that beats a little."""
    return tone(length, 220, (1, 0.45, 0.3, 0.1)) * wobble(length, 4, 0.15)


@effect(NORMAL)
def tile_wrong():
    return echoing(mix(knock(170), faded(tone(0.45, glide(0.45, 147, 139, 98), saw(12)), fall=0.15) * 0.6), 0.1)


@effect(SOFT - 1, loop=1)
def car_motor(length):
    gears = tone(length, 720 * wobble(length, 6, 0.01), (1, 0.3)) * 0.25
    return tone(length, 120, saw(16)) * wobble(length, 30, 0.35) + gears + noise(length, 1200, 4000) * 0.25


# The yard, games and chores


@effect(NORMAL)
def berry_shot():
    return mix(bubble(210, 0.09), burst(0.012, 400, 3000), (0.03, swish(0.2, 1500, 5000) * 0.3))


@effect(NORMAL)
def berry_splat():
    return mix(
        thump(160, 0.02), burst(0.035, 500, 3500), scattered(0.14, 6, lambda: bubble(uniform(500, 1400), 0.035)) * 0.5
    )


@effect(NORMAL + 2)
def ball_kick():
    return mix(thump(105, 0.04), burst(0.01, 400, 3000), body(390, 0.05, (1, 1.6, 2.2)) * 0.25)


@effect(NORMAL + 1)
def goal():
    crowd = scattered(0.5, 22, lambda: vowel(1.5, uniform(150, 330) * np.array((0.85, 1.1, 1.05, 0.8)), VOWELS[0]))
    return echoing(mix(swish(0.3, 900, 6000), (0.1, crowd * 0.5), (0.1, swish(2.2, 400, 2500) * 0.5)), 0.15)


@effect(NORMAL - 2)
def whistle():
    blast = tone(0.5, 2650 * wobble(0.5, 36, 0.035), (1, 0.1)) * wobble(0.5, 36, 0.4)
    return echoing(faded(blast + noise(0.5, 2200, 4000) * 0.3, 0.025, 0.07))


@effect(SOFT - 2, loop=1)
def reel(length):
    ratchet = [(index / 24, click(uniform(1900, 2200)) * (1 if index % 4 else 1.5)) for index in range(24)]
    return mix(noise(length, 1500, 4000) * wobble(length, 3, 0.6) * 0.08, *ratchet)


@effect(NORMAL)
def splash():
    drops = scattered(0.6, 24, lambda: bubble(uniform(450, 1700), uniform(0.03, 0.07)))
    return mix(bubble(150, 0.14), burst(0.12, 500, 6000, attack=0.02), (0.08, drops * 0.35))


@effect(SOFT - 3, loop=2)
def spray(length):
    return noise(length, 2800, 8500) * wobble(length, 7, 0.06) + noise(length, 600, 2000) * 0.2


@effect(SOFT)
def scrub():
    return mix(swish(0.22, 1200, 4500) * wobble(0.22, 70, 0.4), (0.2, swish(0.24, 800, 3200) * wobble(0.24, 55, 0.4)))


@effect(NORMAL + 1)
def box_thud():
    return echoing(
        mix(thump(80, 0.05), burst(0.035, 150, 1100), knock(140, 0.03) * 0.6, (0.05, crackle(0.12, 5, 800, 3000) * 0.2))
    )


@effect(NORMAL + 1)
def tin_clatter():
    """A paint tin off a stack: it lands, bounces twice and rolls."""
    bounces = ((0.16, clank(880, 0.04) * 0.55), (0.27, clank(850, 0.03) * 0.3))
    return echoing(mix(thump(110, 0.04), clank(820, 0.06), *bounces, (0.3, crackle(0.35, 14, 1500, 5000) * 0.15)))


@effect(NORMAL - 2)
def effort():
    return mix(vowel(0.32, (140, 185, 175, 120), (480, 1150)), (0.24, swish(0.3, 500, 2200) * 0.12))


@effect(NORMAL - 2)
def snip():
    return mix(swish(0.09, 3000, 9000) * 0.6, (0.07, clank(2300, 0.015)), (0.07, knock(600, 0.008)))


if __name__ == "__main__":
    synth.publish("sfx", EFFECTS, window=0.1)
