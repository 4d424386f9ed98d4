"""What the prop recipes share: publishing a model, and details that several of them use."""

from math import cos, pi, sin, tau

from kit import render, scene
from kit.palette import STEEL
from kit.paths import CONTENT
from kit.shape import Material, join
from kit.solids import arc, block, cylinder, polygon, tube

GLASS = Material("Glass", opacity=0.35)

FROM_FRONT = (-0.35, 0.3, 1)
FROM_ABOVE = (-0.3, 1, 0.55)
FROM_SIDE = (-1, 0.4, 0.45)


def _build(folder, builder):
    name = builder.__name__.title().replace("_", "")
    scene.clear()
    builder()
    scene.export(f"models/{folder}/{name}.glb")
    return name


def make_props(*builders):
    """Exports each builder's nodes under its name: `toy_car` becomes ToyCar.glb."""
    for builder in builders:
        _build("props", builder)


def make_item(builder, seen=FROM_FRONT, roll=0):
    """Exports something that can be picked up, with its icon."""
    name = _build("items", builder)
    render.portrait(CONTENT / "pictures" / "icons" / f"{name}.png", direction=seen, roll=roll)


def solid(name, shape, **placement):
    """A node with a box collider that fits its shape."""
    return scene.node(name, shape, components=scene.collider_around(shape), **placement)


def disc(radius, depth, colour, at=(0, 0, 0), bevel=0, sides=16):
    """A cylinder along Z."""
    return cylinder(radius, depth, colour, bevel=bevel, sides=sides).turned(x=90).at(*at)


def axle(radius, length, colour, at=(0, 0, 0), bevel=0, sides=12):
    """A cylinder along X."""
    return cylinder(radius, length, colour, bevel=bevel, sides=sides).turned(z=90).at(*at)


def frame(width, height, border, depth, colour, at=(0, 0, 0), bevel=0.006):
    """A rectangle of four bars, facing +Z."""
    x, y, z = width / 2, height / 2, depth / 2
    upright = block((x - border, -y, -z), (x, y, z), colour, bevel)
    rail = block((border - x, y - border, -z), (x - border, y, z), colour, bevel)
    return (upright.mirrored("x") + rail.mirrored("y")).at(*at)


def open_box(width, height, depth, wall, colour):
    """Four walls and a floor, standing on y = 0."""
    walls = frame(width, depth, wall, height, colour).turned(x=90).at(y=height / 2)
    return walls + block((wall - width / 2, 0, wall - depth / 2), (width / 2 - wall, wall, depth / 2 - wall), colour, 0)


def screws(x, y, z, radius=0.006):
    """Four screw heads at (±x, ±y)."""
    return disc(radius, radius, STEEL, (x, y, z), sides=6).mirrored("x").mirrored("y")


def arch(radius, thickness, colour, at=(0, 0, 0), legs=0, sides=8):
    """A half ring standing in the XY plane, on straight legs if it has any."""
    path = [(x, y, 0) for x, y in arc(radius, 0, 180, 8)]
    if legs:
        path = [(radius, -legs, 0), *path, (-radius, -legs, 0)]
    return tube(path, thickness, colour, sides).at(*at)


def bent_round(shape, radius):
    """A small flat shape wrapped onto the +Z side of an upright cylinder."""
    return shape.warped(lambda p: ((radius + p.z) * sin(p.x / radius), p.y, (radius + p.z) * cos(p.x / radius)))


def face_up(shape, y=0):
    """A shape that faced +Z, laid on its back to be read by somebody standing at +Z."""
    return shape.turned(x=-90).at(y=y)


def blot(radius, colour, random, lobes=7):
    """An irregular splash, facing +Z."""
    reaches = [random.uniform(0.1, 0.5) for _ in range(lobes)]
    outline = []
    for step in range(lobes * 6):
        reach = radius * (0.65 + reaches[step // 6] * sin(pi * (step % 6) / 6) ** 2)
        outline.append((reach * cos(tau * step / lobes / 6), reach * sin(tau * step / lobes / 6)))
    return polygon(outline, colour)


def stripes(count, spacing, shape, axis="x"):
    """Copies in a row, centred on the shape."""
    return join(shape.at(**{axis: (index - (count - 1) / 2) * spacing}) for index in range(count))


def star_outline(radius, points=5):
    angles = [pi * step / points for step in range(points * 2)]
    return [(r * sin(angle), r * cos(angle)) for r, angle in zip([radius, radius * 0.45] * points, angles)]


def bolt_outline(height):
    corners = [(-0.18, 0.5), (0.28, -0.08), (0.04, -0.08), (0.18, -0.5), (-0.28, 0.1), (-0.04, 0.1)]
    return [(x * height, y * height) for x, y in corners]


def cross_outline(radius):
    arm = [(0.25, 0), (0.85, 0.6), (0.6, 0.85)]
    turns = [(1, 0), (0, 1), (-1, 0), (0, -1)]
    return [((x * c - y * s) * radius, (x * s + y * c) * radius) for c, s in turns for x, y in arm]


def play_outline(radius):
    """The triangle of a play button, pointing to the viewer's right."""
    return [(-radius, 0), (radius * 0.6, radius * 0.9), (radius * 0.6, -radius * 0.9)]
