"""Lays a level's charts out in one picture and finds the surface point behind every texel."""

import numpy as np

from .rays import blend, dot, unit

BORDER = 1
MAX_CHART = 500


class Atlas:
    """
    `uv` is each triangle's corners in texels. `rows` and `columns` list the texels in use; `charts`, `triangles`,
    `points` and `normals` run parallel to them. A chart's edges lie on texel centres, so filtering never leaves it.
    """

    def __init__(self, soup):
        _, chart = np.unique(soup.chart, return_inverse=True)
        low, high = np.full((chart.max() + 1, 2), np.inf), np.full((chart.max() + 1, 2), -np.inf)
        np.minimum.at(low, chart, soup.flat.min(axis=1))
        np.maximum.at(high, chart, soup.flat.max(axis=1))
        spans = np.clip(np.round(high - low), 1, MAX_CHART).astype(int)
        corners, self.width, self.height = _pack(spans + 1 + 2 * BORDER)
        first = corners + BORDER + 0.5
        self.uv = (soup.flat - low[chart, None]) * (spans / np.maximum(high - low, 1e-6))[chart, None] + first[
            chart, None
        ]

        # Texels on a chart's rim sample a little inside it, clear of the neighbouring surface.
        texels, self.triangles, weights = self._cover(first[chart] + 0.3, (first + spans)[chart] - 0.3)
        self.rows, self.columns = np.divmod(texels, self.width)
        self.charts = chart[self.triangles]
        self.normals = unit(blend(soup.normal[self.triangles], weights)).astype(np.float32)
        self.points = (blend(soup.position[self.triangles], weights) + soup.facing[self.triangles] * 0.002).astype(
            np.float32
        )

    def _cover(self, lowest, highest):
        """Gives each texel in or beside a triangle the nearest triangle and the nearest point on it."""
        start = np.floor(self.uv.min(axis=1) - BORDER).astype(int)
        size = np.floor(self.uv.max(axis=1) + BORDER).astype(int) - start + 1
        counts = size.prod(axis=1)
        triangle = np.repeat(np.arange(len(counts)), counts)
        y, x = np.divmod(np.arange(len(triangle)) - (np.cumsum(counts) - counts)[triangle], size[triangle, 0])
        texel = start[triangle] + np.column_stack([x, y])
        point = np.clip(texel + 0.5, lowest[triangle], highest[triangle])
        weights, distance = _nearest(self.uv[triangle], point)
        index = texel[:, 1] * self.width + texel[:, 0]
        near = np.flatnonzero(distance < 2.5)
        near = near[np.lexsort((distance[near], index[near]))]
        best = near[np.diff(index[near], prepend=-1) != 0]
        return index[best], triangle[best], weights[best]

    def picture(self, values, empty=0):
        image = np.full((self.height, self.width) + values.shape[1:], empty, values.dtype)
        image[self.rows, self.columns] = values
        return image

    def neighbours(self, step):
        """For each of the eight directions, the texel `step` away in the same chart, or -1."""
        numbers = np.pad(self.picture(np.arange(len(self.rows), dtype=np.int32), -1), step, constant_values=-1)
        for dy in (-step, 0, step):
            for dx in (-step, 0, step):
                if dx or dy:
                    other = numbers[self.rows + step + dy, self.columns + step + dx]
                    yield np.where(self.charts[other] == self.charts, other, -1), 0.25 if dx and dy else 0.5

    def smooth(self, values, valid, step):
        """Blurs within charts, weighing by how alike the normals are and ignoring texels that are not valid."""
        weight = valid.astype(np.float32)
        total = values * weight[:, None]
        for other, share in self.neighbours(step):
            alike = np.maximum(dot(self.normals, self.normals[other]), 0) ** 8
            share = share * alike * ((other >= 0) & valid[other])
            total += values[other] * share[:, None]
            weight += share
        return np.where(weight[:, None] > 1e-4, total / np.maximum(weight, 1e-4)[:, None], values)

    def fill(self, values, valid, rounds=4):
        """Spreads valid texels into those buried in other geometry, which would otherwise leak darkness."""
        values, valid = values.copy(), valid.copy()
        around = np.stack([other for other, _ in self.neighbours(1)], axis=1)
        for _ in range(rounds):
            buried = np.flatnonzero(~valid)
            usable = (around[buried] >= 0) & valid[around[buried]]
            reached = usable.any(axis=1)
            buried, usable = buried[reached], usable[reached]
            values[buried] = (values[around[buried]] * usable[..., None]).sum(axis=1) / usable.sum(axis=1)[:, None]
            valid[buried] = True
        return values


def _pack(sizes):
    """Shelf packing, tallest first. Returns each rectangle's corner and the picture's width and height."""
    width = max(512, int(np.sqrt(sizes.prod(axis=1).sum()) / 64 + 1) * 64)
    corners = np.zeros_like(sizes)
    x = y = shelf = 0
    for index in np.lexsort((-sizes[:, 0], -sizes[:, 1])):
        w, h = sizes[index]
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        corners[index] = x, y
        x, shelf = x + w, max(shelf, h)
    return corners, width, -(-(y + shelf) // 8) * 8


def _nearest(corners, points):
    """The corner weights of the point of each 2D triangle that is nearest to `points`, and its distance."""
    a, b, c = corners[:, 0], corners[:, 1], corners[:, 2]
    area = np.cross(b - a, c - a)
    area[np.abs(area) < 1e-12] = 1e-12
    u, v = np.cross(points - a, c - a) / area, np.cross(b - a, points - a) / area
    weights = np.column_stack([1 - u - v, u, v])
    distance = np.where((weights >= 0).all(axis=1) & (np.abs(area) > 1e-9), 0.0, np.inf)
    for i, j in ((0, 1), (1, 2), (2, 0)):
        edge, offset = corners[:, j] - corners[:, i], points - corners[:, i]
        t = np.clip(dot(offset, edge) / np.maximum(dot(edge, edge), 1e-12), 0, 1)
        gap = np.linalg.norm(offset - edge * t[:, None], axis=1)
        closer = gap < distance
        distance[closer], weights[closer] = gap[closer], 0
        weights[closer, i], weights[closer, j] = 1 - t[closer], t[closer]
    return weights.astype(np.float32), distance
