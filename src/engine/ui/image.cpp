/*
 * Builds the triangles for plain rectangles, pictures and raw textures, and registers these types
 * and their fields by name. Image::Populate settles the texture first, turns the used pixels into
 * texture coordinates, fits the proportions if asked, and then draws nine sliced quads, a single
 * quad or a radial fan. Measuring and drawing find the texture through the same helper, so both
 * speak of the same picture. Rectangles have y up while texture rows count from the top, so Image
 * swaps v wherever it pairs a corner with a coordinate.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "engine/ui/mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {

static Registration<Graphic> graphicRegistration("Graphic");
static Registration<Image> imageRegistration("Image");
static Registration<RawImage> rawImageRegistration("RawImage");
static Registration<Mask> maskRegistration("Mask");
static Registration<RectMask> rectMaskRegistration("RectMask");
static EnumRegistration<ImageType> imageTypes("ImageType", {{"Simple", ImageType::Simple},
                                                            {"Sliced", ImageType::Sliced},
                                                            {"Filled", ImageType::Filled}});
static EnumRegistration<FillMethod> fillMethods("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                               {"Vertical", FillMethod::Vertical},
                                                               {"Radial90", FillMethod::Radial90},
                                                               {"Radial180", FillMethod::Radial180},
                                                               {"Radial360", FillMethod::Radial360}});
static EnumRegistration<GradientDirection> gradients("GradientDirection",
                                                     {{"None", GradientDirection::None},
                                                      {"Vertical", GradientDirection::Vertical},
                                                      {"Horizontal", GradientDirection::Horizontal}});

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Component>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::OnEnable() { UiSystem::Of(world()); }

void Graphic::Populate(MeshBuilder& mesh, const Rect& rect) const {
  mesh.AddQuad(rect.min, rect.max(), {0, 0}, {1, 1}, color);
}

void Image::Describe(Type<Image>& type) {
  // `texture` is not listed, because it is an id that holds only while the game runs; a field
  // added here becomes reachable by its name.
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("spriteRect", &Image::spriteRect)
      .Field("imageType", &Image::imageType)
      .Field("border", &Image::border)
      .Field("borderScale", &Image::borderScale)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("gradient", &Image::gradient)
      .Field("gradientColor", &Image::gradientColor)
      .Operation("SetFillAmount", &Image::SetFillAmount)
      .Operation("SetNativeSize", &Image::SetNativeSize);
}

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>()
      .Field("picture", &RawImage::picture)
      .Field("uvRect", &RawImage::uvRect)
      .Field("hideWithoutTexture", &RawImage::hideWithoutTexture);
}

TextureId RawImage::texture() const {
  // An id given in code wins over the file, and an empty path gives 0 without a load being asked
  // for.
  if (texture_ != 0) return texture_;
  return picture.path.empty() ? 0 : Textures::Of(world()).Load(picture.path);
}

void RawImage::Populate(MeshBuilder& mesh, const Rect& rect) const {
  TextureId shown = texture();
  // Past this point a texture of 0 is still drawn, as a quad in plain colour.
  if (shown == 0 && hideWithoutTexture) return;
  mesh.SetTexture(shown);
  Vec2 uvMin(uvRect.x, uvRect.y);
  // z and w of `uvRect` are a size, not a corner: {0.5, 0, 0.5, 1} runs from u 0.5 to 1 and shows
  // the right half.
  mesh.AddQuad(rect.min, rect.min + rect.size, uvMin, uvMin + Vec2(uvRect.z, uvRect.w), color);
}

Vec2 RawImage::preferredSize() const {
  TextureId shown = texture();
  // A negative size means no wish, which LayoutSizesOf skips.
  return shown ? Textures::Of(world()).Size(shown) : Vec2(-1, -1);
}

void Mask::Describe(Type<Mask>& type) { type.Base<Component>().Field("showMaskGraphic", &Mask::showMaskGraphic); }

void RectMask::Describe(Type<RectMask>& type) { type.Base<Component>().Field("padding", &RectMask::padding); }

// Code that writes `fillAmount` directly passes this by, so Populate clamps again before it uses
// the value.
void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

namespace {

TextureId TextureOf(const Image& image) {
  // The order matters: a picture made at run time hides `sprite`, and the file is not loaded while
  // it does.
  if (image.texture != 0) return image.texture;
  if (image.sprite.path.empty()) return 0;
  return Textures::Of(image.world()).Load(image.sprite.path);
}

Vec2 TextureSize(const Image& image) {
  TextureId texture = TextureOf(image);
  return texture ? Textures::Of(image.world()).Size(texture) : Vec2(0, 0);
}

// The picture's part in texture coordinates: top left and bottom right.
void SpriteUv(const Image& image, Vec2 textureSize, Vec2& uvMin, Vec2& uvMax) {
  uvMin = {0, 0};
  uvMax = {1, 1};
  // Both sides of `spriteRect` must be above 0, otherwise the whole picture is used; the texture's
  // size is checked because it is the divisor. A part {64, 0, 64, 32} of a 128 by 64 texture gives
  // uvMin (0.5, 0) and uvMax (1, 0.5).
  if (image.spriteRect.z > 0 && image.spriteRect.w > 0 && textureSize.x > 0 && textureSize.y > 0) {
    uvMin = Vec2(image.spriteRect.x, image.spriteRect.y) / textureSize;
    uvMax = Vec2(image.spriteRect.x + image.spriteRect.z, image.spriteRect.y + image.spriteRect.w) / textureSize;
  }
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A point on the rectangle's outline in the direction `angle` (radians, 0 along +x) from `center`.
Vec2 OutlinePoint(const Rect& rect, Vec2 center, float angle) {
  // Follows a ray from `center` and stops at the nearest side it faces. In a unit square from
  // (0.5, 0.5) at angle 0, x gives t = 0.5, y is skipped, and the point is (1, 0.5).
  Vec2 direction(std::cos(angle), std::sin(angle));
  float best = 1e30f;
  for (int axis = 0; axis < 2; ++axis) {
    // The cosine of a right angle comes out as a tiny number rather than 0. With the centre on a
    // corner, that axis could then give a t of 0 and pull the point back onto the centre.
    if (std::abs(direction[axis]) < 1e-6f) continue;
    float edge = direction[axis] > 0 ? rect.max()[axis] : rect.min[axis];
    float t = (edge - center[axis]) / direction[axis];
    if (t >= 0) best = std::min(best, t);
  }
  // No side was met, so the point falls back to the centre.
  if (best > 1e29f) best = 0;
  Vec2 point = center + direction * best;
  // Takes off rounding error, so that a point does not lie just outside the rectangle.
  return glm::clamp(point, rect.min, rect.max());
}

}  // namespace

Vec2 Image::spriteSize() const {
  // A set part answers by itself, without loading the texture.
  if (spriteRect.z > 0 && spriteRect.w > 0) return {spriteRect.z, spriteRect.w};
  return TextureSize(*this);
}

Vec2 Image::preferredSize() const {
  Vec2 size = spriteSize();
  // A size of 0 stands for no picture and becomes "no wish"; passing on the 0 would read as a wish
  // for no size at all.
  if (size.x <= 0) return {-1, -1};
  return size;
}

void Image::SetNativeSize() {
  Vec2 size = spriteSize();
  auto* rect = ObjectCast<RectTransform>(&transform());
  if (!rect || size.x <= 0) return;
  // The anchors are brought together first, because the size delta is the full size only when they
  // coincide.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(size);
}

void Image::Populate(MeshBuilder& mesh, const Rect& area) const {
  TextureId texture = TextureOf(*this);
  Vec2 textureSize = texture ? Textures::Of(world()).Size(texture) : Vec2(0, 0);
  mesh.SetTexture(texture);
  Vec2 uvMin, uvMax;
  SpriteUv(*this, textureSize, uvMin, uvMax);
  Rect rect = area;
  Vec2 own = spriteSize();
  // Example: a square picture in a 200 by 100 rectangle has aspect 1, the rectangle 2, so the
  // width drops to 100 and the left edge moves in by 50. Sliced is left out, since its middle is
  // meant to stretch. The checks for sizes above 0 protect the divisions.
  if (preserveAspect && imageType != ImageType::Sliced && own.x > 0 && own.y > 0 && rect.size.x > 0 &&
      rect.size.y > 0) {
    float aspect = own.x / own.y;
    Vec2 size = rect.size;
    if (size.x / size.y > aspect) {
      size.x = size.y * aspect;
    } else {
      size.y = size.x / aspect;
    }
    rect.min += (rect.size - size) * 0.5f;
    rect.size = size;
  }
  // Every vertex takes its colour from where it lies, which gives the gradient.
  auto colorAt = [&](Vec2 p) {
    // The gradient is measured over `area`, not the fitted `rect`, so a picture narrowed by its
    // proportions shows just its own stretch of it. `color` lies at the bottom or left, and the
    // product with `gradientColor` at the top or right.
    if (gradient == GradientDirection::None) return color;
    float t = gradient == GradientDirection::Vertical ? (area.size.y > 0 ? (p.y - area.min.y) / area.size.y : 0)
                                                      : (area.size.x > 0 ? (p.x - area.min.x) / area.size.x : 0);
    return Mix(color, Times(color, gradientColor), std::clamp(t, 0.0f, 1.0f));
  };
  auto uvAt = [&](Vec2 p) {
    // Positions are taken relative to the whole `rect`, so a partial fill shows the matching part
    // of the picture instead of squeezing all of it in. The lower bound on the size avoids
    // dividing by 0.
    Vec2 t = (p - rect.min) / glm::max(rect.size, Vec2(1e-6f));
    return Vec2(uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMax.y - (uvMax.y - uvMin.y) * t.y);
  };
  auto quad = [&](Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    // Drops empty pieces, such as the outer cells of a sliced picture with a border of 0.
    if (max.x <= min.x || max.y <= min.y) return;
    uint32_t a = mesh.AddVertex(min, {uvTopLeft.x, uvBottomRight.y}, colorAt(min));
    uint32_t b = mesh.AddVertex({min.x, max.y}, uvTopLeft, colorAt({min.x, max.y}));
    uint32_t c = mesh.AddVertex(max, {uvBottomRight.x, uvTopLeft.y}, colorAt(max));
    uint32_t d = mesh.AddVertex({max.x, min.y}, uvBottomRight, colorAt({max.x, min.y}));
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
  };

  // A sliced image with no texture size goes on to the single quad below.
  if (imageType == ImageType::Sliced && textureSize.x > 0) {
    // Edges keep their size; when the rectangle is smaller than both edges together they shrink alike.
    Vec4 edges = border * borderScale;
    // The size in pixels of the part used, which turns border pixels into texture coordinates.
    Vec2 spritePixels = (uvMax - uvMin) * textureSize;
    // Example: edges of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each is drawn 15 wide.
    // A factor of 1 means they fit.
    float shrinkX = edges.x + edges.z > rect.size.x && edges.x + edges.z > 0 ? rect.size.x / (edges.x + edges.z) : 1;
    float shrinkY = edges.y + edges.w > rect.size.y && edges.y + edges.w > 0 ? rect.size.y / (edges.y + edges.w) : 1;
    // Both alike, so that round corners stay round on a thin bar.
    shrinkX = shrinkY = std::min(shrinkX, shrinkY);
    float xs[4] = {rect.min.x, rect.min.x + edges.x * shrinkX, rect.max().x - edges.z * shrinkX, rect.max().x};
    float ys[4] = {rect.min.y, rect.min.y + edges.y * shrinkY, rect.max().y - edges.w * shrinkY, rect.max().y};
    Vec2 uvSpan = uvMax - uvMin;
    // These use `border` without `borderScale` or the shrinking: the same pixels are sampled
    // however large the edge is drawn. A left border of 8 in a 32 pixel picture ends at a quarter
    // of the span.
    float us[4] = {uvMin.x, uvMin.x + border.x / spritePixels.x * uvSpan.x,
                   uvMax.x - border.z / spritePixels.x * uvSpan.x, uvMax.x};
    // Texture rows run from the top: the bottom edge is at the largest v.
    float vs[4] = {uvMax.y, uvMax.y - border.y / spritePixels.y * uvSpan.y,
                   uvMin.y + border.w / spritePixels.y * uvSpan.y, uvMin.y};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (row == 1 && column == 1 && !fillCenter) continue;
        // `ys` rises with the row while `vs` falls, so a cell's top is vs[row + 1] and its bottom
        // vs[row].
        quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row + 1]},
             {us[column + 1], vs[row]});
      }
    }
    return;
  }

  if (imageType != ImageType::Filled || fillAmount >= 1) {
    quad(rect.min, rect.max(), uvMin, uvMax);
    return;
  }
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 min = rect.min, max = rect.max();
    // A rectangle 200 wide at 0.25 keeps 50, measured from the left for origin 0 and from the
    // right for any other value.
    float length = rect.size[axis] * amount;
    if (fillOrigin == 0) {
      max[axis] = min[axis] + length;
    } else {
      min[axis] = max[axis] - length;
    }
    Vec2 topLeft = uvAt({min.x, max.y}), bottomRight = uvAt({max.x, min.y});
    quad(min, max, topLeft, bottomRight);
    return;
  }

  // Radial fills: a fan from the centre (a corner for Radial90, a side's middle for Radial180) over the swept angle.
  constexpr float kPi = std::numbers::pi_v<float>;
  Vec2 center = rect.center();
  float start = 0, sweep = 0;
  // Wraps any origin into 0 to 3, negative ones too, so that it can index the tables: -1 becomes 3
  // and 5 becomes 1.
  int origin = ((fillOrigin % 4) + 4) % 4;
  if (fillMethod == FillMethod::Radial90) {
    static const Vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    center = rect.min + rect.size * kCorners[origin];
    // The diagonal from the corner into the rectangle; the quarter turn spans 45 degrees to each side of it.
    static const float kInward[4] = {kPi * 0.25f, -kPi * 0.25f, -kPi * 0.75f, kPi * 0.75f};
    float inward = kInward[origin];
    // Clockwise turns lower the angle, so they start at the larger end. Origin 0 clockwise starts
    // at 45 + 45 = 90 degrees, up the left side, and ends along the bottom.
    start = fillClockwise ? inward + kPi * 0.25f : inward - kPi * 0.25f;
    sweep = kPi * 0.5f * amount;
  } else if (fillMethod == FillMethod::Radial180) {
    static const Vec2 kSides[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float kInward[4] = {kPi * 0.5f, 0, -kPi * 0.5f, kPi};
    center = rect.min + rect.size * kSides[origin];
    // The half turn spans 90 degrees to each side of the inward direction: origin 0 clockwise
    // starts at 180 degrees and passes over the top to the right.
    start = fillClockwise ? kInward[origin] + kPi * 0.5f : kInward[origin] - kPi * 0.5f;
    sweep = kPi * amount;
  } else {
    static const float kOutward[4] = {-kPi * 0.5f, kPi, kPi * 0.5f, 0};
    // From the middle, the fill starts towards the chosen side.
    start = kOutward[origin];
    sweep = 2 * kPi * amount;
  }
  float direction = fillClockwise ? -1.0f : 1.0f;
  // Angles from the start along the fill: even steps, and the rectangle's corners so that none is cut.
  std::vector<float> angles;
  // One step for each 11.25 degrees begun, and at least 4: half of a Radial360 takes 16.
  int steps = std::max(4, static_cast<int>(std::ceil(sweep / (kPi / 16))));
  for (int i = 0; i <= steps; ++i) angles.push_back(sweep * static_cast<float>(i) / static_cast<float>(steps));
  for (Vec2 corner : {rect.min, Vec2(rect.min.x, rect.max().y), rect.max(), Vec2(rect.max().x, rect.min.y)}) {
    Vec2 to = corner - center;
    // The hub of a Radial90 is itself a corner and has no direction from the centre.
    if (glm::length(to) < 1e-4f) continue;
    float relative = (std::atan2(to.y, to.x) - start) * direction;
    // Wraps the angle into 0 to a full turn; the inner fmod alone can stay negative. For Radial360
    // from the bottom, clockwise, the lower left corner of a square lies at 45 degrees along the
    // fill.
    relative = std::fmod(std::fmod(relative, 2 * kPi) + 2 * kPi, 2 * kPi);
    if (relative > 0 && relative < sweep) angles.push_back(relative);
  }
  // The corners were added after the steps, and the fan joins neighbours, so the order must be
  // restored.
  std::sort(angles.begin(), angles.end());
  uint32_t hub = mesh.AddVertex(center, uvAt(center), colorAt(center));
  uint32_t previous = 0;
  for (size_t i = 0; i < angles.size(); ++i) {
    Vec2 point = OutlinePoint(rect, center, start + direction * angles[i]);
    uint32_t index = mesh.AddVertex(point, uvAt(point), colorAt(point));
    // The first point only opens the fan; each later one closes a triangle with the point before
    // it.
    if (i > 0) mesh.AddTriangle(hub, previous, index);
    previous = index;
  }
}

}  // namespace engine
