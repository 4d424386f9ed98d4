"""Small things that make a room lived in. They stand on y = 0, or hang on a wall at z = 0."""

from random import Random

from kit import palette as p
from kit.shape import join
from kit.solids import arc, block, box, cylinder, lathe, loft, prism, quad, sphere, torus, tube
from levels.pictures import aspect, picture

SPINES = [p.WINE, p.DENIM, p.MUSTARD, p.SAGE, p.CREAM, p.NAVY, p.ROSE, p.COPPER, p.LEAF]


def poster(name, height=0.9, frame=None):
    width = height * aspect(name)
    if not frame:
        return box((width + 0.03, height + 0.03, 0.012), p.WHITE, bevel=0) + picture(name, width, height).at(z=0.01)
    upright = box((0.05, height + 0.08, 0.05), frame, (width / 2 + 0.015, 0, 0.015))
    level = box((width, 0.05, 0.048), frame, (0, height / 2 + 0.015, 0.015))
    return upright.mirrored() + level.mirrored("y") + picture(name, width, height).at(z=0.02)


def rug(name, length, width):
    return box((length + 0.08, 0.02, width), p.CREAM, bevel=0) + picture(name, length, width).turned(x=-90).at(y=0.014)


def runner(low, high, along="z", ends=True):
    """A runner on the floor between two corners, with a border along its sides and, if `ends`, across them."""
    (x0, z0), (x1, z1) = low, high
    layers = ((0, 0.008, p.shade(p.WINE, 0.65)), (0.06, 0.01, p.MUSTARD), (0.08, 0.012, p.WINE))
    shape = None
    for inset, height, colour in layers:
        across, lengthwise = inset, inset * ends
        dx, dz = (across, lengthwise) if along == "z" else (lengthwise, across)
        layer = block((x0 + dx, 0, z0 + dz), (x1 - dx, height, z1 - dz), colour, 0)
        shape = layer if shape is None else shape + layer
    return shape


def round_rug(radius, *colours):
    steps = enumerate(colours)
    return join(
        cylinder(radius * (1 - 0.8 * i / len(colours)), 0.02 + 0.008 * i, colour, sides=28) for i, colour in steps
    )


def mat(width, depth, colour):
    return box((width, 0.03, depth), colour) + box((width - 0.14, 0.04, depth - 0.14), p.shade(colour, 1.2), bevel=0)


def books(length, seed, height=0.26):
    """A row along X, centred."""
    random, x, row = Random(seed), -length / 2, []
    while x < length / 2 - 0.05:
        thick, tall = random.uniform(0.04, 0.075), height * random.uniform(0.72, 1)
        row.append(block((x, 0, -0.09), (x + thick - 0.003, tall, random.uniform(0.07, 0.1)), random.choice(SPINES), 0))
        if random.random() < 0.5:
            row.append(quad(thick - 0.012, 0.025, p.CREAM, (x + thick / 2, tall * 0.72, row[-1].bounds()[1].z + 0.003)))
        x += thick
    return join(row)


def pile(colours, size=(0.24, 0.045, 0.18), bevel=0, seed=0):
    """Books, towels or pizza boxes, stacked a little askew."""
    random = Random(seed)
    layers = (box(size, colour, (0, size[1] * (i + 0.5), 0), bevel) for i, colour in enumerate(colours))
    return join(layer.turned(y=random.uniform(-14, 14)) for layer in layers)


def pizza_boxes(count):
    return pile([p.CARDBOARD, p.CREAM, p.PINE, p.CREAM, p.CARDBOARD][:count], (0.38, 0.05, 0.38), 0.006) + cylinder(
        0.11, 0.008, p.BRICK, (0, 0.05 * count, 0), sides=10
    )


def pot(radius, colour=p.COPPER):
    rim = radius * 1.5
    return lathe(
        [(radius * 0.7, 0), (radius * 0.95, rim * 0.8), (radius * 1.08, rim * 0.8), (radius * 1.08, rim)],
        colour,
        sides=10,
    ) + cylinder(radius * 0.9, 0.01, p.BARK, (0, rim, 0), sides=10)


def plant(height=1.2, colour=p.COPPER, seed=0):
    random, leaves = Random(seed), []
    for index in range(11):
        reach, top = height * random.uniform(0.2, 0.36) * (1.25 - index / 13), height * (0.5 + index / 22)
        spine = [
            (0, height * 0.2, 0.008),
            (reach * 0.25, top * 0.75, 0.03),
            (reach * 0.65, top, 0.085),
            (reach * 1.2, top * 0.93, 0.004),
        ]
        rings = [[(x, y, -w * height), (x + 0.012, y - 0.025 * height, 0), (x, y, w * height)] for x, y, w in spine]
        leaves.append(loft(rings, random.choice([p.LEAF, p.GRASS])).turned(y=index * 137.5))
    return pot(height * 0.15, colour) + join(leaves)


def cactus():
    arm = tube([(0, 0.17, 0), (0.07, 0.18, 0), (0.075, 0.26, 0)], 0.02, p.GRASS, 5)
    return pot(0.065) + lathe([(0.035, 0.09), (0.042, 0.27), (0, 0.32)], p.GRASS, sides=6) + arm


def flowers(colour=p.ROSE):
    stem = tube([(0, 0.15, 0), (0.08, 0.38, 0)], 0.005, p.LEAF, 3) + sphere(0.04, colour, (0.08, 0.4, 0), 5)
    return lathe([(0.04, 0), (0.07, 0.08), (0.03, 0.18), (0.04, 0.22)], p.WHITE, sides=8) + stem.ring(5)


def mug(colour=p.WHITE):
    handle = tube([(0.04, 0.08, 0), (0.075, 0.07, 0), (0.07, 0.03, 0), (0.04, 0.02, 0)], 0.008, colour, 4)
    return (
        cylinder(0.043, 0.1, colour, (0, 0.05, 0), sides=8)
        + cylinder(0.035, 0.004, p.BARK, (0, 0.1, 0), sides=8)
        + handle
    )


def bottle(colour, height=0.26):
    return lathe([(0.15, 0), (0.15, 0.58), (0.055, 0.76), (0.055, 1)], colour, sides=7).scaled(height)


def jar(colour, height=0.16, radius=0.055, lid=p.SILVER):
    return cylinder(radius, height, colour, (0, height / 2, 0), sides=8) + cylinder(
        radius * 0.9, 0.02, lid, (0, height + 0.01, 0), sides=8
    )


def row_of(make, colours, spacing):
    return join(make(colour).at(x=(i - (len(colours) - 1) / 2) * spacing) for i, colour in enumerate(colours))


def cans(count, seed=0):
    random = Random(seed)
    return join(
        jar(random.choice([p.BRICK, p.SAGE, p.DENIM]), 0.1, 0.033).at(x=0.05 + 0.035 * i).turned(y=i * 137)
        for i in range(count)
    )


def plate(colour=p.WHITE):
    return lathe([(0.07, 0), (0.14, 0.025), (0.13, 0.028), (0.07, 0.01)], colour, sides=12)


def fruit_bowl():
    fruit = join(
        sphere(0.045, colour, (0.06, 0.1, 0), 6).turned(y=90 * i)
        for i, colour in enumerate([p.COPPER, p.MUSTARD, p.BRICK, p.GRASS])
    )
    return lathe([(0.07, 0), (0.16, 0.09), (0.14, 0.08)], p.DENIM, sides=10) + fruit


def trophy(height=0.32):
    cup = lathe([(0.2, 0.18), (0.05, 0.28), (0.05, 0.48), (0.24, 0.66), (0.3, 1)], p.BRASS, sides=8)
    handle = tube([(0.27, 0.92, 0), (0.46, 0.88, 0), (0.4, 0.68, 0), (0.2, 0.62, 0)], 0.03, p.BRASS, 4)
    return (box((0.45, 0.18, 0.45), p.BARK, (0, 0.09, 0), 0) + cup + handle.mirrored()).scaled(height)


def figurine(colour):
    body = cylinder(0.05, 0.11, colour, (0, 0.055, 0), sides=6, top_radius=0.03) + box(
        (0.11, 0.1, 0.09), colour, (0, 0.16, 0), 0.02
    )
    return body + quad(0.02, 0.03, p.BLACK, (0.025, 0.16, 0.048)).mirrored()


def plaque(colour):
    """The award for a round number of followers."""
    star = [point for i in range(5) for point in (arc(0.15, 90 + 72 * i, 0, 1)[0], arc(0.065, 126 + 72 * i, 0, 1)[0])]
    return (
        box((0.42, 0.54, 0.04), p.CHARCOAL, (0, 0, 0.02))
        + prism(star, 0.03, colour, (0, 0.05, 0.05))
        + quad(0.24, 0.05, colour, (0, -0.18, 0.044))
    )


def sign(name, size=0.3):
    """A door's plaque, with the pictogram of the room behind it."""
    return box((size + 0.024, size + 0.024, 0.014), p.BRASS, (0, 0, 0.007), 0.004) + picture(name, size, size).at(
        z=0.0145
    )


def clock_face(radius, rim=p.WALNUT):
    dial = (
        (cylinder(radius, 0.05, rim, sides=16) + cylinder(radius * 0.86, 0.06, p.WHITE, sides=16))
        .turned(x=90)
        .at(z=0.02)
    )
    ticks = quad(radius * 0.06, radius * 0.14, p.CHARCOAL, (0, radius * 0.7, 0.053)).ring(12, "z")
    hands = (
        quad(radius * 0.07, radius * length, p.CHARCOAL, (0, radius * length / 2, 0.056)).turned(z=angle)
        for length, angle in ((0.45, 250), (0.66, 60))
    )
    return dial + ticks + join(hands)


def pinboard(width=1.1, height=0.75, seed=0):
    random = Random(seed)
    notes = (
        quad(0.13, 0.16, random.choice([p.WHITE, p.CREAM, p.SKY, p.ROSE, p.MINT]))
        .turned(z=random.uniform(-12, 12))
        .at(x * width, y * height, 0.034)
        for x, y in ((-0.35, 0.25), (-0.16, 0.2), (0.33, 0.22), (-0.32, -0.18), (0.35, -0.22))
    )
    return (
        box((width, height, 0.04), p.OAK) + box((width - 0.08, height - 0.08, 0.06), p.CARDBOARD, bevel=0) + join(notes)
    )


def carton(width=0.55, height=0.4, depth=0.45, colour=p.CARDBOARD):
    tape = box((0.07, 0.12, depth + 0.008), p.shade(colour, 1.35), (0, height - 0.056, 0), 0)
    return (
        box((width, height, depth), colour, (0, height / 2, 0))
        + tape
        + quad(0.14, 0.09, p.WHITE, (width * 0.26, height * 0.3, depth / 2 + 0.004))
    )


def carton_stack(seed=0):
    """About 1.3 m wide and high enough to crouch behind."""
    random = Random(seed)
    dull = [p.shade(p.CARDBOARD, random.uniform(0.72, 0.92)) for _ in range(3)]
    top = carton(0.7, 0.55, 0.55, dull[2]).turned(y=random.uniform(-12, 12)).at(random.uniform(-0.15, 0.15), 0.65)
    return carton(0.66, 0.65, 0.66, dull[0]).at(x=-0.34) + carton(0.62, 0.65, 0.6, dull[1]).at(x=0.33) + top


def crate(size=0.7, colour=p.OAK):
    half = size / 2
    posts = box((0.08, size, 0.08), colour, (half - 0.035, half, half - 0.035), 0).ring(4)
    rails = join(box((size - 0.15, 0.08, 0.05), colour, (0, y, half - 0.025), 0).ring(4) for y in (0.04, size - 0.04))
    brace = box((size * 1.12, 0.07, 0.03), colour, bevel=0).turned(z=45).at(0, half, half - 0.025).ring(4)
    return box((size - 0.05, size - 0.01, size - 0.05), p.shade(colour, 0.8), (0, half, 0), 0) + posts + rails + brace


def barrel(colour=p.DENIM):
    profile = [
        (0.28, 0),
        *((r, y + dy) for y in (0.28, 0.58) for r, dy in ((0.28, 0), (0.3, 0.02), (0.28, 0.04))),
        (0.28, 0.9),
        (0.25, 0.9),
        (0.25, 0.88),
    ]
    return lathe(profile, colour, sides=12)


def bucket(colour=p.STEEL, height=0.3):
    return lathe([(0.38, 0), (0.5, 1), (0.46, 1), (0.38, 0.3)], colour, sides=10).scaled(height)


def shoes(colour, tall=0.09):
    shoe = box((0.1, 0.07, 0.27), colour, (0, 0.045, 0), 0.025) + cylinder(
        0.048, tall, colour, (0, 0.04 + tall / 2, -0.07), sides=6
    )
    return shoe.turned(y=6).at(x=0.07).mirrored()


def cushion(colour, size=0.42):
    return box((size, size, 0.15), colour, (0, size / 2, 0), 0.06, 2).turned(x=-18)


def duck():
    body = sphere(0.06, p.MUSTARD, sides=7).scaled(1, 0.8, 1.3).at(y=0.045) + sphere(
        0.038, p.MUSTARD, (0, 0.115, 0.04), 7
    )
    return body + box((0.035, 0.014, 0.04), p.COPPER, (0, 0.11, 0.085), 0)


def tyre():
    """Grey rubber with a pale line, on a steel rim: a black one read as a hole in a dim corner."""
    rubber = torus(0.26, 0.1, "#575a64", (0, 0.09, 0), 12, 6)
    stripe = torus(0.27, 0.035, p.STEEL, (0, 0.15, 0), 12, 4)
    return rubber + stripe + cylinder(0.17, 0.14, p.STEEL, (0, 0.09, 0), sides=12)


def broom():
    return (
        (
            tube([(0, 0.2, 0), (0, 1.45, 0)], 0.015, p.PINE, 5)
            + prism([(-0.16, 0), (0.16, 0), (0.05, 0.28), (-0.05, 0.28)], 0.06, p.MUSTARD)
        )
        .turned(x=-10)
        .at(z=0.28)
    )


def cobweb(size=0.6):
    """For a top corner: it spreads towards +X and down."""
    spokes = [arc(size, -angle, 0, 1)[0] for angle in (0, 30, 60, 90)]
    threads = [[(0, 0, 0), (x, y, 0)] for x, y in spokes] + [
        [(x * t, y * t, 0) for x, y in spokes] for t in (0.3, 0.58, 0.86)
    ]
    return join(tube(thread, 0.004, p.SILVER, 3) for thread in threads)
