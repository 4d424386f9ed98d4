"""The basic shapes. Round ones stand on the Y axis; flat ones face +Z."""

from math import cos, radians, sin, tau

import bmesh
import bpy
from mathutils import Vector

from kit.paths import BOLD_FONT
from kit.shape import PAINT, Face, Shape

ORIGIN = (0, 0, 0)


def polyhedron(points, faces, colour, bevel=0, segments=1):
    """A closed solid from faces that may be wound either way."""
    mesh = bmesh.new()
    vertices = [mesh.verts.new(point) for point in points]
    for corners in faces:
        mesh.faces.new([vertices[index] for index in corners])
    bmesh.ops.remove_doubles(mesh, verts=vertices, dist=1e-6)
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces[:])
    if bevel:
        mesh.normal_update()
        edges = [edge for edge in mesh.edges if edge.calc_face_angle(0) > radians(50)]
        bmesh.ops.bevel(mesh, geom=edges, offset=bevel, segments=segments, profile=0.5, affect="EDGES")
    mesh.verts.index_update()
    shape = Shape(
        tuple(vertex.co.copy() for vertex in mesh.verts),
        tuple(Face(tuple(vertex.index for vertex in face.verts), colour) for face in mesh.faces),
    )
    mesh.free()
    return shape


def loft(rings, colour, bevel=0, segments=1, closed=False):
    """A skin over rings of equally many points: capped at both ends, or `closed` back onto the first ring."""
    sides = len(rings[0])
    points = [point for ring in rings for point in ring]
    faces = [
        [(ring + up) % len(rings) * sides + (side + on) % sides for up, on in ((0, 0), (0, 1), (1, 1), (1, 0))]
        for ring in range(len(rings) if closed else len(rings) - 1)
        for side in range(sides)
    ]
    if not closed:
        faces += [range(sides), range(len(points) - sides, len(points))]
    return polyhedron(points, faces, colour, bevel, segments)


def prism(outline, depth, colour, at=ORIGIN, bevel=0, segments=1):
    """An (x, y) outline thickened evenly along Z."""
    rings = [[(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2)]
    return loft(rings, colour, bevel, segments).at(*at)


def box(size, colour, at=ORIGIN, bevel=0.01, segments=1):
    """A box centred on `at`: 12 triangles without a bevel, 44 with one segment, 108 with two."""
    x, y = size[0] / 2, size[1] / 2
    return prism([(-x, -y), (x, -y), (x, y), (-x, y)], size[2], colour, at, min(bevel, 0.45 * min(size)), segments)


def block(low, high, colour, bevel=0.01, segments=1):
    """A box between two opposite corners."""
    low, high = Vector(low), Vector(high)
    return box([abs(length) for length in high - low], colour, (low + high) / 2, bevel, segments)


def arc(radius, start=0, end=360, steps=12, centre=(0, 0)):
    """Points of a plane from one angle to another, both included."""
    angles = (radians(start + (end - start) * step / steps) for step in range(steps + 1))
    return [(centre[0] + radius * cos(angle), centre[1] + radius * sin(angle)) for angle in angles]


def circle(radius, sides=12, centre=(0, 0)):
    return arc(radius, 0, 360, sides, centre)[:-1]


def lathe(profile, colour, at=ORIGIN, sides=16, closed=False):
    """A profile of (radius, y) points spun round the Y axis."""
    rings = [[(x, y, z) for x, z in circle(radius, sides)] for radius, y in profile]
    return loft(rings, colour, closed=closed).at(*at)


def cylinder(radius, height, colour, at=ORIGIN, bevel=0, sides=16, top_radius=None):
    """A cylinder or cone centred on `at`."""
    top, y = radius if top_radius is None else top_radius, height / 2
    if not bevel:
        return lathe([(radius, -y), (top, y)], colour, at, sides)
    return lathe([(radius - bevel, -y), (radius, bevel - y), (top, y - bevel), (top - bevel, y)], colour, at, sides)


def sphere(radius, colour, at=ORIGIN, sides=12):
    return lathe(arc(radius, -90, 90, max(3, sides * 2 // 3)), colour, at, sides)


def torus(radius, thickness, colour, at=ORIGIN, sides=16, tube_sides=6):
    """A ring lying flat, whose tube has the radius `thickness`."""
    return lathe(circle(thickness, tube_sides, (radius, 0)), colour, at, sides, closed=True)


def tube(path, radius, colour, sides=6):
    """A pipe through points, with one radius or a list of one for each point."""
    path = [Vector(point) for point in path]
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(path)
    rings, across = [], (path[1] - path[0]).orthogonal()
    for index, point in enumerate(path):
        before, after = path[max(index - 1, 0)], path[min(index + 1, len(path) - 1)]
        along = ((point - before).normalized() + (after - point).normalized()).normalized()
        across = (across - across.project(along)).normalized()
        rings.append([point + across * u + along.cross(across) * v for u, v in circle(radii[index], sides)])
    return loft(rings, colour)


def rounded(path, passes=2):
    """A path or open outline with its corners cut off; each pass doubles the points."""
    path = [Vector(point) for point in path]
    for _ in range(passes):
        cuts = [a.lerp(b, amount) for a, b in zip(path, path[1:]) for amount in (0.25, 0.75)]
        path = [path[0], *cuts[1:-1], path[-1]]
    return path


def helix(radius, height, turns, steps_per_turn=8):
    """A path that winds up the Y axis from y = 0."""
    steps = round(turns * steps_per_turn)
    angles = [tau * step / steps_per_turn for step in range(steps + 1)]
    return [(radius * cos(angle), height * step / steps, radius * sin(angle)) for step, angle in enumerate(angles)]


def polygon(outline, colour, at=ORIGIN):
    """A single face with an (x, y) outline, seen from +Z."""
    area = sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(outline, [*outline[1:], outline[0]]))
    points = tuple(Vector((x, y, 0)) for x, y in (outline if area > 0 else outline[::-1]))
    return Shape(points, (Face(tuple(range(len(points))), colour),)).at(*at)


def quad(width, height, colour="#ffffff", at=ORIGIN, material=PAINT, repeat=(1, 1)):
    """A rectangle whose picture reads the right way round from +Z."""
    corners = ((1, 0), (0, 0), (0, 1), (1, 1))
    points = tuple(Vector(((0.5 - u) * width, (v - 0.5) * height, 0)) for u, v in corners)
    uvs = tuple((u * repeat[0], v * repeat[1]) for u, v in corners)
    return Shape(points, (Face((0, 1, 2, 3), colour, material, uvs),)).at(*at)


def text(string, size, colour, at=ORIGIN, depth=0, font=BOLD_FONT):
    """Lettering centred on `at`, read from +Z (so it runs towards -X). Capitals are about `size` high."""
    curve = bpy.data.curves.new("Text", "FONT")
    curve.body, curve.font = string, bpy.data.fonts.load(str(font), check_existing=True)
    curve.align_x, curve.resolution_u, curve.extrude = "CENTER", 2, depth / 2
    curve.size, curve.space_line = size * 1.9, 0.75
    holder = bpy.data.objects.new("Text", curve)
    mesh = holder.to_mesh()
    shape = Shape(
        tuple(vertex.co.copy() for vertex in mesh.vertices),
        tuple(Face(tuple(face.vertices), colour) for face in mesh.polygons),
    )
    bpy.data.objects.remove(holder)
    bpy.data.curves.remove(curve)
    low, high = shape.bounds()
    return shape.at(*(low + high) / -2).scaled(-1, 1, 1).at(*at)
