// A colour of four bytes with its text, as the scene tools keep colours.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
template <class T>
class Type;
}

namespace game {

/// A colour as four bytes, 0 to 255 each.
struct Color32 {
  static void Describe(engine::Type<Color32>& type);
  bool operator==(const Color32&) const = default;

  uint8_t r = 255, g = 255, b = 255, a = 255;

 private:
  // Files hold each channel as a number.
  int R() const { return r; }
  void SetR(int value);
  int G() const { return g; }
  void SetG(int value);
  int B() const { return b; }
  void SetB(int value);
  int A() const { return a; }
  void SetA(int value);
};

struct ColorValue {
  static void Describe(engine::Type<ColorValue>& type);

  ColorValue() { SetColor({}); }
  explicit ColorValue(Color32 targetColor) { SetColor(targetColor); }
  bool operator==(const ColorValue&) const = default;

  /// Takes the colour and writes its text: the four channels in decimal, as "12, 34, 56, 78".
  void SetColor(Color32 targetColor);

  Color32 color;
  std::string value;
};

}  // namespace game
