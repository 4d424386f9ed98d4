"""The items of the escape routes. They rest on y = 0; those that are aimed point along +Z."""

from itertools import product
from math import sqrt

from mathutils import Vector

from kit import palette as p
from kit.scene import node
from kit.shape import Face, Shape, join
from kit.solids import box, cylinder, helix, lathe, polygon, prism, quad, rounded, sphere, text, torus, tube
from puzzles import hook_shape
from workshop import (
    FROM_ABOVE,
    FROM_SIDE,
    GLASS,
    axle,
    bent_round,
    disc,
    face_up,
    make_item,
    play_outline,
    stripes,
)

LADDER_LENGTH, LADDER_RUNGS, RUNG_PITCH = 2.2, 6, 0.33


def torch_shape(colour, lens):
    body = cylinder(0.024, 0.17, colour, (0, -0.02, 0), 0.004, 12)
    body += stripes(3, 0.022, cylinder(0.026, 0.01, p.CHARCOAL, (0, -0.05, 0), sides=12), "y")
    body += lathe([(0.024, 0.05), (0.042, 0.09), (0.042, 0.105)], colour, sides=12)
    body += torus(0.04, 0.007, p.CHARCOAL, (0, 0.108, 0), 12) + box(
        (0.016, 0.03, 0.014), p.RED, (0, 0.02, -0.025), 0.004
    )
    return (body + lens.at(y=0.108)).turned(x=90).grounded()


def torch():
    node("Body", torch_shape(p.YELLOW, cylinder(0.036, 0.006, "#fff3c0", sides=12).glowing()))
    node("Beam", at=(0, 0.047, 0.12))


def torch_dead():
    node("Body", torch_shape(p.shade(p.MUSTARD, 0.9), cylinder(0.036, 0.006, p.SLATE, sides=12)))


def battery():
    """A torch's cell, copper-topped with a raised terminal, sized to slide into the torch's handle."""
    radius = 0.018
    body = cylinder(radius, 0.044, p.BLACK, (0, 0.022, 0), 0.0015, 20)
    body += cylinder(radius, 0.02, p.COPPER, (0, 0.054, 0), 0.0015, 20)
    body += cylinder(0.013, 0.002, p.SILVER, (0, 0.065, 0), sides=16) + cylinder(0.0135, 0.002, p.SILVER, sides=16)
    body += cylinder(0.0055, 0.006, p.SILVER, (0, 0.068, 0), 0.0015, 10)
    marks = text("+", 0.011, p.BLACK, (0, 0.054, 0.0005)) + text("\u2013", 0.011, p.WHITE, (0, 0.016, 0.0005))
    node("Body", body + bent_round(marks, radius).ring(2))


def stick_shape():
    spine = [(0, 0, -0.35), (0.015, 0, -0.15), (-0.012, 0, 0.05), (0.01, 0, 0.22), (0, 0, 0.38)]
    wood = tube(spine, [0.022, 0.02, 0.018, 0.015, 0.011], p.OAK, 7)
    twig = tube([(0, 0, -0.02), (0.06, 0.02, 0.06), (0.08, 0.03, 0.13)], [0.012, 0.009, 0.006], p.OAK, 5)
    return wood + twig + sphere(0.03, p.LIME, sides=6).scaled(1, 0.2, 1.8).at(0.09, 0.035, 0.17)


def stick():
    node("Body", stick_shape().grounded())


def string():
    spool = cylinder(0.052, 0.012, p.PINE, (0, 0.05, 0), 0.003).mirrored("y") + cylinder(0.034, 0.1, p.WINE, sides=10)
    spool += cylinder(0.012, 0.114, p.BARK, sides=8) + tube(helix(0.037, 0.078, 7, 10), 0.006, p.PINK, 4).at(y=-0.039)
    loose = [(0.037, -0.039, 0), (0.04, -0.04, 0.06), (-0.03, -0.05, 0.1), (-0.07, -0.05, 0.04), (-0.1, -0.05, 0.07)]
    node("Body", (spool + tube(rounded(loose), 0.005, p.PINK, 4)).grounded())


def fishing_rod():
    binding = tube(helix(0.022, 0.09, 5, 6), 0.008, p.PINK, 4).turned(x=90).at(z=-0.31)
    line = tube(rounded([(0, 0.02, -0.22), (-0.03, 0.03, 0.1), (0, 0.015, 0.37)], 1), 0.004, p.PINK, 4)
    line += tube([(0, 0, 0.37), (-0.14, 0, 0.33)], 0.004, p.PINK, 4)
    tackle = hook_shape().turned(x=90).turned(y=60).at(-0.14, 0.01, 0.33)
    node("Body", (stick_shape() + binding + line + tackle).grounded())


def shed_key():
    key = torus(0.028, 0.009, p.YELLOW, (0, 0, -0.05), 12) + disc(0.008, 0.12, p.YELLOW, (0, 0, 0.035), sides=8)
    key += stripes(2, 0.024, box((0.03, 0.009, 0.014), p.YELLOW, (0.018, 0, 0.072), 0.002), "z")
    shed = [(-0.024, -0.03), (0.024, -0.03), (0.024, 0.005), (0, 0.03), (-0.024, 0.005)]
    tag = prism(shed, 0.008, p.GREEN, bevel=0.002) + quad(0.016, 0.026, p.WHITE, (0, -0.014, 0.005))
    key += face_up(tag).at(-0.055, 0, -0.01) + torus(0.02, 0.003, p.SILVER, (-0.04, 0.004, -0.048), 10, 4)
    node("Body", key.grounded())


def fuse():
    caps = axle(0.025, 0.035, p.BRASS, (0.055, 0, 0), 0.004).mirrored()
    coil = tube(helix(0.009, 0.08, 4, 6), 0.003, p.RED, 4).turned(z=90).at(x=0.04).glowing()
    node("Body", (caps + coil + axle(0.022, 0.08, p.CYAN).made_of(GLASS)).grounded())


def cutters():
    handle = tube(rounded([(0.012, 0, -0.02), (0.055, 0, -0.08), (0.04, 0, -0.19)]), 0.012, p.RED, 8)
    jaw = [
        (0.022, 0.04),
        (0.026, 0.02),
        (-0.004, -0.02),
        (-0.008, -0.035),
        (-0.022, -0.085),
        (-0.036, -0.04),
        (-0.02, 0.01),
    ]
    half = handle + face_up(prism(jaw, 0.008, p.SILVER, bevel=0.002), 0.004)
    node("Body", (half.ring(2, "z") + cylinder(0.011, 0.024, p.SLATE, sides=8)).grounded())


def berry_shape(radius=0.025, sides=10):
    return sphere(radius, p.RED, sides=sides) + cylinder(radius * 0.25, radius * 0.3, p.BARK, (0, radius, 0), sides=5)


def berry():
    node("Body", berry_shape(0.03, 12))


def berry_bunch():
    cluster = berry_shape(0.02, 8).turned(z=-50).at(0.037, 0.02).ring(6)
    cluster += berry_shape(0.02, 8).turned(z=-20).at(0.02, 0.046).ring(3).turned(y=30).painted(p.mix(p.RED, p.ORANGE))
    leaf = sphere(0.014, p.GREEN, sides=6).scaled(2.4, 0.25, 1).at(x=0.03).turned(y=30).mirrored()
    stem = tube([(0, 0.02, 0), (0, 0.02, -0.13)], 0.004, p.WALNUT, 4)
    node("Body", cluster + stem + stripes(3, 0.032, leaf, "z").at(0, 0.02, -0.095))


def berry_shooter():
    """A length of pipe with a balloon for a spring."""
    barrel = disc(0.024, 0.26, p.BLUE, (0, 0, 0.04), sides=12) + disc(0.031, 0.035, p.ORANGE, (0, 0, 0.17), 0.005, 12)
    barrel += disc(0.019, 0.002, p.BLACK, (0, 0, 0.188), sides=12) + box(
        (0.006, 0.02, 0.015), p.ORANGE, (0, 0.036, 0.17), 0
    )
    barrel += stripes(2, 0.1, disc(0.027, 0.025, p.SILVER, (0, 0, -0.02), sides=12), "z")
    balloon = lathe([(0.026, 0), (0.034, 0.025), (0.028, 0.055), (0.008, 0.08), (0.013, 0.095)], p.PINK, sides=10)
    grip = box((0.032, 0.12, 0.042), p.OAK, (0, -0.065, 0), 0.01).turned(x=15).at(z=-0.02)
    hopper = cylinder(0.018, 0.04, p.YELLOW, (0, 0.04, 0), sides=10, top_radius=0.034)
    hopper += berry_shape(0.014, 6).at(0.014, 0.064).ring(3)
    node("Body", (barrel + balloon.turned(x=-90).at(z=-0.085) + grip + hopper).at(y=0.125))
    node("ShootPoint", at=(0, 0.125, 0.2))


def football():
    """A truncated icosahedron, each patch a fan of triangles pushed out onto the sphere."""
    golden = (1 + sqrt(5)) / 2
    seeds = [(0, a, b * golden) for a, b in product((-1, 1), repeat=2)]
    poles = [Vector(seed[shift:] + seed[:shift]) for seed in seeds for shift in range(3)]
    edges = [(a, b) for a, b in product(poles, repeat=2) if 1 < (a - b).length < 2.1]
    corners = [a.lerp(b, 1 / 3).normalized() for a, b in edges]
    middles = {tuple(round(v, 4) for v in a + b + c) for a, b in edges for c, d in edges if d == a and (b, c) in edges}

    points, faces = list(corners), []
    for centres, sides, colour in ((poles, 5, p.CHARCOAL), (sorted(middles), 6, p.WHITE)):
        for centre in (Vector(centre).normalized() for centre in centres):
            rim = sorted(range(len(corners)), key=lambda index: (corners[index] - centre).length)[:sides]
            points.append(centre)
            for a, b in product(rim, repeat=2):
                if (corners[a] - corners[b]).length < 0.45 and corners[a].cross(corners[b]).dot(centre) > 1e-3:
                    faces.append(Face((len(points) - 1, a, b), colour))
    node("Body", Shape(tuple(points), tuple(faces)).scaled(0.11))


def rail():
    wood = box((0.05, LADDER_LENGTH, 0.08), p.PINE)
    return wood + box((0.06, 0.14, 0.09), p.RED, (0, LADDER_LENGTH / 2 - 0.065, 0)).mirrored("y")


def rung():
    return axle(0.022, 0.5, p.ORANGE, bevel=0.005, sides=8)


def ladder_rails():
    ties = stripes(2, 1.1, box((0.17, 0.05, 0.095), p.BLUE), "y")
    node("Body", face_up(stripes(2, 0.1, rail()) + ties).grounded())


def ladder_rungs():
    bundle = rung().at(y=0.046).ring(6, "x") + torus(0.066, 0.007, p.BLUE, sides=12).turned(z=90).at(x=0.12).mirrored()
    node("Body", bundle.grounded())


def ladder():
    for name, x in (("LeftRail", 0.22), ("RightRail", -0.22)):
        node(name, rail(), at=(x, LADDER_LENGTH / 2, 0))
    for index in range(LADDER_RUNGS):
        node(f"Rung{index + 1}", rung(), at=(0, 0.275 + index * RUNG_PITCH, 0))


def spray_can():
    can = lathe([(0.033, 0), (0.036, 0.005), (0.036, 0.15), (0.028, 0.172), (0.013, 0.18)], p.SILVER)
    can += cylinder(0.037, 0.125, p.PINK, (0, 0.078, 0)) + cylinder(0.0375, 0.045, p.WHITE, (0, 0.085, 0))
    can += join(
        bent_round(box((0.009, drip, 0.002), p.WHITE, (0, 0.065 - drip / 2, 0), 0), 0.037).turned(y=index * 33)
        for index, drip in enumerate((0.02, 0.035, 0.012) * 4)
    )
    can += cylinder(0.011, 0.022, p.WHITE, (0, 0.19, 0), 0.002, 8) + disc(
        0.004, 0.006, p.RED, (0, 0.193, 0.011), sides=6
    )
    node("Body", can)
    node("Nozzle", at=(0, 0.193, 0.015))


def sponge():
    body = box((0.14, 0.045, 0.09), p.YELLOW, (0, 0.0225, 0), 0.01, 2) + box(
        (0.14, 0.018, 0.09), p.GREEN, (0, 0.05, 0), 0.006
    )
    pores = ((-0.045, 0.025, 0.006), (-0.015, 0.016, 0.004), (0.012, 0.027, 0.005), (0.045, 0.019, 0.007))
    body += join(disc(radius, 0.091, p.MUSTARD, (x, y, 0), sides=8) for x, y, radius in pores)
    suds = ((0.04, 0, 0.018), (0.018, -0.015, 0.012), (0.03, 0.022, 0.009))
    node("Body", body + join(sphere(radius, "#e0f4ff", (x, 0.062, z), 8) for x, z, radius in suds))


def car_remote():
    pad = box((0.17, 0.1, 0.04), p.ORANGE, bevel=0.016, segments=2) + quad(0.022, 0.012, p.LIME, (0, 0.025, 0.021))
    thumbstick = disc(0.024, 0.006, p.CHARCOAL, (0, 0, 0.02), sides=12) + disc(
        0.005, 0.025, p.SILVER, (0, 0, 0.03), sides=6
    )
    pad += stripes(2, 0.09, thumbstick + sphere(0.012, p.BLUE, (0, 0, 0.045), 8))
    pad += cylinder(0.004, 0.11, p.SILVER, (0.05, 0.1, 0), sides=6) + sphere(0.01, p.RED, (0.05, 0.155, 0), 8)
    node("Body", face_up(pad).grounded())


def note():
    sheet = prism([(0.09, 0.11), (-0.09, 0.11), (-0.09, -0.07), (-0.05, -0.11), (0.09, -0.11)], 0.002, "#fff0a0")
    sheet += prism([(-0.09, -0.07), (-0.05, -0.11), (-0.05, -0.07)], 0.002, p.MUSTARD, (0, 0, 0.002))
    for line, length in enumerate((0.14, 0.11, 0.13, 0.07)):
        sheet += quad(length, 0.008, p.DENIM, (0.07 - length / 2, 0.055 - line * 0.033, 0.002))
    node("Body", face_up(sheet + box((0.07, 0.03, 0.004), p.PINK, bevel=0).turned(z=6).at(y=0.105), 0.002))


def trophy():
    """Inspected for the digits on the label under its base."""
    cup = [(0.04, 0), (0.012, 0.02), (0.012, 0.06), (0.05, 0.085), (0.068, 0.17), (0.06, 0.17), (0.04, 0.1), (0, 0.09)]
    handle = tube(rounded([(0.062, 0.15, 0), (0.115, 0.16, 0), (0.1, 0.1, 0), (0.045, 0.09, 0)]), 0.007, p.YELLOW)
    gold = lathe(cup, p.YELLOW) + handle.mirrored() + prism(play_outline(0.022), 0.016, p.RED, (0, 0.13, 0.058))
    base = box((0.14, 0.05, 0.11), p.WALNUT, (0, 0.026, 0), 0.006) + quad(0.08, 0.022, p.BRASS, (0, 0.026, 0.056))
    body = node("Body", base + gold.at(y=0.05) + quad(0.115, 0.07, p.WHITE).turned(x=90))
    node("Digits", at=(0, -0.001, 0), turn=(90, 0, 0), parent=body)


if __name__ == "__main__":
    for item in (torch, torch_dead, berry_shooter):
        make_item(item, FROM_SIDE, roll=-20)
    for item in (stick, fishing_rod, shed_key, cutters, ladder_rails):
        make_item(item, FROM_ABOVE, roll=25)
    for item in (berry_bunch, car_remote, note):
        make_item(item, FROM_ABOVE, roll=-15)
    for item in (battery, fuse, spray_can, ladder, ladder_rungs):
        make_item(item, roll=25)
    for item in (string, berry, football, sponge, trophy):
        make_item(item)
