"""The background of each level, as a loop."""

import numpy as np

from foley import bubble, clank, creak, knock
from synth import band, echoing, faded, glide, looped, mix, noise, publish, scattered, tone, uniform, wobble

WRITES = ["content/sounds/ambient/*.ogg"]

LENGTH = 24


def gusts(low, high):
    return noise(LENGTH, low, high) * wobble(LENGTH, 2 / LENGTH, 0.4) * wobble(LENGTH, 5 / LENGTH, 0.25)


def house():
    """A refrigerator, a wall clock and settling boards."""
    ticks = mix(*[(second, knock(1150 if second % 2 else 900, 0.008)) for second in range(LENGTH)])
    boards = mix((7.3, creak(0.7, (25, 60, 35), 380)), (18.6, creak(0.5, (50, 30), 460)))
    hum = tone(LENGTH, 50, (0.4, 1, 0.3, 0.2)) * 0.05
    return looped(
        mix(gusts(50, 320) * 0.2, hum, echoing(ticks, 0.08, 0.6) * 0.2, echoing(boards, 0.1, 0.8) * 0.08), LENGTH
    )


def yard():
    """Dusk: a breeze in the rowan, crickets, a frog in the pond and an owl."""

    def cricket(pitch, chirps):
        chirp = mix(*[(0.034 * pulse, faded(tone(0.022, pitch), 0.006, 0.01)) for pulse in range(4)])
        return mix(
            *[(time + uniform(0, 0.04), chirp * uniform(0.6, 1)) for time in np.arange(chirps) * LENGTH / chirps]
        )

    def hoot(length):
        return faded(tone(length, glide(length, 370, 400, 360), (1, 0.08)), 0.06, 0.15)

    owl = echoing(mix((9, hoot(0.3)), (9.55, hoot(0.7))), 0.25, 0.7)
    frog = scattered(LENGTH, 5, lambda: mix(creak(0.14, (70, 90), 520), (0.2, creak(0.2, (80, 55), 600))))
    wind = gusts(90, 600) * 0.22 + gusts(1500, 5000) * 0.03
    return looped(mix(wind, cricket(4300, 41) * 0.06, cricket(3750, 29) * 0.04, owl * 0.12, frog * 0.12), LENGTH)


def basement():
    """A boiler's rumble, dripping water and knocking pipes."""
    drips = scattered(LENGTH, 13, lambda: bubble(uniform(800, 1500), 0.05))
    pipes = band(mix((5, clank(190, 0.15)), (5.4, clank(190, 0.1) * 0.5), (16.5, clank(145, 0.2))), 80, 900)
    drone = (tone(LENGTH, 73.5, (1, 0.5, 0.2)) + tone(LENGTH, 73.75, (0.6, 0.3))) * 0.05
    return looped(mix(gusts(35, 190) * 0.3, drone, echoing(mix(drips * 0.4, pipes * 0.25), 0.3, 0.9)), LENGTH)


LOOPS = {"House": (house, -33), "Yard": (yard, -31), "Basement": (basement, -30)}

if __name__ == "__main__":
    publish("ambient", LOOPS, window=3, quality=1)
