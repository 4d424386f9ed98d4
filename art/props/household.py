"""What Vantor uses about the house: appliances, his computer, his dinner and his weights."""

from math import cos, sin
from random import Random

from kit import palette as p
from kit.scene import node
from kit.shape import join
from kit.solids import block, box, circle, cylinder, helix, lathe, polygon, quad, rounded, sphere, text, torus, tube
from workshop import GLASS, axle, blot, disc, face_up, frame, make_props, open_box, play_outline, solid, stripes

PASTA = "#f5cf6b"


def layers(*shapes):
    """Flat shapes stacked towards +Z, far enough apart not to flicker."""
    return join(shape.at(z=0.001 * index) for index, shape in enumerate(shapes)).glowing()


def microwave():
    body = open_box(0.56, 0.36, 0.32, 0.025, p.RED).turned(x=90).at(0, 0.18, -0.19)
    body += block((-0.275, 0.025, -0.17), (-0.14, 0.335, 0.195), p.CREAM)
    body += quad(0.4, 0.28, p.CREAM, (0.06, 0.18, -0.16)) + cylinder(0.13, 0.012, p.WHITE, (0.06, 0.055, 0))
    body += cylinder(0.02, 0.02, p.CHARCOAL, (0.22, 0.01, 0.13), sides=6).mirrored("x").mirrored("z")
    body += box((0.1, 0.05, 0.01), p.BLACK, (-0.208, 0.28, 0.195), 0)
    dial = disc(0.032, 0.025, p.SLATE, bevel=0.005, sides=12) + box((0.008, 0.05, 0.04), p.WHITE, bevel=0)
    body += dial.turned(z=30).at(-0.208, 0.195, 0.2) + box((0.08, 0.04, 0.02), p.GREEN, (-0.208, 0.09, 0.2), 0.006)
    solid("Body", body)
    door = frame(0.415, 0.315, 0.045, 0.025, p.CREAM, (-0.2075, 0, 0))
    door += box((0.33, 0.23, 0.006), p.BLACK, (-0.2075, 0, 0), 0).made_of(GLASS)
    door += box((0.022, 0.22, 0.04), p.SLATE, (-0.39, 0, 0.025), 0.008)
    solid("Door", door, at=(0.277, 0.18, 0.183))
    # Off, the display is dark; running, it lights up with the cavity. It says that it cooks rather than showing a
    # time, which would have to count down.
    lamp = quad(0.39, 0.27, p.YELLOW, (0.06, 0.18, -0.155))
    node("Light", (lamp + text("COOK", 0.024, p.LIME, (-0.208, 0.28, 0.202))).glowing(), active=False)


def television():
    body = box((1.2, 0.72, 0.06), p.CHARCOAL, (0, 0.46, 0), 0.015) + quad(1.13, 0.64, p.BLACK, (0, 0.465, 0.031))
    body += box((0.7, 0.4, 0.06), p.SLATE, (0, 0.42, -0.05), 0.02)
    body += tube([(0.46, 0.012, 0.13), (0.4, 0.12, 0), (0.46, 0.012, -0.13)], 0.016, p.SILVER).mirrored()
    body += box((1.2, 0.03, 0.068), p.ORANGE, (0, 0.11, 0)) + disc(0.014, 0.02, p.RED, (-0.52, 0.11, 0.034)).glowing()
    solid("Body", body)
    colours = (p.BLUE, p.RED, p.PINK, p.GREEN, p.CYAN, p.YELLOW, p.WHITE)
    bars = join(quad(0.16, 0.63, colour, ((index - 3) * 0.16, 0, 0)) for index, colour in enumerate(colours))
    card = layers(bars, polygon(circle(0.17, 24), p.BLUE), polygon(play_outline(0.1), p.WHITE))
    node("Screen", card, at=(0, 0.465, 0.033), active=False)


def radio():
    body = box((0.38, 0.22, 0.13), p.TEAL, (0, 0.11, 0), 0.03, 2) + disc(0.078, 0.012, p.CREAM, (0.085, 0.11, 0.066))
    body += join(
        quad(0.13 - row**2 * 0.013, 0.01, p.BARK, (0.085, 0.11 + row * 0.024, 0.073)) for row in range(-2, 3)
    )
    body += box((0.14, 0.05, 0.012), p.CREAM, (-0.085, 0.155, 0.064), 0.004)
    body += stripes(7, 0.018, quad(0.003, 0.02, p.BARK, (-0.085, 0.155, 0.071)))
    body += quad(0.006, 0.04, p.RED, (-0.11, 0.155, 0.072))
    body += stripes(2, 0.075, disc(0.025, 0.03, p.YELLOW, (-0.085, 0.075, 0.07), 0.005, 10))
    body += tube(rounded([(0.12, 0.21, 0), (0.12, 0.28, 0), (-0.12, 0.28, 0), (-0.12, 0.21, 0)]), 0.011, p.WALNUT)
    aerial = tube([(-0.15, 0.2, -0.04), (-0.22, 0.42, -0.04)], 0.004, p.SILVER)
    solid("Body", body + aerial + sphere(0.012, p.RED, (-0.22, 0.42, -0.04), 6))
    # Playing, its dial lights up, so that it shows from across the garden that it is on.
    scale = stripes(7, 0.018, quad(0.003, 0.02, p.BARK, (-0.085, 0.155, 0.0735)))
    dial = quad(0.136, 0.046, p.YELLOW, (-0.085, 0.155, 0.0725)) + scale + quad(0.006, 0.04, p.RED, (-0.11, 0.155, 0.074))
    node("Light", dial.glowing(), active=False)


def stream_page():
    """Vantor's own stream, with the chat down its side."""
    random = Random(3)
    chat = []
    for line in range(8):
        y, length = 0.14 - line * 0.04, random.uniform(0.06, 0.13)
        chat += [quad(0.018, 0.018, (p.PINK, p.CYAN, p.YELLOW)[line % 3], (-0.15, y, 0))]
        chat += [quad(length, 0.012, p.WHITE, (-0.17 - length / 2, y, 0))]
    picture = quad(0.42, 0.26, p.PURPLE, (0.09, 0.035, 0)) + quad(0.42, 0.03, p.CYAN, (0.09, -0.135, 0))
    badge = polygon(play_outline(0.06), p.WHITE, (0.09, 0.03, 0)) + polygon(circle(0.014), p.PINK, (0.27, 0.135, 0))
    return layers(quad(0.64, 0.37, p.NAVY), picture + join(chat), badge)


def computer():
    monitor = box((0.68, 0.41, 0.035), p.CHARCOAL, (0, 0.34, 0)) + box((0.07, 0.3, 0.03), p.SLATE, (0, 0.16, -0.03))
    monitor += box((0.28, 0.02, 0.18), p.SLATE, (0, 0.01, 0))
    monitor += torus(0.07, 0.008, p.PINK, tube_sides=4).turned(x=90).at(0, 0.39, -0.02).glowing()
    monitor += box((0.1, 0.04, 0.04), p.WHITE, (0, 0.565, 0)) + disc(0.014, 0.01, p.BLACK, (0, 0.565, 0.02))
    solid("Monitor", monitor)
    node("Screen", stream_page(), at=(0, 0.34, 0.019))

    keyboard = box((0.44, 0.02, 0.16), p.CHARCOAL, (0, 0.01, 0), 0.006)
    for row, colour in enumerate((p.PINK, p.PURPLE, p.CYAN)):
        keyboard += stripes(12, 0.034, box((0.027, 0.012, 0.027), colour, (0, 0.025, row * 0.035 - 0.053), 0))
    keyboard += box((0.22, 0.012, 0.027), p.WHITE, (0, 0.025, 0.053), 0)
    solid("Keyboard", keyboard, at=(0, 0, 0.27))
    mouse = sphere(0.035, p.WHITE, sides=10).scaled(1, 0.6, 1.6).at(y=0.02)
    node("Mouse", mouse + box((0.17, 0.005, 0.2), p.PURPLE, (0, 0.0025, 0), 0), at=(-0.34, 0, 0.27))


def plate():
    profile = [(0.08, 0), (0.14, 0.022), (0.14, 0.028), (0.125, 0.024), (0.085, 0.01), (0, 0.01)]
    return lathe(profile, p.WHITE, sides=20).painted(lambda centre: p.BLUE if centre.xz.length > 0.126 else p.WHITE)


def noodle(radius, random, steps=18):
    """A wavy loop lying flat."""
    phase = random.uniform(0, 6)
    angles = [phase + step * 0.37 for step in range(steps)]
    waves = [(radius + 0.008 * sin(a * 3 + phase), 0.005 * sin(a * 4), a) for a in angles]
    return tube([(r * cos(a), y, r * sin(a)) for r, y, a in waves], 0.0055, p.shade(PASTA, random.uniform(0.9, 1.2)), 4)


def spaghetti():
    random = Random(5)
    heap = sphere(0.085, p.shade(PASTA, 0.85), sides=10).scaled(1, 0.45, 1).at(y=0.04)
    heap += join(noodle(0.095 - level**1.4 * 0.004, random).at(y=0.024 + level * 0.009) for level in range(6))
    heap += sphere(0.055, p.RED, sides=10).scaled(1, 0.4, 1).at(y=0.076)
    heap += sphere(0.02, p.WALNUT, (0.03, 0.098, 0), 8).ring(3)
    node("Plate", plate())
    node("Full", heap + sphere(0.016, p.GREEN, sides=6).scaled(1, 0.3, 1.6).at(y=0.117))
    for index, (x, z) in enumerate(((0.24, 0.1), (-0.2, 0.2), (0.03, 0.32)), 1):
        mess = face_up(blot(0.09, p.RED, random), 0.002) + sphere(0.02, p.WALNUT, (0.01, 0.018, 0), 8)
        mess += (noodle(0.06, random, 13) + noodle(0.04, random, 13).at(x=0.03)).at(y=0.01)
        node(f"Spill{index}", mess, at=(x, 0, z), active=False)


def fork():
    handle = box((0.018, 0.009, 0.11), p.RED, bevel=0.004) + box((0.008, 0.004, 0.05), p.SILVER, (0, 0, 0.07), 0)
    head = box((0.03, 0.004, 0.016), p.SILVER, (0, 0, 0.1), 0)
    node("Body", handle + head + stripes(4, 0.0085, box((0.0045, 0.004, 0.045), p.SILVER, (0, 0, 0.128), 0)))
    twirl = tube(helix(0.017, 0.036, 4), 0.0055, PASTA, 4).turned(x=90) + sphere(0.014, p.RED, (0, 0.015, 0.02), 6)
    dangling = tube(rounded([(0.017, 0, 0.01), (0.025, -0.03, 0.02), (0.012, -0.07, 0.015)], 1), 0.005, PASTA, 4)
    node("Forkful", twirl + dangling, at=(0, 0, 0.11))


def dumbbell():
    weights = axle(0.085, 0.04, p.ORANGE, (0.095, 0, 0), 0.01) + axle(0.065, 0.035, p.SLATE, (0.133, 0, 0), 0.01)
    node("Body", axle(0.014, 0.34, p.SILVER) + axle(0.019, 0.13, p.CHARCOAL) + weights.mirrored())


def frying_pan():
    pan = lathe([(0.105, 0), (0.135, 0.045), (0.127, 0.045), (0.1, 0.008), (0, 0.008)], p.CHARCOAL, sides=20)
    pan += tube([(0, 0.035, -0.125), (0, 0.045, -0.17), (0, 0.055, -0.33)], [0.009, 0.014, 0.017], p.RED, 8)
    node("Body", pan)
    yolk = sphere(0.025, p.YELLOW, sides=10).scaled(1, 0.55, 1)
    node("Egg", face_up(blot(0.08, p.WHITE, Random(2), 5)) + yolk, at=(0, 0.014, 0))
    node("Grip", at=(0, 0.05, -0.26))


def cola_box():
    crate = open_box(0.42, 0.18, 0.29, 0.015, p.PURPLE)
    lettering = text("COLA", 0.07, p.YELLOW, (0, 0.11, 0.147))
    bubbles = join(polygon(circle(0.008 + i % 3 * 0.004), p.CYAN, (i * 0.055, 0.035, 0.147)) for i in range(-3, 4))
    crate += (lettering + bubbles).ring(2)
    bottle = lathe([(0.052, 0.02), (0.052, 0.24), (0.04, 0.28), (0.017, 0.32), (0.017, 0.34)], p.BARK, sides=10)
    bottle += cylinder(0.054, 0.045, p.YELLOW, (0, 0.21, 0), sides=10)
    bottle += cylinder(0.021, 0.022, p.CYAN, (0, 0.345, 0), sides=8)
    solid("Body", crate + stripes(2, 0.125, stripes(3, 0.125, bottle), "z"))


if __name__ == "__main__":
    make_props(microwave, television, radio, computer, spaghetti, fork, dumbbell, frying_pan, cola_box)
