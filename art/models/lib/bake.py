"""Ambient occlusion and bevel light baked into one vertex colour layer ("Col", exported as COLOR_0).

Cycles renders the occlusion of every corner with a ground plane under the machine (denoising off, fixed seed, so
a remake gives the same colours). The faces that a bevel made are then kept a step lighter than the flat ones,
which makes the edges read from the chase camera the way a real chamfer catches the sun.
"""

import bpy
import numpy as np

from .mesh import EDGE_LAYER
from .nodes import UNSHADED

AO_FLOOR = 0.30    # the darkest a fully occluded corner gets
FLAT_SHADE = 0.87  # flat faces are kept this much below the bevel faces, which take the full colour


def _bake_material(distance):
    mat = bpy.data.materials.new("_bake")
    mat.use_nodes = True
    nodes = mat.node_tree.nodes
    links = mat.node_tree.links
    nodes.clear()
    out = nodes.new("ShaderNodeOutputMaterial")
    emit = nodes.new("ShaderNodeEmission")
    ao = nodes.new("ShaderNodeAmbientOcclusion")
    ao.samples = 32
    ao.inputs["Distance"].default_value = distance
    links.new(ao.outputs["AO"], emit.inputs["Color"])
    links.new(emit.outputs["Emission"], out.inputs["Surface"])
    return mat


def bake_vertex_colours(objects, distance=1.0, samples=64, ground=True, alone=("Driver",)):
    """Bakes every mesh of `objects`; those named in `alone` are baked by themselves (a driver behind glass would
    otherwise come out nearly black, since the glass shades him as a wall would)."""
    meshes = [o for o in objects if o.type == 'MESH']
    solo = [o for o in meshes if o.name in alone]
    rest = [o for o in meshes if o.name not in alone]
    for o in solo:
        o.hide_render = True
    _bake(rest, distance, samples, ground)
    for o in solo:
        o.hide_render = False
        for other in rest:
            other.hide_render = True
        _bake([o], distance, samples, ground)
        for other in rest:
            other.hide_render = False


def _bake(meshes, distance, samples, ground):
    scene = bpy.context.scene
    scene.render.engine = 'CYCLES'
    scene.cycles.device = 'CPU'
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.seed = 1

    plane = None
    if ground:
        bpy.ops.mesh.primitive_plane_add(size=60, location=(0, 0, 0))
        plane = bpy.context.active_object

    bake_mat = _bake_material(distance)
    saved = {}
    for o in meshes:
        me = o.data
        if "Col" not in me.vertex_colors:
            me.vertex_colors.new(name="Col")
        me.attributes.active_color = me.attributes["Col"]
        saved[o.name] = list(me.materials)
        for i in range(len(me.materials)):
            me.materials[i] = bake_mat
    if plane is not None:
        plane.data.materials.append(bake_mat)

    bpy.ops.object.select_all(action='DESELECT')
    for o in meshes:
        o.select_set(True)
    bpy.context.view_layer.objects.active = meshes[0]
    bpy.ops.object.bake(type='EMIT', target='VERTEX_COLORS')

    for o in meshes:
        me = o.data
        for i, m in enumerate(saved[o.name]):
            me.materials[i] = m
        _finish_colours(me)
    if plane is not None:
        bpy.data.objects.remove(plane)
    bpy.data.materials.remove(bake_mat)


def _finish_colours(me):
    layer = me.vertex_colors["Col"]
    n_loops = len(me.loops)
    col = np.empty(n_loops * 4, dtype=np.float32)
    layer.data.foreach_get("color", col)
    col = col.reshape(n_loops, 4)
    ao = col[:, :3].mean(axis=1)
    value = AO_FLOOR + (1.0 - AO_FLOOR) * ao

    # per face: bevel flag and material, spread to its corners
    n_faces = len(me.polygons)
    loop_total = np.empty(n_faces, dtype=np.int32)
    me.polygons.foreach_get("loop_total", loop_total)
    mat_index = np.empty(n_faces, dtype=np.int32)
    me.polygons.foreach_get("material_index", mat_index)
    edge = np.zeros(n_faces, dtype=np.int32)
    if EDGE_LAYER in me.attributes:
        me.attributes[EDGE_LAYER].data.foreach_get("value", edge)
        me.attributes.remove(me.attributes[EDGE_LAYER])
    unshaded = np.array([m.name in UNSHADED for m in me.materials] or [False], dtype=bool)

    corner_edge = np.repeat(edge, loop_total).astype(bool)
    corner_unshaded = np.repeat(unshaded[mat_index], loop_total)
    value = np.where(corner_edge, value, value * FLAT_SHADE)
    value = np.where(corner_unshaded, 1.0, np.clip(value, 0.0, 1.0))
    col[:, 0] = col[:, 1] = col[:, 2] = value
    col[:, 3] = 1.0
    layer.data.foreach_set("color", col.ravel())
