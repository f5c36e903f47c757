"""A contact sheet of one map's scenery, read back from the exported files: each prop beside its far variant,
scaled to a common cell, seen from above and in front the way the chase camera meets them, with its name and
triangle counts under it.

    blender -b --factory-startup --python art/props/contact_sheet.py -- content/models/props/scene1 \
        art/renders/props_scene1.png
"""

import math
import os
import sys

import bpy
import numpy as np
from mathutils import Matrix, Vector

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "models"))

from lib.output import strip_png_text  # noqa: E402

# Blender 3.4's glTF importer still spells numpy's boolean type the old way.
if not hasattr(np, "bool"):
    np.bool = bool

CELL = 4.0  # metres a prop is scaled to fit, the far variant beside it at the same scale
COLUMNS = 4
TURN = 30  # degrees each prop is turned from facing the camera
TILT = 60  # degrees the camera looks down from the horizon's normal: about the chase camera's view


def arguments():
    argv = sys.argv[sys.argv.index("--") + 1:]
    return argv[0], argv[1], argv[2:]


def import_glb(path):
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    objs = [o for o in bpy.data.objects if o not in before]
    roots = [o for o in objs if o.parent is None]
    tris = 0
    for o in objs:
        if o.type == 'MESH':
            o.data.calc_loop_triangles()
            tris += len(o.data.loop_triangles)
    return objs, roots, tris


def bounds(objs):
    bpy.context.view_layer.update()
    lo = Vector((1e9,) * 3)
    hi = Vector((-1e9,) * 3)
    for o in objs:
        if o.type != 'MESH':
            continue
        for corner in o.bound_box:
            p = o.matrix_world @ Vector(corner)
            lo = Vector(map(min, lo, p))
            hi = Vector(map(max, hi, p))
    return lo, hi


def label(text, at, size=0.5):
    curve = bpy.data.curves.new("label", 'FONT')
    curve.body = text
    curve.size = size
    curve.align_x = 'CENTER'
    obj = bpy.data.objects.new("label", curve)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = at
    obj.rotation_euler = (math.radians(TILT), 0, 0)
    mat = bpy.data.materials.get("label") or bpy.data.materials.new("label")
    mat.use_nodes = True
    mat.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.02, 0.02, 0.02, 1)
    curve.materials.append(mat)


def place(roots, objs, cx, cy, scale):
    """Moves a prop to its cell, scaled, and turned a little so that its front and one side show."""
    lo, hi = bounds(objs)
    centre = (lo + hi) / 2
    turn = Matrix.Rotation(math.radians(-TURN), 4, 'Z')
    for r in roots:
        r.matrix_world = (Matrix.Translation((cx, cy, 0)) @ turn @ Matrix.Scale(scale, 4) @
                          Matrix.Translation(-Vector((centre.x, centre.y, lo.z))) @ r.matrix_world)


def main():
    global COLUMNS
    folder, out, only = arguments()
    bpy.ops.wm.read_factory_settings(use_empty=True)
    names = sorted(f[:-4] for f in os.listdir(folder) if f.endswith(".glb") and not f.endswith("_far.glb"))
    names = [n for n in names if not only or n in only]
    COLUMNS = min(COLUMNS, len(names))
    rows = math.ceil(len(names) / COLUMNS)
    pitch_x, pitch_y = CELL * 2.7, CELL * 3.0
    for i, name in enumerate(names):
        col, row = i % COLUMNS, i // COLUMNS
        cx = (col - (COLUMNS - 1) / 2) * pitch_x
        cy = ((rows - 1) / 2 - row) * pitch_y
        near_objs, near_roots, near_tris = import_glb(os.path.join(folder, name + ".glb"))
        lo, hi = bounds(near_objs)
        size = hi - lo
        scale = CELL / max(size.x, size.y, size.z)
        place(near_roots, near_objs, cx - CELL * 0.62, cy, scale)
        far_path = os.path.join(folder, name + "_far.glb")
        far_tris = 0
        if os.path.exists(far_path):
            far_objs, far_roots, far_tris = import_glb(far_path)
            place(far_roots, far_objs, cx + CELL * 0.62, cy, scale)
        label(f"{name}  {near_tris} / {far_tris}  ({size.z:.1f} m)", (cx, cy - CELL * 0.8, 0.02))

    scene = bpy.context.scene
    scene.render.engine = 'CYCLES'
    scene.cycles.samples = 64
    scene.cycles.use_denoising = False
    scene.cycles.seed = 1
    scene.cycles.filter_width = 2.0  # a little soft: less noise, a much smaller file
    # an orthographic view tilted from straight down: ground depth shrinks by cos, heights by sin
    tilt = math.radians(TILT)
    width = COLUMNS * pitch_x
    height = rows * pitch_y * math.cos(tilt) + CELL * math.sin(tilt)
    scene.render.resolution_x = 800
    scene.render.resolution_y = int(800 * height / width)
    scene.render.dither_intensity = 0.0
    scene.view_settings.view_transform = 'Standard'

    world = bpy.data.worlds.new("sky")
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = (0.55, 0.70, 0.90, 1.0)
    bg.inputs["Strength"].default_value = 0.6
    scene.world = world
    sun_data = bpy.data.lights.new("sun", 'SUN')
    sun_data.energy = 3.5
    sun_data.angle = math.radians(3)
    sun = bpy.data.objects.new("sun", sun_data)
    sun.rotation_euler = (math.radians(45), 0, math.radians(-30))
    scene.collection.objects.link(sun)

    bpy.ops.mesh.primitive_plane_add(size=400)
    ground = bpy.context.active_object
    gmat = bpy.data.materials.new("ground")
    gmat.use_nodes = True
    gmat.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.45, 0.45, 0.42, 1)
    gmat.node_tree.nodes["Principled BSDF"].inputs["Roughness"].default_value = 1.0
    ground.data.materials.append(gmat)

    cam_data = bpy.data.cameras.new("camera")
    cam_data.type = 'ORTHO'
    cam_data.ortho_scale = width
    cam = bpy.data.objects.new("camera", cam_data)
    scene.collection.objects.link(cam)
    distance = 200
    target = Vector((0, -CELL * 0.1, CELL * 0.45))
    cam.location = target + Vector((0, -math.sin(tilt), math.cos(tilt))) * distance
    cam.rotation_euler = (tilt, 0, 0)
    cam_data.clip_end = 1000
    scene.camera = cam

    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    scene.render.filepath = out
    scene.render.image_settings.file_format = 'PNG'
    scene.render.image_settings.color_mode = 'RGB'
    scene.render.image_settings.compression = 100
    bpy.ops.render.render(write_still=True)
    strip_png_text(out)
    print(f"rendered {out}")


main()
