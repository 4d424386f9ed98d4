"""Builds a character in Blender: its armature, skinned meshes, morph targets and actions."""

import bpy
from mathutils import Quaternion, Vector

from kit import scene
from kit.shape import join
from kit.space import to_blender
from posing import Posture
from skeleton import BONES

FRAME_RATE = 30
_TOLERANCE = 0.0015


def armature():
    result = bpy.data.objects.new("Armature", bpy.data.armatures.new("Armature"))
    bpy.context.scene.collection.objects.link(result)
    bpy.context.view_layer.objects.active = result
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (parent, position) in BONES.items():
        # A bone that points up has glTF's axes, which are the game's but for the mirrored X.
        bone = result.data.edit_bones.new(name)
        bone.head, bone.tail = to_blender(position), to_blender(position + Vector((0, 0.05, 0)))
        bone.parent = result.data.edit_bones.get(parent or "")
    bpy.ops.object.mode_set(mode="OBJECT")
    result.animation_data_create()
    return result


def skinned(name, parts, skeleton):
    result = scene.node(name, join(part.shape for part in parts), parent=skeleton)
    result.modifiers.clear()
    result.modifiers.new("Skin", "ARMATURE").object = skeleton
    groups = {bone: result.vertex_groups.new(name=bone) for bone in BONES}
    for index, weights in enumerate(part.weights(point) for part in parts for point in part.shape.points):
        for bone, weight in weights.items():
            groups[bone].add([index], weight, "REPLACE")
    return result


def add_morph(mesh, name, parts):
    if not mesh.data.shape_keys:
        mesh.shape_key_add(name="Basis")
    points = [value for part in parts for point in part.shape.points for value in to_blender(point)]
    mesh.shape_key_add(name=name, from_mix=False).data.foreach_set("co", points)


def _needed_frames(values):
    """The frames to key, such that straight lines between them pass close to all the values."""

    def is_straight(first, last):
        between = range(first + 1, last)
        return all(
            (values[first].lerp(values[last], (frame - first) / (last - first)) - values[frame]).length < _TOLERANCE
            for frame in between
        )

    frames = [0]
    for frame in range(1, len(values) - 1):
        if not is_straight(frames[-1], frame + 1):
            frames.append(frame)
    return [*frames, len(values) - 1]


def _key(action, bone, channel, values):
    frames = _needed_frames(values)
    for axis in range(len(values[0])):
        curve = action.fcurves.new(f'pose.bones["{bone}"].{channel}', index=axis, action_group=bone)
        for frame in frames:
            curve.keyframe_points.insert(frame, values[frame][axis], options={"FAST"}).interpolation = "LINEAR"


def _continuous(rotations):
    previous = Quaternion()
    for rotation in rotations:
        previous = rotation if rotation.dot(previous) >= 0 else -rotation
        yield previous


def add_clip(skeleton, clip):
    """Every clip keys the same channels, so that none inherits anything from the clip before it."""
    postures = [Posture(clip.pose_at(frame / FRAME_RATE)) for frame in range(round(clip.length * FRAME_RATE) + 1)]
    action = bpy.data.actions.new(clip.name)
    for bone in postures[0].rotations:
        rotations = _continuous(posture.rotations[bone] for posture in postures)
        _key(action, bone, "rotation_quaternion", [Vector((w, x, -y, -z)) for w, x, y, z in rotations])
    for bone in postures[0].offsets:
        _key(action, bone, "location", [posture.offsets[bone].reflect((1, 0, 0)) for posture in postures])
    for bone in postures[0].scales:
        _key(action, bone, "scale", [Vector.Fill(3, posture.scales[bone]) for posture in postures])
    track = skeleton.animation_data.nla_tracks.new()
    track.name, track.mute = clip.name, True
    track.strips.new(clip.name, 0, action)


def clear():
    scene.clear()
    bpy.data.batch_remove([*bpy.data.actions, *bpy.data.armatures])
    bpy.context.scene.render.fps = FRAME_RATE


def export(path):
    scene.export(
        path, export_apply=False, export_force_sampling=False, export_frame_range=False, export_morph_normal=False
    )
