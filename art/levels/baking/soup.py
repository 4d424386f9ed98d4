"""A level's shapes as parallel arrays of triangles, cut into charts that can be flattened into the lightmap."""

from collections import defaultdict
from math import cos

import numpy as np
from mathutils import Vector, geometry

from kit import palette
from kit.scene import CREASE_ANGLE
from levels.materials import Luminous, mean_colour, texture_coordinates

CHART_SPREAD = 0.5  # the least cosine between a chart's first face and the others
GLOW_DENSITY = 0.001  # what shines evenly needs no detail
COLOUR_BLEED = 0.55  # full-strength bounces turn every room the colour of its floor


class Soup:
    """`flat` is each corner's place in its chart, in texels; `facing` the triangle's own normal."""

    def __init__(self, areas):
        self._rows, self._charts = [], 0
        self.paints = {}
        for number, area in enumerate(areas):
            for shape, density in area.shapes:
                self._add(shape, density, number)
        columns = map(np.array, zip(*self._rows))
        (
            self.position,
            self.normal,
            self.uv,
            self.flat,
            self.facing,
            self.chart,
            self.glow,
            self.paint,
            self.area,
        ) = columns
        self.facing = self.facing.astype(np.float32)
        self.paints = list(self.paints)
        albedo = np.array([np.multiply(palette.linear(c)[:3], mean_colour(m)) for c, m in self.paints])[self.paint]
        self.albedo = 0.92 * (albedo * COLOUR_BLEED + albedo.mean(axis=1, keepdims=True) * (1 - COLOUR_BLEED))

    def _add(self, shape, density, area):
        outlines = [[shape.points[index] for index in face.corners] for face in shape.faces]
        spans = [
            sum((a.cross(b) for a, b in _edges([p - outline[0] for p in outline])), Vector()) for outline in outlines
        ]
        facings = [span.normalized() for span in spans]
        faces_at = defaultdict(list)
        for number, face in enumerate(shape.faces):
            for index in face.corners:
                faces_at[index].append(number)

        def smooth_normal(index, number):
            alike = (
                spans[other] for other in faces_at[index] if facings[other].dot(facings[number]) > cos(CREASE_ANGLE)
            )
            return sum(alike, Vector()).normalized()

        for members in _charts(shape.faces, spans, facings, faces_at):
            across = max((b - a for a, b in _edges(outlines[members[0]])), key=lambda edge: edge.length).normalized()
            upwards = facings[members[0]].cross(across)
            shines = all(isinstance(shape.faces[number].material, Luminous) for number in members)
            scale = GLOW_DENSITY if shines else density
            for number in members:
                face, outline = shape.faces[number], outlines[number]
                material, glow = face.material if isinstance(face.material, Luminous) else (face.material, 0)
                corners = [
                    [point[:] for point in outline],
                    [smooth_normal(index, number)[:] for index in face.corners],
                    face.uvs or [texture_coordinates(material, point, facings[number]) for point in outline],
                    [(point.dot(across) * scale, point.dot(upwards) * scale) for point in outline],
                ]
                paint = self.paints.setdefault((face.colour, material), len(self.paints))
                for triangle in _triangles(outline, facings[number]):
                    picked = ([values[corner] for corner in triangle] for values in corners)
                    self._rows.append((*picked, facings[number][:], self._charts, glow, paint, area))
            self._charts += 1


def _edges(outline):
    return zip(outline, [*outline[1:], outline[0]])


def _charts(faces, spans, facings, faces_at):
    """Grows each chart from the largest face left, over neighbours that face roughly the same way."""
    left = {number for number, span in enumerate(spans) if span.length > 1e-9}
    for seed in sorted(left, key=lambda number: -spans[number].length):
        if seed not in left:
            continue
        left.remove(seed)
        members = [seed]
        for member in members:
            for other in (other for index in faces[member].corners for other in faces_at[index]):
                if other in left and facings[other].dot(facings[seed]) > CHART_SPREAD:
                    left.remove(other)
                    members.append(other)
        yield members


def _triangles(outline, facing):
    for a, b, c in geometry.tessellate_polygon([outline]):
        turn = (outline[b] - outline[a]).cross(outline[c] - outline[a]).dot(facing)
        if abs(turn) > 1e-10:
            yield (a, b, c) if turn > 0 else (a, c, b)
