"""Light fittings. Each adds its model and its light to a spot; the hanging ones take a spot on the ceiling."""

from kit import palette as p
from kit.shape import join
from kit.solids import block, box, cylinder, lathe, sphere, text, tube
from levels.materials import lit

WARM, NEUTRAL, COLD = "#ffe2bc", "#fff2e0", "#d4ecff"
SHADE = "#ffe0a8"
DOWN, UP = (0, -1, 0), (0, 1, 0)


def ceiling_lamp(spot, power=5, colour=WARM):
    dome = lathe([(0, -0.16), (0.14, -0.13), (0.24, -0.04)], p.shade(colour, 1.3), sides=12)
    spot.show(cylinder(0.27, 0.05, p.BRASS, (0, -0.02, 0), sides=12), lit(dome))
    spot.light((0, -0.3, 0), colour, power * 0.75, 0.2, 8, DOWN, 0.5).light((0, -0.6, 0), colour, power * 0.14, 0.2, 5)


def pendant(spot, shade_colour, power=4, drop=0.75, colour=WARM):
    hood = lathe([(0.25, 0), (0.22, 0.1), (0.12, 0.19), (0.04, 0.22), (0.03, 0.28)], shade_colour, (0, -drop, 0), 12)
    cord = tube([(0, 0, 0), (0, 0.25 - drop, 0)], 0.008, p.CHARCOAL, 4) + cylinder(
        0.07, 0.04, shade_colour, (0, -0.02, 0), sides=8
    )
    spot.show(hood, cord, lit(lathe([(0, -0.05), (0.12, -0.035), (0.21, 0.005)], SHADE, (0, -drop, 0), 12), 2))
    spot.light((0, -drop - 0.16, 0), colour, power * 0.7, 0.1, 7, DOWN, 0.1)
    spot.light((0, 0.3 - drop, 0), colour, power * 0.12, 0.2, 5)


def chandelier(spot, power=5):
    arm = tube([(0, -0.5, 0), (0.18, -0.62, 0), (0.36, -0.58, 0), (0.38, -0.48, 0)], 0.014, p.BRASS, 4)
    stem = lathe([(0, -0.66), (0.06, -0.54), (0.015, -0.42), (0.015, -0.06), (0.09, 0)], p.BRASS, sides=8)
    spot.show(stem, arm.ring(5), lit(cylinder(0.1, 0.15, SHADE, (0.38, -0.41, 0), sides=8, top_radius=0.06).ring(5)))
    spot.light((0, -0.95, 0), WARM, power * 0.7, 0.25, 8, DOWN, 0.4).light((0, -0.9, 0), WARM, power * 0.2, 0.22, 6)


def strip_lamp(spot, power=5, colour=COLD):
    spot.show(
        box((0.2, 0.06, 1.3), p.STEEL, (0, -0.03, 0)),
        lit(box((0.12, 0.05, 1.2), p.shade(colour, 1.4), (0, -0.08, 0)), 1.8),
    )
    for z in (-0.35, 0.35):
        spot.light((0, -0.25, z), colour, power * 0.42, 0.12, 8, DOWN, 0.5)
    spot.light((0, -0.55, 0), colour, power * 0.1, 0.15, 4)


def bare_bulb(spot, power=1.5, colour="#ffc888"):
    spot.show(
        tube([(0, 0, 0), (0, -0.3, 0)], 0.008, p.BLACK, 4),
        lit(cylinder(0.028, 0.07, p.SLATE, (0, -0.32, 0), sides=6), 0.5),
    )
    spot.show(lit(sphere(0.055, p.shade(colour, 1.4), (0, -0.4, 0), 8), 2.5)).light(
        (0, -0.45, 0), colour, power, 0.06, 6
    )


def _shaded(spot, height, radius, power):
    spot.show(lit(cylinder(radius, radius * 1.25, SHADE, (0, height, 0), sides=10, top_radius=radius * 0.65), 1.35))
    spot.light((0, height + 0.04, 0), "#ffc88a", power, radius * 0.5, 4.5)


def floor_lamp(spot, power=1.5):
    spot.put(lathe([(0.17, 0), (0.16, 0.03), (0.018, 0.06), (0.018, 1.42)], p.BRASS, sides=8))
    _shaded(spot, 1.55, 0.25, power)


def table_lamp(spot, colour=p.DENIM, power=0.8):
    spot.show(lathe([(0.06, 0), (0.095, 0.09), (0.06, 0.19), (0.015, 0.23), (0.015, 0.28)], colour, sides=8))
    _shaded(spot, 0.38, 0.17, power)


def sconce(wall, power=0.7):
    wall.show(
        box((0.09, 0.18, 0.03), p.BRASS, (0, -0.12, 0.01)),
        tube([(0, -0.14, 0), (0, -0.16, 0.14), (0, -0.07, 0.16)], 0.012, p.BRASS, 4),
    )
    _shaded(wall.moved(z=0.16), 0, 0.11, power)


def newel_lamp(spot, power=0.8):
    """A glass globe on the cap of a newel post, which stands below the spot."""
    spot.show(lathe([(0.05, 0), (0.045, 0.03), (0.02, 0.05), (0.02, 0.09), (0.04, 0.1)], p.BRASS, sides=8))
    spot.show(lit(sphere(0.085, SHADE, (0, 0.17, 0), 10), 1.5))
    spot.light((0, 0.17, 0), WARM, power, 0.08, 5)


def lantern(spot, power=3):
    """An outdoor lamp, standing on the spot."""
    cap = cylinder(0.17, 0.1, p.CHARCOAL, (0, 0.31, 0), sides=4, top_radius=0.02) + cylinder(
        0.1, 0.03, p.CHARCOAL, (0, 0.015, 0), sides=4
    )
    spot.show(
        lit(cap.turned(y=45), 0.6),
        lit(cylinder(0.08, 0.23, SHADE, (0, 0.145, 0), sides=4, top_radius=0.125).turned(y=45), 2),
    )
    spot.light((0, 0.15, 0), "#ffc27c", power, 0.08, 9)


def light_strip(wall, length, colour, power=0.35):
    """A glowing line along the wall's X."""
    wall.show(lit(block((-length / 2, -0.015, 0), (length / 2, 0.015, 0.03), p.shade(colour, 1.25), 0), 2))
    count = max(1, round(length / 0.8))
    for index in range(count):
        wall.light(((index + 0.5) * length / count - length / 2, 0, 0.22), colour, power, 0.08, 3)


def string_lights(spot, start, end, colours=(SHADE,), sag=0.3, power=0.25):
    count = round(sum((a - b) ** 2 for a, b in zip(start, end)) ** 0.5 / 0.45)
    shares = [index / count for index in range(count + 1)]
    points = [
        [a + (b - a) * t - (axis == 1) * sag * 4 * t * (1 - t) for axis, (a, b) in enumerate(zip(start, end))]
        for t in shares
    ]
    bulbs = (sphere(0.04, colours[i % len(colours)], (x, y - 0.045, z), 5) for i, (x, y, z) in enumerate(points[1:-1]))
    spot.show(lit(tube(points, 0.007, p.CHARCOAL, 3), 0.5), lit(join(bulbs), 2.2))
    for x, y, z in points[2:-1:3]:
        spot.light((x, y - 0.1, z), "#ffc88a", power, 0.08, 4.5)


def on_air_sign(wall, size=1.0):
    case = box((1.0, 0.36, 0.1), p.BLACK, (0, 0, 0.05), 0.03)
    face = box((0.92, 0.28, 0.02), p.RED, (0, 0, 0.1), 0.008) + text("ON AIR", 0.15, "#fff0e0", (0, 0, 0.114))
    wall.show(case.scaled(size), lit(face.scaled(size), 1.5)).light(
        (0, 0, 0.35 * size), "#ff4030", 0.9 * size**2, 0.12, 4
    )
