/*
 * Computes results from plain values: vectors, angles, ranges, boxes, text, numbers, times and
 * paths. The functions keep no state between calls, so their order does not matter, and text comes
 * in as views and goes out as new strings. Small helpers at the top carry the shared rules:
 * Between sorts its bounds, Upper folds case, Sign turns a float into an ordering, and Split cuts
 * paths. Natural comparison picks its numbers out with GetSpecialSequenceFromString, and the short
 * file name builds on the full one. The second class mostly forwards to the first, so a change to
 * a rule there reaches both.
 */
#include "game/core/utility/extensity_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/base/text_format.h"

namespace game::ExtensityMethodLibrary {
namespace {

// wrap(t, L) = t - floor(t / L) * L, clamped to [0, L], in 32-bit floats.
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

// NaN fails both tests and gives 0, the same answer as for zero.
int Sign(float value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// Sorting the two bounds first lets callers pass corners in either order. Both ends count as
// inside, and a NaN value is outside.
bool Between(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// Folds ASCII letters only and leaves other bytes alone, so the bytes of UTF-8 text stay intact
// and the length does not change.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The whole text as a 32-bit integer, blanks round it and a sign allowed.
bool ReadsAsInteger(std::string_view text) {
  int value = 0;
  return engine::ParseInt(text, value);
}

// Succeeds only when the parse consumes the whole text: "1.2.3" stops after "1.2" and is refused.
// from_chars ignores the locale, so the decimal point is a "." on every machine.
bool ReadsAsNumber(std::string_view text, double& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// At least `digits` digits, the sign in front of the zeros.
std::string Padded(long long value, int digits) {
  // Zeros go onto the magnitude before the sign is added, so -5 with 2 digits gives "-05" and the
  // sign does not count as a digit. The negation needs a value above the lowest long long.
  std::string text = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

// Yields one part more than there are separators, so empty text gives one empty part and "a//b"
// gives "a", "" and "b". The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

// The vector arrives by value, so these return a changed copy and leave the caller's vector as it
// was.
engine::Vec3 ExtensityValueMethod::CreateWithNewX(engine::Vec3 v, float value) { return {value, v.y, v.z}; }
engine::Vec3 ExtensityValueMethod::CreateWithNewY(engine::Vec3 v, float value) { return {v.x, value, v.z}; }
engine::Vec3 ExtensityValueMethod::CreateWithNewZ(engine::Vec3 v, float value) { return {v.x, v.y, value}; }
engine::Vec4 ExtensityValueMethod::CreateWithNewX(engine::Vec4 v, float value) { return {value, v.y, v.z, v.w}; }
engine::Vec4 ExtensityValueMethod::CreateWithNewY(engine::Vec4 v, float value) { return {v.x, value, v.z, v.w}; }
engine::Vec4 ExtensityValueMethod::CreateWithNewZ(engine::Vec4 v, float value) { return {v.x, v.y, value, v.w}; }
engine::Vec4 ExtensityValueMethod::CreateWithNewW(engine::Vec4 v, float value) { return {v.x, v.y, v.z, value}; }

// Shifts by half a turn, wraps into one turn and shifts back: 190 becomes 370, wraps to 10 and
// ends as -170. Exactly 180 wraps to 0 and comes out as -180.
engine::Vec3 ExtensityValueMethod::RepeatVectorBy180(engine::Vec3 a) {
  return {Repeat(a.x + 180.0f, 360.0f) - 180.0f, Repeat(a.y + 180.0f, 360.0f) - 180.0f,
          Repeat(a.z + 180.0f, 360.0f) - 180.0f};
}

// -90 gives 270 and 360 gives 0. The upper end 360 can still appear when a tiny negative angle
// plus 360 rounds to 360 in a float.
engine::Vec3 ExtensityValueMethod::RepeatVectorBy360(engine::Vec3 a) {
  return {Repeat(a.x, 360.0f), Repeat(a.y, 360.0f), Repeat(a.z, 360.0f)};
}

// The test must stay strict: the smallest nonzero difference equals FloatPrecision itself and has
// to count as unequal.
bool ExtensityValueMethod::FloatEqule(float a, float b) { return std::fabs(a - b) < FloatPrecision; }
bool ExtensityValueMethod::FloatEquleZero(float a) { return std::fabs(a) < FloatPrecision; }
int ExtensityValueMethod::FloatCompare(float a, float b) { return Sign(a - b); }
int ExtensityValueMethod::FloatComparison(float a, float b) { return Sign(a - b); }
int ExtensityValueMethod::FloatComparison(float value) { return Sign(value); }

// The flags apply after the bounds are sorted, so ignoreMaxLimit lifts the larger bound whichever
// argument held it. With value 12, bounds 10 and 5 and ignoreMaxLimit, 12 >= 5 passes and the
// limit of 10 is skipped.
bool ExtensityValueMethod::isInRange(float value, float minValue, float maxValue, bool ignoreMaxLimit,
                                     bool ignoreMinLimit) {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  return (value >= lo || ignoreMinLimit) && (value <= hi || ignoreMaxLimit);
}

bool ExtensityValueMethod::isInRange(float value, engine::Vec2 rangeVector) {
  return Between(value, rangeVector.x, rangeVector.y);
}

bool ExtensityValueMethod::isInRange(engine::Vec3 targetPosition, float range, float& currentDistance,
                                     bool ignoreHeight) {
  // The offset is a copy, so flattening it does not reach the caller. An offset of (3, 10, 4) then
  // has length 5.
  if (ignoreHeight) targetPosition.y = 0;
  // Written whether or not the offset is in range, so callers may use the distance after a false
  // result too. A negative range is false for every offset.
  currentDistance = std::sqrt(targetPosition.x * targetPosition.x + targetPosition.y * targetPosition.y +
                              targetPosition.z * targetPosition.z);
  return range >= currentDistance;
}

bool ExtensityValueMethod::isInRange(engine::Vec2 targetPosition, float range, float& currentDistance) {
  currentDistance = std::sqrt(targetPosition.x * targetPosition.x + targetPosition.y * targetPosition.y);
  return range >= currentDistance;
}

bool ExtensityValueMethod::IsInRangeWithCheck(engine::Vec3 p, engine::Vec3 downLeft, engine::Vec3 upRight,
                                              bool ignoreY) {
  return Between(p.x, downLeft.x, upRight.x) && Between(p.z, downLeft.z, upRight.z) &&
         (ignoreY || Between(p.y, downLeft.y, upRight.y));
}

bool ExtensityValueMethod::IsInRangeWithCheck(engine::Vec2 p, engine::Vec2 downLeft, engine::Vec2 upRight) {
  return Between(p.x, downLeft.x, upRight.x) && Between(p.y, downLeft.y, upRight.y);
}

bool ExtensityValueMethod::isInRangeArea(engine::Vec3 position, engine::Vec3 centerOffset, engine::Vec3 size,
                                         bool ignoreUp) {
  // `size` is the full extent along each axis, and a point must pass on all three.
  return isInRangeArea(position.x, centerOffset.x, size.x, ignoreUp, false) &&
         isInRangeArea(position.y, centerOffset.y, size.y, ignoreUp, false) &&
         isInRangeArea(position.z, centerOffset.z, size.z, ignoreUp, false);
}

bool ExtensityValueMethod::isInRangeArea(float position, float centerOffset, float size, bool, bool) {
  // fabs makes a negative size act like a positive one: centre 10 with size 4 or -4 covers 8 to
  // 12, ends included.
  const float half = std::fabs(size / 2.0f);
  const float offset = position - centerOffset;
  return offset >= -half && offset <= half;
}

bool ExtensityValueMethod::IsInLayerMask(int layer, unsigned layerMask) {
  // The bounds test must come before the shift, because shifting a 32-bit value by a negative
  // count or by 32 and more is undefined. Layer 5 tests the bit of value 32.
  return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

std::string ExtensityValueMethod::GetSpecialSequenceFromString(std::string_view text, std::string_view list,
                                                               int startIndex, int lenght) {
  // Empty text must leave here: below, its upper limit size - 1 would be -1, and clamp needs a
  // lower limit no greater than the upper.
  if (text.empty() || list.empty()) return {};
  const int size = static_cast<int>(text.size());
  // A start outside the text moves to the nearest character, so one past the end reads the last
  // character.
  const int first = std::clamp(startIndex, 0, size - 1);
  // -1 asks for the whole size and is then cut to what remains after `first`; other negative
  // lengths become 0 and give an empty run.
  const int count = std::clamp(lenght == -1 ? size : lenght, 0, size - first);
  std::string run;
  // Stops at the first character not in `list`: "ab12.5x" from 2 with digits and "." gives "12.5",
  // while from 0 it gives nothing.
  for (int i = first; i < first + count && list.find(text[static_cast<size_t>(i)]) != std::string_view::npos; ++i) {
    run += text[static_cast<size_t>(i)];
  }
  return run;
}

std::string ExtensityValueMethod::ToSeparatedNumber(std::string_view number, int count, std::string_view separator) {
  std::string text(number);
  // This also keeps a zero count away from the remainder below.
  if (count <= 0) return text;
  const size_t point = text.rfind('.');
  size_t end = point == std::string::npos ? text.size() : point;
  // A sign is not a digit: the separator never follows it.
  size_t start = 0;
  while (start < end && (text[start] == '-' || text[start] == '+')) ++start;
  int position = 0;
  // Walks from the right so that an insertion shifts only characters already counted. "1234567.5"
  // by 3 has its integer part end at 7: the third digit puts a separator at 4, the sixth at 1,
  // giving "1,234,567.5". The test against `start` prevents a leading separator, so "123456"
  // becomes "123,456".
  for (size_t i = end; i > start; --i) {
    ++position;
    if (position % count == 0 && i - 1 > start) text.insert(i - 1, separator);
  }
  return text;
}

// Steps through both texts by the same index, and the first nonzero step decides. For "item2" and
// "item10" the letters tie, then index 4 reads 2 against 10 and gives -1. The size of the result
// has no meaning, since a character step returns the byte difference.
int ExtensityValueMethod::NumberNaturalCompare(std::string_view a, std::string_view b, bool ignoreCase) {
  std::string left(a), right(b);
  if (ignoreCase) {
    std::transform(left.begin(), left.end(), left.begin(), Upper);
    std::transform(right.begin(), right.end(), right.begin(), Upper);
  }
  constexpr std::string_view kNumberChars = "0123456789.";
  for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
    int step = 0;
    bool numbers = false;
    // A number must start on a digit, though it may contain a point, so "1.5" sorts after "1.12".
    // A run that does not read as one number, such as "1.2.3", is compared by character at this
    // index and tried again at the next.
    if (IsNumberChar(left[i]) && IsNumberChar(right[i]) && left[i] != '.' && right[i] != '.') {
      double x = 0, y = 0;
      if (ReadsAsNumber(GetSpecialSequenceFromString(left, kNumberChars, static_cast<int>(i), -1), x) &&
          ReadsAsNumber(GetSpecialSequenceFromString(right, kNumberChars, static_cast<int>(i), -1), y)) {
        step = x > y ? 1 : (x < y ? -1 : 0);
        numbers = true;
      }
    }
    // Unsigned bytes put non-ASCII characters after ASCII ones whether or not char is signed.
    if (!numbers) step = static_cast<unsigned char>(left[i]) - static_cast<unsigned char>(right[i]);
    if (step != 0) return step;
  }
  // With no difference in the shared length, the shorter text comes first.
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

int ExtensityValueMethod::NaturalCompare(std::string_view a, std::string_view b, bool ignoreCase) {
  return NumberNaturalCompare(a, b, ignoreCase);
}

int ExtensityValueMethod::StringOrdinalCompare(std::string_view a, std::string_view b) {
  return StringOrdinalCompare(a, b, true);
}

int ExtensityValueMethod::StringOrdinalCompare(std::string_view a, std::string_view b, bool ignoreCase) {
  // Folds byte by byte without copying either text; when one is the start of the other, the
  // shorter comes first.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char x = ignoreCase ? Upper(a[i]) : a[i];
    const char y = ignoreCase ? Upper(b[i]) : b[i];
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Splits whole seconds into fields, then appends the fraction. 3725.25 with 2 digits, ":" and 2
// decimals gives "01:02:05.25" in the long form and "62:05.25" in the short one, where the hours
// are folded into the minutes.
std::string ExtensityValueMethod::GetTimeTypeString(float secondValue, int numLength, std::string_view splitStr,
                                                    int darkLeng, bool longType) {
  // Whole seconds must fit the integer they are counted in: no number reads as 0, and anything beyond about
  // 30 billion years (infinity too) as that much.
  constexpr float kLongest = 1e18f;
  // Must come before the clamp, which would let NaN through to the integer conversion.
  if (std::isnan(secondValue)) secondValue = 0;
  secondValue = std::clamp(secondValue, -kLongest, kLongest);
  const long long s = static_cast<long long>(std::floor(secondValue));
  const long long hours = s / 3600, minutes = (s % 3600) / 60, seconds = s % 60;
  std::string text = longType ? Padded(hours, numLength) + std::string(splitStr) + Padded(minutes, numLength)
                              : Padded(hours * 60 + minutes, numLength);
  text += splitStr;
  text += Padded(seconds, numLength);
  if (darkLeng > 0) {
    const int decimals = std::min(darkLeng, 9);
    const float fraction = secondValue - static_cast<float>(s);
    // With 2 decimals a fraction of 0.999 rounds to "1.00", which is shown as ".99".
    const std::string digits = engine::ToText(fraction, "F" + std::to_string(decimals));
    // A fraction that rounds up to a whole second must not print as ".00" of the second already shown.
    if (digits.front() != '0') {
      text += '.';
      text.append(static_cast<size_t>(decimals), '9');
    } else {
      // Drops the leading 0 and keeps the point, so "0.25" adds ".25".
      text += digits.substr(1);
    }
  }
  return text;
}

// Takes the first ":" whose entire remainder is an integer: in "a:b:12" the remainder "b:12" fails
// and the second ":" gives 3. A ":" at the very end does not count. Writing the limit as i + 1 <
// size keeps empty text from wrapping the unsigned size.
int ExtensityValueMethod::IndexOfTailNumber(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == ':' && ReadsAsInteger(text.substr(i + 1))) return static_cast<int>(i);
  }
  return -1;
}

int ExtensityValueMethod::indexOfCountId(std::string_view text) { return IndexOfTailNumber(text); }

std::string ExtensityValueMethod::GetFullFileName(std::string_view fullPath) {
  // A "\" is looked for only when there is no "/", so "a/b\c.txt" gives "b\c.txt". A path ending
  // in "/" gives an empty name.
  size_t slash = fullPath.rfind('/');
  if (slash == std::string_view::npos) slash = fullPath.rfind('\\');
  return std::string(slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1));
}

std::string ExtensityValueMethod::GetShortFileName(std::string_view fullPath) {
  // Cutting the folders off first keeps a dot in a folder name from being taken for the extension:
  // "a.b/c" gives "c". A name like ".txt" gives an empty result.
  std::string name = GetFullFileName(fullPath);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ExtensityValueMethod::GetCommonStartName(std::string_view a, std::string_view b) {
  size_t length = 0;
  while (length < a.size() && length < b.size() && Upper(a[length]) == Upper(b[length])) ++length;
  // "Tree (1)" and "Tree (2)" share "Tree (", and trimming the bracket and the blank leaves
  // "Tree". The result is empty when nothing is shared or only trimmed characters are.
  std::string name(a.substr(0, length));
  while (!name.empty() && std::string_view("( ):").find(name.back()) != std::string_view::npos) name.pop_back();
  return name;
}

// A fixed answer; nothing is examined at run time.
bool ExtensityValueMethod::PcPlatform() { return true; }

std::string ExtensityValueMethod::GetShortProjectPath(std::string_view path) {
  const std::vector<std::string_view> parts = Split(path, '/');
  const size_t n = parts.size();
  // Paths of up to 50 bytes, or of fewer than five parts, come back unchanged. Five parts also
  // keep the index n - 3 clear of the first part.
  if (path.size() <= 50 || n < 5) return std::string(path);
  // The last part is left out: a long path with parts A to F becomes "A/.../D/E".
  return std::string(parts[0]) + "/.../" + std::string(parts[n - 3]) + "/" + std::string(parts[n - 2]);
}

std::string ExtensityValueMethod::ProjectFolderNameOf(std::string_view dataPath, bool trimSpace) {
  const std::vector<std::string_view> parts = Split(dataPath, '/');
  // Takes the part before the last, so "C:/Games/My Game/Assets" gives "My Game". This expects no
  // trailing "/", which would add an empty last part. A path of fewer than three parts is returned
  // whole.
  std::string name(parts.size() < 3 ? dataPath : parts[parts.size() - 2]);
  // Removes every space, inner ones included: "My Game" becomes "MyGame".
  if (trimSpace) name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return name;
}

// The two-component forms are computed here, since the other class offers only Vec3 and Vec4 ones.
engine::Vec2 ExtensionValueMethod::CreateWithNewX(engine::Vec2 v, float value) { return {value, v.y}; }
engine::Vec2 ExtensionValueMethod::CreateWithNewY(engine::Vec2 v, float value) { return {v.x, value}; }
engine::Vec3 ExtensionValueMethod::CreateWithNewX(engine::Vec3 v, float value) {
  return ExtensityValueMethod::CreateWithNewX(v, value);
}
engine::Vec3 ExtensionValueMethod::CreateWithNewY(engine::Vec3 v, float value) {
  return ExtensityValueMethod::CreateWithNewY(v, value);
}
engine::Vec3 ExtensionValueMethod::CreateWithNewZ(engine::Vec3 v, float value) {
  return ExtensityValueMethod::CreateWithNewZ(v, value);
}
engine::Vec4 ExtensionValueMethod::CreateWithNewX(engine::Vec4 v, float value) {
  return ExtensityValueMethod::CreateWithNewX(v, value);
}
engine::Vec4 ExtensionValueMethod::CreateWithNewY(engine::Vec4 v, float value) {
  return ExtensityValueMethod::CreateWithNewY(v, value);
}
engine::Vec4 ExtensionValueMethod::CreateWithNewZ(engine::Vec4 v, float value) {
  return ExtensityValueMethod::CreateWithNewZ(v, value);
}
engine::Vec4 ExtensionValueMethod::CreateWithNewW(engine::Vec4 v, float value) {
  return ExtensityValueMethod::CreateWithNewW(v, value);
}
std::string ExtensionValueMethod::GetSpecialSequenceFromString(std::string_view targetString, std::string_view list,
                                                               int startIndex, int lenght) {
  return ExtensityValueMethod::GetSpecialSequenceFromString(targetString, list, startIndex, lenght);
}
std::string ExtensionValueMethod::ToSeparatedNumber(std::string_view number, int count, std::string_view separator) {
  return ExtensityValueMethod::ToSeparatedNumber(number, count, separator);
}
std::string ExtensionValueMethod::ToSeparatedNumber(long long number, int count, std::string_view separator) {
  // to_string puts a "-" in front of negative numbers, which the text form steps over: -1234567 by
  // 3 with "," gives "-1,234,567".
  return ExtensityValueMethod::ToSeparatedNumber(std::to_string(number), count, separator);
}

}  // namespace game::ExtensityMethodLibrary
