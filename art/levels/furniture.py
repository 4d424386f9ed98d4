"""Everyday furniture. What belongs against a wall has its back at z = 0; tables and chairs are centred."""

from kit import palette as p
from kit.shape import join
from kit.solids import block, box, cylinder, lathe, prism, quad, sphere, torus, tube
from levels import clutter
from levels.materials import bricks, lit

SEAT = 0.48
TABLE = 0.75


def legs(width, depth, height, colour, thickness=0.06):
    leg = cylinder(thickness * 0.5, height, colour, (0, height / 2, 0), sides=4, top_radius=thickness * 0.75).turned(
        y=45
    )
    return leg.at(width / 2 - thickness, 0, depth / 2 - thickness).mirrored("x").mirrored("z")


def table(width, depth, height=TABLE, colour=p.OAK):
    apron = box((width - 0.12, 0.08, depth - 0.12), p.shade(colour, 0.85), (0, height - 0.08, 0), 0)
    return (
        box((width, 0.05, depth), colour, (0, height - 0.025, 0), 0.015)
        + apron
        + legs(width - 0.04, depth - 0.04, height - 0.05, p.shade(colour, 0.85))
    )


def round_table(radius=0.3, height=0.58, colour=p.WALNUT):
    return lathe([(radius * 0.6, 0), (0.03, 0.06), (0.03, height - 0.04)], colour, sides=8) + cylinder(
        radius, 0.04, colour, (0, height - 0.02, 0), 0.01
    )


def chair(colour=p.OAK, pad=p.WINE):
    post = box((0.04, 0.5, 0.04), colour, (0.19, SEAT + 0.21, -0.2), 0).mirrored()
    slats = join(box((0.42, 0.08, 0.025), colour, (0, y, -0.2), 0.008) for y in (0.72, 0.9))
    return (
        legs(0.48, 0.48, SEAT - 0.05, colour, 0.045)
        + box((0.45, 0.06, 0.45), pad, (0, SEAT - 0.03, 0), 0.02)
        + post
        + slats
    )


def stool(colour=p.BRICK, height=0.66):
    return legs(0.36, 0.36, height - 0.04, p.CHARCOAL, 0.035) + cylinder(
        0.21, 0.06, colour, (0, height - 0.03, 0), 0.02, 12
    )


def sofa(seats, colour):
    """The middle of the seats is 0.6 m from the back."""
    half = seats * 0.36
    body = block((-half - 0.05, 0.1, 0.04), (half + 0.05, 0.34, 0.88), p.shade(colour, 0.85), 0.03)
    body += block((-half - 0.1, 0.1, 0), (half + 0.1, 0.92, 0.2), p.shade(colour, 0.9), 0.06, 2)
    body += block((half, 0.1, 0.02), (half + 0.22, 0.66, 0.9), p.shade(colour, 0.9), 0.07, 2).mirrored()
    pad = box((0.71, 0.17, 0.68), colour, (0, SEAT - 0.085, 0.58), 0.055, 2) + box(
        (0.69, 0.54, 0.2), colour, bevel=0.075, segments=2
    ).turned(x=-10).at(0, 0.73, 0.26)
    return (
        body
        + join(pad.at(x=(i + 0.5) * 0.72 - half) for i in range(seats))
        + legs(2 * half + 0.36, 0.82, 0.11, p.WALNUT).at(z=0.45)
    )


def beanbag(colour):
    return lathe([(0.36, 0), (0.5, 0.12), (0.5, 0.3), (0.38, 0.48), (0.22, 0.46), (0, 0.38)], colour, sides=12).warped(
        lambda point: (point.x, point.y * (1 - 0.9 * point.z), point.z)
    )


def fronts(width, bottom, top, z, columns, rows, colour, knob=p.BRASS):
    """Drawer fronts or, in a single row, cupboard doors."""
    w, h = width / columns, (top - bottom) / rows
    gap = lit(quad(w, h, colour, (0, 0, 0.005)), 0.08)  # too narrow for the bake to light
    front = gap + box((w - 0.022, h - 0.022, 0.03), colour)
    handle = box(
        (0.12, 0.022, 0.04), knob, (0, 0 if rows > 1 else (h / 2 - 0.09) * (1 if bottom < 1 else -1), 0.025), 0
    )
    return join(
        (front + handle).at((i + 0.5) * w - width / 2, bottom + (j + 0.5) * h, z)
        for i in range(columns)
        for j in range(rows)
    )


def cabinet(width, height, depth=0.45, colour=p.OAK, columns=2, rows=3, front=None):
    body = block((-width / 2 + 0.02, 0.1, 0.02), (width / 2 - 0.02, height - 0.03, depth - 0.03), p.shade(colour, 0.88))
    top = block((-width / 2, height - 0.04, 0), (width / 2, height, depth), colour, 0.012)
    return (
        body
        + top
        + fronts(width - 0.08, 0.13, height - 0.06, depth - 0.03, columns, rows, front or colour)
        + legs(width, depth, 0.11, p.shade(colour, 0.7)).at(z=depth / 2)
    )


def nightstand(colour=p.OAK):
    return cabinet(0.55, 0.56, 0.45, colour, 1, 2)


def bookcase(width=1.2, colour=p.WALNUT, seed=0, shelves=5):
    height, half = shelves * 0.38 + 0.12, width / 2
    parts = [
        block((half - 0.04, 0, 0), (half, height, 0.34), colour).mirrored(),
        block((-half + 0.02, 0, 0), (half - 0.02, height - 0.02, 0.04), p.shade(colour, 0.8), 0),
    ]
    ornaments = [
        clutter.cactus(),
        clutter.pile([p.WINE, p.CREAM, p.DENIM]),
        clutter.trophy(0.26),
        clutter.figurine(p.SAGE),
        clutter.jar(p.ROSE),
    ]
    for index in range(shelves + 1):
        y, side = 0.1 + index * 0.38, (-1) ** (index + seed)
        parts.append(block((-half + 0.03, y - 0.04, 0.02), (half - 0.03, y, 0.33), colour, 0))
        if index < shelves:
            parts.append(clutter.books(width - 0.46, seed * 10 + index).at(0.18 * side, y, 0.2))
            parts.append(ornaments[(index + seed) % len(ornaments)].at((0.22 - half) * side, y, 0.19))
    return join(parts)


def wall_shelf(width, colour=p.OAK):
    """Its top is at y = 0."""
    bracket = prism([(0, -0.04), (0.18, -0.04), (0, -0.2)], 0.03, colour).turned(y=-90).at(x=width / 2 - 0.12)
    return block((-width / 2, -0.04, 0), (width / 2, 0, 0.26), colour) + bracket.mirrored()


def bed(width, blanket, wood=p.OAK):
    half = width / 2
    frame = block((-half - 0.04, 0, 0), (half + 0.04, 1.1, 0.08), wood, 0.03) + block(
        (-half - 0.04, 0, 2.1), (half + 0.04, 0.58, 2.17), wood, 0.025
    )
    frame += block((-half - 0.02, 0.16, 0.06), (half + 0.02, 0.34, 2.12), p.shade(wood, 0.85))
    bedding = block((-half, 0.3, 0.08), (half, 0.53, 2.1), p.WHITE, 0.05, 2) + block(
        (-half - 0.04, 0.27, 0.72), (half + 0.04, 0.58, 2.09), blanket, 0.06, 2
    )
    bedding += block((-half - 0.05, 0.28, 0.66), (half + 0.05, 0.6, 0.94), p.shade(blanket, 1.5), 0.06, 2)
    pillow = box((0.64, 0.16, 0.42), p.WHITE, bevel=0.07, segments=2).turned(x=14).at(0, 0.62, 0.34)
    return frame + bedding + (pillow.at(x=half / 2).mirrored() if width > 1.4 else pillow)


def bench(width, colour=p.OAK, pad=None):
    seat = table(width, 0.42, 0.44, colour).at(z=0.24)
    return seat + box((width - 0.08, 0.06, 0.38), pad, (0, 0.46, 0.24), 0.025) if pad else seat


def radiator(width=1.1):
    count = round(width / 0.09)
    fins = join(
        box((0.06, 0.55, 0.08), p.WHITE, ((i + 0.5) * width / count - width / 2, 0.5, 0.08), 0) for i in range(count)
    )
    return fins + join(
        tube([(-width / 2 - 0.04, y, 0.08), (width / 2 + 0.04, y, 0.08)], 0.02, p.SILVER, 5) for y in (0.28, 0.72)
    )


def fireplace():
    breast = block((0.45, 0, 0), (0.9, 1.15, 0.45), p.BRICK).mirrored() + block(
        (-0.45, 0.8, 0), (0.45, 1.15, 0.45), p.BRICK, 0
    )
    breast += block((-0.78, 1.15, 0), (0.78, 2.9, 0.3), p.BRICK)
    mantel = block((-1, 1.13, 0), (1, 1.22, 0.55), p.WALNUT, 0.02) + block((-1, 0, 0), (1, 0.06, 0.62), p.STONE, 0.015)
    logs = join(
        tube([(-0.3, y, z), (0.3, y, z + lean)], 0.055, p.BARK)
        for y, z, lean in ((0.11, 0.2, 0.04), (0.11, 0.38, -0.03), (0.2, 0.3, 0.03))
    )
    flames = join(
        lathe([(0.03, 0), (0.08, height * 0.3), (0, height)], colour, (x, 0.18, z), 5)
        for x, z, height, colour in (
            (-0.16, 0.27, 0.3, p.ORANGE),
            (0, 0.25, 0.46, p.ORANGE),
            (0.17, 0.28, 0.33, p.ORANGE),
            (-0.06, 0.35, 0.24, p.YELLOW),
            (0.08, 0.35, 0.28, p.YELLOW),
        )
    )
    return (
        breast.made_of(bricks)
        + mantel
        + block((-0.46, 0, 0), (0.46, 0.85, 0.07), p.CHARCOAL, 0)
        + logs
        + lit(flames, 1.8)
    )


def tall_clock():
    case = block((-0.27, 0, 0), (0.27, 0.45, 0.36), p.WALNUT, 0.02) + block(
        (-0.21, 0.45, 0.02), (0.21, 1.55, 0.31), p.WALNUT
    )
    case += prism(
        [(-0.28, 1.55), (0.28, 1.55), (0.28, 2.05), (0, 2.2), (-0.28, 2.05)], 0.36, p.WALNUT, (0, 0, 0.18), 0.015
    )
    pendulum = (
        quad(0.26, 0.9, p.BLACK, (0, 1, 0.314))
        + quad(0.015, 0.65, p.BRASS, (0, 1.12, 0.318))
        + cylinder(0.08, 0.02, p.BRASS, sides=10).turned(x=90).at(0, 0.76, 0.32)
    )
    return case + pendulum + clutter.clock_face(0.2, p.BRASS).at(0, 1.81, 0.34)


def coat_hooks(*colours):
    """Coats hanging from a rail at 1.75 m."""
    coat = prism(
        [(-0.04, 1.72), (-0.19, 1.58), (-0.21, 0.95), (0.21, 0.95), (0.19, 1.58), (0.04, 1.72)],
        0.13,
        p.WHITE,
        (0, 0, 0.09),
        0.04,
    )
    sleeve = tube([(0.16, 1.56, 0.13), (0.2, 1.3, 0.16), (0.17, 1.06, 0.16)], 0.05, p.WHITE, 5).mirrored()
    rail = box((0.46 * len(colours) + 0.2, 0.1, 0.04), p.WALNUT, (0, 1.75, 0.02))
    return rail + clutter.row_of(
        lambda colour: (coat + sleeve).painted(colour) + sphere(0.025, p.BRASS, (0, 1.75, 0.08), 5), colours, 0.46
    )


def rack(width, goods, colour=p.STEEL, depth=0.5):
    """Open storage shelves, with one shape of `goods` centred on each."""
    height = 0.15 + 0.55 * (len(goods) - 1)
    posts = (
        box(
            (0.045, height + 0.05, 0.045),
            p.shade(colour, 0.75),
            (width / 2 - 0.02, height / 2 + 0.025, depth / 2 - 0.02),
            0,
        )
        .mirrored("x")
        .mirrored("z")
    )
    shelves = (box((width - 0.01, 0.035, depth - 0.01), colour, (0, -0.018, 0), 0) + load for load in goods)
    return (posts + join(shelf.at(y=0.15 + 0.55 * i) for i, shelf in enumerate(shelves))).at(z=depth / 2 + 0.03)


def stocked_rack(width=1.6, seed=0, colour=p.STEEL):
    goods = [
        clutter.row_of(lambda tint: clutter.carton(0.42, 0.32, 0.36, tint), [p.CARDBOARD, p.PINE, p.OAK], width / 3.3),
        clutter.row_of(
            lambda tint: clutter.jar(tint, 0.2, 0.07, p.BRASS),
            [p.BRICK, p.MUSTARD, p.BRICK, p.LEAF, p.WINE, p.COPPER],
            width / 7,
        ),
        clutter.row_of(lambda tint: clutter.jar(tint, 0.22, 0.11), [p.SKY, p.WHITE, p.SAGE, p.ROSE], width / 4.8),
        clutter.row_of(lambda tint: clutter.bottle(tint, 0.32), [p.LEAF, p.BARK, p.LEAF, p.WATER, p.WINE], width / 8),
    ]
    return rack(width, goods[seed % 4 :] + goods[: seed % 4], colour)


def workbench(width=2.2):
    """Its top is at 0.9 m and left clear; tools hang on a board behind."""
    mat = box((width - 0.1, 0.006, 0.8), p.mix(p.SLATE, p.LEAF, 0.4), (0, 0.9, 0.47), 0)
    top = table(width, 0.9, 0.9, p.PINE).at(z=0.47) + block(
        (-width / 2 + 0.1, 0.2, 0.1), (width / 2 - 0.1, 0.24, 0.84), p.OAK, 0
    )
    return (
        top
        + mat
        + clutter.carton(0.5, 0.3, 0.4).at(0.5, 0.24, 0.5)
        + box((0.5, 0.22, 0.24), p.BRICK, (-0.45, 0.35, 0.6), 0.03)
    )


def tool_board(width=2.0):
    hammer = box((0.03, 0.34, 0.025), p.OAK, bevel=0) + box((0.15, 0.055, 0.04), p.STEEL, (0, 0.16, 0))
    saw = prism([(-0.07, 0.15), (0.07, 0.15), (0.07, -0.32), (0.02, -0.32)], 0.008, p.SILVER) + box(
        (0.14, 0.13, 0.03), p.BRICK, (0, 0.2, 0), 0.012
    )
    spanner = box((0.028, 0.24, 0.014), p.STEEL, bevel=0) + torus(0.03, 0.012, p.STEEL, sides=6, tube_sides=3).turned(
        x=90
    ).at(y=0.145)
    coil = torus(0.13, 0.025, p.COPPER, sides=12, tube_sides=4).turned(x=90)
    tools = [saw, hammer, spanner, spanner.scaled(0.8), spanner.scaled(0.65), coil]
    hung = join(tool.at(width * x, 0.03, 0.045) for tool, x in zip(tools, (0.38, 0.22, 0.07, -0.01, -0.09, -0.32)))
    return box((width, 0.85, 0.05), p.shade(p.CARDBOARD, 0.85)) + hung
