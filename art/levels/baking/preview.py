"""Draws a baked level as the game will, colour times lightmap, to judge it without starting the game."""

import numpy as np
from PIL import Image

from kit import palette
from levels.materials import linear_pixels

from .rays import Tracer, blend, in_batches

WIDTH, HEIGHT = 960, 540
HALF_VIEW = 0.62  # the tangent of half the vertical field of view


class Preview:
    def __init__(self, soup, atlas, lightmap, visible):
        self._soup, self._atlas, self._lightmap = soup, atlas, lightmap / 255
        self._drawn = np.flatnonzero(visible)
        self._tracer = Tracer(soup.position[visible])
        self._colours = np.array([palette.linear(colour)[:3] for colour, _ in soup.paints])

    def draw(self, camera):
        y, x = np.mgrid[1 : -1 : HEIGHT * 1j, -1 : 1 : WIDTH * 1j] * HALF_VIEW
        directions = np.stack([x * WIDTH / HEIGHT, y, np.ones_like(x)], -1).reshape(-1, 3) @ np.array(camera.to_3x3()).T
        light = in_batches(len(directions), 65536, lambda batch: self._shade(camera.translation[:], directions[batch]))
        rolled_off = np.where(light < 0.8, light, 1 - 0.2 * np.exp((0.8 - light) / 0.2))
        return Image.fromarray((rolled_off ** (1 / 2.2) * 255).astype(np.uint8).reshape(HEIGHT, WIDTH, 3))

    def _shade(self, eye, directions):
        hit, weights = self._tracer.hit(eye, directions)
        soup, triangle = self._soup, self._drawn[hit]
        paint, uv = soup.paint[triangle], blend(soup.uv[triangle], weights)
        colour = self._colours[paint]
        for material in {material for _, material in soup.paints if material.texture}:
            pixels = linear_pixels(material)
            uses = np.array([other == material for _, other in soup.paints])[paint]
            colour[uses] *= _bilinear(pixels, uv[uses] * (pixels.shape[1], -pixels.shape[0]))
        return (
            colour * 4 * _bilinear(self._lightmap, blend(self._atlas.uv[triangle], weights)) ** 2 * (hit >= 0)[:, None]
        )


def _bilinear(pixels, places):
    whole, part = np.divmod(places - 0.5, 1)
    x, y = whole.astype(int).T
    rows, columns = pixels.shape[:2]
    return sum(
        pixels[(y + dy) % rows, (x + dx) % columns] * np.abs((1 - dx - part[:, :1]) * (1 - dy - part[:, 1:]))
        for dx in (0, 1)
        for dy in (0, 1)
    )
