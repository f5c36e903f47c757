#pragma once
// Static batching: the still meshes below an object (a road tile with its kerbs, markings, barriers and props) are
// combined into one mesh a layer and shadow setting, with one range a distinct material, so that a tile of a hundred
// parts costs a handful of draws. The parts' own renderers are switched off; their objects, colliders and the rest
// stay as they were. Call it once the parts stand where they will stay.

#include <functional>
#include <vector>

#include "engine/render/material.h"

namespace engine {

class Component;
class MeshRenderer;
class SceneObject;

struct StaticBatchResult {
  int combined = 0;                    ///< Renderers whose meshes went into a batch and were switched off.
  std::vector<MeshRenderer*> batches;  ///< The new renderers, on objects below "StaticBatch" under the root.
};

/// Whether a component leaves its object still: a transform, a renderer or a collider (on no body). Any other
/// component on a part, or on an object between it and the root, may move or hide it, so that part is left alone.
bool KeepsStill(const Component& component);

/// Combines the enabled renderers of active objects below `root` (the root's own included) whose objects and
/// ancestors up to the root hold only components for which `still` holds. Skinned, refilled and hidden (zero
/// scale) meshes, and renderers that change their mesh before each draw, are left alone. The combined meshes sit in
/// the root's space; a second call finds nothing new to combine.
StaticBatchResult CombineStaticMeshes(SceneObject& root,
                                      const std::function<bool(const Component&)>& still = KeepsStill);

/// Whether two materials draw alike, every property compared.
bool SameLook(const Material& a, const Material& b);

}  // namespace engine
