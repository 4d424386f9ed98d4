"""The basement: a ring of four dark rooms, and the way to the fuse box. docs/Levels.md has the plan.

Its bulbs are dead. What light there is comes from the lantern by the stair door, the dusk through the vents, the
boiler's fire, the glow of the machines and the crawlspace's string lights: enough to see shapes and the way by, and
the torch does the rest."""

from math import atan2, degrees, hypot

from kit import palette as p
from kit.shape import join
from kit.solids import block, box, cylinder, lathe, polygon, prism, quad, rounded, sphere, torus, tube
from levels import clutter, fittings, furniture, lamps, materials
from levels.architecture import Finish, Room, Style, archway, doorway, exit_door, railing, stairs, window
from levels.baking.output import bake
from levels.level import EAST, SOUTH, WEST, Level
from levels.materials import lit
from levels.pictures import FUSE_ROOM_COLOUR, STORAGE_COLOUR, WORKSHOP_COLOUR

WRITES = ["content/models/levels/Basement.*"]

CONCRETE = Finish(p.STONE, materials.concrete)
BOARDS = Finish(p.OAK, materials.planks)
RED_BRICK = Style(CONCRETE, "Stone", Finish("#b0735c", materials.bricks), ceiling=BOARDS, trim=None)
# The painted rooms' lower walls take the colour of the plaques that lead into them, so that each looks its own.
STORAGE, WORKSHOP, FUSE_ROOM = (
    Style(CONCRETE, "Stone", Finish("#c8c4b4", materials.bricks), Finish(dado, materials.bricks), BOARDS, None)
    for dado in (STORAGE_COLOUR, WORKSHOP_COLOUR, FUSE_ROOM_COLOUR)
)
TILED = Style(
    Finish(p.GREY, materials.tiles), "Stone", Finish("#8fa4b0", materials.wall_tiles), ceiling=CONCRETE, trim=None
)
CRAWLSPACE = Style(
    Finish("#9a7c5c", materials.concrete), "Default", Finish(p.STONE, materials.bricks), ceiling=BOARDS, trim=None
)
HEIGHT = 2.8
# The few lights still on. The crawlspace, where the toy car is driven from afar, keeps its string lights bright.
LANTERN, FIRE, BENCH_LAMP, DUSK, STRIPS, SERVERS = 1.2, 1.4, 0.7, 2.5, 0.1, 0.15
SIGNS = 0.5  # the plaques' faint glow
NORTH_STRIP, SOUTH_STRIP = p.YELLOW, p.TEAL  # the plate room's two long walls
AMBIENT = (0.032, 0.034, 0.048)


def joists(room, depth=0.18):
    x0, z0, x1, z1 = room.bounds
    count = round((z1 - z0) / 1.2)
    for index in range(count):
        room.overhead(0, z0 + (index + 0.5) * (z1 - z0) / count).show(
            block((x0, -depth, -0.05), (x1, 0.02, 0.05), p.WALNUT, 0), density=7
        )


def pipes(wall, length):
    for y, radius, colour in ((0, 0.06, p.STEEL), (-0.17, 0.03, p.COPPER)):
        collars = join(
            tube([(x - 0.03, y, 0.1), (x + 0.03, y, 0.1)], radius + 0.025, p.SLATE)
            for x in (-length / 3, 0, length / 3)
        )
        wall.show(tube([(-length / 2, y, 0.1), (length / 2, y, 0.1)], radius, colour), collars)


def vent_window(wall):
    window(wall, width=1.1, height=0.42, sill=2.05, power=2.2)
    # The last of the dusk falls through it in a pale patch on the floor.
    wall.light((0, 2.2, 0.1), "#9aa8ff", DUSK, 0.2, 6, (0, -1.1, 1), 10)


def dead_bulb(spot):
    """A bare bulb that has burnt out."""
    spot.show(
        tube([(0, 0, 0), (0, -0.3, 0)], 0.008, p.BLACK, 4),
        cylinder(0.028, 0.07, p.SLATE, (0, -0.32, 0), sides=6),
        sphere(0.055, "#a8a49a", (0, -0.4, 0), 8),
    )


def gauge(radius=0.1):
    return (cylinder(radius, 0.06, p.BRASS, sides=10) + cylinder(radius * 0.82, 0.07, p.WHITE, sides=10)).turned(
        x=90
    ) + quad(0.012, radius * 0.7, p.RED, (0, radius * 0.3, 0.04)).turned(z=35)


def boiler():
    tank = lathe(
        [(0.6, 0), (0.6, 0.15), (0.7, 0.2), (0.7, 1.7), (0.5, 2), (0.16, 2.1), (0.16, HEIGHT)], p.COPPER, sides=14
    )
    bands = join(cylinder(0.715, 0.07, p.SLATE, (0, y, 0), sides=14) for y in (0.25, 1.05, 1.65))
    fire = box((0.6, 0.5, 0.2), p.CHARCOAL, (0, 0.62, 0.64), 0.03) + lit(
        join(quad(0.06, 0.3, p.ORANGE, (i * 0.1, 0.62, 0.745)) for i in range(-2, 3)), 2.2
    )
    feed = tube(rounded([(0.4, 1.85, 0), (0.62, 2.1, 0), (0.62, HEIGHT, 0)], 1), 0.05, p.STEEL).mirrored()
    return tank + bands + fire + feed + gauge(0.13).at(0, 1.36, 0.71)


def furnish_cellar(room):
    rise = 0.9
    exit_door(room.south(1.1, rise), "DoorToHouse", "EntranceFromHouse", p.WALNUT)
    room.at().show(block((0, 0, 0), (2.1, rise, 2.1), p.STONE).made_of(materials.bricks)).solid(
        (0, 0, 0), (2.1, rise, 2.1), "Stone"
    )
    stairs(room.at(1.1, 3.22, SOUTH), 2, rise, 5, "Wood", body=p.WALNUT, nosing=p.MUSTARD)
    railing(room.at(2.04, 3.24, SOUTH, 0.18), 1.12, rise - 0.18)
    railing(room.at(2.04, 2.08, SOUTH, rise), 2)
    lamps.lantern(room.south(2.0, 2.6).moved(z=0.18), LANTERN)
    room.south(4.6).put(furniture.stocked_rack(2, 3, p.OAK))
    room.at(2.6, 0.55).put(clutter.barrel(p.WALNUT))
    room.at(6.4, 0.6, 10).put(clutter.crate())
    room.north(5.9).mark("ClosetCellar", (0, 0, 0.43))
    # The one lamp that works down here lights the electrician's note, which tells of the way out.
    cabinet = room.west(5.2).put(furniture.cabinet(1.1, 0.85, colour=p.SAGE)).mark("NoteCellar", (0.12, 0.85, 0.25))
    # A battery left here is seen in the lamp's light, where one on a crate in the dark corner was not.
    cabinet.mark("SpotBattery4", (0.42, 0.85, 0.22))
    lamps.table_lamp(cabinet.moved(-0.36, 0.85, 0.16), p.MUSTARD)
    pipes(room.north(3.5, 2.9), 7)
    room.at(6.9, 0.5, SOUTH, room.height).show(clutter.cobweb(0.9))
    dead_bulb(room.overhead(4.3, 3.6))
    room.at(4.3, 3.5).mark("PatrolCellar")
    room.camera("CameraCellar", (6.2, 1.65, 4.4), (1.5, 1.4, 1.4))


def furnish_storage(room):
    vent_window(room.west(9.5))
    for x, seed in ((1.3, 0), (3.3, 1)):
        room.north(x).put(furniture.stocked_rack(1.9, seed))
    room.at(3.7, 9.5, EAST).put(clutter.carton_stack(2))
    room.at(3.7, 10.55, 5).put(clutter.crate(0.75)).show(clutter.crate(0.5).turned(y=20).at(y=0.75))
    room.west(7.2).put(furniture.sofa(1, p.ROSE)).mark("CollectibleStorage", (0.82, 0, 0.3))
    room.at(6.35, 6.65).put(join(clutter.tyre().at(0.04 * (i % 2), 0.18 * i) for i in range(5)))
    room.at(0.75, 9.5, EAST).put(pallet()).mark("BoxesSource", (0, 0.14, 0))
    outline = (
        block((-0.85, 0, 0.6), (0.85, 0.012, 0.68), p.MUSTARD, 0).mirrored("z")
        + block((0.77, 0, -0.6), (0.85, 0.012, 0.6), p.MUSTARD, 0).mirrored()
    )
    room.at(5.7, 12.15, SOUTH).put(pallet()).show(outline).mark("BoxesTarget", (0, 0.14, 0))
    dead_bulb(room.overhead(5.5, 11.2))
    dead_bulb(room.overhead(2, 8.9))
    room.at(5.4, 8.5).mark("PatrolStorage")
    room.camera("CameraStorage", (5.3, 1.65, 6.8), (2.4, 1.0, 11))


def pallet():
    slats = join(box((1.3, 0.03, 0.15), p.PINE, (0, 0.125, z * 0.21), 0) for z in range(-2, 3))
    return slats + join(box((0.1, 0.11, 1), p.OAK, (x, 0.055, 0), 0) for x in (-0.58, 0, 0.58))


def furnish_boiler_room(room):
    room.at(10, 11.9, SOUTH).put(boiler()).light((0, 0.6, 1.0), "#ff7028", FIRE, 0.15, 7)
    room.at(8.6, 12.4).put(
        lathe([(0.4, 0), (0.4, 1.5), (0.25, 1.7), (0.05, 1.72), (0.05, HEIGHT)], p.SILVER, sides=12)
        + gauge().turned(y=180).at(0, 1.3, -0.4)
    )
    room.at(12.3, 12.35).put(clutter.barrel(p.BRICK))
    room.at(11.6, 12.5).put(clutter.barrel())
    room.at(10, 8.6).put(box((0.6, HEIGHT, 0.6), p.BRICK, (0, HEIGHT / 2, 0), 0.02).made_of(materials.bricks))
    room.south(8.1).mark("ClosetBoilerRoom", (0, 0, 0.43))
    pipes(room.north(10, 2.35), 6)
    room.east(7.4, 1.4).show(
        torus(0.18, 0.025, p.BRICK, sides=10, tube_sides=4).turned(x=90).at(z=0.25),
        tube([(0, -1.4, 0.1), (0, 1.4, 0.1)], 0.06, p.STEEL),
        box((0.34, 0.03, 0.03), p.BRICK, (0, 0, 0.25), 0),
        box((0.04, 0.04, 0.2), p.STEEL, (0, 0, 0.16), 0),
    )
    room.east(11.3, 1.7).show(clutter.poster("Warning", 0.4))
    dead_bulb(room.overhead(11.4, 8.9))
    room.at(11.5, 9.7).mark("PatrolBoilerRoom").mark("WorkBoiler", (-1.5, 0, 0.9))
    room.camera("CameraBoilerRoom", (12.3, 1.65, 7.8), (9.6, 1.2, 12))


def furnish_workshop(room):
    room.south(10).put(furniture.workbench(2.6)).show(furniture.tool_board(2.4).at(y=1.6)).mark(
        "Workbench", (0, 0.9, 0.47)
    )
    lamps.pendant(room.overhead(10, 0.95), p.LEAF, BENCH_LAMP, 0.55)
    room.east(3).put(furniture.cabinet(1.2, 1.0, 0.55, p.BRICK, 1, 4)).mark("SpotTorch3", (0.2, 1.0, 0.3)).show(
        clutter.poster("Rocket", 0.7).at(y=1.55)
    )
    vent_window(room.east(4.6))
    room.east(1.2).put(furniture.stocked_rack(1.6, 2))
    room.south(7.9).show(
        *(
            box((0.16, 2.1 - 0.2 * i, 0.03), (p.PINE, p.OAK)[i % 2], (0.2 * i - 0.3, 1.05 - 0.1 * i, 0), 0)
            .turned(x=-8)
            .at(z=0.32)
            for i in range(4)
        )
    )
    room.north(8.3).put(fittings.washing_machine()).mark("SpotString3", (0, 0.9, 0.35))
    room.at(9.2, 5.5).put(clutter.crate(0.7)).show(clutter.cans(4, 2).at(y=0.7))
    room.at(11.6, 1.5).put(furniture.stool(p.MUSTARD))
    room.at(10, 3.2).mark("PatrolWorkshop")
    room.camera("CameraWorkshop", (8.3, 1.65, 4.4), (11.2, 1.1, 0.6))
    room.camera("CameraWorkbench", (10, 2.0, 1.55), (10, 0.9, 0.6))


def furnish_tile_corridor(room):
    # The aisles between the plates are wider than the plates, so that somebody walking from one to another round a
    # third keeps clear of it without picking their steps.
    for index in range(6):
        room.at(14.4 + 2.1 * (index % 3), 8.6 + 2.3 * (index // 3), EAST).mark(f"Tile{index + 1}")
    plates_board(room.east(8.3, 1.5))
    # The two long walls glow in different colours, and a hose reel hangs on the northern one by the way in, so that
    # somebody on the plates knows which way they face.
    for wall, colour in ((room.north, NORTH_STRIP), (room.south, SOUTH_STRIP)):
        lamps.light_strip(wall(16.5, 0.25), 6.4, colour, STRIPS)
        pipes(wall(16.5, 2.5), 7)
        band = block((-3.4, 0, 0), (3.4, 0.3, 0.008), p.mix(colour, p.GREY, 0.4), 0).made_of(materials.wall_tiles)
        wall(16.5, 1.2).show(band)
    room.north(14, 1.25).show(hose_reel())
    # The lamp over the fuse room's door is the scene's, to turn green when the plates are solved.
    room.east(9.75, 2.5).mark("FuseRoomLamp", (0, 0, 0.05))
    room.east(11.4, 1.6).show(clutter.poster("Warning", 0.45))
    for x in (15.2, 18):
        dead_bulb(room.overhead(x, 9.75))
    room.camera("CameraTiles", (13.3, 1.75, 9.75), (18, 0.7, 9.75))


def hose_reel():
    """A fire hose wound on a red drum, hung on the wall."""
    drum = join(cylinder(0.32, 0.025, p.RED, (0, z, 0), sides=16) for z in (0.045, 0.25))
    hose = torus(0.22, 0.08, p.WINE, (0, 0.15, 0), sides=16, tube_sides=6)
    hub = cylinder(0.07, 0.3, p.SILVER, (0, 0.15, 0), sides=8)
    reel = (drum + hose + hub).turned(x=90)
    nozzle = tube([(0.2, -0.12, 0.18), (0.36, -0.3, 0.2), (0.38, -0.5, 0.2)], 0.035, p.WINE) + cylinder(
        0.03, 0.14, p.BRASS, (0.38, -0.55, 0.2), sides=6, top_radius=0.018
    )
    return box((0.16, 0.5, 0.04), p.SLATE, (0, 0, 0.02)) + reel + nozzle


def plates_board(spot):
    """The board that lights the plates' order, beside the door, drawn as the plates lie before somebody who walks in:
    the door's end at the top and the way in at the bottom, under an arrow."""
    door = box((0.13, 0.17, 0.01), p.ORANGE, (0, 0.64, 0.035))
    door += box((0.02, 0.02, 0.01), p.CHARCOAL, (-0.04, 0.63, 0.04))
    arrow = [(0, -0.48), (-0.08, -0.58), (-0.03, -0.58), (-0.03, -0.68), (0.03, -0.68), (0.03, -0.58), (0.08, -0.58)]
    # Its edges glow in the colours of the walls on either side of the plates.
    sides = ((0.42, NORTH_STRIP), (-0.42, SOUTH_STRIP))
    edges = join(box((0.025, 1.4, 0.01), colour, (x, 0, 0.033), 0) for x, colour in sides)
    spot.show(box((0.9, 1.5, 0.06), p.CHARCOAL), lit(door, 1.2), lit(polygon(arrow, p.TEAL, (0, 0, 0.031)), 2))
    spot.show(lit(edges, 1.6))
    spot.mark("TileHint", (0, 0, 0.035))


def furnish_fuse_room(room):
    wall = room.east(9.4).mark("FuseBox", (0, 1.4, 0)).show(clutter.poster("Warning", 0.35).at(0.75, 1.6))
    wall.show(*(tube([(x, 1.95, 0.04), (x, HEIGHT, 0.04)], 0.025, p.GREY) for x in (-0.15, 0.15)))
    dead_bulb(room.overhead(23.7, 9.6))
    server = block((-0.38, 0, 0.05), (0.38, 1.9, 0.72), p.CHARCOAL, 0.02) + join(
        box((0.66, 0.2, 0.04), p.SLATE, (0, 0.35 + 0.25 * j, 0.72)) for j in range(6)
    )
    # Their lights are the scene's, to go out when the power does.
    for index, x in enumerate((21.7, 22.5, 23.3)):
        rack = room.north(x).put(server).mark(f"ServerLights{index + 1}")
        rack.light((0, 1.1, 1), p.CYAN, SERVERS, 0.2, 3)
    room.south(21.3).put(clutter.crate(0.7).at(z=0.4)).mark("CarRemote", (0, 0.7, 0.4))
    room.south(23).mark("FuseDelivered", (0, 0, 0.5))
    room.at(22.5, 9).mark("CutsceneFuseRoomPlayer", turn=EAST)
    room.camera("CameraFuseRoom", (20.4, 1.65, 9.5), (25, 1.0, 8.9))
    room.camera("CameraFuseBox", (23.95, 1.4, 9.4), (25, 1.4, 9.4))


def ramp(spot, length, height, width=1.1):
    """Climbs along the spot's +Z."""
    spot.show(prism([(0, 0), (length, 0), (length, height)], width, p.PINE).turned(y=-90).made_of(materials.planks))
    spot.moved(pitch=-degrees(atan2(height, length))).solid(
        (-width / 2, -0.1, 0), (width / 2, 0, hypot(length, height)), "Wood"
    )


def build_car_course(room):
    """Three lanes joined by hairpins: a slalom, a jump and a tunnel, then a humpback and a chicane."""
    for z, x0, x1 in ((3.3, 16, 25), (0.6, 13.5, 22.4)):
        room.at(0, z).put(block((x0, 0, -0.12), (x1, 0.5, 0.12), p.BRICK).made_of(materials.bricks))
        for step in range(4):
            room.at(x0 + 0.1 + step * (x1 - x0 - 0.2) / 3, z).put(
                box((0.34, room.height, 0.34), p.STONE, (0, room.height / 2, 0), 0.02).made_of(materials.bricks)
            )
    for z in (4.6, 1.95, -0.7):
        lamps.string_lights(
            room.at(), (13.7, 1.12, z + 0.9), (24.8, 1.12, z + 0.9), (p.ROSE, lamps.SHADE, p.MINT), 0.08, 0.3
        )
    arrow = lit(
        polygon([(0, 0.2), (0.2, 0), (0.2, -0.12), (0, 0.06), (-0.2, -0.12), (-0.2, 0)], p.YELLOW)
        .turned(x=-90, y=180)
        .at(y=0.006),
        0.9,
    )
    route = [
        (23, 4.6, WEST),
        (20.6, 4.1, WEST),
        (19, 5.1, WEST),
        (17.3, 4.1, WEST),
        (15.2, 4.3, 225),
        (14.7, 3.3, SOUTH),
        (15.2, 2.2, 120),
        (16.2, 1.95, EAST),
        (20, 1.95, EAST),
        (23.2, 1.6, 135),
        (23.7, 0.6, SOUTH),
        (23.1, -0.5, 240),
        (22, -0.7, WEST),
        (18, -1.2, WEST),
        (16.4, -0.2, WEST),
    ]
    for x, z, heading in route:
        room.at(x, z, heading).show(arrow)

    for x, z, colour in ((20.6, 5.0, p.SKY), (19, 4.2, p.ROSE), (17.3, 5.0, p.MUSTARD)):
        room.at(x, z, 45).put(clutter.jar(colour, 0.3, 0.15))
    ramp(room.at(16.9, 1.95, EAST), 1.1, 0.18)
    tunnel = room.at(21.4, 1.95, EAST).show(block((-0.66, 0.85, -0.6), (0.66, 0.88, 0.6), p.CARDBOARD, 0))
    for x in (-0.65, 0.65):
        tunnel.put(box((0.04, 0.86, 1.2), p.CARDBOARD, (x, 0.43, 0), 0))
    ramp(room.at(21.5, -0.7, WEST), 1.1, 0.16, 2.4)
    ramp(room.at(19.3, -0.7, EAST), 1.1, 0.16, 2.4)
    room.at(18, 0.05).put(clutter.carton(0.5, 0.4, 0.85))
    room.at(16.4, -1.5).put(clutter.crate(0.75))
    room.at(24.4, -1.4).put(clutter.tyre())

    room.at(22.4, 4.6, WEST).mark("CarStart")
    finish = (
        room.at(14.5, -0.7, EAST)
        .mark("CarGoal")
        .mark("SpotFuse1", (0, 0.02, 0))
        .light((0, 0.7, 0), p.LIME, 0.6, 0.1, 3)
    )
    finish.show(
        box((2.4, 0.012, 0.5), p.WHITE, (0, 0, 0.7), 0).made_of(materials.chequer), clutter.round_rug(0.35, p.MUSTARD)
    )
    room.camera("CameraCarStart", (23.8, 0.6, 4.6), (20, 0.1, 4.6))
    room.camera("CameraCarJump", (15.2, 0.6, 1.95), (19, 0.1, 1.95))


if __name__ == "__main__":
    basement = Level("Basement", grid_bounds=((0.5, 0.4, -1.5), (24.5, 2.4, 12.5)), ambient=AMBIENT)
    cellar = Room(basement, "Cellar", (0, 0, 7, 6), RED_BRICK, height=3.4)
    storage = Room(basement, "Storage", (0, 6, 7, 13), STORAGE, height=HEIGHT)
    boiler_room = Room(basement, "BoilerRoom", (7, 6, 13, 13), RED_BRICK, height=HEIGHT)
    workshop = Room(basement, "Workshop", (7, 0, 13, 6), WORKSHOP, height=HEIGHT)
    corridor = Room(basement, "TileCorridor", (13, 7.5, 20, 12), TILED, height=HEIGHT)
    fuse_room = Room(basement, "FuseRoom", (20, 6, 25, 12), FUSE_ROOM, height=HEIGHT)
    crawlspace = Room(basement, "Crawlspace", (13.5, -2, 25, 6), CRAWLSPACE, height=1.25)

    for wall in (cellar.north(3.5), cellar.east(3), storage.east(9.7), workshop.north(11.3), boiler_room.east(9.75)):
        archway(wall, 1.7, 2.25, p.WALNUT)
    doorway(corridor.east(9.75), "DoorFuseRoom", p.STEEL)
    archway(fuse_room.south(23), 0.9, 0.55, p.MUSTARD)
    # Beside each way through, on both sides, a plaque shows the room beyond, as in the house; they glow a little, as
    # the bulbs are dead. The cellar's shows the way up the stairs.
    for wall, name in (
        (cellar.north(2.3, 1.5), "SignBoxes"),
        (storage.south(4.7, 1.5), "SignStepsUp"),
        (cellar.east(4.2, 1.5), "SignTools"),
        (workshop.west(4.2, 1.5), "SignStepsUp"),
        (storage.east(8.5, 1.5), "SignFlame"),
        (boiler_room.west(8.5, 1.5), "SignBoxes"),
        (workshop.north(10.1, 1.5), "SignFlame"),
        (boiler_room.south(10.1, 1.5), "SignTools"),
        (boiler_room.east(8.55, 1.5), "SignPlates"),
        (corridor.west(8.55, 1.5), "SignFlame"),
        (corridor.east(10.6, 1.5), "SignFuseBox"),
        (fuse_room.west(10.6, 1.5), "SignPlates"),
    ):
        wall.show(lit(clutter.sign(name), SIGNS))

    furnish_cellar(cellar)
    furnish_storage(storage)
    furnish_boiler_room(boiler_room)
    furnish_workshop(workshop)
    furnish_tile_corridor(corridor)
    furnish_fuse_room(fuse_room)
    build_car_course(crawlspace)
    for room in (cellar, storage, boiler_room, workshop, fuse_room):
        joists(room)
    joists(crawlspace, 0.08)
    for room in basement.areas:
        room.build()
    bake(basement)
