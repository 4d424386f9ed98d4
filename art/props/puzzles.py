"""Locks, the floor tile, the fuse box, the servers' lights and the hook."""

from kit import palette as p
from kit.scene import box_collider, node
from kit.shape import join
from kit.solids import arc, box, cylinder, polygon, prism, quad, sphere, text, torus, tube
from workshop import arch, axle, bolt_outline, cross_outline, disc, frame, make_props, open_box, screws, solid, stripes

WIRE_COLOURS = {"Red": p.RED, "Yellow": p.YELLOW, "Green": p.GREEN, "Blue": p.BLUE}


def keypad():
    body = box((0.22, 0.36, 0.03), p.ORANGE, (0, 0, 0.015), 0.012) + screws(0.097, 0.167, 0.03, 0.004)
    body += box((0.186, 0.326, 0.012), p.CHARCOAL, (0, 0, 0.031), 0.004)
    node("Body", body, components=box_collider((0.22, 0.36, 0.03), (0, 0, 0.015)))
    node("Display", quad(0.16, 0.055, "#123d2c").glowing(), at=(0, 0.118, 0.038))

    tick = [(0.015, 0), (0.01, 0.005), (0.004, -0.002), (-0.011, 0.014), (-0.016, 0.009), (0.004, -0.013)]
    keys = [(str(digit), p.WHITE, text(str(digit), 0.028, p.CHARCOAL)) for digit in (*range(1, 10), 0)]
    keys.insert(9, ("Clear", p.RED, polygon(cross_outline(0.016), p.WHITE)))
    keys.append(("Enter", p.GREEN, polygon(tick, p.WHITE)))
    for index, (name, colour, label) in enumerate(keys):
        row, column = divmod(index, 3)
        cap = box((0.05, 0.048, 0.018), colour, bevel=0.005) + label.at(z=0.0097)
        solid(f"Key{name}", cap, at=((1 - column) * 0.057, 0.05 - row * 0.057, 0.043))


def digit_wheel():
    """Shows digit d towards +Z when turned 36 d degrees about X."""
    drum = axle(0.05, 0.038, p.WHITE, bevel=0.003, sides=10)
    digits = (text(str(digit), 0.021, p.BLACK, (0, 0, 0.0483)).turned(x=-36 * digit) for digit in range(10))
    return drum + join(digits)


def wheel_lock():
    body = box((0.25, 0.17, 0.07), p.BLUE, (0, 0, 0.035), 0.018, 2) + screws(0.1, 0.063, 0.07)
    body += quad(0.2, 0.09, p.BLACK, (0, 0, 0.071)) + frame(0.21, 0.104, 0.01, 0.012, p.BRASS, (0, 0, 0.073), 0.003)
    body += prism([(0.092, 0), (0.116, -0.013), (0.116, 0.013)], 0.02, p.RED, (0, 0, 0.08)).mirrored()
    solid("Body", body)
    node("Shackle", arch(0.07, 0.016, p.SILVER, (-0.07, 0.05, 0), legs=0.08), at=(0.07, 0.08, 0.035))
    for index in range(4):
        solid(f"Wheel{index + 1}", digit_wheel(), at=((1.5 - index) * 0.045, 0, 0.052))


def floor_tile():
    rim = frame(0.9, 0.9, 0.06, 0.04, p.SLATE, bevel=0.012) + screws(0.42, 0.42, 0.02, 0.014)
    node("Rim", rim.turned(x=-90).at(y=0.02))
    plate = box((0.77, 0.03, 0.77), p.SILVER, (0, 0.015, 0))
    plate += frame(0.6, 0.6, 0.04, 0.006, "#ffffff", bevel=0).turned(x=90).at(y=0.031)
    node("Plate", plate, components=box_collider((0.6, 0.6, 0.6), (0, 0.3, 0), is_trigger=True))


def fuse_box():
    case = open_box(0.62, 0.12, 0.8, 0.02, p.STEEL).turned(x=90) + quad(0.58, 0.76, p.SLATE, (0, 0, 0.022))
    case += cylinder(0.025, 0.3, p.GREY, (0.15, 0.55, 0.04), sides=8).mirrored()
    case += box((0.07, 0.46, 0.02), p.CHARCOAL, (0.21, -0.12, 0.03), 0.005).mirrored()
    case += box((0.22, 0.09, 0.02), p.CREAM, (0.12, 0.26, 0.03), 0.005)
    case += stripes(2, 0.11, box((0.025, 0.06, 0.04), p.COPPER, (0.12, 0.26, 0.05), 0.005))
    case += box((0.12, 0.2, 0.03), p.CHARCOAL, (-0.18, 0.26, 0.035))
    case += disc(0.03, 0.02, p.BLACK, (-0.05, 0.26, 0.03), sides=10)
    node("Body", case, components=box_collider((0.62, 0.8, 0.03), (0, 0, 0.015)))
    node("FuseSlot", at=(0.12, 0.235, 0.07))
    node("Lamp", sphere(0.025, p.LIME, sides=8).glowing(), at=(-0.05, 0.26, 0.035), active=False)
    lever = tube([(0.03, 0, 0), (0.03, 0.07, 0.04)], 0.007, p.SILVER).mirrored()
    solid("Lever", lever + axle(0.016, 0.11, p.RED, (0, 0.07, 0.04), 0.004), at=(-0.18, 0.26, 0.05))

    sign = prism([(-0.17, -0.12), (0.17, -0.12), (0, 0.18)], 0.006, p.YELLOW)
    sign += polygon(bolt_outline(0.17), p.BLACK, (0, -0.015, 0.004))
    door = box((0.62, 0.8, 0.02), p.shade(p.RED, 0.9), (-0.31, 0, 0.01)) + sign.at(-0.31, 0.08, 0.022)
    door += stripes(4, 0.035, quad(0.3, 0.012, p.BLACK, (-0.31, -0.24, 0.021)), "y")
    solid("Door", door + box((0.025, 0.12, 0.03), p.CHARCOAL, (-0.57, 0, 0.03)), at=(0.31, 0, 0.12))

    # The plugs and the sockets' rings shine in their colours, which are told apart in the dark box.
    for (name, colour), row, socket_row in zip(WIRE_COLOURS.items(), range(4), (2, 0, 3, 1)):
        plug = box((0.075, 0.05, 0.04), colour).glowing() + axle(0.01, 0.03, p.COPPER, (-0.05, 0, 0), sides=6)
        solid(f"Wire{name}", plug, at=(0.2, 0.045 - row * 0.11, 0.06))
        socket = torus(0.026, 0.01, colour, sides=12).turned(x=90).glowing() + disc(0.022, 0.008, p.BLACK, sides=10)
        place = (-0.21, 0.045 - socket_row * 0.11, 0.05)
        post = node(f"Socket{name}", socket, at=place)
        halo = torus(0.045, 0.004, p.WHITE, sides=12, tube_sides=4).turned(x=90).glowing()
        node(f"Marker{name}", halo, parent=post, active=False)


def server_lights():
    """The lights on the front of a server rack in the fuse room, which go out with the power."""
    colours = (p.LIME, p.CYAN, p.ORANGE)
    lights = join(
        quad(0.03, 0.02, colours[(i * j + i) % 3], (0.06 * i - 0.25, 0.35 + 0.25 * j, 0.745))
        for i in range(4)
        for j in range(6)
    )
    node("Lights", lights.glowing())


def hook_shape():
    """A float with a hook below it, hanging from the origin."""
    bobber = sphere(0.035, p.RED, (0, -0.035, 0)).painted(lambda centre: p.RED if centre.y > -0.035 else p.WHITE)
    bend = [(x, y, 0) for x, y in arc(0.035, 0, -200, 7, (-0.035, -0.16))]
    path = [(0, -0.06, 0), *bend, (-0.06, -0.12, 0)]
    return bobber + tube(path, [0.007] * (len(path) - 1) + [0.001], p.YELLOW)


def hook():
    body = node("Body", hook_shape())
    node("Line", cylinder(0.003, 2, p.WHITE, (0, 1, 0), sides=4), parent=body)
    node("Tip", at=(-0.035, -0.19, 0), parent=body)


if __name__ == "__main__":
    make_props(keypad, wheel_lock, floor_tile, fuse_box, server_lights, hook)
