"""Posters, rugs and window views, drawn into one shared texture; the signs by the doors; and the evening sky."""

from random import Random
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from kit import palette as p
from kit.paths import BOLD_FONT
from kit.shape import Material
from kit.solids import quad
from levels.materials import store

CELL, COLUMNS = 256, 4
SCALE = 6  # pixels drawn per unit; every picture is 100 units high


class Canvas:
    def __init__(self, width, ground):
        self.width = width
        self.image = Image.new("RGB", (width * SCALE, 100 * SCALE), ground)
        self._pen = ImageDraw.Draw(self.image)

    def rectangle(self, left, top, right, bottom, colour, corner=0):
        self._pen.rounded_rectangle([v * SCALE for v in (left, top, right, bottom)], corner * SCALE, colour)

    def disc(self, x, y, radius, colour):
        self._pen.ellipse([v * SCALE for v in (x - radius, y - radius, x + radius, y + radius)], colour)

    def polygon(self, points, colour):
        self._pen.polygon([(x * SCALE, y * SCALE) for x, y in points], colour)

    def line(self, points, width, colour):
        self._pen.line([(x * SCALE, y * SCALE) for x, y in points], colour, int(width * SCALE), "curve")

    def words(self, string, y, size, colour):
        font = ImageFont.truetype(str(BOLD_FONT), size * SCALE)
        self._pen.text((self.width * SCALE / 2, y * SCALE), string, colour, font, "mm")

    def gradient(self, *colours):
        column = Image.fromarray(np.uint8([[p.channels(colour)] for colour in colours]))
        self.image.paste(column.resize(self.image.size, Image.BILINEAR))


def _skyline(canvas, colour, windows):
    for x, y, radius in ((4, 80, 14), (20, 86, 11), (92, 78, 13), (108, 84, 14), (78, 90, 10)):
        canvas.disc(x, y, radius, colour)
    canvas.polygon(
        [
            (34, 100),
            (34, 80),
            (30, 80),
            (50, 64),
            (58, 70),
            (58, 64),
            (63, 64),
            (63, 74),
            (70, 80),
            (66, 80),
            (66, 100),
        ],
        colour,
    )
    canvas.rectangle(0, 90, 120, 100, colour)
    for x in (40, 54):
        canvas.rectangle(x, 82, x + 6, 89, windows)


def _sunset():
    canvas = Canvas(120, p.BLACK)
    canvas.gradient("#8f7fc0", "#e898a0", "#ffb878", "#ffdc96", "#ffdc96")
    canvas.disc(78, 68, 9, "#fff6d0")
    for x, y in ((10, 24), (66, 38), (22, 48)):
        canvas.rectangle(x, y, x + 34, y + 4, "#ffd2b4", 2)
    _skyline(canvas, "#6b4a70", p.YELLOW)
    return canvas


def _dusk():
    canvas, random = Canvas(120, p.BLACK), Random(1)
    canvas.gradient("#323a78", "#4f559c", "#8a74b4", "#d898ac", "#d898ac")
    for _ in range(22):
        canvas.disc(random.uniform(0, 120), random.uniform(0, 48), random.uniform(0.3, 0.7), p.WHITE)
    _skyline(canvas, "#2b2c52", p.YELLOW)
    return canvas


def _mountains():
    canvas = Canvas(150, p.BLACK)
    canvas.gradient(p.SKY, p.PEACH, p.CREAM)
    canvas.disc(108, 30, 12, p.WHITE)
    canvas.polygon([(0, 70), (42, 20), (78, 62), (102, 42), (150, 78), (150, 100), (0, 100)], p.DENIM)
    canvas.polygon([(42, 20), (55, 35), (47, 33), (41, 39), (36, 33), (30, 34)], p.WHITE)
    canvas.polygon([(0, 84), (50, 68), (100, 84), (150, 72), (150, 100), (0, 100)], p.SAGE)
    for x in (14, 28, 112, 126, 138):
        canvas.polygon([(x - 7, 96), (x, 66 + x % 9), (x + 7, 96)], p.LEAF)
    return canvas


def _boat():
    canvas = Canvas(130, p.SKY)
    canvas.disc(24, 24, 11, p.YELLOW)
    canvas.polygon([(68, 12), (68, 62), (100, 62)], p.WHITE)
    canvas.polygon([(64, 24), (64, 62), (42, 62)], p.RED)
    canvas.polygon([(36, 66), (104, 66), (92, 82), (46, 82)], p.WALNUT)
    for x in range(0, 140, 16):
        canvas.disc(x, 92, 14, p.DENIM)
    return canvas


def _portrait():
    canvas = Canvas(75, p.MUSTARD)
    canvas.disc(37.5, 48, 34, p.shade(p.MUSTARD, 1.3))
    canvas.rectangle(8, 70, 67, 120, p.PURPLE, 18)
    canvas.disc(37.5, 42, 25, p.CHARCOAL)
    canvas.disc(37.5, 43, 21.5, p.WALNUT)
    canvas.rectangle(19, 32, 56, 72, p.SKIN, 15)
    for side in (-1, 1):
        x = 37.5 + side * 22
        canvas.rectangle(x - 5, 39, x + 5, 58, p.CHARCOAL, 4)
        canvas.disc(37.5 + side * 8, 47, 4.5, p.WHITE)
        canvas.disc(37.5 + side * 7, 47.5, 2.2, p.BLACK)
        canvas.line([(37.5 + side * 3, 42), (37.5 + side * 13, 38)], 2, p.BARK)
    canvas.polygon([(28, 58), (47, 57), (43, 64), (33, 65)], p.WHITE)
    return canvas


def _gamepad():
    canvas = Canvas(70, p.NAVY)
    canvas.gradient(p.PURPLE, p.NAVY)
    canvas.rectangle(10, 26, 60, 50, p.WHITE, 10)
    for x in (18, 52):
        canvas.disc(x, 48, 9, p.WHITE)
    canvas.rectangle(15, 36, 28, 40, p.CHARCOAL)
    canvas.rectangle(19.5, 31.5, 23.5, 44.5, p.CHARCOAL)
    for x, y, colour in ((49, 33, p.YELLOW), (44, 38, p.BLUE), (54, 38, p.RED), (49, 43, p.GREEN)):
        canvas.disc(x, y, 2.6, colour)
    canvas.words("GG", 77, 28, p.CYAN)
    return canvas


def _rocket():
    canvas, random = Canvas(70, p.NAVY), Random(2)
    for _ in range(30):
        canvas.disc(random.uniform(0, 70), random.uniform(0, 100), 0.6, p.WHITE)
    canvas.disc(56, 112, 40, p.COPPER)
    canvas.polygon([(29, 58), (35, 82), (41, 58)], p.YELLOW)
    canvas.polygon([(18, 66), (26, 44), (44, 44), (52, 66), (35, 57)], p.RED)
    canvas.rectangle(25, 20, 45, 60, p.WHITE, 8)
    canvas.polygon([(25, 27), (35, 7), (45, 27)], p.RED)
    canvas.disc(35, 37, 5, p.BLUE)
    return canvas


def _barbell():
    canvas = Canvas(70, p.YELLOW)
    canvas.polygon([(42, 4), (16, 38), (31, 38), (25, 66), (54, 28), (38, 28)], p.RED)
    canvas.rectangle(4, 33, 66, 37, p.CHARCOAL)
    for x, half in ((7, 8), (13, 13), (52, 13), (58, 8)):
        canvas.rectangle(x, 35 - half, x + 5, 35 + half, p.CHARCOAL, 1)
    canvas.words("100%", 82, 22, p.CHARCOAL)
    return canvas


def _spaghetti():
    canvas = Canvas(70, p.WINE)
    canvas.disc(35, 42, 30, p.WHITE)
    for radius in range(22, 4, -3):
        canvas.disc(35 + radius % 2, 42, radius, p.MUSTARD if radius % 2 else p.YELLOW)
    canvas.disc(35, 42, 9, p.RED)
    for x, y in ((29, 38), (41, 40), (34, 48)):
        canvas.disc(x, y, 4, p.WALNUT)
    canvas.words("PASTA", 86, 16, p.CREAM)
    return canvas


def _chart():
    canvas = Canvas(140, p.WHITE)
    for index, height in enumerate((10, 16, 14, 28, 36, 58)):
        canvas.rectangle(14 + index * 19, 88 - height, 28 + index * 19, 88, p.SKY)
    canvas.line([(10, 12), (10, 88), (132, 88)], 1.5, p.SLATE)
    canvas.line([(16, 70), (40, 60), (58, 68), (96, 40), (122, 14)], 2.5, p.RED)
    canvas.words("1 000 000", 16, 14, p.BLUE)
    return canvas


def _chat():
    canvas, random = Canvas(70, p.BLACK), Random(3)
    canvas.rectangle(0, 0, 70, 13, p.PURPLE)
    canvas.words("LIVE", 6, 10, p.WHITE)
    for y in range(19, 98, 9):
        colour = random.choice([p.PINK, p.CYAN, p.LIME, p.YELLOW])
        canvas.disc(7, y + 1.5, 2.8, colour)
        canvas.rectangle(13, y, 24, y + 3, colour, 1)
        canvas.rectangle(27, y, random.uniform(38, 66), y + 3, p.SILVER, 1)
    return canvas


def _arcade():
    canvas = Canvas(120, p.BLACK)
    canvas.gradient(p.NAVY, p.PURPLE, p.PINK, p.NAVY, p.BLACK)
    canvas.disc(60, 42, 22, p.YELLOW)
    canvas.rectangle(0, 56, 120, 100, p.NAVY)
    for x in range(-6, 7):
        canvas.line([(60 + x * 10, 56), (60 + x * 34, 100)], 0.8, p.CYAN)
    for y in (56, 61, 69, 81, 97):
        canvas.line([(0, y), (120, y)], 0.8, p.CYAN)
    return canvas


def _rug(field, border, motif):
    canvas = Canvas(150, border)
    canvas.rectangle(5, 5, 145, 95, motif)
    canvas.rectangle(7, 7, 143, 93, border)
    canvas.rectangle(16, 16, 134, 84, field)
    for x in range(15, 140, 10):
        for y in (11.5, 88.5):
            canvas.polygon([(x - 3, y), (x, y - 3), (x + 3, y), (x, y + 3)], motif)
    for x, size in ((75, 27), (34, 11), (116, 11)):
        for share, colour in ((1, motif), (0.85, border), (0.5, motif), (0.3, field)):
            reach = size * share
            canvas.polygon([(x - reach, 50), (x, 50 - reach), (x + reach, 50), (x, 50 + reach)], colour)
    return canvas


def _mirror():
    canvas = Canvas(80, p.SKY)
    canvas.gradient(p.shade(p.SKY, 1.4), p.SKY, p.STEEL)
    for x, width in ((38, 16), (60, 5)):
        canvas.polygon([(x + 30, 0), (x + 30 + width, 0), (x - 40 + width, 100), (x - 40, 100)], p.shade(p.SKY, 1.55))
    return canvas


def _warning():
    canvas = Canvas(100, p.YELLOW)
    canvas.polygon([(50, 6), (96, 90), (4, 90)], p.BLACK)
    canvas.polygon([(50, 20), (84, 83), (16, 83)], p.YELLOW)
    canvas.polygon([(54, 36), (40, 62), (49, 62), (45, 80), (61, 55), (52, 55)], p.BLACK)
    return canvas


_CANVASES = {
    "Sunset": _sunset(),
    "Dusk": _dusk(),
    "Mountains": _mountains(),
    "Boat": _boat(),
    "Portrait": _portrait(),
    "Gamepad": _gamepad(),
    "Rocket": _rocket(),
    "Barbell": _barbell(),
    "Spaghetti": _spaghetti(),
    "Chart": _chart(),
    "Chat": _chat(),
    "Arcade": _arcade(),
    "RedRug": _rug(p.WINE, p.NAVY, p.PEACH),
    "BlueRug": _rug(p.DENIM, p.CREAM, p.MUSTARD),
    "Mirror": _mirror(),
    "Warning": _warning(),
}


# The signs by the doors, each a white pictogram on the colour of the room behind the door.
def _sign(colour, draw):
    canvas = Canvas(100, p.WHITE)
    canvas.rectangle(5, 5, 95, 95, colour, 14)
    draw(canvas, p.WHITE, colour)
    return canvas


def _bath(canvas, ink, ground):
    canvas.line([(26, 52), (26, 24), (34, 17), (44, 22)], 5, ink)
    canvas.polygon([(38, 30), (50, 30), (44, 22)], ink)
    for x, y in ((41, 37), (47, 41), (44, 46)):
        canvas.disc(x, y, 2.2, ink)
    canvas.rectangle(14, 52, 86, 58, ink, 2)
    canvas.rectangle(19, 55, 81, 74, ink, 11)
    for x in (28, 72):
        canvas.rectangle(x - 3, 72, x + 3, 82, ink, 2)


def _washer(canvas, ink, ground):
    canvas.rectangle(23, 14, 77, 86, ink, 7)
    canvas.rectangle(27, 27, 73, 29, ground)
    for x in (32, 40):
        canvas.disc(x, 21, 2.6, ground)
    canvas.disc(50, 57, 20, ground)
    canvas.disc(50, 57, 15, ink)
    canvas.polygon([(37, 60), (45, 55), (55, 60), (63, 55), (63, 66), (37, 66)], ground)


def _dining(canvas, ink, ground):
    canvas.disc(50, 52, 23, ink)
    canvas.disc(50, 52, 16, ground)
    canvas.disc(50, 52, 12, ink)
    for x in (13, 17, 21):
        canvas.rectangle(x - 1.2, 18, x + 1.2, 36, ink)
    canvas.rectangle(12, 34, 22, 40, ink, 3)
    canvas.rectangle(15.5, 38, 18.5, 84, ink, 1.5)
    canvas.polygon([(82, 18), (88, 24), (88, 50), (81.5, 50)], ink)
    canvas.rectangle(81.5, 48, 85, 84, ink, 1.5)


def _sofa(canvas, ink, ground):
    canvas.rectangle(22, 30, 78, 58, ink, 8)
    canvas.rectangle(12, 44, 28, 72, ink, 6)
    canvas.rectangle(72, 44, 88, 72, ink, 6)
    canvas.rectangle(24, 54, 76, 72, ink, 3)
    canvas.line([(50, 56), (50, 70)], 2, ground)
    for x in (18, 82):
        canvas.rectangle(x - 3, 70, x + 3, 80, ink, 1)


def _bed(canvas, ink, ground):
    canvas.rectangle(12, 28, 20, 82, ink, 2)
    canvas.rectangle(80, 48, 88, 82, ink, 2)
    canvas.rectangle(16, 60, 84, 72, ink, 2)
    canvas.rectangle(24, 47, 38, 58, ink, 4)
    canvas.polygon([(42, 46), (76, 46), (84, 52), (84, 61), (42, 61)], ink)
    canvas.disc(70, 24, 11, ink)
    canvas.disc(76, 19, 10, ground)


def _suitcase(canvas, ink, ground):
    canvas.rectangle(38, 16, 62, 34, ink, 7)
    canvas.rectangle(43, 21, 57, 34, ground, 3)
    canvas.rectangle(20, 30, 80, 80, ink, 8)
    for x in (34, 66):
        canvas.rectangle(x - 2.5, 30, x + 2.5, 80, ground)
    for x in (30, 70):
        canvas.disc(x, 84, 4, ink)


def _dumbbell(canvas, ink, ground):
    canvas.rectangle(14, 46, 86, 54, ink, 2)
    for x, half in ((17, 12), (27, 19), (73, 19), (83, 12)):
        canvas.rectangle(x - 4.5, 50 - half, x + 4.5, 50 + half, ink, 2.5)


def _microphone(canvas, ink, ground):
    canvas.rectangle(38, 12, 62, 52, ink, 12)
    for y in (24, 31, 38):
        canvas.rectangle(41, y - 1, 59, y + 1, ground)
    canvas.line([(28, 40), (28, 50), (36, 60), (50, 63), (64, 60), (72, 50), (72, 40)], 4.5, ink)
    canvas.rectangle(47.5, 62, 52.5, 78, ink)
    canvas.rectangle(34, 76, 66, 83, ink, 3)


def _steps_down(canvas, ink, ground):
    steps = [(14, 30)]
    for index in range(4):
        x, y = 14 + 18 * index, 30 + 13 * index
        steps += [(x + 18, y), (x + 18, y + 13)]
    canvas.polygon([*steps, (86, 86), (14, 86)], ink)
    canvas.line([(24, 14), (44, 28)], 5, ink)
    canvas.polygon([(48, 31), (34, 30), (43, 19)], ink)


def _steps_up(canvas, ink, ground):
    steps = [(86, 30)]
    for index in range(4):
        x, y = 86 - 18 * index, 30 + 13 * index
        steps += [(x - 18, y), (x - 18, y + 13)]
    canvas.polygon([*steps, (14, 86), (86, 86)], ink)
    canvas.line([(20, 50), (42, 30)], 5, ink)
    canvas.polygon([(50, 22), (36, 24), (48, 37)], ink)


def _boxes(canvas, ink, ground):
    for left, top, right, bottom in ((14, 52, 49, 84), (51, 52, 86, 84), (30, 18, 68, 50)):
        canvas.rectangle(left, top, right, bottom, ink, 2)
        middle = (left + right) / 2
        canvas.rectangle(middle - 3, top, middle + 3, top + 11, ground)


def _tools(canvas, ink, ground):
    canvas.line([(24, 80), (68, 30)], 7, ink)
    canvas.disc(72, 26, 13, ink)
    canvas.polygon([(72, 26), (80, 8), (92, 20)], ground)
    canvas.line([(76, 80), (40, 36)], 6, ink)
    canvas.polygon([(22, 38), (44, 16), (58, 30), (36, 52)], ink)
    canvas.disc(79, 83, 4, ink)


def _flame(canvas, ink, ground):
    canvas.disc(50, 60, 21, ink)
    canvas.polygon([(29, 58), (31, 38), (40, 46), (43, 24), (52, 8), (58, 30), (63, 22), (70, 40), (71, 58)], ink)
    canvas.disc(50, 68, 9, ground)
    canvas.polygon([(41, 67), (45, 54), (50, 40), (55, 54), (59, 67)], ground)
    canvas.rectangle(22, 84, 78, 90, ink, 2)


def _plates(canvas, ink, ground):
    for row in range(2):
        for column in range(3):
            x, y = 16 + column * 24, 26 + row * 26
            canvas.rectangle(x, y, x + 20, y + 20, ink, 3)
    canvas.line([(20, 82), (80, 82)], 4, ink)
    canvas.polygon([(50, 74), (40, 88), (60, 88)], ink)


def _fuse_box(canvas, ink, ground):
    canvas.rectangle(22, 12, 78, 88, ink, 6)
    canvas.rectangle(28, 18, 72, 82, ground, 3)
    canvas.polygon([(56, 22), (36, 54), (48, 54), (42, 78), (64, 44), (52, 44)], ink)


_SIGNS = {
    "SignBath": _sign(p.WATER, _bath),
    "SignWasher": _sign(p.DENIM, _washer),
    "SignDining": _sign(p.BRICK, _dining),
    "SignSofa": _sign(p.LEAF, _sofa),
    "SignBed": _sign(p.NAVY, _bed),
    "SignSuitcase": _sign(p.ROSE, _suitcase),
    "SignDumbbell": _sign(p.TEAL, _dumbbell),
    "SignMicrophone": _sign(p.PURPLE, _microphone),
    "SignStepsDown": _sign(p.SLATE, _steps_down),
    "SignStairsUp": _sign(p.WINE, _steps_up),
}
# The basement's, on a sheet of their own. Its painted rooms have the colours of theirs on their lower walls.
STORAGE_COLOUR, WORKSHOP_COLOUR, FUSE_ROOM_COLOUR = p.shade(p.MUSTARD, 0.85), "#5f8c80", p.DENIM
_CELLAR_SIGNS = {
    "SignStepsUp": _sign(p.SLATE, _steps_up),
    "SignBoxes": _sign(STORAGE_COLOUR, _boxes),
    "SignTools": _sign(WORKSHOP_COLOUR, _tools),
    "SignFlame": _sign(p.COPPER, _flame),
    "SignPlates": _sign(p.TEAL, _plates),
    "SignFuseBox": _sign(FUSE_ROOM_COLOUR, _fuse_box),
}


class _Sheet(NamedTuple):
    canvases: dict
    columns: int
    cell: int
    material: Material


def _sheet(name, canvases, columns, cell):
    image = Image.new("RGB", (cell * columns, cell * columns))
    for index, canvas in enumerate(canvases.values()):
        image.paste(canvas.image.resize((cell, cell), Image.BOX), (index % columns * cell, index // columns * cell))
    return _Sheet(canvases, columns, cell, Material(name, store(name, image)))


_SHEETS = (
    _sheet("Pictures", _CANVASES, COLUMNS, CELL),
    _sheet("Signs", _SIGNS, 4, 128),
    _sheet("CellarSigns", _CELLAR_SIGNS, 3, 128),
)


def aspect(name):
    return next(sheet.canvases[name] for sheet in _SHEETS if name in sheet.canvases).width / 100


def picture(name, width, height):
    """A rectangle that shows the picture towards +Z."""
    sheet = next(sheet for sheet in _SHEETS if name in sheet.canvases)
    row, column = divmod(list(sheet.canvases).index(name), sheet.columns)
    shape = quad(width, height, material=sheet.material)
    margin = 3 / sheet.cell
    inside = [[margin + value * (1 - 2 * margin) for value in uv] for uv in shape.faces[0].uvs]
    uvs = tuple(((column + u) / sheet.columns, 1 - (row + 1 - v) / sheet.columns) for u, v in inside)
    return type(shape)(shape.points, (shape.faces[0]._replace(uvs=uvs),))


def evening_sky():
    """A panorama from the horizon to the zenith, with the sunset in the middle."""
    width, height, random = 1536, 384, Random(4)
    altitude = np.linspace(1, 0, height)

    def ramp(*colours):
        values = np.array([p.channels(colour) for colour in colours])
        return np.stack([np.interp(altitude, (0, 0.08, 0.2, 0.42, 1), values[:, i]) for i in range(3)], -1)[:, None]

    west = ramp("#ffd98c", "#ffa868", "#e0829a", "#6c62a8", "#2c346e")
    east = ramp("#c08ca8", "#9078b0", "#5c5ca0", "#3c4488", "#2c346e")
    share = ((1 - np.cos(np.linspace(0, 2 * np.pi, width))) / 2)[None, :, None] ** 1.5
    image = Image.fromarray(np.uint8(west * share + east * (1 - share)))
    clouds = Image.new("L", image.size)
    for _ in range(26):
        x, y = random.uniform(80, width - 220), random.uniform(0.62, 0.92) * height
        for _ in range(4):
            left, top = x + random.uniform(-40, 40), y + random.uniform(-5, 5)
            ImageDraw.Draw(clouds).ellipse((left, top, left + random.uniform(50, 130), top + random.uniform(4, 9)), 140)
    tint = np.broadcast_to(
        np.array(p.channels("#ffc8a8")) * share + np.array(p.channels("#a890c0")) * (1 - share), (height, width, 3)
    )
    image.paste(Image.fromarray(np.uint8(tint)), mask=clouds.filter(ImageFilter.GaussianBlur(1.5)))
    for _ in range(260):
        x, y = random.randrange(width), int(random.uniform(0.3, 0.72) * height)
        if random.random() > share[0, x, 0]:
            image.putpixel((x, y), (215, 215, 245))
    return Material("Sky", store("Sky", image))
