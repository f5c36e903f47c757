#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/text_format.h"

namespace engine {

std::string Color::ToText() const {
  return engine::ToText(r) + "," + engine::ToText(g) + "," + engine::ToText(b) + "," + engine::ToText(a);
}

std::optional<Color> Color::Parse(std::string_view text) {
  float channels[4] = {0, 0, 0, 1};
  int count = 0;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string_view part =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (count == 4 || !ParseFloat(part, channels[count])) {
      return std::nullopt;
    }
    ++count;
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  if (count < 3) {
    return std::nullopt;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Quat EulerToQuat(Vec3 degrees) {
  const Quat qx = glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(glm::radians(degrees.z), Vec3(0, 0, 1));
  return qy * qx * qz;
}

namespace {

// An angle in radians as degrees in [0, 360).
float WrapDegrees(double radians) {
  double degrees = radians * (180.0 / 3.14159265358979323846);
  degrees = std::fmod(degrees, 360.0);
  if (degrees < 0) {
    degrees += 360.0;
  }
  float result = static_cast<float>(degrees);
  return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Vec3 QuatToEuler(Quat rotation) {
  // Work in double on the normalised quaternion; R = Ry * Rx * Rz gives
  // R12 = -sin x, R02 = sin y cos x, R22 = cos y cos x, R10 = cos x sin z, R11 = cos x cos z.
  double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
  const double length = std::sqrt(w * w + x * x + y * y + z * z);
  if (length == 0 || !std::isfinite(length)) {
    return Vec3(0);
  }
  w /= length, x /= length, y /= length, z /= length;
  const double m00 = 1 - 2 * (y * y + z * z);
  const double m01 = 2 * (x * y - w * z);
  const double m02 = 2 * (x * z + w * y);
  const double m10 = 2 * (x * y + w * z);
  const double m11 = 1 - 2 * (x * x + z * z);
  const double m12 = 2 * (y * z - w * x);
  const double m22 = 1 - 2 * (x * x + y * y);
  const double sinX = std::clamp(-m12, -1.0, 1.0);
  double ax, ay, az;
  if (std::abs(sinX) < 0.9999999) {
    ax = std::asin(sinX);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: only y - z (looking up) or y + z (looking down) is defined; put all of it in y.
    ax = sinX > 0 ? 3.14159265358979323846 / 2 : -3.14159265358979323846 / 2;
    ay = std::atan2(sinX > 0 ? m01 : -m01, m00);
    az = 0;
  }
  return Vec3(WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az));
}

int RoundToInt(float value) {
  if (std::isnan(value)) {
    return 0;
  }
  const double v = value;
  double rounded = std::floor(v + 0.5);
  if (rounded - v == 0.5 && std::fmod(rounded, 2.0) != 0) {
    rounded -= 1;  // an exact half went up to an odd number
  }
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(rounded);
}

}  // namespace engine
