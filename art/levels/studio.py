"""The streaming room's furnishings, shared by the house and the title screen."""

from kit import palette as p
from kit.shape import join
from kit.solids import block, box, cylinder, lathe, prism, quad, sphere, torus, tube
from levels import clutter, furniture, lamps
from levels.architecture import Finish, Style
from levels.materials import carpet, diamonds, lit
from levels.pictures import picture

STYLE = Style(
    Finish("#837c9c", carpet), "Default", Finish("#8f85be", diamonds), ceiling=Finish("#c4bed8"), trim=p.CHARCOAL
)
DESK_DEPTH = 0.85


def gaming_chair():
    foot = (box((0.05, 0.04, 0.32), p.CHARCOAL, (0, 0.08, 0.16), 0) + sphere(0.035, p.BLACK, (0, 0.035, 0.3), 5)).ring(
        5
    )
    seat = box((0.54, 0.11, 0.5), p.CHARCOAL, (0, furniture.SEAT - 0.055, 0), 0.04, 2) + cylinder(
        0.03, 0.32, p.STEEL, (0, 0.24, 0), sides=6
    )
    side = [(0.22, 0), (0.26, 0.2), (0.23, 0.38), (0.29, 0.56), (0.15, 0.68), (0.13, 0.86)]
    outline = side + [(-x, y) for x, y in side[::-1]]
    back = prism(outline, 0.09, p.BRICK, bevel=0.025) + prism(
        [(x * 0.62, 0.04 + y * 0.88) for x, y in outline], 0.12, p.CHARCOAL, bevel=0.015
    )
    arm = box((0.07, 0.035, 0.28), p.BLACK, (0.33, 0.68, -0.03)) + box(
        (0.03, 0.26, 0.05), p.CHARCOAL, (0.31, 0.54, -0.08), 0
    )
    return foot + seat + back.turned(x=-8).at(0, 0.46, -0.3) + arm.mirrored()


ARM_TOP = 0.71


def seat_chair(spot):
    """A gaming chair that collides up to its arms, and above them only where its back is, so that one may look over
    the seat at the desk."""
    chair = gaming_chair()
    low, high = chair.bounds()
    spot.show(chair).solid(low, (high.x, ARM_TOP, high.z))
    return spot.solid((-0.3, ARM_TOP, low.z), (0.3, high.y, -0.25))


def monitor(name, width, height):
    stand = box((0.22, 0.015, 0.16), p.CHARCOAL, (0, 0.008, 0), 0) + box(
        (0.05, 0.3, 0.03), p.CHARCOAL, (0, 0.15, -0.03), 0
    )
    screen = box((width + 0.04, height + 0.04, 0.035), p.BLACK) + lit(picture(name, width, height).at(z=0.021), 1.3)
    return stand + screen.at(y=0.14 + height / 2)


def microphone():
    arm = tube([(0, 0, 0), (0, 0.42, 0.08), (-0.2, 0.5, 0.42)], 0.012, p.BLACK, 4)
    return (
        arm
        + cylinder(0.04, 0.16, p.STEEL, (-0.2, 0.43, 0.43), 0.02, 8)
        + torus(0.05, 0.008, p.BRICK, (-0.2, 0.43, 0.43), 8, 3)
    )


def speaker(height=0.9):
    cones = (
        lathe([(r, 0), (r, 0.02), (r * 0.8, 0.02), (r * 0.3, 0.005)], p.MUSTARD, sides=12).turned(x=90).at(0, y, 0.18)
        for r, y in ((0.14, 0.3), (0.08, 0.7))
    )
    return (box((0.38, 1, 0.36), p.CHARCOAL, (0, 0.5, 0), 0.02) + join(cones)).scaled(height)


def tripod(height):
    return tube([(0.3, 0, 0), (0, 0.55, 0)], 0.012, p.BLACK, 4).ring(3) + tube(
        [(0, 0.5, 0), (0, height, 0)], 0.014, p.SILVER, 5
    )


def ring_light(spot):
    ring = torus(0.22, 0.032, "#fff4e6", sides=18, tube_sides=5).turned(x=90).at(y=1.72)
    spot.show(tripod(1.5), lit(ring, 2)).solid((-0.15, 0, -0.15), (0.15, 1.9, 0.15))
    spot.light((0, 1.72, 0.1), lamps.NEUTRAL, 2.2, 0.15, 6, (0, -0.25, 1))


def foam(columns, rows):
    """Acoustic tiles, their ridges alternately upright and level."""
    ridges = [(-0.2 + 0.05 * i, 0.025 + 0.035 * (i % 2)) for i in range(9)]
    tile = prism([(-0.2, 0), *ridges, (0.2, 0)], 0.4, p.WHITE).turned(x=90)
    return join(
        tile.painted((p.CHARCOAL, "#5a4a9c")[(i + j) % 2])
        .turned(z=90 * ((i + j) % 2))
        .at((i - (columns - 1) / 2) * 0.41, j * 0.41)
        for i in range(columns)
        for j in range(rows)
    )


def arcade_machine():
    side = [
        (0, 0),
        (0.7, 0),
        (0.7, 0.85),
        (0.82, 0.92),
        (0.82, 1),
        (0.5, 1.08),
        (0.42, 1.55),
        (0.62, 1.62),
        (0.62, 1.85),
        (0, 1.85),
    ]
    body = (
        prism(side, 0.66, p.CHARCOAL).turned(y=-90)
        + prism([(x * 1.03, y * 1.01) for x, y in side], 0.04, p.DENIM).turned(y=-90).at(x=0.35).mirrored()
    )
    buttons = join(
        sphere(0.028, colour, (x, 1.04, 0.7), 6) for x, colour in ((0.18, p.BRICK), (-0.06, p.MUSTARD), (-0.18, p.SAGE))
    )
    return (
        body
        + buttons
        + lit(
            picture("Arcade", 0.56, 0.42).turned(x=-10).at(0, 1.32, 0.47) + quad(0.6, 0.17, p.PINK, (0, 1.735, 0.625)),
            1.3,
        )
    )


def keyboard():
    keys = (
        box((0.027, 0.012, 0.027), colour, (0.034 * i - 0.187, 0.025, 0.035 * row - 0.035), 0)
        for row, colour in enumerate((p.PINK, p.PURPLE, p.CYAN))
        for i in range(12)
    )
    return box((0.44, 0.02, 0.14), p.CHARCOAL, (0, 0.01, 0), 0.006) + lit(join(keys), 1)


def desk(wall, sign_size=1.0):
    """The desk and the wall behind it. Its middle is left clear for the computer."""
    top = block((-1.3, furniture.TABLE - 0.05, 0.03), (1.3, furniture.TABLE, DESK_DEPTH), p.PINE, 0.015)
    wall.put(top + furniture.cabinet(0.5, 0.7, 0.74, p.SLATE, 1, 3).at(1.02, 0, 0.05).mirrored())
    on_top = wall.moved(y=furniture.TABLE)
    on_top.show(
        monitor("Chat", 0.34, 0.52).turned(y=-25).at(0.88, 0, 0.28),
        monitor("Arcade", 0.52, 0.34).turned(y=25).at(-0.95, 0, 0.3),
    )
    on_top.show(microphone().at(0.66, 0, 0.1), clutter.cans(3).at(1.1, 0, 0.66))
    on_top.light((0, 0.45, 0.6), "#a8c8ff", 0.8, 0.15, 4)
    wall.show(foam(7, 2).at(y=1.25))
    lamps.on_air_sign(wall.moved(y=2.28), sign_size)
    lamps.light_strip(wall.moved(y=0.93), 2.8, p.CYAN, 0.3)
    for x in (-1.6, 1.6):
        wall.moved(x, 0, 0.3).put(speaker(1.05))


def collection(wall):
    """Two lit shelves of figurines and trophies."""
    figurines = clutter.row_of(clutter.figurine, [p.ROSE, p.MINT, p.MUSTARD, p.SKY, p.LILAC], 0.28).scaled(1.2)
    for y, things in ((1.4, figurines), (1.92, clutter.row_of(clutter.trophy, (0.28, 0.4, 0.32), 0.5))):
        wall.moved(y=y).show(furniture.wall_shelf(1.8, p.WHITE), things.at(z=0.14))
    lamps.light_strip(wall.moved(y=2.5), 1.8, p.PINK, 0.5)
