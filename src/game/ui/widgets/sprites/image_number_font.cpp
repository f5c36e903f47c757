/*
 * Turns a string into glyph sprites and spreads them over a fixed row of child slots.
 * ImageNumberFontData maps characters to sprite paths; ImageNumberFont fills the slots, hides the
 * unused ones and scales the whole row to fit. The lists elements, elementImages and
 * layoutElements run in parallel, index i of each meaning the same slot, so GetItems must rebuild
 * them together whenever the children change. FillInfo depends on the order of its passes: reset,
 * fill, hide, trim, then measure.
 */
#include "game/ui/widgets/sprites/image_number_font.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/core/utility/extensity_method.h"

namespace game {
namespace {

engine::Registration<ImageNumberFontChar> charRegistration("ImageNumberFontChar");
engine::Registration<ImageNumberFontData> dataRegistration("ImageNumberFontData");
engine::Registration<ImageNumberFont> fontRegistration("ImageNumberFont");

// Treats an index past the end like an empty reference, so callers need a single null check even
// when a parallel list is shorter than elements.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void ImageNumberFontChar::Describe(engine::Type<ImageNumberFontChar>& type) {
  type.Field("source", &ImageNumberFontChar::source)
      .Field("minWidth", &ImageNumberFontChar::minWidth)
      .Field("minHeight", &ImageNumberFontChar::minHeight);
}

void ImageNumberFontData::Describe(engine::Type<ImageNumberFontData>& type) {
  type.Base<engine::Component>()
      .Field("numberSpriteString", &ImageNumberFontData::numberSpriteString)
      .Field("numberSpriteArray", &ImageNumberFontData::numberSpriteArray)
      .Field("dotSpriteString", &ImageNumberFontData::dotSpriteString)
      .Field("dotSpriteArray", &ImageNumberFontData::dotSpriteArray)
      .Field("dollarSpriteString", &ImageNumberFontData::dollarSpriteString)
      .Field("dollarSpriteArray", &ImageNumberFontData::dollarSpriteArray)
      .Field("numberSpriteWidthAndHeight", &ImageNumberFontData::numberSpriteWidthAndHeight)
      .Field("dotSpriteWidthAndHeight", &ImageNumberFontData::dotSpriteWidthAndHeight)
      .Field("dollarSpriteWidthAndHeight", &ImageNumberFontData::dollarSpriteWidthAndHeight)
      .Field("temp", &ImageNumberFontData::temp)
      .Field("refreshSpriteArray", &ImageNumberFontData::refreshSpriteArray)
      .Operation("SortNumberSprite", &ImageNumberFontData::SortNumberSprite);
}

// The strings are searched in the order dot, dollar, number, and a character found in several
// takes its glyph from the first. Skipped characters leave no gap: with the default strings "$1,5"
// yields three glyphs, so glyph positions can differ from text positions.
std::vector<engine::SpritePath> ImageNumberFontData::GetSourceSprite(std::string_view targetStr) const {
  std::vector<engine::SpritePath> glyphs;
  for (char c : targetStr) {
    if (size_t at = dotSpriteString.find(c); at != std::string::npos) {
      glyphs.push_back(GetSourceSprite(dotSpriteArray, static_cast<int>(at)));
    } else if (size_t at = dollarSpriteString.find(c); at != std::string::npos) {
      glyphs.push_back(GetSourceSprite(dollarSpriteArray, static_cast<int>(at)));
    } else if (size_t at = numberSpriteString.find(c); at != std::string::npos) {
      // The position in the string is the index into the list: '7' is at 7 in the default digits
      // and takes the eighth sprite.
      glyphs.push_back(GetSourceSprite(numberSpriteArray, static_cast<int>(at)));
    }
  }
  return glyphs;
}

engine::SpritePath ImageNumberFontData::GetSourceSprite(const std::vector<engine::SpritePath>& array,
                                                        int targetCharIndex) {
  if (targetCharIndex < 0 || targetCharIndex >= static_cast<int>(array.size())) return {};
  return array[static_cast<size_t>(targetCharIndex)];
}

// GetSourceSprite looks digits up by position, so the sorted names have to follow the order of
// numberSpriteString. Only the file name without folder and extension counts: "ui/num_3.png" is
// compared as "num_3".
void ImageNumberFontData::SortNumberSprite() {
  ExtensityMethodLibrary::ExtensityMethod::SortSafely(
      numberSpriteArray, [](const engine::SpritePath& a, const engine::SpritePath& b) {
        return ExtensityMethodLibrary::ExtensityMethod::CultureCompare(std::filesystem::path(a.path).stem().string(),
                                                                       std::filesystem::path(b.path).stem().string());
      });
}

void ImageNumberFont::Describe(engine::Type<ImageNumberFont>& type) {
  type.Base<engine::Component>()
      .Field("fontData", &ImageNumberFont::fontData)
      .Field("_text", &ImageNumberFont::_text)
      .Field("normalText", &ImageNumberFont::normalText)
      .Field("limitWidth", &ImageNumberFont::limitWidth)
      .Field("CurrentWidth", &ImageNumberFont::CurrentWidth)
      .Field("targetScale", &ImageNumberFont::targetScale)
      .Field("elementImageTargetSprites", &ImageNumberFont::elementImageTargetSprites)
      .Field("elements", &ImageNumberFont::elements)
      .Field("layoutElements", &ImageNumberFont::layoutElements)
      .Field("elementImages", &ImageNumberFont::elementImages)
      .Field("trimHead", &ImageNumberFont::trimHead)
      .Field("fillinfoFromRight", &ImageNumberFont::fillinfoFromRight)
      .Operation("SetText", &ImageNumberFont::SetText)
      .Operation("FillInfo", &ImageNumberFont::FillInfo)
      .Operation("GetWidth", &ImageNumberFont::GetWidth)
      .Operation("GetItems", &ImageNumberFont::GetItems)
      .Operation("GetLayoutElement", &ImageNumberFont::GetLayoutElement);
}

void ImageNumberFont::SetText(std::string str) {
  _text = std::move(str);
  FillInfo();
}

void ImageNumberFont::FillInfo() {
  // With plain text the glyph slots are all switched off and the rest is skipped, so the sprite
  // list, the width and the scale keep their earlier values.
  if (engine::Text* plain = normalText.Get()) {
    plain->text = _text;
    for (const auto& slot : elements) {
      if (engine::SceneObject* object = slot.Get()) object->SetActive(false);
    }
    return;
  }
  // Without font data the list stays empty, and the hiding pass below then switches off every
  // slot.
  elementImageTargetSprites.clear();
  if (const ImageNumberFontData* data = fontData.Get()) elementImageTargetSprites = data->GetSourceSprite(_text);

  const size_t slots = elements.size();
  for (size_t i = 0; i < slots; ++i) {
    // Every slot starts blank and active, because an earlier call may have left glyphs in it or
    // hidden it. Without this, a short number after a long one would still show old glyphs.
    if (engine::Image* image = At(elementImages, i)) image->sprite = {};
    if (engine::SceneObject* object = elements[i].Get()) object->SetActive(true);
  }

  const size_t glyphs = elementImageTargetSprites.size();
  if (glyphs > slots) {
    // A number wider than its slots keeps its last glyphs (right alignment) or its first ones; either way it is a
    // layout fault to fix in the number's template.
    engine::LogWarning("{}: \"{}\" needs {} glyphs but the number has {} slots", Component::Describe(), _text, glyphs,
                       slots);
  }
  // Signed arithmetic, since the shift can be negative. With 6 slots and 4 glyphs it is 2, and the
  // glyphs fill slots 2 to 5. With 4 slots and 6 glyphs it is -2, so the first two glyphs fall on
  // slots -2 and -1 and are skipped.
  const auto shift = fillinfoFromRight ? static_cast<std::ptrdiff_t>(slots) - static_cast<std::ptrdiff_t>(glyphs) : 0;
  for (size_t k = 0; k < glyphs; ++k) {
    const std::ptrdiff_t slot = static_cast<std::ptrdiff_t>(k) + shift;
    if (slot < 0 || slot >= static_cast<std::ptrdiff_t>(slots)) continue;
    engine::Image* image = At(elementImages, static_cast<size_t>(slot));
    if (!image) continue;
    image->sprite = elementImageTargetSprites[k];
    // An empty path marks a known character without a sprite; there is no picture to take a size
    // from, and the next pass hides its slot.
    if (!image->sprite.path.empty()) image->SetNativeSize();
  }

  // Has to follow the filling, as an empty sprite is now the sign of an unused slot. A slot with
  // no image is hidden too.
  for (size_t i = 0; i < slots; ++i) {
    engine::Image* image = At(elementImages, i);
    engine::SceneObject* object = elements[i].Get();
    if (object && (!image || image->sprite.path.empty())) object->SetActive(false);
  }

  // For "007" in three slots the first two are hidden and the 7 stays. Writing the bound as i + 1
  // < size, not i < size - 1, keeps an empty string from wrapping the unsigned size around.
  if (trimHead) {
    // By position in the string, counted from the first slot: the leading zeros exactly when the string fills every
    // slot. The last character always stays, so a lone zero shows.
    for (size_t i = 0; i + 1 < _text.size() && _text[i] == '0' && i < slots; ++i) {
      if (engine::SceneObject* object = elements[i].Get()) object->SetActive(false);
    }
  }

  // Comes last because GetWidth counts only slots still active after hiding and trimming. A width
  // of 250 against a limit of 200 gives the scale 0.8; a number that fits is set back to 1, which
  // undoes an earlier shrink. Without a limit the scale is not touched.
  if (limitWidth > 0) {
    const float width = GetWidth();
    targetScale = width > limitWidth ? engine::Vec3(limitWidth / width) : engine::Vec3(1);
    transform().SetLocalScale(targetScale);
  }
}

// Slots that are hidden or have no layout element add nothing. The root's own scale does not enter
// the sum, so a number already shrunk still measures its full width.
float ImageNumberFont::GetWidth() {
  float width = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    const engine::SceneObject* object = elements[i].Get();
    const engine::LayoutElement* layout = At(layoutElements, i);
    // A minimum width below 0 means "none set".
    if (object && object->activeSelf() && layout) width += std::max(layout->minWidth, 0.0f);
  }
  CurrentWidth = width;
  return width;
}

// Discards the old lists and renames the children, counting from 1: the slot at index 0 becomes
// "Element1".
void ImageNumberFont::GetItems() {
  elements.clear();
  elementImages.clear();
  const std::vector<engine::Transform*> children = transform().children();
  for (size_t i = 0; i < children.size(); ++i) {
    engine::SceneObject& slot = children[i]->sceneObject();
    slot.SetName("Element" + engine::ToText(static_cast<int>(i + 1)));
    elements.emplace_back(&slot);
    engine::Transform* first = children[i]->childCount() > 0 ? children[i]->GetChild(0) : nullptr;
    // A slot without a child or image still gets an entry, an empty one, so that the indices stay
    // in step with elements.
    elementImages.emplace_back(first ? first->GetComponent<engine::Image>() : nullptr);
  }
  // Reads the elements list, so it can only run once that is complete.
  GetLayoutElement();
}

// Adds one entry per slot, empty where there is no layout element, which keeps the index shared
// with elements. It can be run alone when only the layout elements have changed.
void ImageNumberFont::GetLayoutElement() {
  layoutElements.clear();
  for (const auto& slot : elements) {
    engine::SceneObject* object = slot.Get();
    layoutElements.emplace_back(object ? object->GetComponent<engine::LayoutElement>() : nullptr);
  }
}

}  // namespace game
