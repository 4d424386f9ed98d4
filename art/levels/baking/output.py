"""Bakes a level and writes its model, lightmap and light grid."""

import json
import os

import numpy as np
from mathutils import Vector
from PIL import Image

from kit import scene
from kit.paths import CONTENT
from kit.shape import Face, Shape
from kit.space import to_blender

from .atlas import Atlas
from .light import Lighting, encode
from .preview import Preview
from .soup import Soup

PACKAGES = ["python3-pil", "libembree3-3"]


def bake(level):
    """With LEVEL_PREVIEWS set to a folder, also draws the view from each of the level's cameras there."""
    soup = Soup(level.areas)
    atlas = Atlas(soup)
    lighting = Lighting(soup, atlas, level.lamps, level.ambient)
    lightmap = atlas.picture(encode(lighting.lightmap))

    stem = f"models/levels/{level.name}"
    _write_model(level, soup, atlas, lighting.visible, stem)
    Image.fromarray(lightmap).save(CONTENT / f"{stem}.light0.png", optimize=True)
    _write_grid(level, lighting, stem)

    if folder := os.environ.get("LEVEL_PREVIEWS"):
        preview = Preview(soup, atlas, lightmap, lighting.visible)
        for name, mark in level.marks.items():
            if "Camera" in name:
                preview.draw(mark).save(f"{folder}/{level.name}.{name}.png")


def _write_model(level, soup, atlas, visible, stem):
    scene.clear()
    scenery, colliders = scene.node("Scenery"), scene.node("Colliders")
    lightmap_uv = atlas.uv / (atlas.width, -atlas.height) + (0, 1)
    for number, area in enumerate(level.areas):
        node = _area_node(area.name, soup, lightmap_uv, np.flatnonzero(visible & (soup.area == number)), scenery)
        node["lightmap"] = f"{stem}.light0.png"
        for index, (matrix, size, floor_type) in enumerate(area.colliders, 1):
            fields = {"components": scene.box_collider(size)}
            if floor_type:
                fields["layer"] = "Floor"
                fields["components"]["FloorHandler"] = {"floorType": floor_type}
            scene.node(
                f"{area.name}{'Floor' if floor_type else 'Solid'}{index}", parent=colliders, **_pose(matrix), **fields
            )
    for name, matrix in level.marks.items():
        scene.node(name, **_pose(matrix))
    scene.export(f"{stem}.glb")


def _pose(matrix):
    return {"at": matrix.translation, "turn": np.degrees(matrix.to_euler("ZXY"))}


def _area_node(name, soup, lightmap_uv, chosen, parent):
    # Points are shared only within a chart: Blender garbles the normals of a mesh in which two faces coincide.
    keys = np.column_stack([soup.position[chosen].reshape(-1, 3), soup.chart[chosen].repeat(3)])
    points, corners = np.unique(keys, axis=0, return_inverse=True)
    faces = (
        Face(tuple(indices), *soup.paints[soup.paint[triangle]], uvs=soup.uv[triangle].tolist())
        for triangle, indices in zip(chosen, corners.reshape(-1, 3).tolist())
    )
    node = scene.node(name, Shape(tuple(map(Vector, points[:, :3])), tuple(faces)), parent=parent)
    node.modifiers.clear()
    # Blender's space is a mirror image of the game's, so each triangle's corners are stored backwards.
    node.data.uv_layers.new(name="Lightmap").data.foreach_set("uv", lightmap_uv[chosen, ::-1].ravel())
    node.data.normals_split_custom_set([to_blender(normal) for normal in soup.normal[chosen, ::-1].reshape(-1, 3)])
    return node


def _write_grid(level, lighting, stem):
    low, high = np.array(level.grid_bounds, float)
    size = np.ceil((high - low) / level.grid_spacing - 1e-6).astype(int) + 1
    light, in_the_open = lighting.grid(low, level.grid_spacing, size)
    alpha = np.broadcast_to(in_the_open[..., None, None] * np.uint8(255), light.shape[:-1] + (1,))
    pixels = np.concatenate([encode(light), alpha], axis=-1).reshape(size[1] * size[2], size[0] * 6, 4)
    Image.fromarray(pixels).save(CONTENT / f"{stem}.grid.png", optimize=True)
    grid = {
        "$type": "LightGrid",
        "origin": low.tolist(),
        "spacing": level.grid_spacing,
        "size": size.tolist(),
        "picture": f"{stem}.grid.png",
    }
    (CONTENT / f"{stem}.grid.json").write_text(json.dumps(grid) + "\n")
