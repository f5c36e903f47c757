/*
 * Registers both colour types for reflection and keeps their data consistent: channel setters
 * squeeze numbers into a byte, and SetColor stores a colour together with its text.
 */
#include "game/ui/widgets/color_value.h"

#include <algorithm>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"

namespace game {
namespace {

engine::Registration<Color32> color32Registration("Color32");
engine::Registration<ColorValue> colorValueRegistration("ColorValue");

// Clamps before the cast, since a bare cast would wrap: 300 gives 255 here, not 44, and -5 gives
// 0, not 251.
uint8_t Channel(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

void Color32::SetR(int value) { r = Channel(value); }
void Color32::SetG(int value) { g = Channel(value); }
void Color32::SetB(int value) { b = Channel(value); }
void Color32::SetA(int value) { a = Channel(value); }

void Color32::Describe(engine::Type<Color32>& type) {
  type.Property("r", &Color32::R, &Color32::SetR)
      .Property("g", &Color32::G, &Color32::SetG)
      .Property("b", &Color32::B, &Color32::SetB)
      .Property("a", &Color32::A, &Color32::SetA);
}

void ColorValue::Describe(engine::Type<ColorValue>& type) {
  type.Field("color", &ColorValue::color).Field("value", &ColorValue::value);
}

void ColorValue::SetColor(Color32 targetColor) {
  color = targetColor;
  // Widened to int because uint8_t is usually a character type, which formatters may print as a
  // character.
  value = engine::Format("{0}, {1}, {2}, {3}", int{color.r}, int{color.g}, int{color.b}, int{color.a});
}

}  // namespace game
