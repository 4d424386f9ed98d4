"""The raw materials of effects: knocks, clicks, creaks, bells, bubbles and voices."""

import numpy as np

from synth import band, convolve, faded, glide, mix, noise, samples, saw, scattered, square, struck, tone, uniform

# The first two formants of a, e, i, o and u.
VOWELS = ((730, 1150), (520, 1800), (320, 2200), (520, 880), (340, 780))


def body(pitch, ring, ratios):
    """A struck object: its higher modes are fainter and die sooner."""
    modes = enumerate(ratios, 1)
    return mix(*[struck(tone(ring * 7, pitch * ratio), ring / order**0.5, 0.0005) / order for order, ratio in modes])


def burst(ring, low, high, attack=0.001):
    return struck(noise(ring * 7 + attack, low, high), ring, attack)


def thump(pitch, ring=0.04):
    return mix(
        struck(tone(ring * 7, glide(ring * 7, pitch * 1.5, pitch, pitch * 0.9, pitch * 0.8)), ring),
        burst(ring / 2, 80, 500),
    )


def knock(pitch, ring=0.025):
    return mix(body(pitch, ring, (1, 1.58, 2.31, 3.7, 5.2)), burst(0.005, 600, 4000) * 0.6)


def click(pitch=2500):
    return mix(body(pitch, 0.005, (1, 1.47, 2.2)), burst(0.003, pitch / 2, 9000))


def clank(pitch, ring=0.04):
    return mix(body(pitch, ring, (1, 1.34, 2.09, 2.83, 4.1)), burst(0.004, 1500, 9000))


def bell(pitch, ring=0.3):
    return body(pitch, ring, (1, 2, 2.76, 5.4))


def beep(pitch, length=0.09):
    return faded(tone(length, pitch, square(5)))


def swish(length, low, high):
    return noise(length, low, high) * glide(length, 0, 0.5, 1, 0.4, 0.1, 0) ** 1.5


def bubble(pitch, length=0.07):
    return struck(tone(length, glide(length, pitch, pitch * 1.9)), length / 3)


def crackle(length, count, low, high):
    return scattered(length, count, lambda: burst(uniform(0.002, 0.006), low, high))


def creak(length, rates, pitch):
    """A hinge that sticks and slips `rates` times a second."""
    turns = np.cumsum(glide(length, *rates) * (1 + noise(length, 5, 60) * 0.15)) / samples(1)
    slips = np.diff(np.floor(turns), prepend=0) * glide(length, 0, 1, 0.7, 1, 0)
    return convolve(slips, body(pitch, 0.006, (1, 1.7, 2.6, 3.9)))


def vowel(length, pitches, formants):
    throat = tone(length, glide(length, *pitches), saw(24)) + noise(length, 300, 3000) * 0.1
    mouth = sum(band(throat, formant * 0.9, formant * 1.1) for formant in formants)
    return faded(mouth, length / 5, length / 3)
