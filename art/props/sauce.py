"""The ingredients of Vantor's sauce, and the pot."""

from kit import palette as p
from kit.scene import node
from kit.shape import join
from kit.solids import cylinder, lathe, prism, sphere, tube
from workshop import FROM_ABOVE, arch, disc, face_up, make_item, star_outline


def tomato():
    fruit = sphere(0.055, p.RED, sides=14).scaled(1, 0.82, 1)
    calyx = face_up(prism(star_outline(0.032), 0.006, p.GREEN), 0.044)
    node("Body", (fruit + calyx + tube([(0, 0.04, 0), (0.006, 0.066, 0)], 0.005, p.LEAF)).grounded())


def garlic():
    spine = [(0.012, 0, 0), (0.022, 0.014, 0), (0.022, 0.035, 0), (0.008, 0.06, 0), (0.002, 0.075, 0)]
    clove = tube(spine, [0.008, 0.02, 0.022, 0.012, 0.005], p.WHITE, 8)
    bulb = clove.ring(6).painted(lambda centre: p.mix(p.LILAC, p.WHITE, min(1, 0.3 + abs(centre.y) * 22)))
    node("Body", (bulb + cylinder(0.007, 0.03, p.PINE, (0, 0.085, 0), sides=6)).grounded())


def chilli():
    spine = [(0.065, 0, 0), (0.05, 0, 0), (0.015, 0, 0.01), (-0.025, 0, 0.008), (-0.06, 0, -0.008), (-0.085, 0, -0.04)]
    pod = tube(spine, [0.014, 0.022, 0.021, 0.017, 0.011, 0.002], p.mix(p.RED, p.ORANGE, 0.6), 10)
    stalk = tube(
        [(0.06, 0, 0), (0.074, 0, 0), (0.09, 0, -0.005), (0.1, 0, -0.02)], [0.02, 0.008, 0.005, 0.005], p.GREEN
    )
    node("Body", (pod + stalk).grounded())


def basil():
    pot = cylinder(0.032, 0.06, p.COPPER, (0, 0.03, 0), sides=12, top_radius=0.042)
    pot += cylinder(0.047, 0.016, p.COPPER, (0, 0.06, 0), 0.003, 12) + cylinder(0.04, 0.002, p.SOIL, (0, 0.069, 0))
    leaf = sphere(0.02, p.GREEN, sides=8).scaled(1.6, 0.3, 1).at(x=0.034)
    plant = cylinder(0.004, 0.08, p.LEAF, (0, 0.1, 0), sides=5)
    for tier in range(3):
        younger = leaf.painted(p.mix(p.GREEN, p.LIME, tier * 0.35)).scaled(1.1 - tier * 0.2)
        plant += younger.turned(y=tier * 45, z=20 + tier * 12).ring(4).at(y=0.085 + tier * 0.026)
    node("Body", pot + plant)


def cheese():
    wedge = face_up(prism([(0.07, -0.04), (-0.05, 0.05), (-0.068, 0.01), (-0.07, -0.04)], 0.06, p.YELLOW, bevel=0.004))
    holes = ((-0.04, 0.006, 0.013), (0, -0.012, 0.009), (0.03, 0.01, 0.008))
    wedge += join(disc(radius, 0.002, p.COPPER, (x, y, 0.04), sides=10) for x, y, radius in holes)
    wedge += join(cylinder(0.009, 0.002, p.COPPER, (x, 0.03, z), sides=10) for x, z in ((-0.04, -0.01), (0, 0.02)))
    node("Body", wedge.grounded())


def pot():
    wall = [(0.12, 0), (0.135, 0.015), (0.135, 0.16), (0.145, 0.17), (0.127, 0.17), (0.125, 0.02), (0, 0.02)]
    body = lathe(wall, p.BLUE, sides=20).painted(lambda centre: p.WHITE if centre.y > 0.16 else p.BLUE)
    body += arch(0.04, 0.009, p.CHARCOAL).turned(x=90).turned(y=90).at(0.132, 0.13).mirrored()
    body += disc(0.014, 0.004, p.WHITE, (0, 0.085, 0.134), sides=8).ring(10)
    node("Body", body)
    bubbles = sphere(0.016, p.shade(p.RED, 1.15), (0.055, 0, 0.02), 8).ring(3)
    node("Sauce", cylinder(0.126, 0.004, p.RED, sides=20) + bubbles, at=(0, 0.135, 0))
    node("Spoon", tube([(0, 0.04, 0), (-0.13, 0.23, -0.07), (-0.16, 0.275, -0.086)], [0.008, 0.009, 0.013], p.PINE))


if __name__ == "__main__":
    for item in (tomato, garlic, basil, cheese, pot):
        make_item(item, (-0.3, 0.55, 1))
    make_item(chilli, FROM_ABOVE, roll=-35)
