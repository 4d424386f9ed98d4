"""The bones. At rest the figure stands in a T with its palms down, and every bone has the model's own axes."""

from typing import NamedTuple

from mathutils import Vector

SIDES = {"Left": -1, "Right": 1}
PHALANGES = ("Proximal", "Intermediate", "Distal")

# Places on the right side; the left is its mirror image.
SHOULDER, ELBOW, WRIST = Vector((0.235, 1.27, 0)), Vector((0.515, 1.27, 0)), Vector((0.775, 1.27, 0))
HIP, KNEE, ANKLE = Vector((0.105, 0.84, 0)), Vector((0.105, 0.47, 0)), Vector((0.105, 0.1, 0))
GRIP = WRIST + Vector((0.095, -0.036, 0))
EYE, BROW = Vector((0.072, 1.632, 0.142)), Vector((0.08, 1.715, 0.155))
BALL, HEEL = 0.13, -0.08  # Along the sole, from below the ankle.

# Each finger's knuckle from the wrist, and one of its three equal segments.
FINGERS = {
    "Thumb": (Vector((0.03, -0.008, 0.03)), Vector((0.02, -0.004, 0.026))),
    "Index": (Vector((0.1, 0, 0.041)), Vector((0.031, 0, 0.003))),
    "Middle": (Vector((0.104, 0, 0.014)), Vector((0.034, 0, 0))),
    "Ring": (Vector((0.101, 0, -0.014)), Vector((0.031, 0, -0.002))),
    "Little": (Vector((0.095, 0, -0.04)), Vector((0.025, 0, -0.004))),
}

# What he holds at work is part of the skin: it is bound this small, inside the fist, and a clip scales its bone up.
STOWED_SCALE = 0.01
TOOLS = {"LeftDumbbell": "Left", "RightDumbbell": "Right", "Fork": "Right", "Spoon": "Right", "Rake": "Right"}


class Bone(NamedTuple):
    parent: str
    position: Vector


def on_side(side, point):
    return Vector((point[0] * SIDES[side], point[1], point[2]))


def palm(side):
    return on_side(side, WRIST + Vector((0.05, 0, 0)))


def _side_bones(side):
    def chain(parent, *joints):
        for name, position in joints:
            yield side + name, Bone(parent, on_side(side, position))
            parent = side + name

    yield from chain(
        "Chest", ("Shoulder", (0.06, 1.29, 0)), ("UpperArm", SHOULDER), ("LowerArm", ELBOW), ("Hand", WRIST)
    )
    yield from chain("Hips", ("UpperLeg", HIP), ("LowerLeg", KNEE), ("Foot", ANKLE), ("Toes", (ANKLE.x, 0.02, BALL)))
    for finger, (knuckle, segment) in FINGERS.items():
        joints = [(finger + name, WRIST + knuckle + segment * index) for index, name in enumerate(PHALANGES)]
        yield from chain(side + "Hand", *joints)
    for feature in (("Eye", EYE), ("Eyelid", EYE), ("Brow", BROW)):
        yield from chain("Head", feature)


# Parents come before their children.
BONES = {
    "Root": Bone(None, Vector((0, 0, 0))),
    "Hips": Bone("Root", Vector((0, 0.87, 0))),
    "Spine": Bone("Hips", Vector((0, 0.98, 0))),
    "Chest": Bone("Spine", Vector((0, 1.14, 0))),
    "Neck": Bone("Chest", Vector((0, 1.35, 0))),
    "Head": Bone("Neck", Vector((0, 1.44, 0))),
    **dict(_side_bones("Left")),
    **dict(_side_bones("Right")),
    **{tool: Bone(side + "Hand", palm(side)) for tool, side in TOOLS.items()},
}
