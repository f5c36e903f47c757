#pragma once
// Canvases: the roots of the UI's trees, how they scale to the screen, and groups that fade or lock a whole subtree.

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasRenderMode {
  ScreenSpaceOverlay,  ///< Over everything, in screen pixels.
  ScreenSpaceCamera,   ///< In screen pixels too, drawn before the overlay canvases (under them).
};

/// A canvas: the root of a tree of UI elements drawn over the scene. A canvas under another canvas draws with it,
/// in its place among its siblings, unless it overrides the sorting.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// No canvas above it.
  bool isRootCanvas() const;
  /// The canvas at the top of this one's chain.
  Canvas* rootCanvas() const;
  /// Canvas units to screen pixels, as the root's scaler decided at the last layout.
  float scaleFactor() const;
  /// A root canvas's size in canvas units at the last layout: the screen divided by the scale.
  Vec2 canvasSize() const { return size_; }

  /// Canvases draw in order of this, the highest last (on top). A nested canvas uses its own only when
  /// `overrideSorting` is set.
  int sortingOrder = 0;
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;    ///< Camera space: the camera it belongs to; its depth orders camera canvases.
  float planeDistance = 100;  ///< Camera space: metres in front of the camera.
  bool overrideSorting = false;

 private:
  friend class UiSystem;
  float scaleFactor_ = 1;
  Vec2 size_{0, 0};
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode {
  MatchWidthOrHeight,  ///< Blends the width and the height ratios by `matchWidthOrHeight`.
  Expand,              ///< The smaller ratio: the reference rectangle always fits on the screen.
  Shrink,              ///< The larger ratio: the reference rectangle always covers the screen.
};

/// How a root canvas turns screen pixels into canvas units. Its fields may be written at any time; the next layout
/// uses them.
class CanvasScaler : public Component {
 public:
  static void Describe(Type<CanvasScaler>& type);

  /// Canvas units to pixels for a screen of `width` x `height` pixels.
  float ScaleFor(float width, float height) const;

  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;  ///< ConstantPixelSize: the fixed scale.
  Vec2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  ///< 0 follows the width, 1 the height, between blends them.
};

/// Fades, locks or lets taps through a whole subtree.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;             ///< Multiplies the alpha of everything below; 0 also hides it from the UI's visibility.
  bool interactable = true;    ///< False: no control below reacts.
  bool blocksRaycasts = true;  ///< False: taps pass through everything below to what lies under it.
  bool ignoreParentGroups = false;
};

/// What the canvas groups above an object (and on it) make of it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const SceneObject& object);

}  // namespace engine
