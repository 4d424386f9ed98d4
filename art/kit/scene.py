"""Turns shapes into named nodes of Blender's scene, and the scene into a .glb file."""

import json
from math import radians

import bpy
import numpy
from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator

from kit import palette
from kit.paths import CONTENT
from kit.space import BLENDER_TO_GAME, GAME_TO_BLENDER, placement

numpy.bool = bool  # Blender's glTF add-on still uses this alias.

COLOUR_LAYER = "Colour"
CREASE_ANGLE = radians(62)


def clear():
    """Empties the scene. Call it before each model."""
    data = bpy.data
    data.batch_remove([*data.objects, *data.meshes, *data.materials, *data.lights, *data.cameras])


def node(name, shape=None, at=(0, 0, 0), turn=(0, 0, 0), parent=None, **fields):
    """Adds a node, placed relative to its parent, and returns Blender's object.

    The shape is in the node's own space; without one the node just marks a place. Further
    arguments are fields of the game's scene object: `layer="Floor"`, `components={...}`.
    """
    if name in bpy.data.objects:
        raise ValueError(f"there is already a node called {name}")
    result = bpy.data.objects.new(name, shape and _mesh(name, shape))
    bpy.context.scene.collection.objects.link(result)
    result.parent = parent
    result.matrix_basis = GAME_TO_BLENDER @ placement(at, turn) @ BLENDER_TO_GAME
    if shape:
        # Large faces stay flat and the bevels between them catch the light.
        result.modifiers.new("Normals", "WEIGHTED_NORMAL").keep_sharp = True
    if fields:
        result["object"] = json.dumps(fields)
    return result


def collision_node(name, shape, **arguments):
    """Adds a node that is not drawn and collides with exactly this shape."""
    result = node(name, shape, **arguments)
    result["collision"] = True
    result.hide_render = True
    return result


def box_collider(size, centre=(0, 0, 0), is_trigger=False):
    """Components for `node`; combine several with `|`."""
    return {"BoxCollider": {"center": _numbers(centre), "size": _numbers(size), "isTrigger": is_trigger}}


def collider_around(shape, is_trigger=False):
    low, high = shape.bounds()
    return box_collider(high - low, (low + high) / 2, is_trigger)


def sphere_collider(radius, centre=(0, 0, 0)):
    return {"SphereCollider": {"center": _numbers(centre), "radius": radius}}


def export(path, **options):
    """Writes the scene to a path below content/. Options go to Blender's glTF exporter."""
    target = CONTENT / path
    target.parent.mkdir(parents=True, exist_ok=True)
    defaults = {"export_format": "GLB", "export_extras": True, "export_apply": True}
    bpy.ops.export_scene.gltf(filepath=str(target), **defaults | options)


def _read_corner_colours(exporter, attribute):
    """Replaces a step of Blender 3.4's exporter, which scrambles the colours of corners by looking them up by vertex."""
    mesh = exporter.blender_mesh
    layer = mesh.color_attributes[mesh.color_attributes.render_color_index]
    colours = numpy.empty((len(layer.data), 4), numpy.float32)
    layer.data.foreach_get("color", colours.ravel())
    if layer.domain == "POINT":
        colours = colours[exporter.dots["vertex_index"]]
    for channel in range(4):
        exporter.dots[f"{attribute['gltf_attribute_name']}{channel}"] = colours[:, channel]


PrimitiveCreator._PrimitiveCreator__get_color_attribute = _read_corner_colours


def _numbers(vector):
    return [round(value, 4) for value in vector]


def _mesh(name, shape):
    shape = shape.transformed(GAME_TO_BLENDER)
    faces = shape.faces
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(shape.points, [], [face.corners for face in faces])

    materials = list(dict.fromkeys(face.material for face in faces))
    for material in materials:
        mesh.materials.append(bpy.data.materials.get(material.name) or _material(material))
    mesh.polygons.foreach_set("material_index", [materials.index(face.material) for face in faces])
    mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, CREASE_ANGLE

    colours = [value for face in faces for value in palette.linear(face.colour) * len(face.corners)]
    mesh.color_attributes.new(COLOUR_LAYER, "FLOAT_COLOR", "CORNER").data.foreach_set("color", colours)
    mesh.color_attributes.active_color_index = mesh.color_attributes.render_color_index = 0
    if any(face.uvs for face in faces):
        uvs = [value for face in faces for uv in face.uvs or [(0, 0)] * len(face.corners) for value in uv]
        mesh.uv_layers.new(name="Texture").data.foreach_set("uv", uvs)
    return mesh


def _material(description):
    material = bpy.data.materials.new(description.name)
    material.use_nodes = True
    material.use_backface_culling = not description.double_sided
    nodes, links = material.node_tree.nodes, material.node_tree.links
    surface = nodes["Principled BSDF"].inputs
    surface["Base Color"].default_value = (1, 1, 1, 1)
    surface["Roughness"].default_value = 0.6
    surface["Specular"].default_value = 0.15

    vertex_colour = nodes.new("ShaderNodeVertexColor")
    vertex_colour.layer_name = COLOUR_LAYER
    colour = vertex_colour.outputs["Color"]
    if description.texture:
        picture = nodes.new("ShaderNodeTexImage")
        picture.image = bpy.data.images.load(str(description.texture), check_existing=True)
        product = nodes.new("ShaderNodeMixRGB")
        product.blend_type = "MULTIPLY"
        product.inputs["Fac"].default_value = 1
        links.new(picture.outputs["Color"], product.inputs["Color1"])
        links.new(colour, product.inputs["Color2"])
        colour = product.outputs["Color"]
    links.new(colour, surface["Base Color"])

    if description.glow:
        surface["Emission"].default_value = palette.linear(description.glow)
    if description.opacity < 1:
        surface["Alpha"].default_value = description.opacity
        material.blend_method = "BLEND"
    return material
