"""Game space (left-handed: +X right, +Y up, +Z forward, metres) and its relation to Blender's."""

from math import radians

from mathutils import Euler, Matrix, Vector

GAME_TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
BLENDER_TO_GAME = GAME_TO_BLENDER.inverted()


def to_blender(point):
    return GAME_TO_BLENDER @ Vector(point)


def to_game(point):
    return BLENDER_TO_GAME @ Vector(point)


def placement(at=(0, 0, 0), turn=(0, 0, 0)):
    """A game-space matrix. `turn` is in degrees about Z, then X, then Y; 90 about Y takes +Z to +X."""
    return Matrix.Translation(at) @ Euler([radians(angle) for angle in turn], "ZXY").to_matrix().to_4x4()
