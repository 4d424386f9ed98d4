"""Coloured polygons in game space. Shapes are values: every operation returns a new one."""

from dataclasses import dataclass, replace
from typing import NamedTuple

from mathutils import Matrix, Vector

from kit.space import placement


@dataclass(frozen=True)
class Material:
    """What multiplies or adds to the vertex colours. Each one used in a node costs a draw call."""

    name: str
    texture: object = None  # the path of a picture
    glow: str = None  # an emitted colour
    opacity: float = 1.0
    double_sided: bool = False


PAINT = Material("Paint")


class Face(NamedTuple):
    corners: tuple  # indices of points, ordered so that the cross product of successive edges points outwards
    colour: str
    material: Material = PAINT
    uvs: tuple = None


@dataclass(frozen=True)
class Shape:
    points: tuple = ()
    faces: tuple = ()

    def __add__(self, other):
        return join([self, other])

    def transformed(self, matrix):
        faces = self.faces
        if matrix.determinant() < 0:
            faces = tuple(face._replace(corners=face.corners[::-1], uvs=face.uvs and face.uvs[::-1]) for face in faces)
        return Shape(tuple(matrix @ point for point in self.points), faces)

    def at(self, x=0, y=0, z=0):
        return self.transformed(placement(at=(x, y, z)))

    def turned(self, x=0, y=0, z=0):
        """Turned about the origin, in degrees: x=90 takes +Y to +Z, y=90 takes +Z to +X, z=90 takes +X to +Y."""
        return self.transformed(placement(turn=(x, y, z)))

    def scaled(self, x, y=None, z=None):
        return self.transformed(Matrix.Diagonal((x, x, x, 1) if y is None else (x, y, z, 1)))

    def mirrored(self, axis="x"):
        """The shape together with its mirror image."""
        return self + self.scaled(*(-1 if name == axis else 1 for name in "xyz"))

    def ring(self, count, axis="y"):
        """Copies spread evenly round an axis."""
        return join(self.turned(**{axis: 360 * index / count}) for index in range(count))

    def warped(self, function):
        """With every point moved to `function(point)`."""
        return replace(self, points=tuple(Vector(function(point)) for point in self.points))

    def grounded(self):
        """Lifted or lowered to rest on y = 0."""
        return self.at(y=-self.bounds()[0].y)

    def painted(self, colour):
        """Recoloured, with one colour or by a function of each face's centre."""
        choose = colour if callable(colour) else lambda centre: colour
        return replace(self, faces=tuple(face._replace(colour=choose(self._centre(face))) for face in self.faces))

    def made_of(self, material):
        return replace(self, faces=tuple(face._replace(material=material) for face in self.faces))

    def glowing(self):
        """Shining in its own colours, whatever the light."""
        faces = (face._replace(material=Material(f"Glow{face.colour[1:]}", glow=face.colour)) for face in self.faces)
        return replace(self, faces=tuple(faces))

    def bounds(self):
        """The lowest and the highest corner."""
        axes = list(zip(*self.points))
        return Vector([min(axis) for axis in axes]), Vector([max(axis) for axis in axes])

    def _centre(self, face):
        return sum((self.points[index] for index in face.corners), Vector()) / len(face.corners)


def join(shapes):
    points, faces = [], []
    for shape in shapes:
        faces += [face._replace(corners=tuple(index + len(points) for index in face.corners)) for face in shape.faces]
        points += shape.points
    return Shape(tuple(points), tuple(faces))
