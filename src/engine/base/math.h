// Vectors, rotations and colours, and the rounding rule of the game's arithmetic.
//
// Space is left-handed: x right, y up, z forward. A positive yaw about +y turns +z towards +x (yaw 90 maps +z onto +x).
// Euler angles are degrees, applied about z first, then x, then y; read back, each lies in [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour with straight (not premultiplied) alpha, each channel nominally in [0, 1].
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  bool operator==(const Color&) const = default;

  /// "r,g,b,a" with each channel in its shortest decimal form, such as "1,0.5,0,1".
  std::string ToText() const;
  /// Reads "r,g,b,a" or "r,g,b" (alpha 1); blanks round the numbers are allowed. Nothing for any other text.
  static std::optional<Color> Parse(std::string_view text);
};

/// The rotation of Euler angles in degrees: about z by `degrees.z`, then about x, then about y.
Quat EulerToQuat(Vec3 degrees);
/// The Euler angles of a rotation, each in [0, 360). Near straight up or down (x at 90 or 270) z reads as 0.
Vec3 QuatToEuler(Quat rotation);

/// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2). NaN gives 0; out of range clamps.
int RoundToInt(float value);

}  // namespace engine
