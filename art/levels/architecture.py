"""Rooms, the openings between them, and stairs. Rooms are laid out on their walls' centre lines."""

from dataclasses import dataclass
from math import atan2, degrees, hypot
from typing import NamedTuple

from mathutils import Vector

from kit import palette as p
from kit.shape import PAINT, Face, Shape, join
from kit.solids import block, box, prism, sphere, tube
from levels.level import EAST, NORTH, SOUTH, WEST, Area
from levels.materials import lit
from levels.pictures import picture

HALF_WALL = 0.1
STOREY = 3.2
DOOR_WIDTH, DOOR_HEIGHT, LEAF_WIDTH = 1.0, 2.15, 0.95
DADO = 1.0


class Finish(NamedTuple):
    colour: str
    material: object = PAINT


class Opening(NamedTuple):
    """A hole in whichever walls pass through `base`, the middle of its lower edge."""

    base: Vector
    width: float
    height: float
    glazed: bool


@dataclass
class Style:
    floor: Finish
    floor_type: str
    wall: Finish
    dado: Finish = None  # the lower part of the walls, where it differs
    ceiling: Finish = Finish(p.WHITE)
    trim: str = p.WHITE  # skirting, rails and cornice; None for bare walls


def sheet(left, bottom, right, top, holes, finish, dado=None):
    """A rectangle facing +Z with rectangular holes, and the list of rectangles that make it up."""
    xs = sorted({left, right, *(x for hole in holes for x in (hole[0], hole[2]) if left < x < right)})
    ys = sorted(
        {bottom, top, *(y for hole in holes for y in (hole[1], hole[3]) if bottom < y < top), *([DADO] if dado else [])}
    )
    faces, pieces = [], []
    for i, (x0, x1) in enumerate(zip(xs, xs[1:])):
        for j, (y0, y1) in enumerate(zip(ys, ys[1:])):
            if any(a < (x0 + x1) / 2 < c and b < (y0 + y1) / 2 < d for a, b, c, d in holes):
                continue
            first = i * len(ys) + j
            faces.append(
                Face(
                    (first, first + len(ys), first + len(ys) + 1, first + 1), *(dado if dado and y1 <= DADO else finish)
                )
            )
            continues = pieces and pieces[-1][0] == x0 and pieces[-1][3] == y0
            pieces.append((x0, pieces.pop()[1] if continues else y0, x1, y1))
    return Shape(tuple(Vector((x, y, 0)) for x in xs for y in ys), tuple(faces)), pieces


def ground(area, bounds, finish, floor_type, holes=(), y=0, density=None):
    """A floor over (west, south, east, north), with colliders unless `floor_type` is None."""
    flipped = [(x0, -z1, x1, -z0) for x0, z0, x1, z1 in (bounds, *holes)]
    shape, pieces = sheet(*flipped[0], flipped[1:], finish)
    area.at(y=y).show(shape.turned(x=-90), density=density)
    for x0, v0, x1, v1 in pieces if floor_type else ():
        area.at(y=y).solid((x0, -0.25, -v1), (x1, 0, -v0), floor_type)


def facade(spot, half, height, finish, dado=None):
    """One face of a wall, centred on the spot, with the wall's colliders behind it. Returns the holes in it."""
    holes, doorways = [], []
    for opening in spot.area.level.openings:
        x, y, z = (round(value, 3) for value in spot.matrix.inverted() @ opening.base)
        if abs(z) < 0.25 and abs(x) < half and -0.01 < y < height:
            holes.append((x - opening.width / 2, y, x + opening.width / 2, y + opening.height))
            if not opening.glazed:
                doorways.append(holes[-1])
    spot.show(sheet(-half, 0, half, height, holes, finish, dado)[0])
    for x0, y0, x1, y1 in sheet(-half, 0, half, height, doorways, finish)[1]:
        spot.solid((x0, y0, -2 * HALF_WALL), (x1, y1, 0))
    return holes


class Room(Area):
    """Cut every opening before calling `build`. The wall methods give spots on the wall that face into the room."""

    def __init__(self, level, name, bounds, style, floor_height=0, height=2.9):
        super().__init__(level, name, floor_height)
        self.bounds, self.style, self.height = bounds, style, height

    def north(self, x, y=0):
        return self.at(x, self.bounds[3] - HALF_WALL, SOUTH, y)

    def south(self, x, y=0):
        return self.at(x, self.bounds[1] + HALF_WALL, NORTH, y)

    def east(self, z, y=0):
        return self.at(self.bounds[2] - HALF_WALL, z, WEST, y)

    def west(self, z, y=0):
        return self.at(self.bounds[0] + HALF_WALL, z, EAST, y)

    def overhead(self, x, z, facing=NORTH):
        return self.at(x, z, facing, self.height)

    def build(self, floor_holes=(), ceiling_holes=()):
        x0, z0, x1, z1 = self.bounds
        ground(self, self.bounds, self.style.floor, self.style.floor_type, floor_holes)
        ceiling, pieces = sheet(*self.bounds, ceiling_holes, self.style.ceiling)
        top = self.overhead(0, 0).show(ceiling.turned(x=90), density=9)
        for a, b, c, d in pieces:
            top.solid((a, 0, b), (c, 0.1, d))
        x, z = (x0 + x1) / 2, (z0 + z1) / 2
        for spot, length in (
            (self.north(x), x1 - x0),
            (self.south(x), x1 - x0),
            (self.east(z), z1 - z0),
            (self.west(z), z1 - z0),
        ):
            self._wall(spot, length / 2)

    def _wall(self, spot, half):
        style = self.style
        holes = facade(spot, half, self.height, style.wall, style.dado)
        if not style.trim:
            return
        mouldings = [(0, 0.14, 0.025), (self.height - 0.1, self.height, 0.06)] + [
            (DADO - 0.03, DADO + 0.03, 0.025)
        ] * bool(style.dado)
        for bottom, top, depth in mouldings:
            crossed = [(a, bottom, c, top) for a, b, c, d in holes if b < top and d > bottom]
            for x0, _, x1, _ in sheet(-half, bottom, half, top, crossed, style.wall)[1]:
                spot.show(block((x0, bottom, -0.03), (x1, top, depth), style.trim, bevel=0.012))


def frame(width, height, thickness, back, front, colour, sill=False):
    """Boards round an opening that stands on y = 0, lapping a centimetre into it."""
    x = width / 2 - 0.01
    shape = block((x, 0, back), (x + thickness, height, front), colour).mirrored()
    shape += block(
        (-x - thickness - 0.015, height - 0.01, back - 0.01),
        (x + thickness + 0.015, height + thickness, front + 0.01),
        colour,
    )
    if sill:
        shape += block((-x - thickness - 0.04, -0.05, back), (x + thickness + 0.04, 0.01, front + 0.07), colour)
    return shape


def _cut(spot, width, height, glazed=False):
    spot.area.level.openings.append(Opening(spot.matrix.translation.copy(), width, height, glazed))


def archway(wall, width=1.8, height=2.35, colour=p.WHITE):
    _cut(wall, width, height)
    wall.show(frame(width, height, 0.11, -2 * HALF_WALL - 0.035, 0.035, colour))
    wall.show(block((-width / 2, -0.02, -2 * HALF_WALL - 0.02), (width / 2, 0.008, 0.02), p.WALNUT, bevel=0.006))


def doorway(wall, name, colour=p.WHITE):
    """Marks the hinge, in the middle of the wall; the closed leaf runs along the mark's +X."""
    archway(wall, DOOR_WIDTH, DOOR_HEIGHT, colour)
    wall.mark(name, (-LEAF_WIDTH / 2, 0, -HALF_WALL))


def exit_door(wall, name, entrance, colour=p.WHITE):
    """A doorway out of the level, with darkness behind its leaf and the arrival point in front."""
    doorway(wall, name, colour)
    wall.put(lit(block((-0.6, -0.1, -0.3), (0.6, 2.3, -0.19), p.BLACK, bevel=0), 0.5))
    wall.mark(entrance, (0, 0, 1.3))


def window(wall, view="Dusk", width=1.4, height=1.35, sill=1.1, curtains=None, power=1.0):
    """A window with a painted view, and the evening light that falls through it."""
    spot = wall.moved(y=sill)
    _cut(spot, width, height, glazed=True)
    bars = box((0.05, height, 0.04), p.WHITE, (0, height / 2, -0.1)) + box(
        (width, 0.04, 0.03), p.WHITE, (0, height * 0.62, -0.1)
    )
    spot.show(frame(width, height, 0.08, -0.16, 0.03, p.WHITE, sill=True), bars)
    spot.show(lit(picture(view, width, height).at(0, height / 2, -0.14), 1.15))
    if view == "Sunset":
        spot.light(
            (0.9, height + 1.5, -5), "#ffb070", 75 * power, radius=0.1, reach=14, direction=(-0.15, -0.4, 1), focus=14
        )
    spot.light((0, height / 2, -0.04), "#ffc8a8" if view == "Sunset" else "#9aa8ff", 1.1 * power, 0.03, 4, (0, -0.2, 1))
    if curtains:
        folds = [(0.065 * index, 0.15 + 0.035 * (-1) ** index) for index in range(7)]
        cloth = (
            prism([*folds, (0.39, 0.09), (0, 0.09)], height + 0.5, curtains)
            .turned(x=90)
            .at(width / 2 - 0.1, height / 2 - 0.05)
        )
        rod = tube([(-width / 2 - 0.36, height + 0.21, 0.13), (width / 2 + 0.36, height + 0.21, 0.13)], 0.018, p.WALNUT)
        spot.show(cloth.mirrored(), rod, sphere(0.04, p.BRASS, (width / 2 + 0.38, height + 0.21, 0.13), 6).mirrored())


def newel(height=1.1):
    return box((0.11, height, 0.11), p.WHITE, (0, height / 2, 0)) + sphere(0.07, p.WALNUT, (0, height + 0.055, 0), 8)


def railing(spot, length, rise=0):
    """A balustrade that runs along the spot's +Z, climbing by `rise`."""
    count = round(length / 0.2)
    balusters = join(
        box((0.04, 1.1, 0.04), p.WHITE, (0, 0.4 + rise * i / count, length * i / count), 0) for i in range(1, count)
    )
    slope, run = spot.moved(pitch=-degrees(atan2(rise, length))), hypot(length, rise)
    handrail = (
        block((-0.045, -0.03, 0), (0.045, 0.03, run), p.WALNUT, 0.018)
        .turned(x=-degrees(atan2(rise, length)))
        .at(y=0.96)
    )
    spot.show(balusters, handrail, newel(1.3).at(y=-0.2))
    if rise:
        # Upright at both ends, so that the top of the flight has no invisible sill or ledge to catch a foot on.
        slope.solid((-0.05, 0, 0.5), (0.05, 0.85, run))
        spot.solid((-0.05, 0, 0), (0.05, 1, 0.5))
        spot.solid((-0.05, 0, length - 0.5), (0.05, rise + 1, length))
    else:
        spot.solid((-0.05, 0, 0), (0.05, 1.05, length))


def stairs(foot, width, rise, steps, floor_type, tread=p.OAK, body=p.WHITE, runner=None, going=0.28, nosing=None):
    """A flight climbing along the spot's +Z from its first riser. Feet meet a ramp laid over the steps' noses,
    which `nosing` paints with a stripe, as in a cellar or a workshop."""
    step, half, length = rise / steps, width / 2, (steps - 1) * going
    outline = [(z * going, y * step - 0.02) for i in range(steps - 1) for z, y in ((i, i + 1), (i + 1, i + 1))]
    outline = [(0, -0.02), *outline, (length, rise - 0.02), (length + 0.02, rise - 0.02), (length + 0.02, -0.02)]
    foot.show(prism(outline, width, body).turned(y=-90))
    for index in range(steps):
        y, z = (index + 1) * step, index * going
        depth = going if index < steps - 1 else 0.03
        foot.show(block((-half - 0.02, y - 0.04, z - 0.03), (half + 0.02, y + 0.002, z + depth), tread))
        if runner:
            foot.show(block((-half * 0.6, y - step, z - 0.038), (half * 0.6, y + 0.012, z + depth), runner, 0.012))
        if nosing:
            foot.show(block((-half - 0.02, y - 0.038, z - 0.032), (half + 0.02, y + 0.004, z + 0.05), nosing, 0))
    ramp = foot.moved(z=-going, pitch=-degrees(atan2(step, going)))
    ramp.solid((-half, -0.2, 0), (half, 0, hypot(rise, steps * going)), floor_type)
    # The blocks that fill the space below the ramp stand back from its sides, so that whoever walks along an open side
    # of the flight brushes one smooth face, and not the ends of blocks in line with it, which catch.
    for index in range(1, steps - 1, 2):
        foot.solid((0.05 - half, 0, index * going), (half - 0.05, index * step, length))
