"""Things on hinges: door leaves, the closet, the gate and the chest."""

from math import cos, pi

from kit import palette as p
from kit.scene import box_collider, collider_around, node
from kit.shape import join
from kit.solids import arc, block, box, cylinder, helix, prism, rounded, sphere, torus, tube
from workshop import arch, disc, frame, make_props, open_box, solid, stripes

WIDTH, HEIGHT, THICKNESS = 0.95, 2.1, 0.05
MIDDLE, FACE = WIDTH / 2, THICKNESS / 2


def slab(colour):
    return block((0, 0, -FACE), (WIDTH, HEIGHT, FACE), colour, 0.006)


def panel(x, y, width, height, colour):
    groove = box((width, height, THICKNESS + 0.004), p.shade(colour, 0.78), (x, y, 0), 0)
    return groove + box((width - 0.05, height - 0.05, THICKNESS + 0.026), p.shade(colour, 1.06), (x, y, 0), 0.012)


def planks(colour, count=6):
    pitch = WIDTH / count
    shades = [p.shade(colour, (1, 0.92, 1.05, 0.96)[index % 4]) for index in range(count)]
    return join(block((i * pitch, 0, -FACE), ((i + 1) * pitch, HEIGHT, FACE), tint) for i, tint in enumerate(shades))


def hang(leaf, metal):
    """Adds a handle and hinges to a leaf and makes it the model."""
    x, y = WIDTH - 0.085, 1.02
    plate = box((0.06, 0.2, THICKNESS + 0.016), metal, (x, y - 0.03, 0), 0.006)
    keyhole = disc(0.01, THICKNESS + 0.02, p.BLACK, (x, y - 0.08, 0), sides=8)
    lever = tube(rounded([(x, y, FACE), (x, y, 0.085), (x - 0.14, y, 0.085)]), 0.014, metal)
    hinges = stripes(3, 0.75, cylinder(0.014, 0.12, metal, (0, HEIGHT / 2, FACE), sides=6), "y")
    node("Leaf", leaf + plate + keyhole + lever.mirrored("z") + hinges, components=collider_around(slab(metal)))


def door_interior():
    colour = p.shade(p.OAK, 1.1)
    panels = panel(MIDDLE, 0.5, 0.27, 0.62, colour) + panel(MIDDLE, 1.5, 0.27, 0.86, colour)
    hang(slab(colour) + stripes(2, 0.35, panels), p.YELLOW)


def painted_door(name, front, back):
    """A builder of the inner door whose two faces are painted apart: each shows the colour of the room behind it."""

    def build():
        leaf = None
        for side, colour in ((1, front), (-1, back)):
            half = block((0, 0, min(0, side * FACE)), (WIDTH, HEIGHT, max(0, side * FACE)), colour, 0.006)
            for y, height in ((0.5, 0.62), (1.5, 0.86)):
                for x in (MIDDLE - 0.175, MIDDLE + 0.175):
                    depth, raised = FACE + 0.002, FACE + 0.013
                    half += box((0.27, height, depth), p.shade(colour, 0.78), (x, y, side * depth / 2), 0)
                    half += box((0.22, height - 0.05, raised), p.shade(colour, 1.06), (x, y, side * raised / 2), 0.012)
            leaf = half if leaf is None else leaf + half
        hang(leaf, p.YELLOW)

    build.__name__ = name
    return build


OAK = p.shade(p.OAK, 1.1)  # the bare wood of the inner doors, on the side that faces a hall


def paint(name):
    # Navy wants more white than the rest, or in a lamplit room its face reads as a door in the dark.
    return OAK if name == "oak" else p.mix(getattr(p, name.upper()), p.WHITE, 0.3 if name == "navy" else 0.12)


# Named after the colours of their front and back.
PAINTED_DOORS = [
    painted_door(f"door_{front}_{back}", paint(front), paint(back))
    for front, back in (
        ("oak", "leaf"),
        ("oak", "water"),
        ("oak", "denim"),
        ("denim", "brick"),
        ("oak", "rose"),
        ("rose", "navy"),
        ("oak", "navy"),
        ("oak", "purple"),
        ("purple", "teal"),
        ("oak", "teal"),
    )
]


def door_main():
    colour = p.shade(p.RED, 0.8)
    panels = panel(MIDDLE, 0.5, 0.27, 0.52, colour) + panel(MIDDLE, 1.26, 0.27, 0.5, colour)
    fanlight = prism(arc(0.28, 0, 180, 10), 0.058, p.NAVY).glowing()
    bars = join(box((0.28, 0.02, 0.07), p.WHITE, (0.14, 0, 0), 0).turned(z=angle) for angle in range(0, 181, 45))
    fanlight += bars + arch(0.28, 0.02, p.WHITE).scaled(1, 1, 2.2)
    slot = box((0.3, 0.08, 0.07), p.BRASS, (MIDDLE, 0.89, 0)) + box((0.24, 0.025, 0.074), p.BARK, (MIDDLE, 0.89, 0), 0)
    kick_plate = box((0.85, 0.13, 0.058), p.BRASS, (MIDDLE, 0.1, 0), 0.003)
    hang(slab(colour) + stripes(2, 0.35, panels) + fanlight.at(MIDDLE, 1.66) + slot + kick_plate, p.YELLOW)


def door_back():
    colour = p.shade(p.TEAL, 0.85)
    window = frame(0.62, 0.78, 0.045, 0.08, p.WHITE) + box((0.56, 0.72, 0.056), p.DENIM, bevel=0).glowing()
    window += box((0.025, 0.7, 0.07), p.WHITE, bevel=0) + box((0.54, 0.025, 0.068), p.WHITE, bevel=0)
    cat_flap = frame(0.28, 0.28, 0.03, 0.1, p.WHITE) + box((0.23, 0.23, 0.085), p.SLATE, bevel=0)
    below = panel(MIDDLE, 0.72, 0.62, 0.36, colour) + cat_flap.at(MIDDLE, 0.29)
    hang(slab(colour) + window.at(MIDDLE, 1.54) + below, p.YELLOW)


def door_cellar():
    rivets = stripes(5, 0.19, disc(0.013, 0.082, p.STEEL, sides=6))
    straps = stripes(2, 1.5, box((0.92, 0.09, 0.068), p.SLATE, bevel=0.006) + rivets, "y").at(MIDDLE, HEIGHT / 2)
    sign = prism([(-0.19, -0.12), (0.19, -0.12), (0, 0.2)], 0.066, p.YELLOW, bevel=0.005)
    sign += box((0.03, 0.12, 0.07), p.BLACK, (0, 0.035, 0), 0) + disc(0.019, 0.07, p.BLACK, (0, -0.065, 0), sides=8)
    hang(planks(p.WALNUT) + straps + sign.at(MIDDLE, 1.42), p.ORANGE)


def door_shed():
    ledges = stripes(2, 1.5, box((0.9, 0.13, 0.09), p.CREAM), "y")
    brace = prism([(-0.44, -0.69), (-0.3, -0.69), (0.36, 0.69), (0.22, 0.69)], 0.08, p.CREAM, bevel=0.008)
    hang(planks(p.shade(p.GREEN, 0.72)) + (ledges + brace).at(MIDDLE, HEIGHT / 2), p.YELLOW)


def closet_door(colour):
    """Hinged at x = 0. The slats leave wide level gaps, so that the view from inside is clear."""
    width, middle = 0.555, 0.2775
    door = frame(width, 1.94, 0.06, 0.03, colour, (middle, 0.97, 0))
    door += box((0.44, 0.82, 0.016), p.shade(colour, 0.85), (middle, 0.46, 0), 0)
    door += box((0.33, 0.66, 0.034), colour, (middle, 0.45, 0)) + box((0.44, 0.08, 0.03), colour, (middle, 0.88, 0))
    slat = box((0.44, 0.02, 0.026), p.shade(colour, 1.25), bevel=0).turned(x=12)
    door += stripes(14, 0.066, slat, "y").at(middle, 1.4)
    return door + sphere(0.028, p.YELLOW, (width - 0.04, 0.95, 0.04), 8)


def hung_shirt(colour):
    """A shirt on a hanger, flat in the XY plane, hanging from the origin."""
    half = [(0.04, 0), (0.21, -0.08), (0.24, -0.5), (0.17, -0.5), (0.17, -0.72)]
    shirt = prism([*half, *((-x, y) for x, y in reversed(half))], 0.05, colour, (0, -0.07, 0), 0.012)
    return shirt + arch(0.025, 0.005, p.SILVER, legs=0.07, sides=4)


def closet():
    colour = p.mix(p.BLUE, p.DENIM, 0.55)
    walls = {
        "Back": block((-0.56, 0.1, -0.39), (0.56, 2.1, -0.36), p.shade(colour, 0.55), 0),
        "LeftSide": block((0.56, 0.1, -0.4), (0.6, 2.1, 0.4), colour),
        "RightSide": block((-0.6, 0.1, -0.4), (-0.56, 2.1, 0.4), colour),
    }
    plinth = block((-0.61, 0, -0.4), (0.61, 0.12, 0.41), p.shade(colour, 0.75))
    cornice = block((-0.6, 2.07, -0.4), (0.6, 2.15, 0.41), colour) + box((1.26, 0.05, 0.84), p.WHITE, (0, 2.175, 0.02))
    # The clothes hang flat against the back, on pegs: whoever hides here stands clear of them and looks out between
    # the slats.
    clothes = box((1.04, 0.06, 0.02), p.shade(colour, 0.8), (0, 0.02, -0.35), 0)
    for x, z, tint in ((0.3, -0.325, p.ORANGE), (-0.02, -0.27, p.PURPLE), (-0.31, -0.325, p.MINT)):
        peg = cylinder(0.008, z + 0.38, p.SILVER, sides=6).turned(x=90).at(x, 0.02, (z - 0.34) / 2)
        clothes += peg + hung_shirt(tint).at(x, 0, z)
    node("Body", join(walls.values()) + plinth + cornice + clothes.at(y=1.95))
    for name, wall in walls.items():
        node(name, components=collider_around(wall))
    solid("LeftDoor", closet_door(colour).scaled(-1, 1, 1), at=(0.558, 0.125, 0.385))
    solid("RightDoor", closet_door(colour), at=(-0.558, 0.125, 0.385))
    node("Inside", at=(-0.15, 0.12, -0.02))
    node("Eye", at=(-0.24, 1.565, 0.1))
    node("Outside", at=(0, 0, 1.15), turn=(0, 180, 0))


def gate():
    colour, width, count = p.shade(p.TEAL, 0.8), 1.98, 11
    leaf = stripes(2, 1.05, box((width, 0.12, 0.04), p.CREAM, (width / 2, 0.9, 0.035)), "y")
    leaf += box((2.0, 0.1, 0.03), p.CREAM).turned(z=28).at(width / 2, 0.9, 0.03)
    for index in range(count):
        x, top = 0.08 + index * 0.182, 1.85 + 0.25 * cos(pi * (index / (count - 1) - 0.5))
        outline = [(-0.07, 0.06), (0.07, 0.06), (0.07, top - 0.08), (0, top), (-0.07, top - 0.08)]
        leaf += prism(outline, 0.03, p.shade(colour, 1 - index % 2 * 0.08), (x, 0, 0), 0.006)
    leaf += stripes(2, 1.05, box((0.4, 0.05, 0.09), p.SLATE, (0.2, 0.9, 0.02)), "y")
    node("Leaf", leaf, components=box_collider((width, 2.1, 0.1), (width / 2, 1.05, 0)))

    coils = tube([(x * 0.2, y - 0.07, z * 0.13) for x, y, z in helix(1, 0.14, 4, 10)], 0.016, p.ORANGE, 5)
    ends = tube(rounded([(0, 0, 0.14), (0.06, -0.05, 0.17), (0.05, -0.25, 0.14)], 1), 0.014, p.ORANGE, 5)
    solid("Tie", coils + (sphere(0.04, p.ORANGE, (0, 0, 0.14), 8) + ends.mirrored()).mirrored("z"), at=(2, 1.15, 0))


def chest():
    colour = p.mix(p.COPPER, p.WALNUT, 0.3)
    body = open_box(0.9, 0.14, 0.52, 0.03, colour)
    for index in (1, 2):
        course = frame(0.9, 0.52, 0.03, 0.14, p.shade(colour, 1 - index % 2 * 0.1))
        body += course.turned(x=90).at(y=0.07 + index * 0.14)
    body += box((0.07, 0.42, 0.016), p.BRASS, (0.31, 0.21, 0.262), 0.004).mirrored("x").mirrored("z")
    body += torus(0.05, 0.01, p.BRASS, sides=10, tube_sides=4).turned(z=90).at(0.46, 0.27).mirrored()
    node("Body", body, components=box_collider((0.9, 0.03, 0.52), (0, 0.015, 0)))
    for name, size, centre in (
        ("Front", (0.9, 0.42, 0.03), (0, 0.21, 0.245)),
        ("Back", (0.9, 0.42, 0.03), (0, 0.21, -0.245)),
        ("LeftSide", (0.03, 0.42, 0.52), (0.435, 0.21, 0)),
        ("RightSide", (0.03, 0.42, 0.52), (-0.435, 0.21, 0)),
    ):
        node(name, components=box_collider(size, centre))

    def vault(radius, length, tint):
        return prism(arc(radius, 0, 180, 8), length, tint, bevel=0.005).scaled(1, 0.6, 1).turned(y=90).at(z=0.26)

    lid = vault(0.265, 0.91, colour) + vault(0.28, 0.07, p.BRASS).at(0.31, -0.002).mirrored()
    lid += box((0.1, 0.14, 0.03), p.YELLOW, (0, -0.01, 0.53)) + disc(0.015, 0.034, p.BLACK, (0, -0.03, 0.53), sides=8)
    solid("Lid", lid, at=(0, 0.42, -0.26))
    node("Inside", at=(0, 0.04, 0))


if __name__ == "__main__":
    make_props(door_interior, *PAINTED_DOORS, door_main, door_back, door_cellar, door_shed, closet, gate, chest)
