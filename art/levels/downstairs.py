"""The ground floor of the house."""

from math import atan2, cos, degrees, hypot, radians, sin

from kit import palette as p
from kit.solids import block, box, cylinder, prism
from levels import clutter, fittings, furniture, lamps, materials
from levels.architecture import STOREY, Finish, Room, Style, archway, doorway, exit_door, railing, stairs, window
from levels.fittings import WORKTOP
from levels.furniture import TABLE
from levels.level import EAST, SOUTH, WEST

# The stairs climb northwards along the hall's east wall to a quarter landing in the corner, then turn west up three
# steps, so that their head opens onto the middle of the corridor upstairs rather than its far end.
STEP, GOING = STOREY / 18, 0.28
FOOT = 3.28  # the first riser, across the middle of the flight
TURN = (9.2, 7.2, 10.9, 8.9)  # the quarter landing, 15 steps up
TURN_HEIGHT = 15 * STEP
HEAD = TURN[0] - 2 * GOING  # the last riser, where the landing's floor begins
STAIRWELL = (HEAD, FOOT + 0.46, TURN[2], TURN[3])
FLARE = (0.9, 0.5)  # how far the first steps reach out beyond the flight into the hall

HALL = Style(
    Finish("#d2c4ae", materials.flagstones),
    "Stone",
    Finish("#ecc98e", materials.stripes),
    Finish(p.WHITE, materials.panelling),
)
LIVING = Style(Finish(p.OAK, materials.planks), "Wood", Finish("#a9c09a", materials.diamonds))
KITCHEN = Style(Finish("#f0e6d2", materials.chequer), "Stone", Finish("#f5dc9c"), Finish(p.WHITE, materials.wall_tiles))
BACK_HALL = Style(Finish("#c58f5a", materials.planks), "Wood", Finish(p.PEACH), Finish(p.DENIM, materials.panelling))
BATHROOM = Style(
    Finish("#8fb4cc", materials.tiles),
    "Stone",
    Finish(p.WHITE, materials.wall_tiles),
    Finish("#6cc0b4", materials.wall_tiles),
)
LAUNDRY = Style(Finish("#c98a68", materials.tiles), "Stone", Finish("#dfe4dc", materials.bricks))


def build(level):
    hall = Room(level, "Hall", (6, 0, 11, 9), HALL)
    living = Room(level, "LivingRoom", (0, 0, 6, 9), LIVING)
    kitchen = Room(level, "Kitchen", (11, 0, 17, 9), KITCHEN)
    back_hall = Room(level, "BackHall", (4, 9, 13.5, 13), BACK_HALL)
    bathroom = Room(level, "Bathroom", (0, 9, 4, 13), BATHROOM)
    laundry = Room(level, "Laundry", (13.5, 9, 17, 13), LAUNDRY)

    archway(hall.west(2.2))
    archway(hall.east(2.2))
    archway(hall.north(7.6))
    # Over the archway from the back hall, a plaque in the runners' colour shows that the stairs lie through it.
    back_hall.south(7.6, 2.645).show(clutter.sign("SignStairsUp", 0.26))
    doorway(living.north(5), "DoorLivingRoom")
    doorway(bathroom.east(11), "DoorBathroom")
    doorway(laundry.west(11.2), "DoorLaundry")
    doorway(kitchen.north(14.7), "DoorKitchen")
    exit_door(hall.south(8.5), "DoorMain", "EntranceMain")
    exit_door(back_hall.north(8.5), "DoorToYard", "EntranceFromYard")
    exit_door(back_hall.south(10.1), "DoorToBasement", "EntranceFromBasement", p.WALNUT)
    # Beside each door, at its handle, a plaque shows the room behind it. Seen from inside a room, only a door into
    # another room has one.
    for wall, name in (
        (back_hall.south(5.9, 1.5), "SignSofa"),
        (back_hall.west(11.9, 1.5), "SignBath"),
        (back_hall.east(10.33, 1.5), "SignWasher"),
        (back_hall.south(10.95, 1.5), "SignStepsDown"),
        (kitchen.north(15.65, 1.5), "SignWasher"),
        (laundry.south(13.85, 1.5), "SignDining"),
    ):
        wall.show(clutter.sign(name))

    furnish_hall(hall)
    furnish_living_room(living)
    furnish_kitchen(kitchen)
    furnish_back_hall(back_hall)
    furnish_bathroom(bathroom)
    furnish_laundry(laundry)

    hall.build(ceiling_holes=[STAIRWELL])
    for room in (living, kitchen, back_hall, bathroom, laundry):
        room.build()


def furnish_hall(room):
    build_stairs(room)
    room.at(10.05, FOOT - 0.94).mark("StairsBottom")
    for z, y, name in ((4.2, 1.95, "Boat"), (5.4, 2.4, "Rocket")):
        room.east(z, y).show(clutter.poster(name, 0.5, p.WALNUT))

    room.south(8.5).show(clutter.mat(1.3, 0.75, p.BARK).at(z=0.5)).mark("Keypad", (0.9, 1.35, 0))
    window(room.south(10.3), width=0.6, power=0.5)
    room.south(6.95).put(furniture.bench(1.3, p.WALNUT, p.MUSTARD)).show(furniture.coat_hooks(p.DENIM, p.BRICK))
    room.south(6.95).show(clutter.row_of(clutter.shoes, [p.WHITE, p.BRICK, p.NAVY], 0.36).at(z=0.3))
    room.at(10.45, 0.6).show(clutter.plant(1.2, p.DENIM)).solid((-0.2, 0, -0.2), (0.45, 1, 0.2))
    # A runner like the stairs' own leads from the back hall's archway down the hall and turns in to the foot of the
    # stairs, which is out of sight from the back hall behind the quarter landing.
    foot = FOOT + (len(FLARE) + 1) * GOING / 2  # the middle of the lowest step, which sweeps out furthest
    room.at().show(
        clutter.runner((7.09, foot - 0.51), (8.11, 8.88)),
        clutter.runner((8.11, foot - 0.51), (TURN[0] - FLARE[0] + 0.15, foot + 0.51), "x", ends=False),
    )

    console = room.west(5.2).put(furniture.cabinet(1.5, 0.85, 0.4, p.WALNUT, 3, 2)).mark("NoteHall", (0, 0.85, 0.22))
    console.show(clutter.poster("Mirror", 0.95, p.BRASS).at(y=1.7), clutter.flowers().at(0.55, 0.85, 0.2))
    lamps.table_lamp(console.moved(-0.55, 0.85, 0.2), p.WINE)
    room.west(7.4).put(furniture.tall_clock())
    room.at(HEAD - 0.02, 8.05, WEST, 1.55).show(clutter.poster("Portrait", 0.9, p.BRASS))
    lamps.chandelier(room.overhead(8.5, 2.2), 6)
    lamps.ceiling_lamp(room.overhead(7.6, 6.8), 3.5)

    room.at(8.5, 2.4, SOUTH).mark("CutsceneHallVantor").mark("CutsceneHallPlayer", (0, 0, 1.4))
    room.at(7.7, 4).mark("PatrolHall")
    room.camera("CameraHall", (7.6, 1.65, 0.7), (9, 1.5, 6))
    room.camera("CameraMainDoor", (8.3, 1.7, 4.6), (8.5, 1.3, 0))


def bullnose(west, south, north, east, low, high, colour, radius=0.28):
    """A slab whose west corners are rounded, between two heights."""
    radius = min(radius, (north - south) / 2)
    corners = [((west + radius, north - radius), 90), ((west + radius, south + radius), 180)]
    rounded = [
        (x + radius * cos(radians(angle)), z + radius * sin(radians(angle)))
        for (x, z), start in corners
        for angle in range(start, start + 91, 15)
    ]
    points = [(east, north), *rounded, (east, south)]
    outline = [(x, -z) for (x, z), after in zip(points, points[1:] + points[:1]) if (x, z) != after][::-1]
    return prism(outline, high - low, colour).turned(x=-90).at(y=(low + high) / 2)


def build_stairs(room):
    west, south, east, north = TURN
    middle, width = (west + east) / 2, east - west
    stairs(room.at(middle, FOOT), width, TURN_HEIGHT, 15, "Wood", runner=p.WINE)
    # The first two steps sweep out round the foot of the banister into the hall, so that the way on shows from the
    # back hall as well as from the front door, and can be taken from the hall's middle. The banister begins on the
    # third step, with a lamp on its newel. Each step reaches a tread further north than the one above it, so that
    # nowhere is more than one step's rise to climb.
    for index, reach in enumerate(FLARE):
        front, back, top = FOOT + index * GOING, FOOT + (len(FLARE) + 1 - index) * GOING, (index + 1) * STEP
        tip = west - reach
        room.at().show(
            bullnose(tip, front, back, west, 0, top - 0.04, p.WHITE),
            bullnose(tip - 0.03, front - 0.03, back, west - 0.02, top - 0.04, top + 0.002, p.OAK, 0.31),
        )
        room.at().solid((tip + 0.06, 0, front), (west, top, back), "Wood")
        # Behind it, against the flight's side, feet meet a ramp as on the flight, and not a riser in the corner that
        # whoever walks along the flight towards the foot would stick on.
        half = (west - tip - 0.06) / 2
        behind = room.at(west - half, back + GOING, SOUTH, top - STEP).moved(pitch=-degrees(atan2(STEP, GOING)))
        behind.solid((-half, -0.2, 0), (half, 0, hypot(STEP, GOING)), "Wood")
    start = FOOT + len(FLARE) * GOING + 0.07
    climb = (TURN_HEIGHT - 0.18) / (south - FOOT + 0.04)
    post = room.at(west + 0.06, start, y=0.18 + climb * (start - FOOT + 0.04))
    railing(post, south - start, climb * (south - start))
    lamps.newel_lamp(post.moved(y=1.21))
    # The quarter landing and the three steps stand on a closed body, which hides the space beneath them.
    top, runner = TURN_HEIGHT, 0.3 * width  # the runner's half width, as on the flights
    far = (south + north) / 2 + runner  # the runner's outer edge, round the turn
    room.at().show(
        block((HEAD - 0.02, 0, south), (east, top - 0.02, north), p.WHITE),
        block((west - 0.02, top - 0.04, south - 0.03), (east, top + 0.002, north), p.OAK),
        block((middle - runner, top - 0.02, south - 0.038), (middle + runner, top + 0.012, far), p.WINE, 0.012),
        block((west - 0.03, top - 0.02, far - 2 * runner), (middle + runner, top + 0.012, far), p.WINE, 0.012),
    )
    room.at().solid((west, top - 0.25, south), (east, top, north), "Wood")
    room.at().solid((HEAD, 0, south), (east, top - 0.25, north))
    stairs(room.at(west, (south + north) / 2, WEST, top), north - south, STOREY - top, 3, "Wood", runner=p.WINE)
    # Its banister rises from a newel on the quarter landing, where the flight's own handrail ends. It collides as one
    # smooth wall, so that nobody who cuts the corner of the turn is caught between the newel and the posts.
    colliders = list(room.colliders)
    railing(room.at(west + 0.06, south + 0.06, WEST, top), west + 0.06 - HEAD, STOREY - top)
    room.colliders[:] = colliders
    room.at().solid((HEAD, top, south - 0.02), (west + 0.12, STOREY + 1.05, south + 0.12))


def furnish_living_room(room):
    for z in (1.9, 7.1):
        window(room.west(z), "Sunset", curtains=p.MUSTARD)
    window(room.south(3.4), curtains=p.MUSTARD)
    room.south(3.4).show(furniture.radiator())

    stand = (
        room.west(4.5).put(furniture.cabinet(2, 0.5, 0.5, p.WALNUT, 3, 1, p.PINE)).mark("Television", (0, 0.5, 0.26))
    )
    stand.mark("DecoyTelevision", (1.1, 0, 1), SOUTH).show(clutter.cactus().at(0.85, 0.5, 0.25))
    room.at(2.5, 4.5, EAST).show(clutter.rug("RedRug", 3.6, 2.7))
    sofa = room.at(4.2, 4.5, WEST).put(furniture.sofa(3, p.DENIM))
    sofa.show(
        clutter.cushion(p.MUSTARD).turned(y=-25).at(0.85, 0.47, 0.5),
        clutter.cushion(p.ROSE).turned(y=25).at(-0.85, 0.47, 0.5),
    )
    sofa.mark("WorkTelevision", (0, 0, 1.5)).mark("WorkTelevisionSeat", (0, 0, 0.62))
    coffee = room.at(1.75, 4.5, EAST).put(furniture.table(1.2, 0.6, 0.42, p.PINE)).moved(y=0.42)
    coffee.show(clutter.pizza_boxes(2).at(x=0.32), clutter.mug(p.BRICK).at(0, 0, 0.18)).mark(
        "SpotBattery1", (-0.32, 0, 0)
    )
    lamps.floor_lamp(room.at(3.95, 6.05))

    hearth = room.north(2.1).put(furniture.fireplace()).light((0, 0.45, 0.55), "#ff9040", 1.5, 0.1, 4.5)
    hearth.show(
        clutter.poster("Mountains", 0.7, p.BRASS).at(0, 1.95, 0.3),
        clutter.trophy().at(0.8, 1.22, 0.42),
        clutter.row_of(clutter.bottle, [p.CREAM, p.ROSE], 0.12).at(-0.8, 1.22, 0.42),
    )
    room.at(0.55, 8.45).put(clutter.plant(1.1, p.WHITE, 1))
    room.south(1.0).put(furniture.bookcase(1.6, seed=1))
    room.at(5.45, 0.55).put(furniture.round_table()).mark("Inspectable", (0, 0.58, 0), -45)
    room.east(6.9).mark("ClosetLivingRoom", (0, 0, 0.43))
    room.east(4.7, 1.7).show(clutter.poster("Boat", 0.8, p.WALNUT))
    room.at(3.5, 8.55).mark("CollectibleLivingRoom", turn=SOUTH)
    lamps.chandelier(room.overhead(2.8, 4.2), 6.5)
    lamps.sconce(room.south(5, 1.95), 1)
    lamps.sconce(room.north(3.85, 1.95))

    room.at(3, 7.2).mark("PatrolLivingRoom")
    room.camera("CameraLivingRoom", (5.3, 1.65, 1.5), (1.5, 1.1, 6))


def furnish_kitchen(room):
    room.east(8.05).put(fittings.counter(1.7, rows=3)).show(fittings.wall_cupboard(1.7), fittings.splashback(1.7))
    room.east(8.4, WORKTOP).show(
        clutter.row_of(clutter.jar, [p.MUSTARD, p.BRICK, p.CREAM], 0.16).at(z=0.15), fittings.kettle().at(-0.7, 0, 0.25)
    )
    stove = room.east(6.8).put(fittings.stove()).show(fittings.cooker_hood(), fittings.splashback(0.8, 1.95))
    stove.mark("StovePot", (0.19, WORKTOP, 0.47)).mark("WorkStove", (0.19, 0, 1.0), SOUTH).light(
        (0, 1.8, 0.3), lamps.WARM, 0.5, 0.08, 3
    )
    sink = room.east(5.0).put(fittings.counter(2.8)).show(fittings.kitchen_sink(), fittings.splashback(2.8, 1.1))
    sink.show(
        clutter.row_of(clutter.bottle, [p.GRASS, p.SKY], 0.1).at(0.55, WORKTOP, 0.14),
        *(clutter.plate().at(-0.65, WORKTOP + 0.02 * i, 0.3) for i in range(4)),
    )
    sink.mark("SpotCutters1", (-1.1, WORKTOP, 0.36)).mark("Stain1", (0.95, WORKTOP, 0.36))
    window(room.east(5.0), width=1.6, height=1.2, sill=1.2)
    room.at(16.6, 3.3).put(fittings.bin_())

    fridge = room.north(11.6).show(fittings.fridge()).solid((-0.45, 0, 0), (0.5, 1.92, 0.73))
    fridge.mark("NoteRecipe", (0.05, 1.55, 0.745))
    side = room.north(12.9).put(fittings.counter(1.7)).show(fittings.wall_cupboard(1.7), fittings.splashback(1.7))
    side.mark("Microwave", (0.3, WORKTOP, 0.32)).mark("DecoyMicrowave", (0.3, 0, 1.2), SOUTH).show(
        clutter.mug(p.DENIM).at(-0.5, WORKTOP, 0.3)
    )

    island = room.at(13.5, 5.6, EAST).put(fittings.counter(2, depth=0.95))
    island.mark("SaucePot", (0, WORKTOP, 0.48)).mark("Stain2", (0.7, WORKTOP, 0.6))
    for z in (5.1, 6.1):
        room.at(13.22, z).put(furniture.stool())
        lamps.pendant(room.overhead(14, z), p.BRICK, 1.5)
    for number, (x, z) in enumerate(((15.3, 4.6), (15.6, 5.7), (15.1, 6.6), (15.7, 7.3)), 3):
        room.at(x, z).mark(f"Stain{number}")

    table = room.at(14.9, 1.7).put(furniture.table(1.7, 1.0)).show(box((1.72, 0.006, 0.36), p.BRICK, (0, TABLE, 0), 0))
    table.show(clutter.fruit_bowl().at(0.2, TABLE), clutter.mug().at(0.6, TABLE, 0.3)).mark(
        "DinnerPlate", (-0.62, TABLE, 0), EAST
    )
    room.at(13.7, 1.7, EAST).put(furniture.chair()).mark("WorkDiningSeat").mark("WorkDining", (-0.9, 0, -0.3))
    room.at(14.9, 1.0).put(furniture.chair())
    room.at(15.95, 1.7, WEST).put(furniture.chair())
    lamps.pendant(room.overhead(14.9, 1.7), p.MUSTARD, 3.6)
    window(room.south(14.9), width=1.8, curtains=p.BRICK)
    room.east(1.7, 1.75).show(clutter.poster("Spaghetti", 1.0, p.WALNUT))
    room.south(12.2).put(furniture.cabinet(1.4, 0.9, 0.45, p.WHITE, 2, 1)).mark("SpotString1", (0.3, 0.9, 0.25)).show(
        clutter.flowers(p.MUSTARD).at(-0.4, 0.9, 0.2), clutter.clock_face(0.24, p.BRICK).at(y=1.95)
    )
    room.west(4.6, 1.95).show(fittings.hanging_pans())
    room.west(6.3, 1.6).show(
        furniture.wall_shelf(1.3),
        clutter.row_of(clutter.jar, [p.BRICK, p.MUSTARD, p.LEAF, p.WALNUT, p.CREAM], 0.22).at(z=0.13),
    )
    lamps.ceiling_lamp(room.overhead(13.6, 7.4), 2.6, lamps.NEUTRAL)
    lamps.ceiling_lamp(room.overhead(12.8, 3), 2.6, lamps.NEUTRAL)

    room.at(12.1, 5.5).mark("PatrolKitchen")
    room.camera("CameraKitchen", (11.7, 1.65, 2.6), (15.5, 1.1, 6.4))
    room.camera("CameraDining", (12.2, 1.65, 4.4), (15, 1.0, 1.4))
    room.camera("CameraCleaning", (15.1, 2.1, 3.1), (15.4, 0.3, 5.8))
    room.camera("CameraSauce", (15.1, 1.75, 5.6), (14, WORKTOP, 5.6))


def furnish_back_hall(room):
    room.north(8.5).show(clutter.mat(1.3, 0.75, p.LEAF).at(z=0.5))
    window(room.north(6.1), curtains=p.CREAM)
    room.north(6.1).put(furniture.bench(1.6, p.OAK, p.SAGE)).mark("SpotStick1", (0.3, 0.49, 0.24)).show(
        clutter.shoes(p.LEAF, 0.28).at(-1.1, 0, 0.25)
    )
    room.north(10.2).show(
        furniture.coat_hooks(p.MUSTARD, p.LEAF, p.WINE), clutter.row_of(clutter.shoes, [p.BARK, p.WHITE], 0.4).at(z=0.2)
    )
    room.north(12.2).mark("ClosetBackHall", (0, 0, 0.43))
    board = room.south(12).put(furniture.cabinet(1.5, 0.85, 0.42, p.WHITE, 3, 1)).show(clutter.pinboard(1.3).at(y=1.65))
    board.mark("NoteChores", (0, 1.62, 0.04)).mark("SpotTorch1", (-0.3, 0.85, 0.22))
    lamps.table_lamp(board.moved(0.52, 0.85, 0.2), p.LEAF)
    room.south(10.1, 2.5).show(clutter.poster("Warning", 0.26))
    room.at(4.55, 12.45).put(clutter.plant(1.2, seed=2))
    room.at(8.4, 11).show(clutter.rug("BlueRug", 3.4, 1.4))
    room.east(9.62, 1.75).show(clutter.poster("Mountains", 0.55, p.WALNUT))
    for x in (6.3, 11):
        lamps.ceiling_lamp(room.overhead(x, 11), 3.4)

    room.at(8.6, 10.8).mark("PatrolBackHall")
    room.camera("CameraBackHall", (4.7, 1.65, 10.6), (12, 1.3, 11.3))


def furnish_bathroom(room):
    room.west(11.9).put(fittings.bathtub()).show(clutter.duck().at(0.3, 0.46, 0.5))
    room.north(0.55).show(fittings.shower())
    window(room.west(11.6), "Sunset", 1.0, 0.8, 1.55, power=0.7)
    vanity = (
        room.north(2.6)
        .put(furniture.cabinet(1.4, 0.82, 0.52, p.WHITE, 2, 1, p.SKY))
        .mark("SpotBattery2", (0.52, 0.82, 0.3))
    )
    vanity.show(
        fittings.basin(0.55, 0.36, 0.12, p.WHITE, 0.03).at(0, 0.82, 0.31),
        fittings.tap().at(0, 0.82, 0.08),
        clutter.poster("Mirror", 0.85, p.WHITE).at(y=1.7),
    )
    vanity.show(clutter.row_of(lambda colour: clutter.bottle(colour, 0.18), [p.ROSE, p.MINT], 0.09).at(-0.5, 0.82, 0.2))
    for x in (-0.6, 0.6):
        lamps.sconce(vanity.moved(x, 1.9), 0.3)
    toilet = (
        room.south(1.1)
        .put(fittings.toilet())
        .show(cylinder(0.06, 0.11, p.WHITE, sides=8).turned(z=90).at(0.5, 0.75, 0.09))
    )
    toilet.mark("CollectibleBathroom", (-0.62, 0, 0.3))
    room.south(2.7, 1.45).show(fittings.towel_rail(p.ROSE, p.MUSTARD))
    room.at(1.6, 11.6, EAST).show(clutter.mat(1.1, 0.65, p.ROSE))
    room.west(10, 1.7).show(clutter.poster("Boat", 0.45, p.WHITE))
    lamps.ceiling_lamp(room.overhead(2, 11), 2.8, lamps.NEUTRAL)
    room.camera("CameraBathroom", (3.7, 1.65, 10.4), (0.8, 1.1, 11.7))


def furnish_laundry(room):
    for z in (11.75, 12.5):
        room.east(z).put(fittings.washing_machine())
    room.east(11.75, 0.9).mark("SpotString2", (0, 0, 0.4))
    room.east(12.5, 0.9).show(clutter.pile([p.ROSE, p.WHITE, p.SKY], (0.4, 0.07, 0.3), 0.025).at(z=0.35))
    room.east(12.1, 1.65).show(
        furniture.wall_shelf(1.4, p.WHITE),
        clutter.row_of(lambda colour: clutter.bottle(colour, 0.32), [p.DENIM, p.ROSE, p.SAGE, p.MUSTARD], 0.28).at(
            z=0.13
        ),
    )
    room.east(10.1).put(furniture.stocked_rack(1.6, 1, p.PINE))
    window(room.north(15), width=1.1, height=1.0, sill=1.35)
    room.at(14.5, 12.62).put(fittings.ironing_board()).mark("BoosterLaundry", (-0.1, 0.88, 0), SOUTH)
    room.at(15.65, 12.55).put(fittings.laundry_basket())
    room.west(9.8).show(clutter.broom(), clutter.bucket(p.DENIM).at(0.4, 0, 0.22))
    lamps.strip_lamp(room.overhead(15.2, 11), 3.6, lamps.NEUTRAL)
    room.camera("CameraLaundry", (14.1, 1.65, 9.5), (16, 1.1, 12))
