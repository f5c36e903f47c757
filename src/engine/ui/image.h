#pragma once
// What a canvas draws: the shared base of drawn elements, pictures and plain rectangles, and masks that clip.

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/render/ui_batch.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class MeshBuilder;

/// A picture under the content folder, such as "textures/ui/bar.png"; empty draws plain colour.
struct SpritePath : ResourcePath {};

/// Anything a canvas draws. It lies on an object with a RectTransform (or fills its parent).
class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  void OnEnable() override;

  /// Appends this element's triangles; `rect` is its rectangle in its own space.
  virtual void Populate(MeshBuilder& mesh, const Rect& rect) const;
  /// The size it would like for layouts: a picture's own size, a text's extent. Below 0 when it has no wish.
  virtual Vec2 preferredSize() const { return {-1, -1}; }

  /// A control's state colour (pressed, disabled), multiplied with `color` when drawing; not saved.
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }

  Color color{1, 1, 1, 1};    ///< Multiplies the picture; alpha 0 is invisible but still takes taps.
  bool raycastTarget = true;  ///< False: taps pass through it.

 private:
  Color tint_{1, 1, 1, 1};
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
/// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner 0 lower left,
/// 1 upper left, 2 upper right, 3 lower right. Radial180 and Radial360: the side 0 bottom, 1 left, 2 top, 3 right.
using FillOrigin = int;
enum class GradientDirection { None, Vertical, Horizontal };

/// A picture, or a plain rectangle of colour, on a canvas.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  /// 0 to 1, clamped: how much of the picture is drawn, from its fill origin.
  void SetFillAmount(float amount);
  /// Makes the rectangle the picture's own size in pixels (of `spriteRect` when set).
  void SetNativeSize();
  /// The picture's own size in pixels; 0 for a plain rectangle or a picture that cannot be read.
  Vec2 spriteSize() const;

  void Populate(MeshBuilder& mesh, const Rect& rect) const override;
  Vec2 preferredSize() const override;

  SpritePath sprite;
  /// A picture made while the game runs (a photo), drawn instead of `sprite` while it is not 0; never saved. A
  /// released texture draws plain colour.
  TextureId texture = 0;
  /// Pixels of the picture used: x, y from its top left, width, height; a width of 0 or less uses all of it. Lets
  /// many small pictures share one texture.
  Vec4 spriteRect{0, 0, 0, 0};
  /// Named so in files because "type" there names the component's type.
  ImageType imageType = ImageType::Simple;
  /// Sliced: the picture's edges in pixels that keep their size (left, bottom, right, top).
  Vec4 border{0, 0, 0, 0};
  /// Sliced: the drawn edges are `border` times this.
  float borderScale = 1;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  ///< 0 to 1; see SetFillAmount.
  /// Simple and filled: the picture keeps its proportions inside the rectangle.
  bool preserveAspect = false;
  /// A second colour towards the top (Vertical) or the right (Horizontal), multiplied like `color`.
  GradientDirection gradient = GradientDirection::None;
  Color gradientColor{1, 1, 1, 1};
};

/// A whole texture on a canvas: a picture file, or one that code fills as it goes (a video, a camera's view), stretched
/// over the rectangle.
class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  /// Shows `id` in place of the picture file; 0 goes back to the file.
  void SetTexture(TextureId id) { texture_ = id; }
  /// What it shows: the texture given in code, else the picture file's; 0 for plain colour.
  TextureId texture() const;

  void Populate(MeshBuilder& mesh, const Rect& rect) const override;
  Vec2 preferredSize() const override;

  SpritePath picture;
  /// The part of the texture shown: x, y from its top left, width, height, all 0 to 1.
  Vec4 uvRect{0, 0, 1, 1};
  /// Draws nothing while it has no texture (a picture still on its way), rather than plain colour.
  bool hideWithoutTexture = false;

 private:
  TextureId texture_ = 0;
};

/// Clips everything below its object to the rectangle of its object's graphic; the graphic itself is drawn only with
/// `showMaskGraphic`.
class Mask : public Component {
 public:
  static void Describe(Type<Mask>& type);
  bool showMaskGraphic = true;
};

/// Clips everything below its object to its object's rectangle, with no graphic needed.
class RectMask : public Component {
 public:
  static void Describe(Type<RectMask>& type);
  Vec4 padding{0, 0, 0, 0};  ///< Shrinks the clip rectangle: left, bottom, right, top.
};

}  // namespace engine
