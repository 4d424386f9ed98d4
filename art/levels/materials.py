"""The levels' repeating patterns. They are grey, so that one pattern serves in any vertex colour."""

from dataclasses import dataclass, replace
from functools import cache
from random import Random
from typing import NamedTuple

import numpy as np
from mathutils import Vector
from PIL import Image, ImageDraw

from kit.paths import SCRATCH
from kit.shape import Material

SIZE = 512  # patterns are drawn this large and stored at half the size


@dataclass(frozen=True)
class Pattern(Material):
    """A texture laid out in the level's own space, repeating every `metres`."""

    metres: float = 1


class Luminous(NamedTuple):
    """Stands in for a material whose faces shine: the bake gives them `strength` as their light."""

    material: Material
    strength: float


def lit(shape, strength=1.6):
    return replace(
        shape, faces=tuple(face._replace(material=Luminous(face.material, strength)) for face in shape.faces)
    )


def store(name, image):
    path = SCRATCH / "levels" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)
    return path


@cache
def linear_pixels(material):
    return (np.asarray(Image.open(material.texture).convert("RGB")) / 255) ** 2.2


@cache
def mean_colour(material):
    return linear_pixels(material).mean(axis=(0, 1)) if material.texture else np.ones(3)


def texture_coordinates(material, point, facing):
    if not isinstance(material, Pattern):
        return 0, 0
    if abs(facing.y) > 0.98:
        return point.x / material.metres, point.z / material.metres
    across = facing.cross(Vector((0, 1, 0))).normalized()
    return point.dot(across) / material.metres, point.dot(across.cross(facing)) / material.metres


def pattern(metres, ground=255):
    """Makes a Pattern of a function that draws on a square of the grey `ground`."""

    def make(draw):
        name = draw.__name__.title().replace("_", "")
        image = Image.new("L", (SIZE, SIZE), ground)
        draw(ImageDraw.Draw(image), Random(name))
        return Pattern(name, store(name, image.resize((SIZE // 2, SIZE // 2), Image.BOX)), metres=metres)

    return make


def _courses(pen, random, rows, columns, gap, greys, stagger=0.5, corner=0):
    """Rows of boards, tiles or bricks, each row shifted against the last."""
    width, height = SIZE / columns, SIZE / rows
    for row in range(rows):
        for column in range(columns):
            grey, left = random.randint(*greys), (column + row * stagger) * width % SIZE
            for x in (left, left - SIZE):
                pen.rounded_rectangle(
                    (x + gap, row * height + gap, x + width - 1, (row + 1) * height - 1), corner, grey
                )


def _scatter(random, count):
    """Random places with a random number each, repeated across the edges so that the pattern joins up."""
    for _ in range(count):
        x, y, chance = random.uniform(0, SIZE), random.uniform(0, SIZE), random.random()
        yield from ((x + dx, y + dy, chance) for dx in (-SIZE, 0, SIZE) for dy in (-SIZE, 0, SIZE))


@pattern(2.0, ground=165)
def planks(pen, random):
    _courses(pen, random, 10, 1, 3, (222, 255), stagger=0.3)
    for x, y, chance in _scatter(random, 70):
        pen.line((x, y, x + 30 + 90 * chance, y), 224)


@pattern(1.2, ground=190)
def tiles(pen, random):
    _courses(pen, random, 4, 4, 5, (238, 255), stagger=0, corner=6)


@pattern(0.6, ground=195)
def wall_tiles(pen, random):
    _courses(pen, random, 4, 2, 8, (240, 255), corner=10)


@pattern(1.0)
def chequer(pen, random):
    for corner in (0, SIZE // 2):
        pen.rectangle((corner, corner, corner + SIZE // 2 - 1, corner + SIZE // 2 - 1), 150)


@pattern(2.4, ground=160)
def flagstones(pen, random):
    _courses(pen, random, 4, 3, 6, (215, 255), corner=14)


@pattern(1.2, ground=170)
def bricks(pen, random):
    _courses(pen, random, 8, 3, 7, (205, 255), corner=7)


@pattern(1.6, ground=150)
def shingles(pen, random):
    _courses(pen, random, 6, 5, 7, (205, 255), corner=10)


@pattern(1.0, ground=165)
def siding(pen, random):
    _courses(pen, random, 4, 1, 0, (240, 255), stagger=0)
    for y in range(0, SIZE, SIZE // 4):
        pen.rectangle((0, y, SIZE, y + 10), 175)


@pattern(0.8)
def panelling(pen, random):
    for x in range(0, SIZE, SIZE // 5 + 1):
        pen.rectangle((x, 0, x + 7, SIZE), 205)


@pattern(0.5)
def stripes(pen, random):
    pen.rectangle((0, 0, 200, SIZE), 234)
    for x in (236, 462):
        pen.rectangle((x, 0, x + 14, SIZE), 234)


@pattern(0.5, ground=236)
def diamonds(pen, random):
    for x, y in ((128, 128), (384, 384)):
        pen.polygon([(x, y - 90), (x + 58, y), (x, y + 90), (x - 58, y)], 255)
        pen.ellipse((SIZE - x - 14, y - 14, SIZE - x + 14, y + 14), 212)


@pattern(0.55, ground=238)
def sprigs(pen, random):
    for x, y in ((128, 128), (384, 384)):
        for dx, dy in ((-30, 0), (30, 0), (0, -30), (0, 30)):
            pen.ellipse((x + dx - 22, y + dy - 22, x + dx + 22, y + dy + 22), 255)
        pen.ellipse((x - 12, y - 12, x + 12, y + 12), 205)


@pattern(1.0, ground=242)
def carpet(pen, random):
    for x, y, chance in _scatter(random, 2200):
        pen.ellipse((x, y, x + 7, y + 7), 228 + int(27 * chance))


@pattern(3.0, ground=238)
def concrete(pen, random):
    for x, y, chance in _scatter(random, 160):
        pen.ellipse((x, y, x + 20 + 50 * chance, y + 60 - 40 * chance), 232 + int(chance * 97) % 12)
    for x, y, chance in _scatter(random, 260):
        pen.ellipse((x, y, x + 2, y + 2), 205)
    pen.line([(0, SIZE), (0, 0), (SIZE, 0)], 180, 4)


@pattern(3.0, ground=230)
def grass(pen, random):
    for x, y, chance in _scatter(random, 90):
        pen.ellipse((x, y, x + 90, y + 70), 224 + int(14 * chance))
    for x, y, chance in _scatter(random, 1500):
        pen.line((x, y, x + 8 * (chance * 7 % 1) - 4, y + 11), 205 + int(50 * chance), 3)
