"""The head's skin, mouth and brows. Every expression gives the same polygons, so each can be a morph target."""

from dataclasses import dataclass
from math import cos, pi, sin, sqrt

from mathutils import Vector

from kit.palette import WHITE, mix
from kit.shape import Face, Shape
from kit.solids import sphere, tube
from skeleton import SIDES
from skin import rigid

CENTRE = Vector((0, 1.59, 0.01))
RADII = Vector((0.195, 0.22, 0.185))

_MOUTH_HEIGHT = 1.508
_MOUTH_COLUMNS = 12
_THROAT, _TONGUE = "#4a1420", "#e2626e"


@dataclass(frozen=True)
class Expression:
    """Lengths in metres. The default is a lopsided grin."""

    width: float = 0.088  # From the middle of the mouth to a corner.
    gap: float = 0.027
    smile: float = 0.028
    smirk: float = 0.008
    upper_teeth: float = 0.8  # Shares of the gap.
    tongue: float = 0.05
    inner_brow: float = 0.0
    outer_brow: float = 0.0


MORPHS = {
    "MouthA": Expression(width=0.066, gap=0.002, smile=0.008, smirk=0, upper_teeth=0.02),  # M, B, P
    "MouthB": Expression(width=0.086, gap=0.03, smile=0.014, smirk=0.003, upper_teeth=0.7),  # S, T, EE
    "MouthC": Expression(width=0.078, gap=0.055, smile=0.012, smirk=0.002, upper_teeth=0.28, tongue=0.25),  # EH
    "MouthD": Expression(width=0.076, gap=0.085, smile=0.008, smirk=0, upper_teeth=0.18, tongue=0.3),  # AH
    "MouthE": Expression(width=0.048, gap=0.062, smile=-0.012, smirk=0, upper_teeth=0.14, tongue=0.25),  # OH
    "MouthF": Expression(width=0.026, gap=0.034, smile=-0.007, smirk=0, upper_teeth=0.03, tongue=0.1),  # OO, W
    "MouthG": Expression(width=0.066, gap=0.018, smile=0.002, smirk=0, upper_teeth=0.93, tongue=0.02),  # F, V
    "MouthH": Expression(width=0.07, gap=0.056, smile=0.01, smirk=0, upper_teeth=0.24, tongue=0.62),  # L
    "MouthX": Expression(),  # At rest.
    "BrowsAngry": Expression(inner_brow=-0.02, outer_brow=0.014),
    "BrowsSad": Expression(inner_brow=0.022, outer_brow=-0.014),
    "BrowsRaised": Expression(inner_brow=0.022, outer_brow=0.018),
}


def sculpted(point, jaw=0.0):
    """Takes a point of the unit ball to the head: full in the cheeks, with a chin that drops by `jaw`."""
    low = max(-point.y, 0)
    fullness = 1 + 0.3 * low * low + 0.07 * low
    drop = jaw * low * (point.z + 1) / 2
    return CENTRE + Vector((point.x * RADII.x * fullness, point.y * RADII.y - drop, point.z * RADII.z * fullness))


def on_face(x, y, lift=0.0, jaw=0.0):
    """The point of the skin that is seen at about (x, y) from the front, or `lift` above it."""
    u, v = x / RADII.x, (y - CENTRE.y) / RADII.y
    direction = Vector((u, v, sqrt(max(1 - u * u - v * v, 0))))
    return sculpted(direction, jaw) + direction * lift


def _mouth(look, expression, jaw):
    def column(index):
        across, height = -cos(pi * index / _MOUTH_COLUMNS), max(sin(pi * index / _MOUTH_COLUMNS), 0.02)
        line = _MOUTH_HEIGHT - 0.01 + expression.smile * across**2 + expression.smirk * across
        top, gap = line + expression.gap * height * 0.22, expression.gap * height
        shares = (0, expression.upper_teeth, 1 - expression.tongue * height, 1)
        return [on_face(across * expression.width, top - gap * share, 0.004, jaw) for share in shares]

    columns = [column(index) for index in range(_MOUTH_COLUMNS + 1)]
    corners = [(4 * index + row, row) for index in range(_MOUTH_COLUMNS) for row in range(3)]
    faces = [Face((first, first + 1, first + 5, first + 4), (WHITE, _THROAT, _TONGUE)[row]) for first, row in corners]
    inside = Shape(tuple(point for points in columns for point in points), tuple(faces))
    outline = [points[0] for points in columns] + [points[-1] for points in columns[-2:0:-1]]
    return inside + _lips(outline, mix(look.skin, "#9c3a34", 0.55))


def _lips(outline, colour):
    """A ridge round the mouth's outline, which runs along the top towards +X and back along the bottom."""
    points, faces, count = [], [], len(outline)
    for index, point in enumerate(outline):
        normal = (point - CENTRE).normalized()
        outwards = normal.cross(outline[(index + 1) % count] - outline[index - 1]).normalized()
        points += [
            point - outwards * 0.001,
            point + outwards * 0.003 + normal * 0.004,
            point + outwards * 0.009 - normal * 0.005,
        ]
        here, ahead = 3 * index, 3 * ((index + 1) % count)
        faces += [Face((here + row, ahead + row, ahead + row + 1, here + row + 1), colour) for row in range(2)]
    return Shape(tuple(points), tuple(faces))


def _brow(look, expression, sign):
    def bent(point):
        along = (point.x * sign - 0.025) / 0.11
        rise = 0.012 * sin(pi * along) + expression.inner_brow * (1 - along) + expression.outer_brow * along
        return on_face(point.x, 1.712 - 0.008 * along + rise + point.y, 0.008 + point.z)

    bar = tube(
        [(x * sign, 0, 0) for x in (0.022, 0.03, 0.06, 0.1, 0.135)], [0.008, 0.016, 0.017, 0.014, 0.006], look.brows
    )
    return bar.warped(bent)


def parts(look, expression=Expression()):
    jaw = max(expression.gap - Expression.gap, 0) * 0.55
    skull = sphere(1, look.skin, sides=24).warped(lambda point: sculpted(point, jaw))
    beard = sphere(1, look.hair, sides=8).warped(
        lambda point: on_face(
            point.x * (0.024 + 0.008 * point.y), 1.412 + point.y * 0.012, 0.004 + point.z * 0.016, jaw
        )
    )
    brows = [rigid(_brow(look, expression, sign), side + "Brow") for side, sign in SIDES.items()]
    return [rigid(skull + _mouth(look, expression, jaw) + (beard if look.has_beard else Shape()), "Head"), *brows]
