"""Quick pictures of the scene, for icons and for looking at work in progress."""

from math import radians

import bpy
from mathutils import Vector

from kit.space import to_blender


def portrait(path, size=128, direction=(-0.5, 0.55, 1), roll=0, samples=48):
    """Renders everything from a direction, filling a transparent square."""
    camera = _camera(-to_blender(direction))
    camera.rotation_euler.rotate_axis("Z", radians(roll))
    facing = camera.rotation_euler.to_matrix()
    axes = list(zip(*(point @ facing for point in _visible_points())))
    low, high = Vector([min(axis) for axis in axes]), Vector([max(axis) for axis in axes])
    camera.location = facing @ Vector(((low.x + high.x) / 2, (low.y + high.y) / 2, high.z + 1))
    camera.data.type = "ORTHO"
    camera.data.ortho_scale = 1.08 * max(high.x - low.x, high.y - low.y)
    _shoot(path, camera, (size, size), samples, transparent=True)


def view(path, eye, target, size=(800, 450), field_of_view=80, samples=24):
    """Renders what is seen from a place in game space."""
    camera = _camera(to_blender(target) - to_blender(eye))
    camera.location = to_blender(eye)
    camera.data.angle = radians(field_of_view)
    _shoot(path, camera, size, samples, transparent=False)


def _visible_points():
    graph = bpy.context.evaluated_depsgraph_get()
    meshes = (item for item in graph.objects if item.type == "MESH" and not item.hide_render)
    return [item.matrix_world @ vertex.co for item in meshes for vertex in item.data.vertices]


def _add(data):
    result = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(result)
    return result


def _camera(forward):
    camera = _add(bpy.data.cameras.new("PreviewCamera"))
    camera.rotation_euler = forward.to_track_quat("-Z", "Y").to_euler()
    return camera


def _shoot(path, camera, size, samples, transparent):
    sun = _add(bpy.data.lights.new("PreviewSun", "SUN"))
    sun.data.energy, sun.data.angle, sun.data.color = 2.2, radians(25), (1, 0.95, 0.86)
    over_the_shoulder = camera.rotation_euler.to_matrix() @ Vector((-0.6, 0.8, 0.8))
    sun.rotation_euler = over_the_shoulder.to_track_quat("Z", "Y").to_euler()

    scene = bpy.context.scene
    own_world, scene.world = scene.world, bpy.data.worlds.new("PreviewSky")
    scene.world.color = (0.55, 0.56, 0.62)
    scene.camera = camera
    scene.view_settings.view_transform = "Standard"
    scene.cycles.samples, scene.cycles.use_denoising = samples, False
    settings = scene.render
    settings.engine, settings.film_transparent, settings.filepath = "CYCLES", transparent, str(path)
    settings.resolution_x, settings.resolution_y = size
    settings.dither_intensity = 0
    bpy.ops.render.render(write_still=True)

    bpy.data.batch_remove([sun, camera, scene.world])
    scene.world = own_world
