"""Blender objects from build-frame meshes: a clean scene, shared materials, nodes with their origin on a hinge.

The build frame has x right, y forward, z up. Blender's front is -Y, so every point and rotation goes through
TO_BLENDER (a half turn about z) on its way in; the glTF exporter's +Y-up conversion then puts the front at +Z.
"""

import math

import bpy
from mathutils import Matrix

TO_BLENDER = Matrix.Rotation(math.pi, 4, 'Z')
FROM_BLENDER = TO_BLENDER.inverted()

# name: (base colour, metallic, roughness, emission strength, alpha)
MATERIALS = {
    "Body": ((0.90, 0.90, 0.88), 0.0, 0.45, 0.0, 1.0),
    "Wheel": ((0.80, 0.80, 0.80), 0.4, 0.40, 0.0, 1.0),
    "Rubber": ((0.045, 0.045, 0.05), 0.0, 0.90, 0.0, 1.0),
    "Glass": ((0.20, 0.30, 0.36), 0.0, 0.05, 0.0, 0.5),
    "Chrome": ((0.90, 0.90, 0.92), 1.0, 0.15, 0.0, 1.0),
    "Lamp": ((1.0, 0.96, 0.82), 0.0, 0.20, 1.0, 1.0),
    "TailLamp": ((0.85, 0.05, 0.03), 0.0, 0.25, 1.0, 1.0),
    "Indicator": ((1.0, 0.42, 0.02), 0.0, 0.25, 1.0, 1.0),
    "Beacon": ((1.0, 0.45, 0.02), 0.0, 0.20, 1.0, 0.85),
    "Steel": ((0.17, 0.17, 0.18), 0.6, 0.50, 0.0, 1.0),
    "Black": ((0.035, 0.035, 0.04), 0.0, 0.60, 0.0, 1.0),
    "Vest": ((1.0, 0.36, 0.02), 0.0, 0.70, 0.0, 1.0),
    "Skin": ((0.80, 0.55, 0.40), 0.0, 0.60, 0.0, 1.0),
    "Cloth": ((0.10, 0.14, 0.26), 0.0, 0.80, 0.0, 1.0),
    "Helmet": ((0.95, 0.95, 0.92), 0.0, 0.35, 0.0, 1.0),
}

# Faces of these materials keep a white vertex colour: they glow or are seen through, so shade would only dirty them.
UNSHADED = {"Lamp", "TailLamp", "Indicator", "Beacon", "Glass"}


def reset_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for block in (bpy.data.meshes, bpy.data.materials, bpy.data.objects):
        for item in list(block):
            block.remove(item)


def material(name, overrides=None):
    mat = bpy.data.materials.get(name)
    if mat:
        return mat
    colour, metallic, roughness, emission, alpha = (overrides or {}).get(name, MATERIALS[name])
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*colour, 1.0)
    bsdf.inputs["Metallic"].default_value = metallic
    bsdf.inputs["Roughness"].default_value = roughness
    if emission > 0:
        bsdf.inputs["Emission"].default_value = (*colour, 1.0)
        bsdf.inputs["Emission Strength"].default_value = emission
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        mat.blend_method = 'BLEND'
    mat.diffuse_color = (*colour, alpha)
    return mat


class Model:
    """The objects of one exported file, under one root empty. Keeps each node's build-frame world matrix."""

    def __init__(self, root_name, overrides=None):
        self.overrides = overrides or {}
        self.world = {}
        self.root = self.empty(root_name, (0, 0, 0), parent=None)

    def _place(self, obj, name, origin, rot, parent):
        world = Matrix.Translation(origin) @ (rot or Matrix.Identity(4))
        self.world[name] = world
        bpy.context.scene.collection.objects.link(obj)
        if parent is not None:
            obj.parent = parent
            obj.matrix_parent_inverse = Matrix.Identity(4)
        obj.matrix_world = TO_BLENDER @ world @ FROM_BLENDER
        bpy.context.view_layer.update()
        return obj

    def node(self, name, mesh, origin=(0, 0, 0), parent="root", rot=None, local=False):
        """A mesh node with its origin at `origin` (build frame). Unless `local`, the mesh's points are world points."""
        world = Matrix.Translation(origin) @ (rot or Matrix.Identity(4))
        to_local = Matrix.Identity(4) if local else world.inverted()
        me = bpy.data.meshes.new(name)
        bm = mesh.bm
        bm.transform(TO_BLENDER @ to_local)
        bm.normal_update()
        bm.to_mesh(me)
        bm.free()
        for m in mesh.materials:
            me.materials.append(material(m, self.overrides))
        me.use_auto_smooth = True
        me.auto_smooth_angle = math.radians(40)
        obj = bpy.data.objects.new(name, me)
        return self._place(obj, name, origin, rot, self._parent(parent))

    def empty(self, name, origin, parent="root", rot=None, scale=None, display='PLAIN_AXES'):
        obj = bpy.data.objects.new(name, None)
        obj.empty_display_type = display
        obj.empty_display_size = 0.3 if display != 'CUBE' else 1.0
        obj = self._place(obj, name, origin, rot, self._parent(parent))
        if scale is not None:
            obj.scale = (scale[0], scale[1], scale[2])
        return obj

    def _parent(self, parent):
        if parent is None:
            return None
        if parent == "root":
            return self.root
        return bpy.data.objects[parent] if isinstance(parent, str) else parent

    def objects(self):
        out = []

        def walk(o):
            out.append(o)
            for c in o.children:
                walk(c)

        walk(self.root)
        return out

    def meshes(self):
        return [o for o in self.objects() if o.type == 'MESH']


def triangle_count(objects):
    total = 0
    for o in objects:
        if o.type == 'MESH':
            o.data.calc_loop_triangles()
            total += len(o.data.loop_triangles)
    return total
