"""Poses, and how a pose becomes the bones' transforms.

A pose is a dictionary of the controls in STANDING. Angles are degrees: (pitch down, turn right, roll left). A control that
starts with `left_` or `right_` is written as if for the right side, so that equal values make a symmetrical pose.
"""

from math import radians, sqrt

from mathutils import Matrix, Quaternion, Vector

from kit.space import placement
from skeleton import BALL, BONES, FINGERS, HEEL, PHALANGES, SIDES, STOWED_SCALE, TOOLS, on_side


def both(**controls):
    return {f"{side.lower()}_{name}": value for side in SIDES for name, value in controls.items()}


STANDING = {
    "travel": 0,  # The root's distance along +Z. Everything else is relative to the root.
    "hips": (0, -0.015, 0),
    "pelvis": (0, 0, 0),
    "spine": (0, 0, 0),
    "head": (0, 0, 0),
    "shrug": 0,
    "gaze": (0, 0, 0),
    "squint": 0,  # Turns the eyes inwards.
    "frown": 0,
    "tools": (),
    **both(
        hand=(0.335, 0.77, 0.05),  # The wrist's place.
        wrist=(80, 0, -75),  # From fingers forward and palm down.
        elbow=(0.5, -0.3, -1),  # Which way it points.
        carried=1,  # 1 when the hand moves with the chest, 0 when it stays where it is put.
        curl=0.3,
        point=0,  # Straightens the index finger.
        foot=(0.13, 0, 0),  # The place of the sole below the ankle, were the foot flat.
        tiptoe=0,  # Rocks the foot onto its ball, or onto its heel when negative.
        splay=9,
        lid=0,  # 65 is shut.
        brow=0,
    ),
}


def _turn(angles, side="Right"):
    return placement(turn=(angles[0], angles[1] * SIDES[side], angles[2] * SIDES[side])).to_quaternion()


def _frame(along, normal):
    along = along.normalized()
    return Matrix((along, normal, along.cross(normal))).transposed().to_quaternion()


class Posture:
    """The transform of each bone relative to its rest, for one pose."""

    def __init__(self, pose):
        self._pose = STANDING | pose
        self.rotations = {bone: Quaternion() for bone in BONES}
        self.offsets = {"Root": Vector((0, 0, self._pose["travel"])), "Hips": Vector(self._pose["hips"])}
        self.scales = {tool: 1 / STOWED_SCALE if tool in self._pose["tools"] else 1 for tool in TOOLS}

        self.rotations["Hips"] = _turn(self._pose["pelvis"])
        for control, bones in (("spine", ("Spine", "Chest")), ("head", ("Neck", "Head"))):
            self.rotations |= {bone: _turn(Vector(self._pose[control]) / 2) for bone in bones}
        for side in SIDES:
            prefix = side.lower() + "_"
            controls = {name.removeprefix(prefix): value for name, value in self._pose.items()}
            for part in (self._arm, self._fingers, self._leg, self._eye):
                part(side, controls)

    def _placed(self, bone):
        """The bone's matrix in the root's space."""
        parent, position = BONES[bone]
        if parent is None:
            return Matrix()
        offset = position - BONES[parent].position + self.offsets.get(bone, Vector())
        return self._placed(parent) @ Matrix.LocRotScale(offset, self.rotations[bone], None)

    def _orient(self, bone, rotation):
        self.rotations[bone] = self._placed(BONES[bone].parent).to_quaternion().inverted() @ rotation

    def _reach(self, bones, target, bend, rest_bend):
        """Bends a limb of three joints so that the last is at `target` and the middle one points towards `bend`."""
        first, second, third = (BONES[bone].position for bone in bones)
        upper, lower = (second - first).length, (third - second).length
        start = self._placed(bones[0]).translation
        along = (target - start).normalized()
        distance = min((target - start).length, (upper + lower) * 0.999)
        reach = (upper**2 - lower**2 + distance**2) / (2 * distance)
        hinge = along.cross(bend).normalized()
        middle = along * reach + hinge.cross(along) * sqrt(max(upper**2 - reach**2, 0))
        rest = _frame(second - first, (second - first).cross(rest_bend).normalized()).inverted()
        self._orient(bones[0], _frame(middle, hinge) @ rest)
        self._orient(bones[1], _frame(along * distance - middle, hinge) @ rest)

    def _arm(self, side, controls):
        self.rotations[side + "Shoulder"] = _turn((0, 0, controls["shrug"]), side)
        chest = self._placed("Chest") @ Matrix.Translation(-BONES["Chest"].position)
        target = on_side(side, controls["hand"])
        swing = Quaternion().slerp(chest.to_quaternion(), controls["carried"])
        bones = [side + name for name in ("UpperArm", "LowerArm", "Hand")]
        self._reach(
            bones,
            target.lerp(chest @ target, controls["carried"]),
            swing @ on_side(side, controls["elbow"]),
            Vector((0, 0, -1)),
        )
        self._orient(side + "Hand", swing @ _turn(controls["wrist"], side) @ _turn((0, -90, 0), side))

    def _fingers(self, side, controls):
        for finger in FINGERS:
            curl = controls["curl"] * (1 - controls["point"] if finger == "Index" else 1)
            for phalanx, fold in zip(PHALANGES, (62, 80, 55)):
                angles = (curl * 30, curl * 20, 0) if finger == "Thumb" else (0, 0, -curl * fold)
                self.rotations[side + finger + phalanx] = _turn(angles, side)

    def _leg(self, side, controls):
        tiptoe, splay = controls["tiptoe"], _turn((0, controls["splay"], 0), side)
        pivot, rocked = Vector((0, 0, BALL if tiptoe > 0 else HEEL)), splay @ _turn((tiptoe, 0, 0))
        ankle = (
            on_side(side, controls["foot"])
            + splay @ pivot
            + rocked @ (Vector((0, BONES[side + "Foot"].position.y, 0)) - pivot)
        )
        self._reach(
            [side + name for name in ("UpperLeg", "LowerLeg", "Foot")],
            ankle,
            splay @ Vector((0, 0.2, 1)),
            Vector((0, 0, 1)),
        )
        self._orient(side + "Foot", rocked)
        self.rotations[side + "Toes"] = Quaternion((1, 0, 0), -radians(min(max(tiptoe, 0), 40)))

    def _eye(self, side, controls):
        self.rotations[side + "Eye"] = _turn(controls["gaze"]) @ _turn((0, -controls["squint"], 0), side)
        self.rotations[side + "Eyelid"] = _turn((controls["lid"], 0, controls["frown"]), side)
        self.rotations[side + "Brow"] = _turn((0, 0, controls["frown"]), side)
        self.offsets[side + "Brow"] = Vector((0, 1, -0.6)) * controls["brow"]


def blend(first, second, amount):
    """A pose between two others. The tools are the first one's."""

    def between(a, b):
        return Vector(a).lerp(Vector(b), amount) if hasattr(a, "__len__") else a + (b - a) * amount

    first, second = STANDING | first, STANDING | second
    return {name: value if name == "tools" else between(value, second[name]) for name, value in first.items()}


def nudged(pose, **changes):
    """A pose with amounts added to some of its controls."""
    pose = STANDING | pose
    return pose | {
        name: Vector(pose[name]) + Vector(change) if hasattr(change, "__len__") else pose[name] + change
        for name, change in changes.items()
    }


def eased(time, *keys):
    """The pose at `time`, easing in and out of (time, pose) keys."""
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if time <= end:
            amount = max(time - start, 0) / (end - start)
            return blend(first, second, amount * amount * (3 - 2 * amount))
    return keys[-1][1]
