"""What a level is made of: areas of scenery with their colliders, lamps, and named places."""

from math import atan2, degrees, hypot

from mathutils import Matrix, Vector

from kit import palette
from kit.space import placement
from levels.baking.light import Lamp

NORTH, EAST, SOUTH, WEST = 0, 90, 180, 270  # as turns about Y: north is +Z, east is +X
ORIGIN = (0, 0, 0)


class Level:
    def __init__(self, name, grid_bounds, grid_spacing=1.0, ambient=(0.03, 0.028, 0.035)):
        """`grid_bounds` are the light grid's lowest and highest corner; `ambient` is added to all light."""
        self.name, self.grid_bounds, self.grid_spacing, self.ambient = name, grid_bounds, grid_spacing, ambient
        self.areas, self.lamps, self.marks = [], [], {}
        self.openings = []


class Area:
    """Scenery that is drawn and culled as one node. `density` is in lightmap texels a metre."""

    def __init__(self, level, name, floor_height=0, density=15):
        self.level, self.name, self.floor_height, self.density = level, name, floor_height, density
        self.shapes, self.colliders = [], []
        level.areas.append(self)

    def at(self, x=0, z=0, facing=NORTH, y=0):
        return Spot(self, placement((x, self.floor_height + y, z), (0, facing, 0)))

    def camera(self, name, eye, target):
        """Marks a view; heights are above this area's floor."""
        x, y, z = Vector(target) - Vector(eye)
        self.at().mark(name, eye, degrees(atan2(x, z)), pitch=degrees(atan2(-y, hypot(x, z))))


class Spot:
    """A place and facing in an area. Its methods take local coordinates and can be chained."""

    def __init__(self, area, matrix):
        self.area, self.matrix = area, matrix

    def moved(self, x=0, y=0, z=0, turn=0, pitch=0):
        return Spot(self.area, self.matrix @ placement((x, y, z), (pitch, turn, 0)))

    def show(self, *shapes, density=None):
        """Adds scenery that nothing collides with."""
        self.area.shapes += [(shape.transformed(self.matrix), density or self.area.density) for shape in shapes]
        return self

    def put(self, shape):
        """Adds scenery with a collider round it."""
        return self.show(shape).solid(*shape.bounds())

    def solid(self, low, high, floor_type=None):
        """Adds a box collider; with a floor type it is one to walk on."""
        low, high = Vector(low), Vector(high)
        size = [abs(length) for length in high - low]
        self.area.colliders.append((self.matrix @ Matrix.Translation((low + high) / 2), size, floor_type))
        return self

    def mark(self, name, at=ORIGIN, turn=0, pitch=0):
        marks = self.area.level.marks
        if name in marks:
            raise ValueError(f"there is already a place called {name}")
        marks[name] = self.matrix @ placement(at, (pitch, turn, 0))
        return self

    def light(self, at, colour, power, radius=0.12, reach=7, direction=None, focus=1):
        rgb = tuple(value * power for value in palette.linear(colour)[:3])
        direction = direction and (self.matrix.to_3x3() @ Vector(direction))[:]
        self.area.level.lamps.append(Lamp((self.matrix @ Vector(at))[:], rgb, radius, reach, direction, focus))
        return self
