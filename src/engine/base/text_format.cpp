#include "engine/base/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Drops a leading "+" unless a sign follows it ("+-1" stays bad).
std::string_view DropPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
    text.remove_prefix(1);
  }
  return text;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  return value < 0 ? "-Infinity" : "Infinity";
}

template <typename T>
std::string ShortestText(T value) {
  if (!std::isfinite(value)) {
    return NonFiniteText(static_cast<double>(value));
  }
  if (value == 0) {
    return "0";
  }
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

void InsertGroups(std::string& integerDigits) {
  for (int at = static_cast<int>(integerDigits.size()) - 3; at > 0; at -= 3) {
    integerDigits.insert(static_cast<size_t>(at), 1, ',');
  }
}

// Rounds a plain decimal ("-12.345", "7") to `decimals` places, halves away from zero.
std::string RoundDecimal(std::string_view decimal, int decimals, bool groups) {
  const bool negative = !decimal.empty() && decimal[0] == '-';
  if (negative) {
    decimal.remove_prefix(1);
  }
  const size_t dot = decimal.find('.');
  std::string integer(decimal.substr(0, dot));
  std::string fraction(dot == std::string_view::npos ? std::string_view() : decimal.substr(dot + 1));
  const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[static_cast<size_t>(decimals)] >= '5';
  fraction.resize(static_cast<size_t>(decimals), '0');
  std::string digits = integer + fraction;
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
      digits[static_cast<size_t>(i--)] = '0';
    }
    if (i < 0) {
      digits.insert(0, 1, '1');
    } else {
      ++digits[static_cast<size_t>(i)];
    }
  }
  std::string integerPart = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  if (integerPart.empty()) {
    integerPart = "0";
  }
  if (groups) {
    InsertGroups(integerPart);
  }
  std::string result;
  if (negative && digits.find_first_not_of('0') != std::string::npos) {
    result = "-";  // a value that rounds to zero prints without a sign
  }
  result += integerPart;
  if (decimals > 0) {
    result += '.';
    result += digits.substr(digits.size() - static_cast<size_t>(decimals));
  }
  return result;
}

struct Style {
  char letter = 0;  // upper case; 0 for the default text
  bool lower = false;
  int digits = -1;  // -1 when not given
};

Style ReadStyle(std::string_view text) {
  Style format;
  if (text.empty()) {
    return format;
  }
  const char c = text[0];
  const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  if (upper != 'D' && upper != 'F' && upper != 'N' && upper != 'X') {
    return format;
  }
  int digits = -1;
  if (text.size() > 1) {
    const auto result = std::from_chars(text.data() + 1, text.data() + text.size(), digits);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || digits < 0 || digits > 99) {
      return format;
    }
  }
  format.letter = upper;
  format.lower = upper != c;
  format.digits = digits;
  return format;
}

std::string IntegerText(int64_t value, const Style& format) {
  if (format.letter == 'X') {
    const char* alphabet = format.lower ? "0123456789abcdef" : "0123456789ABCDEF";
    auto bits = static_cast<uint64_t>(value);
    std::string text;
    do {
      text.insert(text.begin(), alphabet[bits & 15]);
      bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(text.size()) < format.digits) {
      text.insert(0, static_cast<size_t>(format.digits) - text.size(), '0');
    }
    return text;
  }
  // Magnitude without overflow for the smallest int64.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  if (format.letter == 'D' && static_cast<int>(digits.size()) < format.digits) {
    digits.insert(0, static_cast<size_t>(format.digits) - digits.size(), '0');
  }
  if (format.letter == 'F' || format.letter == 'N') {
    return RoundDecimal((value < 0 ? "-" : "") + digits, format.digits < 0 ? 2 : format.digits, format.letter == 'N');
  }
  return (value < 0 ? "-" : "") + digits;
}

template <typename T>
std::string RealText(T value, std::string_view formatText) {
  const Style format = ReadStyle(formatText);
  if (format.letter == 0 || !std::isfinite(value)) {
    return ShortestText(value);
  }
  if (format.letter == 'D' || format.letter == 'X') {
    const double cut = std::trunc(static_cast<double>(value));
    const double limit = 9.2e18;
    return IntegerText(static_cast<int64_t>(std::clamp(cut, -limit, limit)), format);
  }
  return RoundDecimal(ShortestText(value), format.digits < 0 ? 2 : format.digits, format.letter == 'N');
}

template <typename T>
bool ParseInteger(std::string_view text, T& out) {
  text = DropPlus(Trim(text));
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return false;
  }
  out = value;
  return true;
}

template <typename T>
bool ParseReal(std::string_view text, T& out) {
  text = DropPlus(Trim(text));
  if (text.empty()) {
    return false;
  }
  // from_chars takes no leading "." after a sign; give it the zero a reader takes for granted.
  std::string padded;
  if (text[0] == '.' || (text.size() > 1 && text[0] == '-' && text[1] == '.')) {
    padded = std::string(text);
    padded.insert(text[0] == '-' ? 1 : 0, 1, '0');
    text = padded;
  }
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int64_t value) { return std::to_string(value); }
std::string ToText(float value) { return ShortestText(value); }
std::string ToText(double value) { return ShortestText(value); }

std::string ToText(int64_t value, std::string_view format) { return IntegerText(value, ReadStyle(format)); }
std::string ToText(float value, std::string_view format) { return RealText(value, format); }
std::string ToText(double value, std::string_view format) { return RealText(value, format); }

bool ParseInt(std::string_view text, int& out) { return ParseInteger(text, out); }
bool ParseInt64(std::string_view text, int64_t& out) { return ParseInteger(text, out); }
bool ParseFloat(std::string_view text, float& out) { return ParseReal(text, out); }
bool ParseDouble(std::string_view text, double& out) { return ParseReal(text, out); }

std::string FormatArg::Text(std::string_view format) const {
  switch (kind_) {
    case Kind::Bool:
      return ToText(int_ != 0);
    case Kind::Int:
      return ToText(int_, format);
    case Kind::Float:
      return ToText(static_cast<float>(real_), format);
    case Kind::Double:
      return ToText(real_, format);
    case Kind::Text:
      break;
  }
  return std::string(text_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      out += c;
      i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    const std::string_view hole = pattern.substr(i + 1, close - i - 1);
    const size_t colon = hole.find(':');
    const std::string_view head = hole.substr(0, colon);
    const std::string_view format = colon == std::string_view::npos ? std::string_view() : hole.substr(colon + 1);
    const size_t comma = head.find(',');
    int index = -1;
    int width = 0;
    bool good = ParseInt(head.substr(0, comma), index) && index >= 0 && static_cast<size_t>(index) < args.size();
    if (good && comma != std::string_view::npos) {
      good = ParseInt(head.substr(comma + 1), width) && width > -1000 && width < 1000;
    }
    if (!good) {
      out.append(pattern.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    std::string text = args[static_cast<size_t>(index)].Text(format);
    const size_t pad = static_cast<size_t>(std::abs(width));
    if (text.size() < pad) {
      if (width > 0) {
        text.insert(0, pad - text.size(), ' ');
      } else {
        text.append(pad - text.size(), ' ');
      }
    }
    out += text;
    i = close + 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace engine
