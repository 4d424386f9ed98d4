"""Shapes bound to bones."""

from typing import Callable, NamedTuple

from kit.shape import Shape
from skeleton import SIDES


class Part(NamedTuple):
    shape: Shape
    weights: Callable  # From a point to {bone: weight}.


def rigid(shape, bone):
    return Part(shape, lambda point: {bone: 1})


def jointed(shape, axis, first_bone, *joints):
    """Binds a shape that runs along `axis`. A joint is (bone, where it takes over, half the length of the blend)."""

    def weights(point):
        result = {first_bone: 1}
        for bone, position, blend in joints:
            share = min(max((point - position).dot(axis) / (2 * blend) + 0.5, 0), 1)
            share = share * share * (3 - 2 * share)
            result = {name: weight * (1 - share) for name, weight in result.items()} | {bone: share}
        return {name: weight for name, weight in result.items() if weight > 0}

    return Part(shape, weights)


def both_sides(parts):
    """Parts of the right side, and their mirror images bound to the left side's bones."""

    def mirrored(part):
        def weights(point):
            right = part.weights(point.reflect((1, 0, 0)))
            return {bone.replace("Right", "Left"): weight for bone, weight in right.items()}

        return Part(part.shape.scaled(SIDES["Left"], 1, 1), weights)

    return [*parts, *map(mirrored, parts)]
