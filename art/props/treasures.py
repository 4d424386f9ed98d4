"""The six collectibles and the three boosters. Each is seen from all sides, so none has a bare back."""

from math import cos, sin, tau

from kit import palette as p
from kit.scene import node
from kit.shape import join
from kit.solids import box, circle, cylinder, lathe, loft, polygon, prism, rounded, sphere, text, torus, tube
from workshop import (
    arch,
    axle,
    bent_round,
    cross_outline,
    disc,
    frame,
    make_item,
    play_outline,
    star_outline,
    stripes,
)


def subscriber_award():
    """For three subscribers, in cardboard."""
    plaque = box((0.2, 0.25, 0.02), p.CARDBOARD, bevel=0.003) + frame(0.21, 0.26, 0.014, 0.03, p.YELLOW, bevel=0.004)
    plaque += disc(0.056, 0.02, p.PURPLE, (0, 0.045, 0.012), 0.004) + prism(
        play_outline(0.032), 0.03, p.WHITE, (0, 0.045, 0.012)
    )
    plaque += (
        text("3", 0.06, p.BARK, (0, -0.063, 0.011))
        + polygon(star_outline(0.02), p.RED, (0.055, -0.063, 0.011)).mirrored()
    )
    plaque += box((0.07, 0.022, 0.034), p.SILVER, bevel=0).turned(z=-45).at(0.078, 0.103)
    node("Body", plaque.at(y=0.13).turned(x=-10) + tube([(0, 0.16, -0.04), (0, 0.005, -0.11)], 0.012, p.CARDBOARD, 4))


def cat_headset():
    cup = axle(0.052, 0.035, p.PINK, (0.1, 0, 0), 0.01, 14) + torus(0.036, 0.016, p.WHITE, sides=12).turned(z=90).at(
        0.076
    )
    cup += torus(0.028, 0.004, p.CYAN, sides=12, tube_sides=4).turned(z=90).at(0.118).glowing()
    ear = [(-0.035, 0), (0.035, 0), (0, 0.07)]
    ears = prism(ear, 0.02, p.PINK, bevel=0.005) + prism(ear, 0.04, p.WHITE).scaled(0.55).at(y=0.015)
    band = arch(0.1, 0.011, p.PINK, legs=0.03).scaled(1, 1, 1.7) + ears.at(y=0.098).turned(z=33).mirrored()
    boom = tube(rounded([(0.11, -0.01, 0.03), (0.1, -0.03, 0.11), (0.03, -0.03, 0.12)]), 0.004, p.SLATE, 4)
    node(
        "Body", (cup.mirrored() + band.at(y=0.05) + boom + sphere(0.015, p.CHARCOAL, (0.03, -0.03, 0.12), 8)).grounded()
    )


def ban_hammer():
    head = axle(0.055, 0.16, p.RED, bevel=0.006, sides=8).turned(x=22.5)
    head += axle(0.064, 0.035, p.YELLOW, (0.09, 0, 0), 0.01).mirrored()
    head += text("BAN", 0.034, p.WHITE, (0, 0, 0.052)).ring(2)
    handle = cylinder(0.014, 0.22, p.OAK, (0, -0.14, 0), sides=8) + sphere(0.024, p.YELLOW, (0, -0.25, 0), 8)
    handle += stripes(5, 0.018, torus(0.014, 0.007, p.PURPLE, (0, -0.185, 0), 8, 4), "y")
    node("Body", (head + handle).grounded())


def rage_keyboard():
    """Snapped in two, and held together with a plaster."""
    jagged = [(0.17, -0.06), (0.17, 0.06), (0.01, 0.06), (0.025, 0.025), (0, 0), (0.02, -0.03), (0, -0.06)]
    half = prism(jagged, 0.02, p.SLATE)
    for row, colour in enumerate((p.CYAN, p.LIME, p.PINK)):
        half += stripes(4, 0.033, box((0.027, 0.028, 0.014), colour, (0.098, (row - 1) * 0.036, 0.014), 0.004))
    plaster = box((0.1, 0.035, 0.046), p.SKIN, bevel=0.008) + box((0.03, 0.026, 0.048), p.CREAM, bevel=0)
    lost_key = box((0.045, 0.045, 0.025), p.RED, bevel=0.007) + text("F", 0.026, p.WHITE, (0, 0, 0.013))
    board = half.turned(z=-20).mirrored() + plaster.turned(z=12).at(y=-0.02) + lost_key.turned(z=15).at(y=0.085)
    node("Body", board.grounded())


def first_viewer():
    """The rubber duck that watched every stream."""
    duck = sphere(0.075, p.YELLOW, sides=14).scaled(1, 0.75, 1.2) + sphere(0.052, p.YELLOW, (0, 0.085, 0.035), 14)
    duck += tube([(0, 0.01, -0.06), (0, 0.055, -0.11)], [0.035, 0.004], p.YELLOW, 8)
    duck += sphere(0.04, p.mix(p.YELLOW, p.ORANGE, 0.3), sides=8).scaled(0.35, 0.7, 1.2).at(0.069, 0.008).mirrored()
    duck += sphere(0.028, p.ORANGE, sides=10).scaled(1, 0.35, 1.1).at(0, 0.068, 0.088)
    shades = box((0.038, 0.024, 0.008), p.BLACK, (0.023, 0.097, 0.085), 0.003) + box(
        (0.05, 0.006, 0.006), p.BLACK, (0.022, 0.106, 0.085), 0
    )
    duck += shades.mirrored() + arch(0.056, 0.006, p.PURPLE, (0, 0.088, 0.03))
    node("Body", (duck + axle(0.024, 0.018, p.PURPLE, (0.054, 0.085, 0.03), 0.005).mirrored()).grounded())


def muted_microphone():
    """Three hours of his best stream went into it."""
    stand = cylinder(0.06, 0.016, p.CHARCOAL, (0, 0.008, 0), 0.005) + cylinder(
        0.009, 0.05, p.SILVER, (0, 0.04, 0), sides=8
    )
    stand += arch(0.056, 0.007, p.SILVER, legs=0.025).turned(z=180).at(y=0.118)
    body = lathe([(0.02, 0.08), (0.042, 0.1), (0.042, 0.17)], p.YELLOW) + axle(0.012, 0.135, p.CHARCOAL, (0, 0.143, 0))
    body += lathe([(0.04, 0.17), (0.04, 0.225), (0.032, 0.25), (0.015, 0.262)], p.SLATE)
    body += stripes(4, 0.018, torus(0.04, 0.004, p.YELLOW, (0, 0.198, 0), tube_sides=4), "y")
    mute = disc(0.022, 0.012, p.RED).glowing() + polygon(cross_outline(0.015), p.WHITE, (0, 0, 0.007))
    node("Body", stand + body + mute.at(0, 0.132, 0.04))


def booster_speed():
    """A can of fizzy orange, opened by its ring pull."""
    radius = 0.036
    shell = [(0, 0.006), (0.026, 0), (0.033, 0.003), (radius, 0.012), (radius, 0.126), (0.034, 0.136), (0.03, 0.143)]
    shell += [(0.027, 0.147), (0.027, 0.152), (0.025, 0.153), (0.024, 0.149), (0, 0.149)]
    can = lathe(shell, p.SILVER, sides=20) + cylinder(radius + 0.0005, 0.1, p.BLUE, (0, 0.068, 0), sides=20)
    can += cylinder(radius + 0.001, 0.008, p.WHITE, (0, 0.024, 0), sides=20)
    leaf = [(0, 0), (0.006, 0.004), (0.013, 0.003), (0.007, -0.002)]
    fruit = polygon(circle(0.018, 16), p.ORANGE, (0, 0, 0.001)) + polygon(leaf, p.GREEN, (0.002, 0.016, 0.0014))
    fruit += polygon(circle(0.004, 8), p.mix(p.ORANGE, p.WHITE, 0.6), (0.007, 0.007, 0.0014))
    bubbles = [(0.004, -0.022, 0.1), (0.003, -0.016, 0.109), (0.0025, 0.021, 0.05), (0.0035, 0.025, 0.058)]
    label = fruit.at(y=0.086) + text("ZOOM", 0.0135, p.WHITE, (0, 0.046, 0.001))
    label += join(polygon(circle(size, 8), p.WHITE, (x, y, 0.0012)) for size, x, y in bubbles)
    can += bent_round(label, radius).ring(2)
    pull = torus(0.0075, 0.0018, p.STEEL, (0, 0, 0.006), 10, 4) + box((0.008, 0.002, 0.012), p.STEEL, bevel=0)
    can += pull.at(y=0.151) + polygon([(-0.007, 0), (0.007, 0), (0.005, 0.009), (-0.005, 0.009)], p.CHARCOAL).turned(x=-90).at(0, 0.1495, -0.013)
    node("Body", can)


def booster_outline():
    """Glasses that see through walls."""
    lens = torus(0.045, 0.01, p.PURPLE).turned(x=90) + disc(0.042, 0.004, p.LIME).glowing()
    lens += join(torus(radius, 0.004, p.LEAF, sides=14, tube_sides=4).turned(x=90) for radius in (0.01, 0.026))
    arm = tube(rounded([(0.105, 0.015, 0), (0.11, 0.015, -0.13), (0.105, -0.03, -0.16)]), 0.007, p.PURPLE)
    node("Body", ((lens.at(x=0.06) + arm).mirrored() + arch(0.016, 0.007, p.PURPLE, (0, 0.008, 0))).grounded())


def booster_life():
    angles = [tau * step / 28 for step in range(28)]
    outline = [(16 * sin(a) ** 3, 13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a)) for a in angles]
    sections = ((0.5, -6), (0.85, -4), (1, 0), (0.85, 4), (0.5, 6))
    heart = loft([[(x * size, y * size, z) for x, y in outline] for size, z in sections], p.RED).scaled(0.006)
    plus = box((0.056, 0.018, 0.08), p.WHITE, bevel=0.003) + box((0.018, 0.056, 0.081), p.WHITE, bevel=0.003)
    node("Body", (heart + plus.at(y=-0.008).glowing()).grounded())


if __name__ == "__main__":
    for item in (subscriber_award, cat_headset, rage_keyboard, first_viewer, muted_microphone):
        make_item(item)
    make_item(ban_hammer, roll=25)
    for item in (booster_speed, booster_outline, booster_life):
        make_item(item)
