"""
The light itself. Lamps are sampled directly; for the bounces each texel's rays are traced once and remembered, so a
further bounce costs only a lookup.
"""

from dataclasses import dataclass

import numpy as np

from .rays import Tracer, blend, dot, in_batches, unit

BOUNCE_RAYS = 64
SHADOW_RAYS = 8
BOUNCES = 4
GRID_FACINGS = np.array([(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)], np.float32)


@dataclass
class Lamp:
    """`colour` is the light one metre away. With a `direction` it shines that way, the tighter the higher `focus`."""

    position: tuple
    colour: tuple
    radius: float
    reach: float
    direction: tuple = None
    focus: float = 1


class Lighting:
    """Bakes on construction: `lightmap` is the light of each texel of the atlas."""

    def __init__(self, soup, atlas, lamps, ambient):
        self._soup, self._atlas, self._lamps = soup, atlas, lamps
        self._ambient = np.array(ambient, np.float32)
        self._all = Tracer(soup.position)
        self._shadows = Tracer(soup.position[soup.glow == 0])
        self._texel_at = atlas.picture(np.arange(len(atlas.rows), dtype=np.int32), -1)

        glow = soup.glow[atlas.triangles, None].astype(np.float32)
        self._albedo = soup.albedo[atlas.triangles].astype(np.float32)
        seen = self._look_around(atlas.points, atlas.normals, BOUNCE_RAYS)
        openness = (seen >= 0).mean(axis=1)
        valid = openness > 0.8
        direct = atlas.smooth(self._direct(atlas.points, atlas.normals), valid, 1)

        bounced = np.zeros_like(direct)
        for bounce in range(BOUNCES):
            self._leaving = np.where(glow > 0, glow, direct + bounced) * self._albedo
            bounced = self._gather(seen if bounce == BOUNCES - 1 else seen[:, bounce::5])
        for step in (1, 2, 1):
            bounced = atlas.smooth(bounced, valid, step)
        self.lightmap = np.where(glow > 0, glow, atlas.fill(direct + bounced + self._ambient, valid))

        exposed = np.zeros(soup.chart.max() + 1, bool)
        exposed[soup.chart[atlas.triangles[openness > 0.15]]] = True
        # Buried charts are not worth drawing, but a face may show where none of its texels lies.
        edges = soup.position[:, 1:] - soup.position[:, :1]
        large = np.linalg.norm(np.cross(edges[:, 0], edges[:, 1]), axis=1) > 0.04
        middles = (soup.position.mean(axis=1) + soup.facing * 0.002).astype(np.float32)
        in_the_open = (self._look_around(middles, soup.facing, 16) >= 0).mean(axis=1) > 0.2
        self.visible = exposed[soup.chart] | large | in_the_open | (soup.glow > 0)

    def grid(self, origin, spacing, size):
        """The light on six facings at each cell, indexed [y, z, x], and whether the cell is in the open."""
        y, z, x = np.mgrid[: size[1], : size[2], : size[0]]
        cells = np.stack([x, y, z], axis=-1).reshape(-1, 3) * spacing + origin
        points, normals = np.repeat(cells, 6, axis=0).astype(np.float32), np.tile(GRID_FACINGS, (len(cells), 1))
        seen = self._look_around(points, normals, 128)
        light = self._direct(points, normals, softness=1.2) + self._gather(seen) + self._ambient
        return light.reshape(x.shape + (6, 3)), (seen >= 0).reshape(x.shape + (-1,)).mean(axis=-1) > 0.85

    def _look_around(self, points, normals, count):
        """The texel that each of `count` cosine-weighted rays meets, or -1 for the inside of something."""
        steps = np.arange(count, dtype=np.float32)

        def trace(batch):
            normal = normals[batch]
            jitter = np.random.default_rng(batch.start).random((len(normal), 2), np.float32)
            height, angle = (steps + jitter[:, :1]) / count, steps * 2.39996 + jitter[:, 1:] * 6.28319
            side = unit(np.cross(normal, np.float32([0.31, 0.83, 0.46])))
            radius = np.sqrt(height)
            local = np.stack(
                [radius * np.cos(angle), radius * np.sin(angle), np.sqrt(np.maximum(1 - height, 0))], axis=-1
            )
            directions = (local @ np.stack([side, np.cross(normal, side), normal], axis=1)).reshape(-1, 3)
            triangle, weights = self._all.hit(np.repeat(points[batch], count, axis=0), directions)
            uv = blend(self._atlas.uv[triangle], weights).astype(np.int32)
            front = (triangle >= 0) & (dot(self._soup.facing[triangle], directions) < 0)
            return np.where(front, self._texel_at[uv[:, 1], uv[:, 0]], -1).reshape(-1, count)

        return in_batches(len(points), 1024, trace)

    def _gather(self, seen):
        leaving = np.vstack([self._leaving, np.zeros(3)]).astype(np.float32)

        def mean(batch):
            hits = np.maximum((seen[batch] >= 0).sum(axis=1, dtype=np.float32), 1)
            return np.einsum("nkc->nc", leaving.take(seen[batch], axis=0)) / hits[:, None]

        return in_batches(len(seen), 8192, mean)

    def _direct(self, points, normals, softness=0.5):
        """`softness` flattens the fall-off near a lamp, so that its own wall or ceiling does not burn out."""

        def shine(batch):
            point, normal = points[batch], normals[batch]
            random = np.random.default_rng(batch.start)
            total = np.zeros_like(point)
            for lamp in self._lamps:
                offset = np.float32(lamp.position) - point
                squared = dot(offset, offset)
                towards = unit(offset)
                strength = np.maximum(dot(towards, normal), 0) / (squared + softness)
                strength *= np.maximum(1 - (squared / lamp.reach**2) ** 2, 0)
                if lamp.direction is not None:
                    strength *= np.maximum(-towards @ unit(np.float32(lamp.direction)), 0) ** lamp.focus
                lit = np.flatnonzero(strength * max(lamp.colour) > 0.002)
                if len(lit):
                    scatter = unit(random.standard_normal((len(lit), SHADOW_RAYS // 2, 3), np.float32)) * lamp.radius
                    rays = (offset[lit, None] + np.concatenate([scatter, -scatter], axis=1)).reshape(-1, 3)
                    clear = self._shadows.clear(np.repeat(point[lit], SHADOW_RAYS, axis=0), rays, 1.0)
                    total[lit] += (strength[lit] * clear.reshape(-1, SHADOW_RAYS).mean(axis=1))[:, None] * lamp.colour
            return total

        return in_batches(len(points), 16384, shine)


def encode(light):
    """A stored value t stands for the light 4*t*t."""
    return np.round(np.sqrt(np.clip(light / 4, 0, 1)) * 255).astype(np.uint8)
