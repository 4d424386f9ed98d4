"""The upper floor of the house."""

from kit import palette as p
from kit.solids import block, box, sphere
from levels import clutter, fittings, furniture, lamps, materials, studio
from levels.architecture import STOREY, Finish, Room, Style, doorway, newel, railing, window
from levels.downstairs import STAIRWELL, TURN, TURN_HEIGHT
from levels.furniture import TABLE
from levels.level import EAST, SOUTH, WEST

LANDING = Style(
    Finish(p.OAK, materials.planks), "Wood", Finish("#ecc98e", materials.stripes), Finish(p.WHITE, materials.panelling)
)
GUEST = Style(
    Finish("#cf9d64", materials.planks),
    "Wood",
    Finish("#eab8a8", materials.sprigs),
    Finish(p.CREAM, materials.panelling),
)
BEDROOM = Style(Finish("#c8b89e", materials.carpet), "Default", Finish("#84a6c8", materials.stripes))
GYM = Style(Finish(p.PINE, materials.planks), "Wood", Finish("#c87c60", materials.bricks), trim=p.SLATE)


def build(level):
    landing = Room(level, "Landing", (6, 0, 11, 13), LANDING, STOREY)
    guest = Room(level, "GuestRoom", (0, 0, 6, 6.5), GUEST, STOREY)
    bedroom = Room(level, "Bedroom", (0, 6.5, 6, 13), BEDROOM, STOREY)
    streaming = Room(level, "StreamingRoom", (11, 6.5, 17, 13), studio.STYLE, STOREY)
    gym = Room(level, "Gym", (11, 0, 17, 6.5), GYM, STOREY)

    doorway(guest.east(2.4), "DoorGuestRoom")
    doorway(bedroom.south(4.4), "DoorBedroomSide")
    doorway(bedroom.east(11), "DoorBedroom")
    doorway(streaming.west(11), "DoorStreamingRoom")
    doorway(gym.north(12.5), "DoorGymSide")
    doorway(gym.west(2.4), "DoorGym")
    # As downstairs, a plaque at each door's handle shows the room behind it.
    for wall, name in (
        (landing.west(3.3, 1.5), "SignSuitcase"),
        (landing.west(11.95, 1.5), "SignBed"),
        (landing.east(10.05, 1.5), "SignMicrophone"),
        (landing.east(1.45, 1.5), "SignDumbbell"),
        (bedroom.south(5.35, 1.5), "SignSuitcase"),
        (guest.north(5.25, 1.45), "SignBed"),
        (gym.north(11.5, 1.5), "SignMicrophone"),
        (streaming.south(11.5, 1.5), "SignDumbbell"),
    ):
        wall.show(clutter.sign(name))

    furnish_landing(landing)
    furnish_guest_room(guest)
    furnish_bedroom(bedroom)
    furnish_streaming_room(streaming)
    furnish_gym(gym)

    landing.build(floor_holes=[STAIRWELL])
    for room in (guest, bedroom, streaming, gym):
        room.build()


def furnish_landing(room):
    west, south, east, north = STAIRWELL
    # Boards over the edges of the floor round the stairwell. The banister leads along the corridor from the south to
    # a newel at the head of the stairs. The three steps lie open to the corridor and to the floor north of them as
    # well, so that whoever comes from the rooms at that end steps straight down onto them; the banister there begins
    # with a newel where the quarter landing does, and the drop beside it grows too deep.
    for low, high in (
        ((west - 0.14, south), (west + 0.02, TURN[1])),
        ((west - 0.14, south - 0.14), (east, south + 0.02)),
        ((east - 0.07, south), (east + 0.1, north)),
        ((west, north - 0.02), (east, north + 0.14)),
    ):
        room.at().show(block((low[0], -0.46, low[1]), (high[0], 0.02, high[1]), p.WHITE))
    railing(room.at(west - 0.06, south - 0.06, EAST), east - west + 0.06)
    railing(room.at(west - 0.06, TURN[1] - 0.06, SOUTH), TURN[1] - south)
    # Over the quarter landing the banister is a panelled half wall, so that whoever comes up the flight meets a wall
    # to turn from, and not the floor of the corridor behind balusters, close enough to look like the top of the stairs.
    parapet(room.at(TURN[0], north + 0.06, EAST), east - TURN[0])
    # Lamps on the two newels either side of the head of the stairs mark the way down from both ends of the corridor.
    for x, z in ((west - 0.06, TURN[1] - 0.06), (TURN[0], north + 0.06)):
        lamps.newel_lamp(room.at(x, z, y=1.21))
    room.at().solid((TURN[0] - 0.05, TURN_HEIGHT - STOREY, north - 0.02), (east, 1.05, north + 0.06))
    room.at(west - 0.5, (TURN[1] + north) / 2, EAST).mark("StairsTop")

    window(room.south(8.5), width=2, curtains=p.WINE)
    room.south(8.5).put(furniture.bench(2, p.WHITE, p.WINE)).show(clutter.cushion(p.MUSTARD).at(0.7, 0.48, 0.22)).mark(
        "SpotShooter1", (-0.3, 0.49, 0.26)
    )
    room.at(6.6, 0.6).put(clutter.plant(1.3, p.DENIM, 3))
    lamps.floor_lamp(room.at(10.45, 0.55))
    window(room.north(8.5), curtains=p.WINE)
    top = room.north(8.5).put(furniture.cabinet(1.6, 0.85, 0.45, p.WALNUT, 3, 2)).moved(y=0.85)
    top.show(clutter.flowers().at(0.6, 0, 0.26)).mark("NoteLanding", (-0.2, 0, 0.26))
    room.at(10.4, 12.4).put(clutter.plant(1.1, seed=4))
    room.west(6.6).put(furniture.bookcase(1.8, p.WHITE, seed=2))
    for z, name in ((4.4, "Mountains"), (8.9, "Boat")):
        room.west(z, 1.75).show(clutter.poster(name, 0.65, p.WALNUT))
    room.east(6.8, 1.9).show(clutter.poster("Portrait", 1.4, p.BRASS))
    for z in (5.6, 8):
        lamps.sconce(room.east(z, 1.8), 0.9)
    lamps.on_air_sign(room.east(11, 2.52), 0.7)
    # The stairs' runner comes on over the top step and meets a runner that leads along the corridor, from the guest
    # room's door past the head of the stairs to the rooms at the north end.
    middle, half = (TURN[1] + TURN[3]) / 2, 0.3 * (TURN[3] - TURN[1])
    room.at().show(
        clutter.runner((6.84, 1.7), (7.86, 11.6)),
        clutter.runner((7.86, middle - half), (west, middle + half), "x", ends=False),
    )
    for z in (2.6, 10.6):
        lamps.ceiling_lamp(room.overhead(8.5, z), 4)
    lamps.chandelier(room.overhead(9.6, 6.6), 4)

    room.at(7.6, 2.8).mark("PatrolLandingSouth")
    room.at(8.2, 10.8).mark("PatrolLandingNorth")
    room.camera("CameraLanding", (7, 1.65, 1.9), (9, 0.8, 8))
    room.camera("CameraStairs", (7.5, 1.65, 8.6), (10.4, -1.4, 5.5))


def parapet(spot, length):
    """A panelled half wall along the spot's +Z under a handrail, beginning with a newel, and colliding as a railing."""
    panel = block((-0.05, 0.02, 0), (0.05, 0.93, length), p.WHITE, 0.006).made_of(materials.panelling)
    handrail = block((-0.06, 0.93, 0), (0.06, 0.99, length), p.WALNUT, 0.018)
    spot.show(panel, handrail, newel(1.3).at(y=-0.2)).solid((-0.05, 0, 0), (0.05, 1.05, length))


def furnish_guest_room(room):
    window(room.west(3.6), "Sunset", curtains=p.SAGE)
    room.west(3.6).show(furniture.radiator())
    window(room.south(2.2), curtains=p.SAGE)
    room.north(1.2).show(furniture.bed(1.2, p.SAGE), clutter.poster("Boat", 0.6, p.WHITE).at(y=1.85)).solid(
        (-0.65, 0, 0), (1.1, 0.6, 2.17)
    )
    room.north(0.33).show(clutter.carton(0.4, 0.5, 0.5).at(z=0.3))
    stand = room.north(2.25).put(furniture.nightstand()).mark("NoteWelcome", (-0.1, 0.56, 0.32))
    lamps.table_lamp(stand.moved(0.12, 0.56, 0.16), p.ROSE)
    desk = room.south(2.2).moved(z=0.42).put(furniture.table(1.4, 0.62)).mark("SpotShooter2", (0.3, TABLE, 0.05))
    desk.show(clutter.pile([p.WINE, p.DENIM, p.CREAM]).at(-0.45, TABLE), clutter.cactus().at(-0.15, TABLE, -0.15))
    room.at(2.0, 1.15, 195).put(furniture.chair(pad=p.SAGE))
    room.at(0.55, 0.85, EAST).put(clutter.carton_stack(1))
    room.south(4.6).mark("ClosetGuestRoom", (0, 0, 0.43))
    dresser = room.east(4.7).put(furniture.cabinet(1.4, 0.95, colour=p.WHITE)).mark("SpotTorch2", (-0.2, 0.95, 0.24))
    dresser.show(clutter.flowers(p.MUSTARD).at(0.45, 0.95, 0.22), clutter.poster("Portrait", 0.8, p.WALNUT).at(y=1.85))
    room.at(3.2, 3.2).show(clutter.round_rug(1.35, p.WINE, p.CREAM, p.ROSE, p.CREAM, p.SAGE))
    lamps.pendant(room.overhead(3.1, 3.2), p.CREAM, 7, 0.6, lamps.NEUTRAL)
    lamps.sconce(room.east(1.2, 1.9), 1)
    lamps.sconce(room.north(5.45, 1.9), 0.8)

    room.at(2.2, 3.3, EAST).mark("EntranceStart")
    room.at(4.8, 2.6, WEST).mark("CutsceneGuestRoomVantor")
    room.camera("CameraGuestRoom", (5.3, 1.65, 1.7), (1, 1.1, 4.6))
    room.camera("CameraIntro", (1.6, 1.55, 3.4), (6, 1.4, 2.6))


def furnish_bedroom(room):
    bed = room.west(9.6).show(furniture.bed(1.8, p.WINE, p.WALNUT)).solid((-0.95, 0, 0), (0.95, 0.6, 2.17))
    bed.show(clutter.poster("Arcade", 0.85, p.CHARCOAL).at(y=1.8)).mark("Chest", (0, 0, 2.55))
    lamps.string_lights(bed, (-1.7, 2.65, 0.08), (1.7, 2.65, 0.08), (p.ROSE, lamps.SHADE, p.MINT), 0.22, 0.15)
    for x in (-1.3, 1.3):
        lamps.table_lamp(bed.moved(x).put(furniture.nightstand(p.WALNUT)).moved(x * 0.08, 0.56, 0.16), p.MUSTARD, 0.7)
    bed.mark("SpotBattery3", (1.2, 0.56, 0.35)).mark("CollectibleBedroom", (2.6, 0, 0.4))
    window(room.west(12), "Sunset", 1.0)
    window(room.north(2.2), curtains=p.NAVY)
    room.north(2.2).show(furniture.radiator())
    dresser = room.north(4.5).put(furniture.cabinet(1.6, 0.95, colour=p.WALNUT)).mark("SpotCutters2", (0.1, 0.95, 0.25))
    dresser.show(
        clutter.poster("Mirror", 0.9, p.WALNUT).at(y=1.7),
        clutter.trophy().at(0.6, 0.95, 0.2),
        clutter.cans(3, 1).at(-0.55, 0.95, 0.22),
    )
    room.east(8.7).mark("ClosetBedroom", (0, 0, 0.43))
    room.south(2.3).put(furniture.bookcase(1.5, p.OAK, seed=3, shelves=3)).show(
        clutter.poster("Rocket", 0.95).at(0.4, 1.95), clutter.poster("Gamepad", 0.95).at(-0.4, 1.95)
    )
    room.at(0.75, 12.25, 135).put(furniture.beanbag(p.MUSTARD))
    room.at(3, 9.6, EAST).show(clutter.rug("BlueRug", 3.2, 2.4))
    room.at(1.6, 11, 70).show(clutter.shoes(p.BRICK))
    lamps.ceiling_lamp(room.overhead(3.2, 9.8), 5.5)

    room.at(4, 11).mark("PatrolBedroom")
    room.camera("CameraBedroom", (5.5, 1.65, 11.6), (1, 1.1, 9))


def furnish_streaming_room(room):
    desk = room.east(9.8)
    studio.desk(desk)
    desk.mark("Computer", (0, TABLE, 0.42)).mark("NoteDesk", (-0.85, TABLE, 0.68))
    studio.seat_chair(desk.moved(z=1.2, turn=SOUTH)).mark("WorkDeskSeat").mark("WorkDesk", (0.95, 0, -0.3))
    studio.ring_light(room.at(16.2, 12.2, 215))
    room.at(14.4, 9.8).show(clutter.round_rug(1.5, p.CHARCOAL, "#7a5cc8", p.CHARCOAL, "#3fa8b8"))

    window(room.north(14.6), curtains=p.CHARCOAL)
    room.north(14.6).put(furniture.sofa(2, "#3f8f98")).show(clutter.cushion(p.MUSTARD).turned(y=-20).at(0.5, 0.47, 0.5))
    room.north(12.4).put(studio.arcade_machine()).light((0, 1.4, 0.9), p.PINK, 0.5, 0.1, 3)
    room.west(8.9).mark("ClosetStreamingRoom", (0, 0, 0.43))
    room.west(12.2, 1.7).show(clutter.poster("Gamepad", 0.9))
    shelves = (
        room.south(14.7)
        .put(furniture.cabinet(1.8, 0.75, 0.45, p.CHARCOAL, 3, 1, p.SLATE))
        .mark("BoosterStreamingRoom", (0.4, 0.75, 0.25))
    )
    shelves.show(clutter.pizza_boxes(4).at(-0.55, 0.75, 0.24))
    studio.collection(shelves)
    for z, colour in ((7.05, p.SILVER), (7.65, p.BRASS)):
        room.east(z, 1.85).show(clutter.plaque(colour))
    room.at(16.3, 7.2, 315).put(furniture.beanbag(p.ROSE))
    lamps.light_strip(room.north(14, 2.74), 5.6, p.PURPLE, 0.5)
    lamps.light_strip(room.west(9.75, 2.74), 6, p.CYAN, 0.3)
    lamps.ceiling_lamp(room.overhead(14.2, 9.8), 6)

    room.at(13, 10).mark("PatrolStreamingRoom")
    room.camera("CameraStreamingRoom", (11.7, 1.65, 11.2), (16.5, 1.3, 9.2))
    room.camera("CameraWebcam", (16.55, 1.4, 10.25), (15.7, 1.2, 9.8))


def furnish_gym(room):
    room.at(14.2, 3.2).show(box((3.2, 0.03, 2.6), p.SLATE).made_of(materials.tiles))
    room.at(14.2, 3.2, EAST).mark("WorkWeights")
    room.east(3.2).put(fittings.dumbbell_rack()).show(
        *(clutter.poster("Mirror", 1.35, p.SLATE).at(x, 1.7) for x in (-0.58, 0.58))
    )
    window(room.south(15.9), width=1.3)
    window(room.south(13.2), width=1.3)
    room.south(15.9).put(fittings.treadmill())
    room.south(13.2).put(furniture.bench(1.5, p.PINE)).mark("SpotShooter3", (0.35, 0.44, 0.24)).show(
        clutter.pile([p.WHITE, p.SKY], (0.36, 0.06, 0.28), 0.02).at(-0.4, 0.44, 0.24)
    )
    room.south(14.55, 1.8).show(clutter.poster("Barbell", 1.0))
    room.north(15.8).put(fittings.weight_bench()).show(clutter.poster("Chart", 0.7, p.SILVER).at(y=1.95))
    room.north(14).mark("PullUpBar", (0, 0, 0.75))
    room.west(4.6).put(fittings.wall_bars())
    room.at(11.8, 0.85).show(fittings.punchbag()).solid((-0.2, 0, -0.2), (0.2, 1.9, 0.2))
    room.at(16.5, 4.4).put(sphere(0.32, p.WATER, (0, 0.31, 0)))
    room.at(15.2, 2.5, 30, 0.015).show(fittings.dumbbell(0.08))
    room.west(5.7, 2.1).show(clutter.clock_face(0.2, p.SLATE))
    for x in (12.8, 15.3):
        lamps.strip_lamp(room.overhead(x, 3.2), 5.5, lamps.NEUTRAL)

    room.at(12.6, 3.6).mark("PatrolGym")
    room.camera("CameraGym", (11.6, 1.65, 3.9), (16.5, 1.1, 2.8))
