#include "engine/base/settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/text_format.h"

namespace engine {

namespace {

enum class ValueKind { Text, Address, File, Choice, Flag, Samples };

struct KeyInfo {
  Settings::Known known;
  ValueKind kind;
  std::string_view choices;  // for Choice: the allowed values, separated by blanks
};

const KeyInfo kKeys[] = {
    {{"promotion.address", "", "promotion server, such as https://host:8090; empty sends nothing"}, ValueKind::Address},
    {{"promotion.secret_id", "", "first half of the promotion signing secret"}, ValueKind::Text},
    {{"promotion.app_key", "", "second half of the promotion signing secret"}, ValueKind::Text},
    {{"promotion.ca_file", "", "a further trusted certificate (PEM) for the promotion server"}, ValueKind::File},
    {{"ads.mode", "local", "ad provider: local, no-fill or fail"}, ValueKind::Choice, "local no-fill fail"},
    {{"ads.app_key", "", "application key given to the ad network"}, ValueKind::Text},
    {{"device.installed_file", "", "text file of installed application ids, read again on focus"}, ValueKind::File},
    {{"graphics.shadows", "on", "sun shadows: on or off"}, ValueKind::Flag},
    {{"graphics.msaa", "auto", "multisampling: auto (4 on a GPU, else 0), 0, 2, 4, 8 or 16"}, ValueKind::Samples},
};

const KeyInfo* FindKey(std::string_view key) {
  for (const KeyInfo& info : kKeys) {
    if (info.known.key == key) {
      return &info;
    }
  }
  return nullptr;
}

const KeyInfo& RequireKey(std::string_view key) {
  const KeyInfo* info = FindKey(key);
  if (info == nullptr) {
    throw std::invalid_argument("no setting named " + std::string(key));
  }
  return *info;
}

std::string KnownKeys() {
  std::string list;
  for (const KeyInfo& info : kKeys) {
    list += list.empty() ? "" : ", ";
    list += info.known.key;
  }
  return list;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// An https address with a host and an optional port; the path, if any, is left to the client.
bool IsServerAddress(std::string_view text) {
  constexpr std::string_view kScheme = "https://";
  if (!text.starts_with(kScheme)) {
    return false;
  }
  std::string_view rest = text.substr(kScheme.size());
  rest = rest.substr(0, rest.find('/'));
  std::string_view host = rest;
  if (rest.starts_with('[')) {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos || close == 1) {
      return false;
    }
    host = rest.substr(0, close + 1);
    rest.remove_prefix(close + 1);
    if (!rest.empty() && rest[0] != ':') {
      return false;
    }
  } else {
    const size_t colon = rest.find(':');
    host = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon);
    const bool goodHost = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    if (!goodHost) {
      return false;
    }
  }
  if (!rest.empty()) {
    int port = 0;
    const std::string_view digits = rest.substr(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !ParseInt(digits, port) || port < 1 || port > 65535) {
      return false;
    }
  }
  return true;
}

// Flattens a settings object into KEY, VALUE pairs; gives the problem or "".
std::string Flatten(const Json& object, const std::string& prefix,
                    std::vector<std::pair<std::string, std::string>>& out) {
  for (const auto& [name, value] : object.members()) {
    std::string key = prefix;
    key += key.empty() ? "" : ".";
    key += name;
    switch (value.kind()) {
      case Json::Kind::Object: {
        std::string problem = Flatten(value, key, out);
        if (!problem.empty()) {
          return problem;
        }
        break;
      }
      case Json::Kind::String:
        out.emplace_back(key, value.AsString());
        break;
      case Json::Kind::Bool:
        out.emplace_back(key, value.AsBool() ? "on" : "off");
        break;
      case Json::Kind::Int:
      case Json::Kind::Float:
        out.emplace_back(key, value.Dump());
        break;
      default:
        return "\"" + key + "\" must be a text, a number or a flag, not " + std::string(Json::KindName(value.kind()));
    }
  }
  return "";
}

}  // namespace

std::span<const Settings::Known> Settings::Table() {
  static const std::vector<Known> table = [] {
    std::vector<Known> known;
    for (const KeyInfo& info : kKeys) {
      known.push_back(info.known);
    }
    return known;
  }();
  return table;
}

Settings::Settings() {
  for (const KeyInfo& info : kKeys) {
    values_.emplace(std::string(info.known.key), std::string(info.known.defaultValue));
  }
}

std::string Settings::Check(std::string_view key, std::string& value, const std::filesystem::path& base) {
  const KeyInfo* info = FindKey(key);
  if (info == nullptr) {
    return "unknown setting \"" + std::string(key) + "\" (known: " + KnownKeys() + ")";
  }
  const std::string name(key);
  switch (info->kind) {
    case ValueKind::Text:
      return "";
    case ValueKind::Address:
      if (!value.empty() && !IsServerAddress(value)) {
        return name + " must be empty or an https address such as https://host:8090, not \"" + value + "\"";
      }
      return "";
    case ValueKind::File:
      if (!value.empty()) {
        value = (base / value).lexically_normal().string();
      }
      return "";
    case ValueKind::Choice: {
      std::istringstream words{std::string(info->choices)};
      std::string word;
      std::string list;
      while (words >> word) {
        if (word == value) {
          return "";
        }
        list += list.empty() ? word : ", " + word;
      }
      return name + " must be one of " + list + ", not \"" + value + "\"";
    }
    case ValueKind::Flag: {
      const std::string lower = Lower(value);
      if (lower == "on" || lower == "true" || lower == "yes" || lower == "1") {
        value = "on";
      } else if (lower == "off" || lower == "false" || lower == "no" || lower == "0") {
        value = "off";
      } else {
        return name + " must be on or off, not \"" + value + "\"";
      }
      return "";
    }
    case ValueKind::Samples: {
      int samples = -1;
      if (Lower(value) == "auto") {
        value = "auto";
        return "";
      }
      if (ParseInt(value, samples) && (samples == 0 || samples == 2 || samples == 4 || samples == 8 || samples == 16)) {
        value = std::to_string(samples);
        return "";
      }
      return name + " must be auto, 0, 2, 4, 8 or 16, not \"" + value + "\"";
    }
  }
  return "";
}

bool Settings::LoadFile(const std::filesystem::path& file, std::string* error) {
  const auto fail = [&](const std::string& problem) {
    if (error != nullptr) {
      *error = file.string() + ": " + problem;
    }
    return false;
  };
  std::error_code code;
  if (!std::filesystem::exists(file, code)) {
    return true;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in || in.bad()) {
    return fail(std::string("cannot read: ") + std::strerror(errno));
  }
  if (text.str().find_first_not_of(" \t\r\n") == std::string::npos) {
    return true;  // an empty file sets nothing
  }
  std::string problem;
  const auto json = Json::Parse(text.str(), &problem);
  if (!json) {
    return fail(problem);
  }
  if (!json->IsObject()) {
    return fail("the settings must be one JSON object of \"key\": value");
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  problem = Flatten(*json, "", pairs);
  if (!problem.empty()) {
    return fail(problem);
  }
  const std::filesystem::path base = std::filesystem::absolute(file, code).parent_path();
  for (auto& [key, value] : pairs) {
    problem = Check(key, value, base);
    if (!problem.empty()) {
      return fail(problem);
    }
  }
  for (auto& [key, value] : pairs) {
    values_[key] = std::move(value);
  }
  return true;
}

bool Settings::Apply(std::string_view assignment, std::string* error) {
  const auto fail = [&](const std::string& problem) {
    if (error != nullptr) {
      *error = "--set " + std::string(assignment) + ": " + problem;
    }
    return false;
  };
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    return fail("expected KEY=VALUE");
  }
  const std::string key(assignment.substr(0, equals));
  std::string value(assignment.substr(equals + 1));
  std::error_code code;
  const std::string problem = Check(key, value, std::filesystem::current_path(code));
  if (!problem.empty()) {
    return fail(problem);
  }
  values_[key] = std::move(value);
  return true;
}

const std::string& Settings::GetString(std::string_view key) const {
  RequireKey(key);
  return values_.find(key)->second;
}

bool Settings::GetBool(std::string_view key) const {
  if (RequireKey(key).kind != ValueKind::Flag) {
    throw std::invalid_argument(std::string(key) + " is not an on/off setting");
  }
  return values_.find(key)->second == "on";
}

int Settings::GetInt(std::string_view key) const {
  if (RequireKey(key).kind != ValueKind::Samples) {
    throw std::invalid_argument(std::string(key) + " is not a number setting");
  }
  const std::string& value = values_.find(key)->second;
  int number = -1;
  return value != "auto" && ParseInt(value, number) ? number : -1;
}

}  // namespace engine
