"""The built-in and special furniture of the kitchen, bathroom, laundry and gym. Backs are at z = 0."""

from kit import palette as p
from kit.shape import join
from kit.solids import block, box, cylinder, lathe, loft, prism, quad, rounded, sphere, torus, tube
from levels import clutter
from levels.furniture import fronts, legs
from levels.materials import lit, wall_tiles

WORKTOP = 0.92
UNITS = "#5f9a94"


def counter(width, rows=1, depth=0.64):
    half = width / 2
    body = block((-half, 0.1, 0), (half, 0.88, depth - 0.05), p.shade(UNITS, 0.85), 0) + block(
        (-half, 0, 0), (half, 0.1, depth - 0.1), p.SLATE, 0
    )
    return (
        body
        + block((-half - 0.005, 0.87, 0), (half + 0.005, WORKTOP, depth), p.PINE)
        + fronts(width, 0.12, 0.86, depth - 0.05, max(1, round(width / 0.55)), rows, UNITS)
    )


def wall_cupboard(width):
    return block((-width / 2, 1.6, 0), (width / 2, 2.35, 0.33), p.CREAM) + fronts(
        width, 1.61, 2.34, 0.33, round(width / 0.5), 1, p.WHITE
    )


def splashback(width, top=1.6):
    return block((-width / 2, WORKTOP, -0.01), (width / 2, top, 0.03), p.WHITE, 0).made_of(wall_tiles)


def tap(height=0.28):
    return (
        tube(rounded([(0, 0, 0), (0, height, 0), (0, height, 0.17), (0, height - 0.08, 0.17)], 1), 0.015, p.SILVER)
        + cylinder(0.025, 0.05, p.SILVER, (0.09, 0.025, 0), sides=6).mirrored()
    )


def basin(width, depth, height, colour, wall=0.05, floor=0.03):
    """An open tub with cut corners, centred and standing on y = 0."""

    def ring(inset, y):
        x, z = width / 2 - inset, depth / 2 - inset
        cut = 0.35 * min(x, z)
        return [
            (a, y, b)
            for a, b in (
                (x, z - cut),
                (x - cut, z),
                (cut - x, z),
                (-x, z - cut),
                (-x, cut - z),
                (cut - x, -z),
                (x - cut, -z),
                (x, cut - z),
            )
        ]

    return loft(
        [ring(wall, 0), ring(0, height * 0.85), ring(0.01, height), ring(wall, height), ring(wall * 2, floor)], colour
    )


def kitchen_sink():
    return basin(0.7, 0.44, 0.035, p.STEEL, 0.025, 0.008).at(0, WORKTOP, 0.35) + tap().at(0, WORKTOP, 0.08)


def stove():
    body = block((-0.4, 0, 0), (0.4, 0.9, 0.62), p.WHITE, 0.02) + block(
        (-0.39, 0.89, 0.02), (0.39, WORKTOP, 0.6), p.CHARCOAL, 0.008
    )
    rings = cylinder(0.1, 0.012, p.SLATE, (0.19, WORKTOP, 0.14), sides=10).mirrored("x").mirrored("z").at(z=0.31)
    knobs = join(
        cylinder(0.022, 0.04, p.CHARCOAL, sides=6).turned(x=90).at(x, 0.81, 0.63) for x in (-0.27, -0.09, 0.09, 0.27)
    )
    oven = box((0.68, 0.52, 0.03), p.CHARCOAL, (0, 0.43, 0.62)) + box((0.56, 0.025, 0.05), p.SILVER, (0, 0.65, 0.65), 0)
    return body + rings + knobs + oven + lit(quad(0.5, 0.28, "#b8601e", (0, 0.4, 0.638)), 0.8)


def cooker_hood():
    rings = [
        [(-x, y, 0), (x, y, 0), (x, y, z), (-x, y, z)]
        for x, y, z in ((0.42, 1.95, 0.48), (0.42, 2.02, 0.48), (0.16, 2.28, 0.28), (0.16, 2.9, 0.28))
    ]
    return loft(rings, p.SILVER)


def fridge():
    doors = block((-0.41, 0.08, 0.66), (0.41, 1.25, 0.74), p.CREAM, 0.035, 2) + block(
        (-0.41, 1.27, 0.66), (0.41, 1.9, 0.74), p.CREAM, 0.035, 2
    )
    handles = join(box((0.03, 0.3, 0.05), p.STEEL, (-0.32, y, 0.76)) for y in (1.02, 1.48))
    magnets = join(
        cylinder(0.028, 0.02, colour, sides=6).turned(x=90).at(x, y, 0.745)
        for x, y, colour in ((0.25, 1.75, p.BRICK), (-0.1, 1.78, p.DENIM), (0.28, 1.1, p.GRASS))
    )
    return block((-0.42, 0, 0.03), (0.42, 1.92, 0.67), p.shade(p.CREAM, 0.92), 0.04, 2) + doors + handles + magnets


def kettle():
    handle = tube(
        rounded([(-0.07, 0.13, 0), (-0.07, 0.26, 0), (0.07, 0.26, 0), (0.07, 0.13, 0)], 1), 0.01, p.CHARCOAL, 4
    )
    return (
        lathe([(0.1, 0), (0.11, 0.06), (0.07, 0.15), (0, 0.18)], p.BRICK, sides=10)
        + handle
        + tube([(0.08, 0.07, 0), (0.17, 0.16, 0)], [0.025, 0.012], p.BRICK)
    )


def hanging_pans():
    def pan(radius):
        return cylinder(radius, 0.04, p.COPPER, sides=10).turned(x=90).at(0, -0.2 - radius, 0.05) + box(
            (0.025, 0.22, 0.015), p.CHARCOAL, (0, -0.1, 0.05), 0
        )

    return box((1.1, 0.04, 0.06), p.WALNUT, (0, 0, 0.03)) + clutter.row_of(pan, (0.15, 0.12, 0.095), 0.34)


def bin_(colour=p.STEEL):
    return lathe([(0.17, 0), (0.2, 0.55), (0.21, 0.55), (0.19, 0.62), (0, 0.66)], colour, sides=10)


def bathtub():
    tub = basin(1.85, 0.85, 0.52, p.WHITE, 0.07, 0.1).at(0, 0.08, 0.46) + legs(1.5, 0.62, 0.1, p.BRASS, 0.08).at(z=0.46)
    return tub + box((1.66, 0.01, 0.66), p.SKY, (0, 0.46, 0.46), 0)


def shower():
    pipe = tube(rounded([(0, 0.7, 0.04), (0, 2.2, 0.04), (0, 2.2, 0.35), (0, 2.08, 0.35)], 1), 0.015, p.SILVER)
    return (
        pipe + cylinder(0.11, 0.04, p.SILVER, (0, 2.07, 0.35), sides=10, top_radius=0.04) + tap(0.05).at(0, 0.75, 0.04)
    )


def toilet():
    bowl = lathe([(0.15, 0), (0.12, 0.18), (0.2, 0.36), (0.2, 0.4)], p.WHITE, sides=12) + cylinder(
        0.21, 0.04, p.SKY, (0, 0.42, 0), 0.012, 12
    )
    return (
        bowl.scaled(1, 1, 1.25).at(z=0.45)
        + block((-0.22, 0.35, 0.02), (0.22, 0.82, 0.22), p.WHITE, 0.03, 2)
        + cylinder(0.03, 0.02, p.SILVER, (0, 0.825, 0.12), sides=6)
    )


def towel_rail(*colours):
    rail = tube([(-0.45, 0, 0), (-0.45, 0, 0.08), (0.45, 0, 0.08), (0.45, 0, 0)], 0.012, p.SILVER, 4)
    return rail + clutter.row_of(
        lambda colour: box((0.34, 0.6, 0.05), colour, (0, -0.275, 0.08), 0.02)
        + quad(0.3, 0.04, p.WHITE, (0, -0.46, 0.108)),
        colours,
        0.4,
    )


def washing_machine():
    door = (
        (torus(0.2, 0.035, p.SILVER, sides=14, tube_sides=4) + cylinder(0.19, 0.03, p.NAVY, sides=14))
        .turned(x=90)
        .at(0, 0.42, 0.66)
    )
    dial = cylinder(0.04, 0.04, p.STEEL, sides=8).turned(x=90).at(0.2, 0.79, 0.66) + lit(
        quad(0.16, 0.05, p.MINT, (-0.14, 0.79, 0.664)), 1
    )
    return block((-0.34, 0, 0.04), (0.34, 0.9, 0.66), p.WHITE, 0.03) + door + dial


def laundry_basket():
    washing = join(
        sphere(0.14, colour, (0.09, 0.5, 0), 6).turned(y=120 * i) for i, colour in enumerate([p.ROSE, p.DENIM, p.WHITE])
    )
    return clutter.bucket(p.PINE, 0.52) + washing


def ironing_board():
    top = (
        prism(
            [(-0.65, -0.19), (0.3, -0.19), (0.68, -0.05), (0.68, 0.05), (0.3, 0.19), (-0.65, 0.19)],
            0.035,
            p.LILAC,
            bevel=0.01,
        )
        .turned(x=90)
        .at(y=0.86)
    )
    return top + tube([(-0.45, 0, 0.14), (0.35, 0.85, 0.1)], 0.014, p.SILVER, 4).mirrored("x").mirrored("z")


def dumbbell(radius=0.07, colour=p.CHARCOAL):
    return (
        (cylinder(radius, 0.08, colour, (0, 0.11, 0), sides=6).mirrored("y") + cylinder(0.016, 0.16, p.SILVER, sides=5))
        .turned(x=90)
        .at(y=radius * 0.87)
    )


def dumbbell_rack():
    stand = box((0.05, 0.8, 0.42), p.SLATE, (0.75, 0.4, 0.25)).mirrored() + join(
        box((1.5, 0.04, 0.36), p.SLATE, (0, y, 0.25), 0) for y in (0.3, 0.72)
    )
    return stand + join(
        clutter.row_of(lambda tint: dumbbell(size, tint), [p.BRICK, p.BRICK, p.DENIM, p.DENIM, p.CHARCOAL], 0.27).at(
            0, y, 0.25
        )
        for y, size in ((0.32, 0.095), (0.74, 0.07))
    )


def weight_bench():
    pad = box((0.32, 0.09, 1.25), p.BRICK, (0, 0.44, 0.85), 0.03) + legs(0.34, 1.1, 0.4, p.SLATE).at(z=0.85)
    upright = box((0.06, 1.1, 0.06), p.SLATE, (0.5, 0.55, 0.3)) + box((0.08, 0.05, 0.55), p.SLATE, (0.5, 0.025, 0.3))
    plates = cylinder(0.22, 0.06, p.CHARCOAL, (0, 0.7, 0), 0.012, 14) + cylinder(
        0.16, 0.05, p.DENIM, (0, 0.76, 0), 0.01, 12
    )
    return (
        pad
        + upright.mirrored()
        + (plates.mirrored("y") + cylinder(0.017, 1.8, p.SILVER, sides=6)).turned(z=90).at(0, 1.11, 0.3)
    )


def treadmill():
    deck = block((-0.4, 0.02, 0.1), (0.4, 0.18, 1.9), p.STEEL, 0.04) + block(
        (-0.3, 0.1, 0.35), (0.3, 0.19, 1.85), p.CHARCOAL
    )
    rail = tube([(0.37, 0.15, 0.2), (0.37, 1.15, 0.3), (0.37, 1.05, 0.85)], 0.028, p.SLATE)
    console = box((0.76, 0.32, 0.07), p.CHARCOAL, bevel=0.02) + lit(quad(0.34, 0.16, p.MINT, (0, 0, 0.04)), 1)
    return deck + rail.mirrored() + console.turned(x=-35).at(0, 1.25, 0.28)


def punchbag():
    """Hangs from a ceiling 2.9 m above y = 0."""
    return (
        cylinder(0.2, 1.05, p.BRICK, (0, 1.35, 0), 0.06, 12)
        + cylinder(0.205, 0.16, p.CHARCOAL, (0, 1.5, 0), sides=12)
        + tube([(0.14, 1.86, 0), (0, 2.25, 0), (0, 2.9, 0)], 0.008, p.STEEL, 3).ring(3)
    )


def wall_bars():
    rungs = join(tube([(-0.45, 0.25 * i, 0.1), (0.45, 0.25 * i, 0.1)], 0.02, p.PINE, 5) for i in range(1, 10))
    return box((0.05, 2.45, 0.14), p.PINE, (0.47, 1.225, 0.08)).mirrored() + rungs
