"""The yard at dusk. The house's back wall lies along z = 0; docs/Levels.md has the plan."""

from random import Random

from kit import palette as p
from kit.shape import join
from kit.solids import block, box, cylinder, prism, tube
from levels import clutter, furniture, garden, lamps, materials
from levels.architecture import Finish, Room, Style, doorway, exit_door, facade, ground
from levels.baking.output import bake
from levels.furniture import TABLE
from levels.level import EAST, NORTH, SOUTH, WEST, Area, Level

WRITES = ["content/models/levels/Yard.*"]

LAWN = (-4, 0, 24, 22)
PATIO = (2, 0, 15, 4.8)
GATE_PATH = (-4, 5, 9.3, 7)
PORCH_PATH = (7.7, 4.8, 9.3, 5)
SHED = (17.5, 14, 22, 18.5)
LANE = (-9, -20, -4, 42)

GRASS_FINISH = Finish("#74a052", materials.grass)
PAVING = Finish("#c4b8a8", materials.flagstones)
SIDING = Finish("#e8d0a4", materials.siding)
SHED_BOARDS = Finish("#b05c48", materials.siding)
SHED_STYLE = Style(
    Finish(p.OAK, materials.planks),
    "Wood",
    Finish("#cdbfa6", materials.siding),
    ceiling=Finish(p.OAK, materials.planks),
    trim=None,
)


def build_house_back(area):
    wall = area.at(8.5, 0.1)
    exit_door(wall, "DoorToHouse", "EntranceFromHouse")
    facade(wall, 8.5, 6.3, SIDING)
    area.at(8.5, -6.4).show(garden.roof(17, 13, 3.8, "#8a5048", SIDING.colour).at(y=6.3), density=4)
    area.at().show(
        block((0, 0, -12.9), (17, 6.3, -0.25), SIDING.colour, 0).made_of(materials.siding),
        block((2, 7, -4), (3.2, 10.6, -3), p.BRICK).made_of(materials.bricks),
        density=4,
    )
    wall.show(
        block((8.35, 0, -0.4), (8.56, 6.3, 0.04), p.WHITE).mirrored(),
        block((0.65, 0, -0.02), (8.4, 0.45, 0.05), p.STONE).mirrored().made_of(materials.bricks),
    )
    wall.show(tube([(8.1, 0.1, 0.2), (8.1, 0.3, 0.1), (8.1, 6.1, 0.1)], 0.05, p.STEEL).mirrored())
    for x, y, glow in (
        (2, 1.8, "#ffe8b8"),
        (5.4, 1.8, "#ffcf80"),
        (14.6, 1.8, "#ffe8b8"),
        (2.2, 4.9, "#ffcf80"),
        (8.5, 4.9, "#ffcf80"),
        (14.6, 4.9, "#c890ff"),
    ):
        area.at(x, 0.1, y=y).show(garden.outside_window(glow=glow, shutters=p.DENIM)).light(
            (0, 0, 0.4), glow, 1.4, 0.2, 6, (0, -0.3, 1)
        )

    canopy = (
        prism([(0, 3.5), (2.7, 2.75), (2.7, 2.87), (0, 3.62)], 4, "#8a5048").turned(y=-90).made_of(materials.shingles)
    )
    wall.show(canopy, block((-2.02, 2.62, 2.3), (2.02, 2.82, 2.45), p.WHITE), clutter.mat(1.3, 0.75, p.BARK).at(z=0.5))
    wall.moved(0, 3.56, 0, pitch=15.5).solid((-2, -0.06, 0), (2, 0.06, 2.8))
    wall.show(block((-2.05, 2.74, 2.68), (2.05, 2.86, 2.82), p.WHITE)).mark("RoofBall", (1.1, 2.95, 2.45)).mark(
        "RoofBallLanding", (1.1, 0, 4.2)
    )
    for x in (-1.85, 1.85):
        wall.moved(x, 0, 2.37).put(box((0.16, 2.7, 0.16), p.WHITE, (0, 1.35, 0), 0.02))
    lamps.lantern(wall.moved(0.95, 1.85, 0.16), 2.4)


def furnish_patio(area):
    area.at(12.3, 0.1).mark("ClosetPatio", (0, 0, 0.5))
    area.at(4.4, 2.7).put(furniture.table(1.6, 0.9, colour=p.WHITE)).show(
        clutter.cans(3).at(-0.5, TABLE), clutter.pizza_boxes(1).at(-0.1, TABLE, 0.1)
    ).mark("SpotCutters3", (0.5, TABLE, 0))
    area.at(4.4, 1.9).put(furniture.chair(p.WHITE, p.DENIM))
    area.at(3.25, 2.7, EAST).put(furniture.chair(p.WHITE, p.DENIM)).mark("WorkPatioSeat").mark(
        "WorkPatio", (-0.9, 0, -0.2)
    )
    area.at(13.6, 3.6, WEST).put(garden.barbecue()).mark("WorkBarbecue", (0, 0, 0.75), SOUTH).light(
        (0, 1.15, 0), p.ORANGE, 0.5, 0.1, 3
    )
    area.at(14.6, 0.15).put(furniture.bench(1.5, p.OAK)).mark("Radio", (0, 0.44, 0.24)).mark(
        "DecoyRadio", (0, 0, 1.1), SOUTH
    )
    for x, seed in ((7.1, 1), (10.2, 2)):
        area.at(x, 0.6).put(clutter.plant(1.0, seed=seed))
    for x in (2.1, 14.9):
        area.at(x, 4.7).put(box((0.1, 3, 0.1), p.WALNUT, (0, 1.5, 0)))
        lamps.string_lights(area.at(), (x, 2.95, 4.7), (6.5 if x < 8 else 10.5, 2.8, 2.6), power=0.7)
        lamps.string_lights(area.at(), (x, 2.95, 4.7), (x, 3.2, 0.1), power=0.7)
    for x, colour in ((-3.3, p.LEAF), (-2.5, p.DENIM)):
        area.at(x, 0.6).put(garden.wheelie_bin(colour))
    area.at(-1.4, 0.55).mark("CollectibleBins")
    area.at(17.8, 0.55).put(clutter.barrel(p.LEAF))
    area.at(8.5, 4).mark("PatrolPatio")
    area.camera("CameraYard", (8.5, 1.65, 3.4), (9.5, 1.6, 14))
    area.camera("CameraHouseBack", (7.5, 1.65, 11), (9, 2.8, 0))


def build_fences(level):
    west, north, east = (Area(level, f"Fence{side}", density=9) for side in ("West", "North", "East"))
    garden.fence(west.at(-4, 22, EAST), 14.9)
    garden.fence(west.at(-4, 4.9, EAST), 4.9)
    garden.fence(west.at(-3.8, 0), 3.8)
    garden.fence(north.at(23.8, 22, SOUTH), 27.6)
    garden.fence(east.at(24, 0, WEST), 22)
    garden.fence(east.at(17, 0), 6.8)

    west.at(-4, 7, EAST).mark("Gate")
    west.at(-2.6, 6, WEST).mark("CutsceneGatePlayer")
    west.at(-5.3, 6, EAST).mark("Courier")
    west.at(-6, 14, SOUTH).mark("CourierStart")
    lamps.lantern(west.at(-3.96, 7.1, y=2.15), 2.5)
    west.camera("CameraGate", (0.5, 1.7, 8), (-4, 1.3, 5.8))

    north.at(14.5, 21.3).mark("Ladder", (0, 0, 0.1), pitch=12).mark("VaultStart", (0, 0, -0.9)).mark(
        "VaultTop", (0, 2.3, 0.7)
    ).mark("VaultEnd", (0, 0, 2.4))
    north.at(14.5, 21).show(clutter.round_rug(0.8, p.SOIL))
    lamps.lantern(north.at(15.52, 21.96, y=2.15), 2.5)
    north.camera("CameraVault", (11.5, 1.5, 18), (14.5, 1.7, 22))

    panel = east.at(23.72, 10.5, WEST).mark("PaintFence").show(box((2.8, 0.02, 1.1), p.CREAM, (0, 0, 0.55), 0))
    panel.show(clutter.row_of(lambda colour: clutter.jar(colour, 0.22, 0.11), [p.SKY, p.WHITE], 0.28).at(1.65, 0, 0.3))
    garden.lamp_post(east.at(22.4, 12.6))
    east.camera("CameraPainting", (21.7, 1.05, 10.5), (23.72, 0.85, 10.5))


def build_shed(level):
    room = Room(level, "Shed", SHED, SHED_STYLE, height=2.5)
    doorway(room.west(16.2), "DoorShed")
    room.build()
    x0, z0, x1, z1 = SHED
    middle = room.at((x0 + x1) / 2, (z0 + z1) / 2)
    for turn in (NORTH, EAST, SOUTH, WEST):
        wall = middle.moved(turn=turn).moved(z=2.35)
        facade(wall, 2.35, 2.6, SHED_BOARDS)
        wall.show(box((0.14, 2.6, 0.14), p.WHITE, (2.32, 1.3, -0.03)))
    middle.show(garden.roof(4.7, 4.7, 1.3, p.SLATE, SHED_BOARDS.colour, 0.35).at(y=2.6), density=8)
    front = room.at(x0 - 0.1, 16.2, WEST).mark("WheelLock", (-0.82, 1.25, 0))
    lamps.lantern(front.moved(-1.1, 1.9, 0.16), 2.2)
    front.show(garden.outside_window(0.6, 0.7).at(1.4, 1.55)).mark("PatrolShed", (0, 0, 2))
    room.at(19.7, 13.5).put(garden.woodpile())
    room.at(19, z1 + 0.1).mark("ClosetShed", (0, 0, 0.45))

    room.east(16.2).put(furniture.workbench(2.4)).show(furniture.tool_board().at(y=1.6)).mark(
        "ShedBench", (0, 0.9, 0.47)
    )
    room.north(19.6).put(furniture.stocked_rack(1.6, 2, p.OAK))
    room.south(18.6).show(clutter.broom(), clutter.bucket().at(-0.5, 0, 0.25))
    room.south(19.9).put(clutter.crate(0.6).at(z=0.35)).mark("BoosterShed", (0, 0.6, 0.35))
    room.at(19.6, 17.3, EAST).mark("SpotLadderParts1")
    room.at(18.1, 17.9, EAST).mark("SpotLadderParts2")
    lamps.bare_bulb(room.overhead(20, 16.2), 3, lamps.NEUTRAL)
    room.camera("CameraShed", (17.8, 1.65, 15.9), (22, 1.1, 16.6))
    room.camera("CameraShedBench", (20.5, 2.0, 16.2), (21.4, 0.9, 16.2))
    room.camera("CameraShedOutside", (13, 1.65, 13), (19, 1.6, 16))


def build_west_garden(area):
    pond = area.at(0.2, 14.5, SOUTH)
    garden.pond(pond, 3, 2.2)
    pond.mark("PondSurface", (0, 0.45, 0)).mark("PondBottom", (0, 0.03, 0)).mark("PondStand", (0, 0, 2), SOUTH).show(
        garden.gnome().at(1.64, 0.58, -1.24)
    )
    garden.lamp_post(area.at(2.6, 16.4))
    area.at(0.2, 18.2, SOUTH).put(furniture.bench(1.6, p.WHITE)).mark("NotePond", (0.3, 0.44, 0.24))
    area.at(-1.4, 9.2).put(garden.hedge(4.6))
    area.at(-2, 20.2).show(garden.tree(6.5, seed=3)).solid((-0.3, 0, -0.3), (0.3, 3, 0.3)).mark(
        "SpotStick2", (1, 0, -0.5), 30
    )
    for x, z, seed in ((-3.2, 11.5, 1), (-3.2, 17, 2), (1.5, 21.1, 3), (-3.1, 3, 4)):
        area.at(x, z).show(garden.bush(0.7, seed, p.ROSE)).solid((-0.8, 0, -0.6), (0.6, 1.1, 0.8))
    area.at(5.2, 8.6).show(garden.bush(0.85, 5, p.WHITE)).solid((-0.7, 0, -0.7), (0.9, 1.3, 0.7))
    area.at(3.2, 11.5).mark("PatrolPond")
    area.camera("CameraPond", (0.2, 2.5, 12.3), (0.2, 0.3, 14.4))
    area.camera("CameraSunset", (7, 1.65, 11), (-3, 2, 14))


def build_pitch(area):
    goal = (
        area.at(8, 19.6, SOUTH)
        .mark("Goal")
        .mark("Keeper", (0, 0, 0.35))
        .mark("PenaltySpot", (0, 0, 6), SOUTH)
        .mark("CutsceneBetVantor", (2.2, 0, 5), -40)
    )
    lines = (
        block((-3.4, 0, -0.04), (3.4, 0.012, 0.04), p.WHITE, 0).at(z=1.9).mirrored("z").at(z=1.9)
        + block((3.4, 0, -0.04), (3.48, 0.012, 3.84), p.WHITE, 0).mirrored()
    )
    goal.show(lines, cylinder(0.16, 0.024, p.WHITE, (0, 0, 6), sides=10))
    garden.lamp_post(area.at(12.2, 18), 3.2, 8)
    garden.lamp_post(area.at(3.8, 20), 3.2, 6)
    area.at(8, 11).mark("PatrolPitch")
    area.camera("CameraPenalty", (8, 1.25, 11.4), (8, 0.9, 19.6))


def build_east_garden(area):
    rowan = (
        area.at(14.6, 9.6)
        .show(garden.tree(5.4, p.GRASS, 1, p.RED), clutter.round_rug(1.0, p.SOIL))
        .solid((-0.25, 0, -0.25), (0.25, 3, 0.25))
    )
    rowan.show(
        tube([(0, 1.3, 0), (-0.5, 1.75, -0.3), (-0.9, 1.85, -0.55)], [0.07, 0.05, 0.025], p.WALNUT, 5),
        garden.blob(0.32, p.GRASS).at(-0.95, 2.05, -0.6),
    )
    rowan.mark("RowanBerries", (-0.9, 1.6, -0.55)).mark("SpotStick3", (0.9, 0, 0.7), 60).mark(
        "WorkRake", (-2, 0, 0.8), EAST
    )
    for z in (2.6, 5.8):
        area.at(20.4, z).put(garden.vegetable_bed())
    area.at(20.4, 4.2).mark("WorkVegetables")
    area.at(23.2, 21.2, 225).mark("CollectibleBehindShed")
    area.at(23.2, 0.9).put(join(clutter.tyre().at(0.03 * (i % 2), 0.18 * i) for i in range(4)))
    area.at(11.2, 8.2, EAST).put(garden.hedge(3))
    garden.washing_line(area.at(17, 8.4, -8), 4.6)
    garden.lamp_post(area.at(17.4, 4.2))
    area.at(19.5, 10.8).mark("PatrolVegetables")
    area.camera("CameraRowan", (9.5, 1.65, 4.6), (18, 1.8, 10))


def lay_ground(area):
    ground(area, LAWN, GRASS_FINISH, "Default", [PATIO, GATE_PATH, PORCH_PATH, SHED])
    for paved in (PATIO, GATE_PATH, PORCH_PATH):
        ground(area, paved, PAVING, "Stone")
    random = Random(5)
    for index in range(9):
        area.at(9.9 + index * 0.82, 10.6 + index * 0.68).show(
            cylinder(0.33, 0.04, p.STONE, sides=7).turned(y=index * 40)
        )
    edges = (
        [(-3.6, z) for z in range(8, 22)]
        + [(23.5, z) for z in range(2, 22) if not 8 < z < 13]
        + [(x, 21.5) for x in range(-3, 24)]
    )
    for x, z in edges:
        flower = random.choice([None, p.WHITE, p.MUSTARD, p.ROSE, p.LILAC])
        area.at(x + random.uniform(-0.15, 0.2), z + random.uniform(-0.3, 0.2)).show(garden.tuft(random, flower))


def build_surroundings(level):
    area = Area(level, "Neighbourhood", density=2)
    ground(area, (-62, -62, 82, 82), GRASS_FINISH, None, [LAWN, LANE], density=1)
    ground(area, LANE, Finish(p.GREY, materials.concrete), None, density=5)
    # Pens beyond the gate and the vault, for the endings that lead there.
    for x0, z0, x1, z1 in ((-9, 2, -4, 16), (12, 22, 17, 26)):
        pen = (
            area.at()
            .solid((x0, -0.25, z0), (x1, 0, z1), "Default")
            .solid((x0 - 0.2, 0, z0), (x0, 2, z1))
            .solid((x0, 0, z1), (x1, 2, z1 + 0.2))
        )
        pen.solid(*(((x0, 0, z0 - 0.2), (x1, 2, z0)) if x0 < 0 else ((x1, 0, z0), (x1 + 0.2, 2, z1))))
    garden.lamp_post(area.at(-8.3, 8), 4, 12)
    area.at(-9.8, 7, EAST).show(garden.hedge(12).scaled(1.5))
    houses = (
        (-19, -4, EAST, p.SKY),
        (-20, 30, 120, p.ROSE),
        (3, 36, SOUTH, p.MINT),
        (22, 35, SOUTH, p.CREAM),
        (37, 14, WEST, p.LILAC),
        (35, -4, WEST, p.PEACH),
    )
    for seed, (x, z, facing, colour) in enumerate(houses):
        area.at(x, z, facing).show(garden.neighbour(colour, (p.SLATE, p.BRICK)[seed % 2], seed))
    for seed, (x, z) in enumerate(((11, 29), (29, 25), (29, 5), (-3, 28), (-13, -12), (22, -6))):
        area.at(x, z).show(garden.tree(7 + seed % 3, seed=seed))
    random = Random(6)
    for angle in range(0, 360, 9):
        low = 240 < angle < 300
        area.at(10, 10, angle).show(
            garden.fir(random.uniform(5, 7) if low else random.uniform(8, 13)).at(z=random.uniform(40, 50)), density=0.5
        )

    sky = Area(level, "Sky").at(10, 10).show(garden.sky_dome(70))
    sky.light((-56, 17, 7), "#ffa060", 3300, 2.2, 400).light((10, 55, 15), "#a8b0ff", 900, 14, 400)


if __name__ == "__main__":
    yard = Level("Yard", grid_bounds=((-7.5, 0.6, 0.5), (23.5, 3.6, 24.5)), ambient=(0.04, 0.04, 0.055))
    build_house_back(Area(yard, "HouseBack", density=10))
    furnish_patio(Area(yard, "Patio"))
    build_fences(yard)
    build_shed(yard)
    build_west_garden(Area(yard, "WestGarden", density=10))
    build_pitch(Area(yard, "Pitch"))
    build_east_garden(Area(yard, "EastGarden", density=10))
    lay_ground(Area(yard, "Lawn", density=11))
    build_surroundings(yard)
    bake(yard)
