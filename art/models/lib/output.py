"""glTF export, a look-over render from the chase camera's height, and the command line the family scripts share.

    blender -b --factory-startup --python art/models/<family>.py -- --out DIR [--renders DIR] [NAME ...]
"""

import argparse
import math
import os
import sys

import bpy
from mathutils import Vector

from .nodes import TO_BLENDER, triangle_count


def arguments():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True, help="folder for the .glb files")
    p.add_argument("--renders", help="folder for the look-over renders")
    p.add_argument("--view", default="front", choices=["front", "rear", "side", "top"])
    p.add_argument("names", nargs="*")
    return p.parse_args(argv)


def export_glb(model, path):
    objects = model.objects()
    bpy.ops.object.select_all(action='DESELECT')
    for o in objects:
        o.select_set(True)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=path, export_format='GLB', use_selection=True, export_yup=True,
                              export_apply=True, export_colors=True, export_normals=True, export_texcoords=False,
                              export_tangents=False, export_materials='EXPORT', export_cameras=False,
                              export_lights=False, export_extras=False, export_animations=False,
                              export_skins=False, export_morph=False)
    tris = triangle_count(objects)
    if os.environ.get("MODEL_REPORT"):
        report(model)
    size = os.path.getsize(path)
    print(f"exported {path}: {tris} triangles, {len(objects)} nodes, {size / 1024:.0f} KiB")
    return tris


def _shade_with_vertex_colour(mat, tint=None):
    """For the render only: base colour times the baked vertex colour, as a glTF viewer draws it."""
    nodes = mat.node_tree.nodes
    bsdf = nodes["Principled BSDF"]
    base = bsdf.inputs["Base Color"]
    colour = tuple(tint) + (1.0,) if tint else tuple(base.default_value)
    attr = nodes.new("ShaderNodeVertexColor")
    attr.layer_name = "Col"
    mix = nodes.new("ShaderNodeMixRGB")
    mix.blend_type = 'MULTIPLY'
    mix.inputs["Fac"].default_value = 1.0
    mix.inputs["Color1"].default_value = colour
    mat.node_tree.links.new(attr.outputs["Color"], mix.inputs["Color2"])
    mat.node_tree.links.new(mix.outputs["Color"], base)
    if tint and bsdf.inputs["Emission Strength"].default_value > 0:
        bsdf.inputs["Emission"].default_value = colour
    if mat.blend_method == 'BLEND':
        # thin panes: a sharp sky reflection through a stochastic alpha only speckles a small render
        bsdf.inputs["Roughness"].default_value = 0.35
        bsdf.inputs["Specular"].default_value = 0.25


def render(model, path, view="front", tints=None, camera_height=None):
    """A 640x360 picture at three-quarters, from about the height of the game's chase camera."""
    scene = bpy.context.scene
    tints = tints or {}
    for o in model.meshes():
        for mat in o.data.materials:
            if mat and "_shaded" not in mat:
                _shade_with_vertex_colour(mat, tints.get(mat.name))
                mat["_shaded"] = True

    lo = Vector((1e9,) * 3)
    hi = Vector((-1e9,) * 3)
    for o in model.meshes():
        for corner in o.bound_box:
            p = o.matrix_world @ Vector(corner)
            lo = Vector(map(min, lo, p))
            hi = Vector(map(max, hi, p))
    centre = (lo + hi) / 2
    extent = (hi - lo).length

    scene.render.engine = 'CYCLES'
    scene.cycles.samples = 384
    scene.cycles.sample_clamp_indirect = 0.5  # no fireflies inside the cabs (denoising is off)
    scene.cycles.use_denoising = False
    scene.render.resolution_x = 640
    scene.render.resolution_y = 360
    scene.render.film_transparent = False
    scene.view_settings.view_transform = 'Standard'
    scene.view_settings.look = 'None'

    world = bpy.data.worlds.new("sky")
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = (0.55, 0.70, 0.90, 1.0)
    bg.inputs["Strength"].default_value = 0.55
    scene.world = world

    sun_data = bpy.data.lights.new("sun", 'SUN')
    sun_data.energy = 3.2
    sun_data.angle = math.radians(3)
    sun = bpy.data.objects.new("sun", sun_data)
    # the sun stands high behind the camera's left shoulder, as on a morning map
    light_from = TO_BLENDER @ Vector((-0.75, 0.45, 1.1))
    sun.rotation_euler = (-light_from).to_track_quat('-Z', 'Y').to_euler()
    scene.collection.objects.link(sun)

    bpy.ops.mesh.primitive_plane_add(size=200, location=(0, 0, 0))
    ground = bpy.context.active_object
    gmat = bpy.data.materials.new("ground")
    gmat.use_nodes = True
    gmat.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.42, 0.40, 0.36, 1)
    gmat.node_tree.nodes["Principled BSDF"].inputs["Roughness"].default_value = 0.95
    ground.data.materials.append(gmat)

    # build-frame directions: front three-quarters from the machine's left, or rear three-quarters from its right
    directions = {"front": (-0.62, 0.78), "rear": (0.62, -0.78), "side": (-1.0, 0.0), "top": (-0.5, 0.6)}
    dx, dy = directions[view]
    distance = extent * 1.35
    height = camera_height if camera_height is not None else max(3.5, distance * 0.36)
    if view == "top":
        height = distance * 0.9
    eye_build = Vector((dx * distance, dy * distance, height))
    eye = TO_BLENDER @ eye_build
    target = centre.copy()
    target.z = (lo.z + hi.z) * 0.36

    cam_data = bpy.data.cameras.new("camera")
    cam_data.lens = 40
    cam = bpy.data.objects.new("camera", cam_data)
    scene.collection.objects.link(cam)
    cam.location = eye
    cam.rotation_euler = (target - eye).to_track_quat('-Z', 'Y').to_euler()
    scene.camera = cam

    os.makedirs(os.path.dirname(path), exist_ok=True)
    scene.render.filepath = path
    scene.render.image_settings.file_format = 'PNG'
    scene.render.image_settings.color_mode = 'RGB'
    scene.render.image_settings.compression = 100
    bpy.ops.render.render(write_still=True)
    print(f"rendered {path}")


def report(model):
    """Triangles node by node, for tuning."""
    from .nodes import triangle_count as tc
    for o in model.meshes():
        print(f"  {o.name:24s} {tc([o]):6d}")
