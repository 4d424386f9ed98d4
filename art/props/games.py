"""The football goal, the toy car, what the chores need, and a paint tin to knock over."""

from random import Random

from mathutils import Vector

from kit import palette as p
from kit.scene import box_collider, node
from kit.shape import Material, Shape, join
from kit.solids import arc, box, circle, cylinder, helix, polygon, prism, quad, sphere, text, tube
from workshop import arch, axle, blot, disc, face_up, make_props, solid, star_outline, stripes


def net(corners, columns, rows):
    """Cords across a quadrilateral whose corners are given in order round it."""
    a, b, c, d = map(Vector, corners)
    cords = [(a.lerp(b, step / columns), d.lerp(c, step / columns)) for step in range(1, columns)]
    cords += [(a.lerp(d, step / rows), b.lerp(c, step / rows)) for step in range(1, rows)]
    return join(tube(cord, 0.008, p.CREAM, 3) for cord in cords)


def goal():
    x, height = 1.85, 1.95
    foot, top, back_top, back_foot = (x, 0.02, 0), (x, height, 0), (x, height, -0.6), (x, 0.02, -1.1)
    across = [(-x, y, z) for _, y, z in (top, back_top, back_foot)]
    post = cylinder(0.05, height, p.WHITE, (x, height / 2, 0), sides=10)
    post += stripes(3, 0.65, cylinder(0.053, 0.3, p.RED, (x, 0.85, 0), sides=10), "y") + sphere(0.065, p.RED, top, 8)
    bar = axle(0.05, 2 * x, p.WHITE, (0, height, 0), sides=10)
    stays = tube([top, back_top, back_foot, foot], 0.022, p.STEEL).mirrored()
    stays += tube([back_top, across[1]], 0.02, p.STEEL) + tube([back_foot, across[2]], 0.02, p.STEEL)
    node("Frame", post.mirrored() + bar + stays)
    cords = net([back_top, across[1], across[2], back_foot], 20, 11) + net([top, across[0], across[1], back_top], 20, 3)
    cords += net([top, back_top, back_foot, foot], 5, 11).mirrored()
    node("Net", cords, components=box_collider((2 * x, height, 0.2), (0, height / 2, -1)))
    node("LeftPost", components=box_collider((0.1, height, 1.1), (x, height / 2, -0.5)))
    node("RightPost", components=box_collider((0.1, height, 1.1), (-x, height / 2, -0.5)))
    node("Crossbar", components=box_collider((2 * x, 0.1, 1.1), (0, height, -0.5)))
    node("Mouth", at=(0, 0.95, -0.5))


def goal_target():
    rings = (disc(0.4 - i * 0.1, 0.02 + i * 0.008, (p.RED, p.WHITE)[i % 2], sides=24) for i in range(3))
    node("Body", join(rings) + disc(0.1, 0.05, p.YELLOW))


def keeper():
    """A plywood Vantor with his arms out."""

    def cut(outline, colour, layer=0):
        return prism(outline, 0.03 + layer * 0.008, colour)

    half = cut([(0.02, 0.75), (0.22, 0.75), (0.34, 0.12), (0.17, 0.12)], p.NAVY)
    half += cut([(0.15, 0.03), (0.45, 0.03), (0.44, 0.11), (0.33, 0.17), (0.15, 0.17)], p.WHITE, 1)
    half += cut([(0.2, 1.02), (0.54, 1.28), (0.45, 1.39), (0.16, 1.22)], p.shade(p.PURPLE, 0.85))
    glove = cut(circle(0.1), p.YELLOW, 1)
    glove += join(box((0.045, 0.1, 0.03), p.YELLOW, (0, 0.12, 0)).turned(z=a) for a in (40, -5, -35, -65))
    half += glove.at(0.54, 1.38) + box((0.08, 0.17, 0.07), p.CHARCOAL, (0.2, 1.42, 0), 0.02)
    half += cut(circle(0.05, 12, (0.07, 1.46)), p.WHITE, 3) + cut(circle(0.022, 8, (0.06, 1.455)), p.BLACK, 4)
    half += cut([(0.02, 1.5), (0.13, 1.535), (0.125, 1.56), (0.02, 1.525)], p.BARK, 5)
    figure = half.mirrored() + cut([(-0.25, 0.68), (0.25, 0.68), (0.24, 1.22), (-0.24, 1.22)], p.PURPLE, 1)
    figure += cut(circle(0.19, 16, (0, 1.42)), p.SKIN, 2) + cut(arc(0.09, 180, 360, 6, (0, 1.36)), p.WHITE, 3)
    figure += arch(0.2, 0.028, p.CHARCOAL, (0, 1.44, 0)) + text("1", 0.28, p.WHITE, (0, 0.96, 0.021))
    node("Stand", box((0.9, 0.04, 0.3), p.OAK, (0, 0.02, 0)) + tube([(0, 0, -0.14), (0, 0.9, -0.03)], 0.02, p.OAK, 4))
    solid("Body", figure)


def car_wheel():
    tread = box((0.056, 0.012, 0.02), p.BLACK, (0, 0.055, 0), 0).ring(10, "x")
    hub = axle(0.033, 0.064, p.YELLOW, bevel=0.004, sides=10) + axle(0.012, 0.072, p.SLATE, sides=6)
    return axle(0.056, 0.06, p.CHARCOAL, bevel=0.01) + tread + hub


def toy_car():
    def profile(outline, width, colour, bevel=0.008):
        """A (z, y) side view, thickened across the car."""
        return prism(outline, width, colour, bevel=bevel).turned(y=-90)

    shell = [(-0.2, 0.1), (0.2, 0.1), (0.21, 0.14), (0.19, 0.16), (0.07, 0.18), (-0.2, 0.18)]
    body = profile(shell, 0.16, p.ORANGE) + box((0.1, 0.04, 0.34), p.CHARCOAL, (0, 0.08, 0))
    body += profile([(-0.13, 0.175), (0.07, 0.175), (0.02, 0.24), (-0.1, 0.24)], 0.135, p.CYAN, 0.004)
    body += box((0.145, 0.014, 0.14), p.ORANGE, (0, 0.245, -0.04), 0.005)
    body += face_up(polygon(star_outline(0.045), p.WHITE, (0, 0.04, 0)), 0.253)
    body += box((0.22, 0.012, 0.06), p.BLUE, (0, 0.235, -0.2), 0.004)
    body += box((0.01, 0.055, 0.025), p.CHARCOAL, (0.05, 0.205, -0.19), 0).mirrored()
    body += axle(0.014, 0.2, p.SILVER, (0, 0.1, 0.215), 0.004, 8)
    body += disc(0.018, 0.02, p.WHITE, (0.05, 0.14, 0.203), sides=8).mirrored().glowing()
    body += box((0.035, 0.018, 0.01), p.RED, (0.05, 0.15, -0.2), 0).mirrored()
    body += tube([(0.05, 0.18, -0.15), (0.05, 0.32, -0.17)], 0.003, p.SILVER, 4)
    node("Body", body + sphere(0.011, p.RED, (0.05, 0.32, -0.17), 6))
    node("Headlight", at=(0, 0.14, 0.22))
    for end, z in (("Front", 0.13), ("Rear", -0.13)):
        for side, sign in (("Left", -1), ("Right", 1)):
            node(f"Wheel{end}{side}", car_wheel(), at=(sign * 0.145, 0.06, z))
            # Both hang down their own -Y, towards the wheel's centre.
            mount = {"at": (sign * 0.07, 0.16, z), "turn": (0, 0, sign * 37)}
            node(f"Shock{end}{side}", cylinder(0.007, 0.11, p.SILVER, (0, -0.055, 0), sides=6), **mount)
            node(f"Spring{end}{side}", tube(helix(0.014, -0.09, 5, 6), 0.0035, p.RED, 3), **mount)


def pull_up_bar():
    side = box((0.07, 2.3, 0.07), p.SLATE, (0.6, 1.15, 0)) + box((0.09, 0.06, 0.9), p.SLATE, (0.6, 0.03, 0))
    side += tube([(0.6, 0.05, 0.38), (0.6, 0.6, 0)], 0.02, p.RED).mirrored("z")
    side += box((0.09, 0.14, 0.09), p.RED, (0.6, 2.24, 0))
    node("Frame", side.mirrored())
    for name, x in (("LeftPost", 0.6), ("RightPost", -0.6)):
        node(name, components=box_collider((0.09, 2.3, 0.09), (x, 1.15, 0)))
    bar = axle(0.018, 1.36, p.SILVER) + axle(0.028, 0.24, p.YELLOW, (0.3, 0, 0), 0.006).mirrored()
    node("Bar", bar, at=(0, 2.22, 0), components=box_collider((1.2, 0.15, 0.15)))


def cardboard_box():
    body = box((0.5, 0.38, 0.4), p.CARDBOARD, (0, 0.19, 0))
    body += box((0.504, 0.1, 0.08), p.ORANGE, (0, 0.332, 0), 0.008)
    arrow = [(-0.01, 0), (0.01, 0), (0.01, 0.05), (0.028, 0.05), (0, 0.09), (-0.028, 0.05), (-0.01, 0.05)]
    marks = stripes(2, 0.065, polygon(arrow, p.BARK, (0.14, 0.07, 0))) + quad(0.12, 0.012, p.BARK, (0.14, 0.05, 0))
    marks += quad(0.18, 0.12, p.WHITE, (-0.11, 0.26, 0))
    marks += stripes(3, 0.028, quad(0.13, 0.01, p.SLATE, (-0.11, 0.26, 0.001)), "y")
    solid("Body", body + marks.at(z=0.201).ring(2))


def paint_tin():
    """Unlike the cardboard boxes of the chores, so that nobody takes it for one of them."""
    tin = cylinder(0.1, 0.2, p.STEEL, (0, 0.1, 0), sides=14) + cylinder(0.102, 0.11, p.TEAL, (0, 0.095, 0), sides=14)
    tin += cylinder(0.094, 0.012, p.GREY, (0, 0.206, 0), sides=14)
    tin += box((0.03, 0.07, 0.006), p.TEAL, (0.035, 0.165, 0.1)) + box((0.02, 0.04, 0.006), p.TEAL, (-0.04, 0.18, 0.1))
    handle = [(0.1, 0.16, 0), (0.08, 0.26, 0), (0, 0.3, 0), (-0.08, 0.26, 0), (-0.1, 0.16, 0)]
    solid("Body", tin + tube(handle, 0.005, p.GREY, 4))


def stain(colour, seed):
    random = Random(seed)
    splash = blot(0.2, colour, random, 8) + blot(0.11, p.shade(colour, 0.8), random, 5).at(z=0.001)
    for angle in range(0, 360, 60):
        drop = polygon(circle(random.uniform(0.01, 0.026), 8), colour, (random.uniform(0.23, 0.29), 0, 0))
        splash += drop.turned(z=angle + random.uniform(-20, 20))
    shape = face_up(splash, 0.003).made_of(Material("Stain", opacity=0.95))
    node("Body", shape, components=box_collider((0.5, 0.03, 0.5)))


def stain_sauce():
    stain(p.shade(p.RED, 0.85), 1)


def stain_cola():
    stain(p.WALNUT, 2)


def stain_slime():
    stain(p.shade(p.LIME, 0.8), 3)


def fence_panel():
    """The boards' fronts make one surface, whose UVs run from 0 to 1 across the whole panel."""
    width, height, count = 2.4, 1.6, 12
    half = width / count / 2 - 0.004
    outline = [(-half, 0), (half, 0), (half, height - 0.07), (0, height), (-half, height - 0.07)]
    places = [((index + 0.5) / count - 0.5) * width for index in range(count)]
    boards = join(prism(outline, 0.028, p.WALNUT, (x, 0, -0.016)) for x in places)
    boards += stripes(2, 0.9, box((width, 0.1, 0.04), p.WALNUT, (0, 0.75, -0.05)), "y")
    node("Body", boards + box((0.1, 1.5, 0.1), p.BARK, (1.15, 0.75, -0.1)).mirrored())
    fronts = join(polygon(outline, p.shade(p.OAK, (0.9, 1, 0.82)[i % 3]), (x, 0, 0)) for i, x in enumerate(places))

    def mapped(face):
        corners = [fronts.points[index] for index in face.corners]
        return face._replace(uvs=tuple((0.5 - corner.x / width, corner.y / height) for corner in corners))

    node("Surface", Shape(fronts.points, tuple(map(mapped, fronts.faces))).made_of(Material("Boards")))


if __name__ == "__main__":
    make_props(goal, goal_target, keeper, toy_car)
    make_props(pull_up_bar, cardboard_box, paint_tin, stain_sauce, stain_cola, stain_slime, fence_panel)
