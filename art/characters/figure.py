"""The body, clothes, hair and tools, modelled on the skeleton at rest."""

from dataclasses import dataclass

from mathutils import Vector

import face
from kit import palette
from kit.palette import shade
from kit.shape import join
from kit.solids import arc, box, circle, cylinder, helix, lathe, loft, prism, rounded, sphere, torus, tube
from skeleton import (
    ANKLE,
    BALL,
    BONES,
    ELBOW,
    EYE,
    FINGERS,
    GRIP,
    HIP,
    KNEE,
    PHALANGES,
    SHOULDER,
    STOWED_SCALE,
    WRIST,
    palm,
)
from skin import both_sides, jointed, rigid

RIGHT, UP, FORWARD = Vector((1, 0, 0)), Vector((0, 1, 0)), Vector((0, 0, 1))


@dataclass(frozen=True)
class Look:
    skin: str
    hair: str
    brows: str
    eyes: str
    top: str
    accent: str
    trousers: str
    shoes: str
    belly: float  # How far it sticks out, in metres.
    has_beard: bool


def egg(radii, colour, at=(0, 0, 0), sides=10):
    return sphere(1, colour, sides=sides).scaled(*radii).at(*at)


def _trunk_sections(look):
    """Height, half width, half depth and forward shift."""
    belly = look.belly
    return [
        (0.83, 0.215, 0.16 + belly * 0.4, belly * 0.3),
        (0.87, 0.24, 0.172 + belly * 0.6, belly * 0.45),
        (0.94, 0.25, 0.175 + belly * 0.75, belly * 0.55),
        (1.02, 0.247, 0.172 + belly * 0.65, belly * 0.5),
        (1.1, 0.238, 0.168 + belly * 0.35, belly * 0.3),
        (1.19, 0.232, 0.162, belly * 0.1),
        (1.27, 0.228, 0.145, 0),
        (1.33, 0.19, 0.115, 0),
        (1.37, 0.09, 0.075, 0),
    ]


def _column(sections, colour, sides=16):
    rings = [[(x * width, y, z * depth + shift) for x, z in circle(1, sides)] for y, width, depth, shift in sections]
    return loft(rings, colour)


def on_chest(look, shape):
    """Wraps a shape drawn in the plane z = 0 round the front of the trunk."""
    sections = [Vector(section) for section in _trunk_sections(look)]

    def wrapped(point):
        below, above = next(pair for pair in zip(sections, sections[1:]) if point.y <= pair[1][0])
        _, width, depth, shift = below.lerp(above, (point.y - below[0]) / (above[0] - below[0]))
        return point.x, point.y, point.z + shift + depth * (1 - (point.x / width) ** 2) ** 0.5

    return shape.warped(wrapped)


def on_trunk(shape):
    return jointed(shape, UP, "Hips", *[(bone, BONES[bone].position, 0.09) for bone in ("Spine", "Chest")])


def _trunk(look):
    sections = _trunk_sections(look)
    _, width, depth, shift = sections[0]
    hem = _column([(0.785, width - 0.008, depth - 0.008, shift), (0.84, width, depth, shift)], shade(look.top, 0.72))
    seat = _column([(0.7, 0.1, 0.07, 0), (0.74, 0.185, 0.125, 0), (0.82, 0.2, 0.145, 0)], look.trousers, 12)
    neck = cylinder(0.07, 0.14, shade(look.skin, 0.9), (0, 1.39, 0), sides=10)
    return [on_trunk(_column(sections, look.top) + hem + seat), rigid(neck, "Neck")]


def _arm(look):
    profile = [
        (0.17, 0.04),
        (0.195, 0.074),
        (0.245, 0.086),
        (0.33, 0.08),
        (0.45, 0.073),
        (0.515, 0.072),
        (0.58, 0.07),
        (0.69, 0.068),
        (0.725, 0.05),
    ]
    sleeve = tube([(x, SHOULDER.y, 0) for x, _ in profile], [radius for _, radius in profile], look.top, sides=10)
    cuff = tube([WRIST - RIGHT * 0.06, WRIST - RIGHT * 0.008], [0.05, 0.046], look.accent, sides=10)
    return [jointed(sleeve + cuff, RIGHT, "RightUpperArm", ("RightLowerArm", ELBOW, 0.07))]


def _hand(look):
    heel = sphere(0.036, look.skin, WRIST, sides=8)
    parts = [
        rigid(heel + box((0.11, 0.046, 0.112), look.skin, WRIST + RIGHT * 0.058, bevel=0.02, segments=2), "RightHand")
    ]
    for finger, (knuckle, segment) in FINGERS.items():
        start, radius = WRIST + knuckle, 0.0195 if finger == "Thumb" else 0.016
        path = [start + segment * along for along in (-0.4, 0.3, 1, 2, 2.75, 3.05)]
        shape = tube(path, [radius * share for share in (1, 1.05, 1, 1, 0.92, 0.45)], look.skin, sides=7)
        joints = [(f"Right{finger}{name}", start + segment * index, 0.01) for index, name in enumerate(PHALANGES)]
        parts.append(jointed(shape, segment.normalized(), "RightHand", *joints))
    return parts


def _leg(look):
    profile = [
        (0.88, 0.07),
        (0.8, 0.102),
        (0.68, 0.1),
        (0.55, 0.088),
        (0.47, 0.084),
        (0.39, 0.08),
        (0.24, 0.076),
        (0.195, 0.056),
    ]
    trousers = lathe([(radius, y) for y, radius in profile], look.trousers, (HIP.x, 0, 0), sides=10)
    stripe = loft(
        [
            [(HIP.x + radius + x, y, z) for x, z in ((-0.01, -0.014), (0.002, -0.011), (0.002, 0.011), (-0.01, 0.014))]
            for y, radius in profile[1:]
        ],
        look.accent,
    )
    sock = cylinder(0.05, 0.13, palette.WHITE, (HIP.x, 0.14, 0), sides=10)
    leg = jointed(trousers + stripe + sock, -UP, "RightUpperLeg", ("RightLowerLeg", KNEE, 0.08))

    # Along the shoe: position, half width and height.
    lasts = [
        (-0.088, 0.03, 0.08),
        (-0.065, 0.06, 0.12),
        (0.03, 0.068, 0.135),
        (0.1, 0.078, 0.115),
        (0.16, 0.078, 0.105),
        (0.21, 0.06, 0.085),
        (0.23, 0.03, 0.055),
    ]
    upper = loft(
        [[(x * width, 0.025 + y * (top - 0.025), z) for x, y in arc(1, 0, 180, 6)] for z, width, top in lasts],
        look.shoes,
    )
    sole = loft(
        [
            [(x * (width + 0.006), y, z * 1.03) for x, y in ((-1, 0), (1, 0), (1, 0.03), (-1, 0.03))]
            for z, width, _ in lasts
        ],
        palette.WHITE,
    )
    return [leg, jointed((upper + sole).at(x=ANKLE.x), FORWARD, "RightFoot", ("RightToes", FORWARD * BALL, 0.04))]


def _eye(look):
    radius = 0.058

    def cap(size, angle, colour, sides=12, steps=2):
        return lathe(arc(size, 90 - angle, 90, steps), colour, sides=sides)

    glint = cap(radius + 0.003, 5.5, "#ffffff", 6, 1).turned(x=81, y=-8)
    iris = (cap(radius + 0.001, 27, look.eyes) + cap(radius + 0.002, 16, palette.BLACK)).turned(x=90)
    ball = sphere(radius, "#ffffff", sides=14) + (iris + glint).turned(y=-1)
    lash = torus(radius + 0.004, 0.004, look.brows, sides=14, tube_sides=3)
    lid = (cap(radius + 0.006, 90, shade(look.skin, 0.92), 14, 4) + lash).turned(x=-38)
    return [rigid(ball.at(*EYE), "RightEye"), rigid(lid.at(*EYE), "RightEyelid")]


def _scalp(look):
    """A shell over the skull whose edge runs from the forehead down to the nape."""
    shell = lathe([(0.85, -0.03), *arc(1, 0, 90, 5)], look.hair, sides=16).turned(x=-52)
    return shell.warped(lambda point: face.sculpted(point * 1.07))


def body(look):
    nose = egg((0.036, 0.032, 0.04), palette.mix(look.skin, palette.RED, 0.16), face.on_face(0, 1.562, 0.012))
    return [
        *_trunk(look),
        rigid(nose + _scalp(look), "Head"),
        *both_sides(_arm(look) + _hand(look) + _leg(look) + _eye(look)),
    ]


def hoodie(look):
    dark = shade(look.top, 0.72)
    collar = [
        (0.02, 1.305, 0.125),
        (0.13, 1.345, 0.085),
        (0.165, 1.385, -0.04),
        (0.09, 1.39, -0.135),
        (0, 1.385, -0.15),
    ]
    rim = tube(collar, [0.022, 0.04, 0.05, 0.052, 0.052], dark, sides=8).mirrored()
    hood = egg((0.15, 0.13, 0.075), dark, (0, 1.275, -0.155))
    cord = tube(
        [(0.075, 1.31, 0.012), (0.092, 1.26, 0.01), (0.1, 1.19, 0.01), (0.1, 1.16, 0.012)],
        [0.006, 0.006, 0.006, 0.01],
        palette.WHITE,
    )
    letter = tube([(0.055, 1.225, 0), (0.037, 1.18, 0), (0.018, 1.135, 0), (0, 1.09, 0)], 0.02, palette.YELLOW).scaled(
        1, 1, 0.4
    )

    def pocket_slice(x):
        top = 1.02 - max(abs(x) - 0.1, 0) * 1.3
        return [(x, 0.875, -0.01), (x, 0.88, 0.01), (x, (0.88 + top) / 2, 0.014), (x, top, 0.012), (x, top, -0.01)]

    pocket = loft([pocket_slice(x) for x in (-0.16, -0.1, -0.05, 0, 0.05, 0.1, 0.16)], shade(look.top, 0.84))
    return [rigid(rim + hood, "Chest"), on_trunk(on_chest(look, (cord + letter).mirrored() + pocket))]


def quiff(look):
    def lock(x, height, lean):
        root = face.on_face(x, 1.782, -0.025)
        path = [
            root,
            root + Vector((lean * 0.2, 0.3 * height, 0.03)),
            root + Vector((lean * 0.55, 0.7 * height, 0.045)),
            root + Vector((lean, height, 0.015)),
        ]
        return tube(path, [0.04, 0.048, 0.032, 0.003], shade(look.hair, 1.08), sides=7)

    return [
        rigid(
            join(
                lock(*size)
                for size in ((-0.075, 0.085, -0.03), (-0.03, 0.115, 0.015), (0.025, 0.12, 0.06), (0.07, 0.09, 0.09))
            ),
            "Head",
        )
    ]


def headset(look):
    centre = face.CENTRE + Vector((0, -0.005, -0.02))
    cup = lathe(
        [(0.07, 0), (0.086, 0.02), (0.078, 0.04), (0.082, 0.046), (0.07, 0.08), (0.052, 0.086)],
        palette.CHARCOAL,
        sides=12,
    )
    light = cylinder(0.052, 0.014, look.accent, (0, 0.088, 0), sides=12, top_radius=0.042)
    cups = (cup + light).turned(z=-90).at(*centre + RIGHT * 0.18).mirrored()
    band = (
        tube([(x, y * 1.06, 0) for x, y in arc(0.24, 8, 172, 10)], 0.014, palette.CHARCOAL)
        .scaled(1, 1, 2.2)
        .at(*centre)
    )
    tip = Vector((-0.135, 1.465, 0.205))
    boom = tube(rounded([(-0.24, 1.55, 0.02), (-0.235, 1.48, 0.15), tip]), 0.007, palette.CHARCOAL)
    return [rigid(cups + band + boom + egg((0.028, 0.021, 0.021), look.accent, tip, 8), "Head")]


def uniform(look):
    """A peaked cap over bare ears, a collar, a zip and a delivery bag."""
    crown = lathe(arc(0.2, 0, 90, 4), look.top).scaled(1, 0.75, 1.02)
    peak = egg((0.15, 0.012, 0.15), look.accent, (0, 0.008, 0.17), 12)
    cap = (crown + peak + sphere(0.018, look.accent, (0, 0.146, 0), 6)).turned(x=-20).at(0, 1.705, -0.012)
    ears = egg((0.022, 0.048, 0.034), look.skin, (0.2, 1.58, 0.02), 8).mirrored()
    collar = torus(0.1, 0.03, look.accent, (0, 1.36, 0), sides=12)
    bag = box((0.42, 0.44, 0.26), look.accent, (0, 1.13, -0.28), bevel=0.03) + box(
        (0.435, 0.05, 0.275), look.top, (0, 1.25, -0.28)
    )
    zip_fastener = tube([(0, y, 0.001) for y, *_ in _trunk_sections(look)[:-1]], 0.008, palette.WHITE, sides=4)
    badge = prism(circle(0.035, 8), 0.014, palette.WHITE, (-0.105, 1.2, 0))
    return [rigid(cap + ears, "Head"), rigid(collar + bag, "Chest"), on_trunk(on_chest(look, zip_fastener + badge))]


def _stowed(shape, bone):
    """Binds a tool that is drawn with its handle through the origin and its thumb end up."""
    held = shape.turned(x=90).at(*GRIP - palm("Right"))
    return rigid(held.scaled(STOWED_SCALE).at(*palm("Right")), bone)


def tools():
    def shaft(low, high, radius, colour):
        return cylinder(radius, high - low, colour, (0, (low + high) / 2, 0), sides=6)

    dumbbell = shaft(-0.1, 0.1, 0.016, palette.STEEL) + cylinder(
        0.07, 0.06, palette.PINK, (0, 0.11, 0), sides=8
    ).mirrored("y")
    noodles = tube(helix(0.018, 0.05, 2.5, 5), 0.011, palette.YELLOW, sides=4).at(y=0.13)
    fork = shaft(-0.07, 0.2, 0.007, palette.SILVER) + noodles
    spoon = shaft(-0.24, 0.1, 0.011, palette.PINE) + egg((0.034, 0.05, 0.014), palette.PINE, (0, -0.27, 0), 6)
    tines = join(
        box((0.09, 0.014, 0.014), palette.GREEN, (0.045, 1.3, 0.055 * index), bevel=0) for index in range(-3, 4)
    )
    rake = shaft(-0.15, 1.3, 0.016, palette.PINE) + box((0.03, 0.03, 0.36), palette.GREEN, (0, 1.3, 0), bevel=0) + tines
    return [
        *both_sides([_stowed(dumbbell, "RightDumbbell")]),
        _stowed(fork, "Fork"),
        _stowed(spoon, "Spoon"),
        _stowed(rake, "Rake"),
    ]
