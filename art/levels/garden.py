"""Plants, fences, buildings and furniture for out of doors."""

from math import cos, radians, sin
from random import Random

from mathutils import Vector, noise

from kit import palette as p
from kit.shape import Face, Material, Shape, join
from kit.solids import arc, block, box, cylinder, lathe, prism, quad, sphere, tube
from levels import clutter, furniture, lamps, materials
from levels.materials import lit
from levels.pictures import evening_sky

FENCE_HEIGHT = 2.1
POND_WATER = Material("Water", opacity=0.4)


def sky_dome(radius, columns=24):
    """Seen from inside, with the sunset to the west."""
    altitudes = (-8, 0, 8, 18, 35, 60, 89.9)
    sky, points, uvs = evening_sky(), [], []
    for altitude in altitudes:
        for x, z in arc(radius * cos(radians(altitude)), steps=columns):
            uvs.append((len(points) % (columns + 1) / columns, min(max(altitude / 90, 0.004), 0.99)))
            points.append(Vector((x, radius * sin(radians(altitude)), z)))
    firsts = (row * (columns + 1) + column for row in range(len(altitudes) - 1) for column in range(columns))
    quads = ((i, i + 1, i + columns + 2, i + columns + 1) for i in firsts)
    return lit(
        Shape(tuple(points), tuple(Face(corners, "#ffffff", sky, [uvs[i] for i in corners]) for corners in quads)), 1
    )


def blob(radius, colour, seed=0, sides=8):
    offset = Vector((seed * 3.7, seed * 1.3, 0))
    return sphere(1, colour, sides=sides).warped(
        lambda point: point * radius * (1 + 0.22 * noise.noise(point * 1.4 + offset))
    )


def bush(radius=0.7, seed=0, blossom=None):
    shape = blob(radius, p.LEAF, seed).at(y=radius * 0.65) + blob(radius * 0.7, p.GRASS, seed + 1).at(
        radius * 0.7, radius * 0.4
    ).turned(y=seed * 70)
    buds = (
        sphere(0.06, blossom, (0, radius, 0), 4).turned(x=25 + i * 5, y=i * 137).at(y=radius * 0.65)
        for i in range(12 if blossom else 0)
    )
    return shape + join(buds)


def tree(height=6, leaves=p.LEAF, seed=0, berries=None):
    """Modelled six metres tall and then scaled."""
    random = Random(seed)
    parts = [
        tube([(0, -0.1, 0), (0.03, 0.4, 0), (0.1, 2, 0.05), (0, 4.2, 0)], [0.34, 0.22, 0.17, 0.1], p.WALNUT, 7),
        blob(1.45, leaves, seed).at(y=4.7),
    ]
    for index in range(5):
        y, tint = random.uniform(3.1, 3.9), p.mix(leaves, p.MUSTARD, random.uniform(0, 0.25))
        bough = tube([(0.05, 1.9, 0), (0.7, 2.5, 0), (1.25, y, 0)], [0.1, 0.08, 0.05], p.WALNUT, 4) + blob(
            1.05, tint, seed + index
        ).at(1.3, y)
        if berries:
            bunch = sphere(0.075, berries, (0.06, -1.06, 0), 4).ring(3)
            bough += join(bunch.turned(z=20 + 14 * i, y=(i * 67) % 200 - 100).at(1.3, y) for i in range(7))
        parts.append(bough.turned(y=72 * index + seed * 20))
    return join(parts).scaled(height / 6)


def fir(height=8):
    tiers = (
        cylinder(0.26 - 0.06 * i, 0.4, p.shade(p.LEAF, 0.7 + 0.08 * i), (0, 0.32 + 0.17 * i, 0), sides=7, top_radius=0)
        for i in range(4)
    )
    return (cylinder(0.03, 0.2, p.BARK, (0, 0.08, 0), sides=5) + join(tiers)).scaled(height)


def hedge(length):
    count = round(length / 0.8)
    return join(
        blob(0.62, p.mix(p.LEAF, p.GRASS, i % 3 / 4), i)
        .scaled(1, 1.15, 0.8)
        .at((i + 0.5) * length / count - length / 2, 0.58)
        for i in range(count)
    )


def tuft(random, flower=None):
    blades = join(
        cylinder(0.025, 0.24, p.GRASS, (0.02, 0.1, 0), sides=3, top_radius=0).turned(z=-20, y=120 * i) for i in range(3)
    )
    if flower:
        blades += tube([(0, 0, 0), (0, 0.32, 0)], 0.008, p.LEAF, 3) + sphere(0.055, flower, (0, 0.34, 0), 5)
    return blades.turned(y=random.uniform(0, 120)).scaled(random.uniform(0.8, 1.3))


def fence(spot, length, colour="#b08a62"):
    """Runs along the spot's +X, with its rails on the +Z side."""
    random, count = Random(length), round(length / 0.26)
    half = length / count / 2 - 0.006
    for index in range(count):
        top = FENCE_HEIGHT + random.uniform(-0.04, 0.04)
        outline = [(-half, 0), (half, 0), (half, top - 0.1), (0, top), (-half, top - 0.1)]
        spot.show(
            prism(outline, 0.03, p.shade(colour, random.uniform(0.84, 1)), ((index + 0.5) * length / count, 0, 0)),
            density=7,
        )
    bays = max(1, round(length / 2.8))
    posts = join(
        box((0.14, FENCE_HEIGHT + 0.1, 0.14), p.WALNUT, (i * length / bays, FENCE_HEIGHT / 2, 0.04), 0.015)
        for i in range(bays + 1)
    )
    spot.show(posts, *(block((0, y, 0.01), (length, y + 0.1, 0.06), p.OAK, 0) for y in (0.4, 1.55)), density=7)
    spot.solid((0, 0, -0.12), (length, FENCE_HEIGHT, 0.1))


def roof(width, depth, rise, colour, gable, overhang=0.45):
    """A ridge along X, resting on y = 0."""
    half, drop = depth / 2 + overhang, overhang * rise / (depth / 2)
    slope = prism(
        [(0, rise), (half, -drop), (half, 0.14 - drop), (0, rise + 0.14)], width + 2 * overhang, colour
    ).mirrored()
    ends = prism([(-depth / 2, 0), (depth / 2, 0), (0, rise)], width, gable).made_of(materials.siding)
    return (slope.made_of(materials.shingles) + ends).turned(y=90)


def outside_window(width=1.4, height=1.35, glow="#ffcf80", shutters=None):
    """Centred; `glow` is the colour of the room behind."""
    shape = box((width + 0.2, height + 0.2, 0.08), p.WHITE, bevel=0) + lit(quad(width, height, glow, (0, 0, 0.05)), 1.1)
    shape += box((0.06, height, 0.16), p.WHITE, bevel=0) + box((width, 0.05, 0.15), p.WHITE, (0, height * 0.12, 0), 0)
    shape += box((width + 0.3, 0.06, 0.26), p.WHITE, (0, -height / 2 - 0.1, 0), 0)
    return (
        shape + box((0.42, height + 0.15, 0.08), shutters, (width / 2 + 0.33, 0, 0)).mirrored() if shutters else shape
    )


def neighbour(colour, tiles, seed=0):
    random = Random(seed)
    walls = block((-5, 0, -4), (5, 5.6, 4), colour, 0).made_of(materials.siding) + block(
        (2, 6, -0.5), (2.9, 9.4, 0.4), p.BRICK, 0
    )
    windows = (
        outside_window(1.2, 1.3, random.choice(["#ffcf80", "#ffcf80", p.NAVY])).at(x, y, 4)
        for x in (-3, 0, 3)
        for y in (1.7, 4.2)
    )
    return walls + join(windows) + roof(10, 8, 2.9, tiles, colour).at(y=5.6)


def lamp_post(spot, height=2.5, power=4):
    spot.put(lathe([(0.11, 0), (0.1, 0.4), (0.045, 0.5), (0.035, height - 0.25)], p.CHARCOAL, sides=8))
    spot.show(lit(cylinder(0.035, 0.25, p.CHARCOAL, (0, height - 0.125, 0), sides=8), 0.6))
    lamps.lantern(spot.moved(y=height), power)


def pond(spot, width, depth, height=0.55):
    """A raised pond, so that nobody walks into it. The water is 0.1 m below the rim."""
    for turn, length, reach in ((0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)):
        side = spot.moved(turn=turn)
        side.put(
            block(
                (-length / 2 - 0.28, 0, reach / 2), (length / 2, height - 0.05, reach / 2 + 0.28), p.STONE, 0
            ).made_of(materials.bricks)
        )
        side.show(
            *(
                box(
                    (length / 4 + 0.06, 0.09, 0.38),
                    p.SILVER,
                    ((i - 1.5) * (length + 0.3) / 4 - 0.17, height - 0.02, reach / 2 + 0.14),
                    0.025,
                )
                for i in range(4)
            )
        )
    spot.show(box((width, 0.06, depth), "#4f9aa0", bevel=0).made_of(materials.tiles))
    surface = quad(width, depth, "#58b4d0", material=POND_WATER)
    spot.show(lit((surface.turned(x=-90) + surface.turned(x=90).at(y=-0.01)).at(y=height - 0.1), 0.7))
    pad = prism([(0, 0), *arc(0.17, 20, 340, 8)], 0.012, p.GRASS).turned(x=90)
    for index, (x, z) in enumerate(((0.42, 0.36), (0.33, 0.42), (-0.42, 0.38), (-0.43, -0.36))):
        spot.show(pad.turned(y=index * 80).at(x * width, height - 0.09, z * depth))
    spot.show(sphere(0.06, p.ROSE, (0.42 * width, height - 0.05, 0.36 * depth), 5))
    spot.light((0, height - 0.15, 0), "#a0f0ff", 1.2, 0.1, 3)


def vegetable_bed(length=3.2):
    boards = block((-length / 2, 0, -0.6), (length / 2, 0.45, 0.6), p.OAK, 0.02).made_of(materials.siding)
    soil = block((0.07 - length / 2, 0.3, -0.53), (length / 2 - 0.07, 0.48, 0.53), p.SOIL, 0.03)
    crops = (
        blob(0.2, (p.SAGE, p.GRASS, p.COPPER)[(i + j) % 3], i, 6).at((i - 2) * length / 5.5, 0.58, j * 0.5 - 0.25)
        for i in range(5)
        for j in range(2)
    )
    return boards + soil + join(crops)


def barbecue():
    bowl = lathe([(0, 0.62), (0.22, 0.68), (0.34, 0.9), (0.35, 0.94)], p.BRICK, sides=12) + lit(
        cylinder(0.3, 0.01, "#e06020", (0, 0.94, 0), sides=12), 1.2
    )
    grate = join(box((0.014, 0.014, 0.6 - abs(i) * 0.05), p.CHARCOAL, (i * 0.08, 0.96, 0), 0) for i in range(-3, 4))
    sausages = join(tube([(-0.1, 0.99, z), (0.1, 0.99, z)], 0.022, p.WALNUT, 5) for z in (-0.1, 0, 0.1))
    return bowl + grate + sausages + tube([(0.3, 0, 0), (0.16, 0.7, 0)], 0.016, p.STEEL, 4).ring(3)


def wheelie_bin(colour):
    body = cylinder(0.33, 1, colour, (0, 0.52, 0), sides=4, top_radius=0.42).turned(y=45) + box(
        (0.66, 0.07, 0.68), p.shade(colour, 0.8), (0, 1.05, 0), 0.025
    )
    return body + cylinder(0.11, 0.05, p.BLACK, sides=8).turned(z=90).at(0.29, 0.11, -0.22).mirrored()


def woodpile():
    logs = (
        cylinder(0.13, 0.7, (p.WALNUT, p.OAK, p.BARK)[(i + row) % 3], sides=7)
        .painted(lambda centre: p.PINE if abs(centre.y) > 0.3 else p.WALNUT)
        .turned(x=90)
        .at((i - (7 - row) / 2) * 0.26, 0.13 + row * 0.225)
        for row in range(5)
        for i in range(8 - row)
    )
    return join(logs)


def gnome():
    body = cylinder(0.13, 0.26, p.DENIM, (0, 0.13, 0), sides=8, top_radius=0.08) + sphere(
        0.085, p.SKIN, (0, 0.31, 0), 7
    )
    beard = cylinder(0, 0.18, p.WHITE, (0, 0.21, 0.07), sides=5, top_radius=0.07) + sphere(
        0.025, p.ROSE, (0, 0.315, 0.085), 5
    )
    return body + beard + cylinder(0.095, 0.25, p.BRICK, (0, 0.47, 0), sides=8, top_radius=0)


def washing_line(spot, length):
    for x in (0, length):
        spot.moved(x).put(cylinder(0.04, 2.5, p.STEEL, (0, 1.25, 0), sides=6))
    shirt = [
        (-0.36, 0),
        (0.36, 0),
        (0.36, -0.18),
        (0.22, -0.18),
        (0.22, -0.58),
        (-0.22, -0.58),
        (-0.22, -0.18),
        (-0.36, -0.18),
    ]
    spot.show(tube([(0, 2.45, 0), (length, 2.45, 0)], 0.008, p.WHITE, 3))
    spot.show(
        clutter.row_of(
            lambda colour: prism(shirt, 0.02, colour), [p.LILAC, p.WHITE, p.LILAC, p.MUSTARD], length / 4.6
        ).at(length / 2, 2.46)
    )
