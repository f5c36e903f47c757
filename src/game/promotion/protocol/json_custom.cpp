/*
 * Holds the non-template half of the JSON conversion: parsing numbers, flags and lists out of
 * text, quoting text for the writer, and the readers that the header's Read picks by member type.
 * Two kinds of bad input are kept apart. Text that does not parse turns into a default value and
 * the read goes on, while a JSON kind that a reader does not take throws ReadError, which ToObject
 * turns into a logged failure of the whole record. String members reach the StringForceTo
 * functions through the Read functions at the end.
 */
#include "game/promotion/protocol/json_custom.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "engine/base/text_format.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

// The result is a view into the caller's buffer, so it must not outlive that text. The cast
// matters because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The next character of UTF-8 text; a broken sequence reads as one U+FFFD per byte.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // The lead byte's high bits give the length: 0xC3 gives 2 and 0xE4 gives 3. A stray continuation
  // byte (0x80 to 0xBF) matches none of them and gives 0.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    ++at;
    return lead < 0x80 ? lead : 0xFFFD;
  }
  // The shift leaves just the payload bits of the lead. For C3 A9 the mask is 0x1F, so 3 is kept,
  // and (3 << 6) | 0x29 gives U+00E9.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // Only the lead byte is skipped on a bad continuation, so the byte that broke the sequence,
    // perhaps a plain quote, is still read as a character of its own.
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  at += length;
  return cp;
}

// Succeeds only if the whole text is one number in range: "12abc", "" and, for an int, "12.0" or
// "3000000000" fail. from_chars accepts no leading plus, hence the removal, and it ignores the
// locale.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

// Whole numbers as written, the rest through the parser of the type; see StringForceToFloat for the second try.
template <class T>
T StringForceParse(std::string_view input, std::string_view typeName) {
  // Empty input is an ordinary 0 without a log line; text of blanks alone gets past this check and
  // is logged as an error.
  if (input.empty()) return 0;
  std::string_view trimmed = Trim(input);
  T value{};
  if (ParseWhole(trimmed, value)) return value;
  PromotDebug::LogError(engine::Format("StringTryToParse {0} error. input:({1}). exception:({2})", typeName, input,
                                       "the text is not a number"));
  if constexpr (std::is_floating_point_v<T>) {
    // A device whose decimal separator is not "." reads "4.5" in its own form. Numbers here are always read with
    // ".", so the separator is "." and the second try has nothing to change.
    char sample[16];
    // snprintf follows the C locale, so sample[1] is the decimal separator in use.
    std::snprintf(sample, sizeof sample, "%.1f", 4.5);
    if (std::string_view(sample) == "4.5") return 0;
    std::string replaced(trimmed);
    std::ranges::replace(replaced, '.', sample[1]);
    if (ParseWhole(std::string_view(replaced), value)) {
      PromotDebug::LogWarning(
          engine::Format("StringTryToParse {0} error. unknow reason, replace input:({1}) to ({2}), result:({3})",
                         typeName, input, replaced, static_cast<double>(value)));
      return value;
    }
    PromotDebug::LogError(engine::Format("StringTryToParse {0} error. form temp input:({1}). exception:({2})", typeName,
                                         replaced, "the text is not a number"));
  }
  return 0;
}

}  // namespace

void JsonCustom::AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  auto unicode = [&out](unsigned unit) {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u%04X", unit);
    out += escape;
  };
  for (size_t at = 0; at < text.size();) {
    char32_t cp = NextCodePoint(text, at);
    switch (cp) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (cp >= 32 && cp <= 126) {
          out += static_cast<char>(cp);
        } else if (cp > 0xFFFF) {
          cp -= 0x10000;
          unicode(0xD800 + (cp >> 10));
          unicode(0xDC00 + (cp & 0x3FF));
        } else {
          unicode(static_cast<unsigned>(cp));
        }
    }
  }
  out += '"';
}

std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<PromotResourceType>& types) {
  std::vector<std::string> texts;
  for (PromotResourceType type : types) texts.push_back(std::to_string(static_cast<int>(type)));
  return texts;
}

// Unrecognised text is false without a log line. Input of blanks alone is not empty, so it is
// false even when emptyStrValue is true.
bool JsonCustom::StringForceToBool(std::string_view input, bool emptyStrValue) {
  if (input.empty()) return emptyStrValue;
  std::string lower(Trim(input));
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "on" || lower == "1" || lower == "true";
}

int JsonCustom::StringForceToInt(std::string_view input) { return StringForceParse<int>(input, "Int32"); }
float JsonCustom::StringForceToFloat(std::string_view input) { return StringForceParse<float>(input, "Single"); }
double JsonCustom::StringForceToDouble(std::string_view input) { return StringForceParse<double>(input, "Double"); }

std::vector<int> JsonCustom::StringForceToListInt(std::string_view input, std::string_view seperator) {
  std::vector<int> list;
  if (input.empty()) return list;
  // The size check keeps a lone quote from counting as both ends of a pair. "[1, 2,,x]" gives 1,
  // 2, 0, 0 with an error line for x, while "[]" gives a single 0, unlike empty input, which gives
  // an empty list.
  if (input.size() >= 2 &&
      ((input.front() == '"' && input.back() == '"') || (input.front() == '[' && input.back() == ']'))) {
    input = input.substr(1, input.size() - 2);
  }
  size_t start = 0;
  while (true) {
    size_t stop = input.find_first_of(seperator, start);
    std::string_view piece = Trim(input.substr(start, stop == std::string_view::npos ? stop : stop - start));
    list.push_back(StringForceToInt(piece));
    if (stop == std::string_view::npos) break;
    start = stop + 1;
  }
  return list;
}

// The name is compared untrimmed and with its letter case. Text that is neither a name nor a
// number becomes 0 in StringForceToInt, and that 0 is then checked like any other number.
PromotResourceType JsonCustom::StringForceToEnum(std::string_view input) {
  if (auto named = PromotResourceTypeFromName(input)) return *named;
  int value = StringForceToInt(input);
  if (IsDefinedPromotResourceType(value)) return static_cast<PromotResourceType>(value);
  PromotDebug::LogError(engine::Format("StringForceToEnum {0}. error. input:({1}). return default value:({2})",
                                       "PromotResourceType", input, ToText(PromotResourceType::Icon)));
  return PromotResourceType::Icon;
}

void JsonCustom::LogReadError(std::string_view typeName, std::string_view json, std::string_view message) {
  PromotDebug::LogError("Json To " + std::string(typeName) + " Error. json: " + std::string(json) +
                        " -> Exception:" + std::string(message));
}

namespace json_custom_detail {

void WriteNumber(std::string& out, double value) { out += engine::ToText(value); }
void WriteNumber(std::string& out, float value) { out += engine::ToText(value); }

bool ReadBool(const engine::Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Going through text means that 1 is the only number read as true; 2 and -1 are false.
  if (json.IsInt()) return JsonCustom::StringForceToBool(std::to_string(json.AsInt()));
  if (json.IsString()) return JsonCustom::StringForceToBool(json.AsString());
  if (json.IsNull()) return false;
  throw ReadError("a flag was expected");
}

int ReadInt(const engine::Json& json) {
  // INT64_MIN acts as a marker: a float for which AsInt hands it back is not accepted and ends at
  // the throw. Accepted numbers are clamped, so 3000000000 becomes 2147483647, whereas the same
  // digits sent as text become 0.
  if (json.IsInt() || (json.IsFloat() && json.AsInt(INT64_MIN) != INT64_MIN)) {
    return static_cast<int>(std::clamp<int64_t>(json.AsInt(), INT32_MIN, INT32_MAX));
  }
  if (json.IsString()) return JsonCustom::StringForceToInt(json.AsString());
  if (json.IsNull()) return 0;
  throw ReadError("a whole number was expected");
}

float ReadFloat(const engine::Json& json) {
  if (json.IsNumber()) return static_cast<float>(json.AsNumber());
  if (json.IsString()) return JsonCustom::StringForceToFloat(json.AsString());
  if (json.IsNull()) return 0;
  throw ReadError("a number was expected");
}

double ReadDouble(const engine::Json& json) {
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsString()) return JsonCustom::StringForceToDouble(json.AsString());
  if (json.IsNull()) return 0;
  throw ReadError("a number was expected");
}

std::string ReadString(const engine::Json& json) {
  if (json.IsString()) return json.AsString();
  if (json.IsNull()) return {};
  throw ReadError("a text was expected, not " + std::string(engine::Json::KindName(json.kind())));
}

// A number is taken without checking that it is a defined type; only text goes through the
// fallback to Icon. Null throws here, unlike in the other readers.
PromotResourceType ReadResourceType(const engine::Json& json) {
  if (json.IsInt()) return static_cast<PromotResourceType>(json.AsInt());
  if (json.IsString()) return JsonCustom::StringForceToEnum(json.AsString());
  throw ReadError("a resource type was expected");
}

std::vector<int> ReadIntList(const engine::Json& json) {
  if (json.IsString()) return JsonCustom::StringForceToListInt(json.AsString());
  std::vector<int> list;
  if (json.IsNull()) return list;
  if (!json.IsArray()) throw ReadError("a list of numbers was expected");
  // Elements may be numbers, text or null (0), but one element of another kind throws and the
  // whole list is lost.
  for (const engine::Json& element : json.items()) list.push_back(ReadInt(element));
  return list;
}

}  // namespace json_custom_detail
}  // namespace game
