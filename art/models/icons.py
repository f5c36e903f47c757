"""Icons of the machines and the garage's wheels, rendered from the exported files: content/textures/icons/.

    blender -b --factory-startup --python art/models/icons.py -- --models content/models/machines \
        --out content/textures/icons [car1 wheel3 loader ...]

Each icon is a 256x256 PNG with a transparent background: the model read back from its .glb (so what shows is what
the game loads, baked shade and all), seen at three-quarters from a little above, in a soft sky light with a sun
behind the viewer's left shoulder and a faint shadow under it. A truck is painted in its own base colour: car1 is
truck1, and so on. The wheels show their hub face, the rim in plain steel.
"""

import argparse
import math
import os
import sys

import bpy
import numpy as np
from mathutils import Matrix, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib.output import strip_png_text  # noqa: E402
from trucks import ALL as TRUCKS  # noqa: E402

# Blender 3.4's glTF importer still spells numpy's boolean type the old way.
if not hasattr(np, "bool"):
    np.bool = bool

SIZE = 256
MARGIN = 0.06  # of the frame, left free round the model

# Blender's frame after import: the machine's front is -Y, its left +X, up +Z; a wheel's hub face is -X.
MACHINE_VIEW = Vector((0.70, -0.86, 0.52))  # front three-quarters from the machine's left
WHEEL_VIEW = Vector((-0.80, -0.62, 0.36))   # the hub face and some of the tread


def arguments():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    p = argparse.ArgumentParser()
    p.add_argument("--models", required=True, help="folder of the machines' .glb files")
    p.add_argument("--out", required=True, help="folder for the icons")
    p.add_argument("names", nargs="*")
    return p.parse_args(argv)


def icon_list(models):
    """(icon name, .glb path, {material: base colour}, view direction) for every icon."""
    items = [("loader", os.path.join(models, "loader.glb"), {}, MACHINE_VIEW)]
    for k, t in enumerate(TRUCKS, start=1):
        items.append((f"car{k}", os.path.join(models, f"{t.name}.glb"), {"Body": t.tint}, MACHINE_VIEW))
    for k in range(1, 7):
        # the files keep the rim light for the game's tint; the icon shows it in plain steel, the chrome one bright
        rim = (0.90, 0.90, 0.92) if k == 5 else (0.36, 0.37, 0.40)
        items.append((f"wheel{k}", os.path.join(models, "wheels", f"wheel{k}.glb"), {"Wheel": rim}, WHEEL_VIEW))
    return items


def import_glb(path, tints):
    bpy.ops.import_scene.gltf(filepath=path)
    meshes = [o for o in bpy.data.objects if o.type == 'MESH']
    for mat in bpy.data.materials:
        if not mat.use_nodes or mat.name not in tints:
            continue
        # the importer multiplies COLOR_0 (input A of its mix node) by the base colour (input B)
        for node in mat.node_tree.nodes:
            if node.bl_idname == "ShaderNodeMix":
                node.inputs[7].default_value = (*tints[mat.name], 1.0)
    return meshes


def bounds(meshes):
    bpy.context.view_layer.update()
    points = [o.matrix_world @ Vector(c) for o in meshes for c in o.bound_box]
    lo = Vector([min(p[k] for p in points) for k in range(3)])
    hi = Vector([max(p[k] for p in points) for k in range(3)])
    return lo, hi, points


def sky(scene):
    """A sky that is blue above and darker below the horizon, so that chrome and paint have something to mirror."""
    world = bpy.data.worlds.new("sky")
    world.use_nodes = True
    nodes = world.node_tree.nodes
    links = world.node_tree.links
    coords = nodes.new("ShaderNodeTexCoord")
    split = nodes.new("ShaderNodeSeparateXYZ")
    ramp = nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].position = 0.46
    ramp.color_ramp.elements[0].color = (0.16, 0.15, 0.14, 1.0)
    ramp.color_ramp.elements[1].position = 0.53
    ramp.color_ramp.elements[1].color = (0.62, 0.74, 0.92, 1.0)
    top = ramp.color_ramp.elements.new(1.0)
    top.color = (0.30, 0.48, 0.85, 1.0)
    remap = nodes.new("ShaderNodeMapRange")
    remap.inputs["From Min"].default_value = -1.0
    remap.inputs["From Max"].default_value = 1.0
    links.new(coords.outputs["Generated"], split.inputs["Vector"])
    links.new(split.outputs["Z"], remap.inputs["Value"])
    links.new(remap.outputs["Result"], ramp.inputs["Fac"])
    links.new(ramp.outputs["Color"], nodes["Background"].inputs["Color"])
    nodes["Background"].inputs["Strength"].default_value = 0.55
    scene.world = world


def stage(scene, lo, hi, view):
    sun_data = bpy.data.lights.new("sun", 'SUN')
    sun_data.energy = 2.4
    sun_data.angle = math.radians(8)
    sun = bpy.data.objects.new("sun", sun_data)
    light_from = Matrix.Rotation(math.radians(35), 3, 'Z') @ Vector((view.x, view.y, 0)).normalized()
    light_from.z = 1.3
    sun.rotation_euler = (-light_from).to_track_quat('-Z', 'Y').to_euler()
    scene.collection.objects.link(sun)

    # a floor that only catches the shadow: the background stays transparent
    bpy.ops.mesh.primitive_plane_add(size=max(hi - lo) * 8, location=((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, lo.z))
    bpy.context.active_object.is_shadow_catcher = True


def aim(scene, points, view):
    """An orthographic camera looking along -view, framed to the model's box with a margin."""
    cam_data = bpy.data.cameras.new("camera")
    cam_data.type = 'ORTHO'
    cam = bpy.data.objects.new("camera", cam_data)
    scene.collection.objects.link(cam)
    rot = (-view).to_track_quat('-Z', 'Y')
    to_cam = rot.to_matrix().inverted()
    local = [to_cam @ p for p in points]
    lo = Vector([min(p[k] for p in local) for k in range(3)])
    hi = Vector([max(p[k] for p in local) for k in range(3)])
    centre = rot.to_matrix() @ Vector(((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, hi.z + 50))
    cam.location = centre
    cam.rotation_euler = rot.to_euler()
    cam_data.ortho_scale = max(hi.x - lo.x, hi.y - lo.y) / (1 - 2 * MARGIN)
    cam_data.clip_end = 200 + (hi.z - lo.z)
    scene.camera = cam


def render_icon(name, path, tints, view, out):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    meshes = import_glb(path, tints)
    lo, hi, points = bounds(meshes)
    view = view.normalized()
    sky(scene)
    stage(scene, lo, hi, view)
    aim(scene, points, view)

    scene.render.engine = 'CYCLES'
    scene.cycles.samples = 256
    scene.cycles.use_denoising = False
    scene.cycles.seed = 1
    scene.cycles.sample_clamp_indirect = 0.5
    scene.render.resolution_x = SIZE
    scene.render.resolution_y = SIZE
    scene.render.film_transparent = True
    scene.render.dither_intensity = 0.0
    scene.view_settings.view_transform = 'Standard'
    scene.view_settings.look = 'None'
    scene.render.image_settings.file_format = 'PNG'
    scene.render.image_settings.color_mode = 'RGBA'
    scene.render.image_settings.compression = 100
    target = os.path.join(out, f"{name}.png")
    os.makedirs(out, exist_ok=True)
    scene.render.filepath = target
    bpy.ops.render.render(write_still=True)
    strip_png_text(target)
    print(f"rendered {target}")



def main():
    args = arguments()
    for name, path, tints, view in icon_list(args.models):
        if args.names and name not in args.names:
            continue
        render_icon(name, path, tints, view, args.out)


if __name__ == "__main__":
    main()
