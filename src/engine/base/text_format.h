// Number and flag texts as the game's own texts print them, and composite formats with numbered holes.
//
// Format("{0} / {1}", 1, 3) gives "1 / 3". A hole is {index[,width][:format]}: a negative width pads on the right,
// a positive one on the left. Number formats, with n digits (the letter in either case):
//   Dn  an integer with at least n digits ("{0:D2}" of 5 is "05"); a real number is cut to an integer first
//   Fn  fixed point with n decimals (2 when n is left out), halves away from zero ("{0:f1}" of 0.25 is "0.3")
//   Nn  like Fn with a "," between groups of three ("{0:N0}" of 1234567 is "1,234,567")
//   Xn  an integer in hexadecimal with at least n digits, upper or lower case as the letter
// Anything else, or no format, gives the value's default text (ToText). Rounding works on the shortest decimal of the
// value (so 0.45f with F1 is "0.5", as a reader expects). "{{" and "}}" stand for braces. A hole with a bad index or
// a malformed hole is copied as it stands.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// "True" or "False".
std::string ToText(bool value);
/// The integer in decimal.
std::string ToText(int64_t value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToText(T value) {
  if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
    return std::to_string(value);
  } else {
    return ToText(static_cast<int64_t>(value));
  }
}
/// The shortest decimal that reads back as the same float, never in exponent form: "0.5", "1", "0.00001", "-3.25".
/// Negative zero prints as "0"; NaN as "NaN", infinities as "Infinity" and "-Infinity".
std::string ToText(float value);
/// As for float, with the shortest decimal of the double.
std::string ToText(double value);

/// A number with one of the formats above ("D2", "f1", "N0", ...).
std::string ToText(int64_t value, std::string_view format);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToText(T value, std::string_view format) {
  return ToText(static_cast<int64_t>(value), format);
}
std::string ToText(float value, std::string_view format);
std::string ToText(double value, std::string_view format);

/// Reads a whole text as a decimal integer; blanks round it and a leading "+" are allowed. False for anything else,
/// including overflow, and then `out` is unchanged.
bool ParseInt(std::string_view text, int& out);
bool ParseInt64(std::string_view text, int64_t& out);
/// Reads a whole text as a finite real number with "." as the decimal point ("1.5", "-2", ".5", "1e3"); blanks round
/// it and a leading "+" are allowed. False for anything else, and then `out` is unchanged.
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);

/// One argument of Format. Holds views and numbers only, so it lives no longer than the call.
class FormatArg {
 public:
  enum class Kind { Bool, Int, Float, Double, Text };

  FormatArg(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) FormatArg(T value) : kind_(Kind::Int), int_(static_cast<int64_t>(value)) {}
  FormatArg(float value) : kind_(Kind::Float), real_(value) {}
  FormatArg(double value) : kind_(Kind::Double), real_(value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

  /// The argument formatted with `format` (empty for its default text).
  std::string Text(std::string_view format) const;

 private:
  Kind kind_;
  int64_t int_ = 0;
  double real_ = 0;
  std::string_view text_;
};

/// Fills a composite format from a list of arguments.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills a composite format: Format("{0:D2}:{1:D2}", minutes, seconds). Types with a ToText of their own can be
/// passed as ToText(value).
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(pattern, list);
}

/// Appends the character `cp` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine
