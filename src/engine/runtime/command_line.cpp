/*
 * Wraps a CLI11 parser: sets up the shared options, lets the caller add more, and turns help,
 * version and parse errors into a ParseOutcome instead of letting exceptions out. Options write
 * into bound variables while CLI11 parses; size, profile and content land in text members first
 * and reach `common_` only once parsing has succeeded. Options and subcommands have to be added
 * before Parse; `chosen` and `common` have their answers after it.
 */
#include "engine/runtime/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <sstream>

#include "engine/base/settings.h"

#ifndef HAULYARD_VERSION
#define HAULYARD_VERSION "0"
#endif

namespace engine {

// The top command line fills both fields. A subcommand sets only `app`, because CLI11's parent app
// owns the subcommand's app.
struct CommandLine::Parser {
  std::unique_ptr<CLI::App> owned;
  CLI::App* app = nullptr;
};

const char* ProgramVersion() { return HAULYARD_VERSION; }

bool ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
  auto number = [](std::string_view part, int& out) {
    // from_chars stops at the first character that is no digit, so the `end` check refuses
    // "1x2x3": its second part, "2x3", stops after the 2. A number too large for an int sets `ec`.
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    return ec == std::errc() && end == part.data() + part.size() && out >= 1 && out <= 16384;
  };
  int w = 0;
  int h = 0;
  if (!number(std::string_view(text).substr(0, x), w) || !number(std::string_view(text).substr(x + 1), h)) {
    return false;
  }
  // Written only when both halves are good, so a refused size leaves the caller's values as they
  // were.
  width = w;
  height = h;
  return true;
}

CommandLine::CommandLine(std::string program, std::string about) : program_(std::move(program)) {
  owned_ = std::make_unique<Parser>();
  owned_->owned = std::make_unique<CLI::App>(std::move(about), program_);
  parser_ = owned_.get();
  parser_->app = owned_->owned.get();
  CLI::App& app = *parser_->app;
  app.set_version_flag("--version", program_ + " " + HAULYARD_VERSION);
  // The parser keeps references to these members, so the object has to stay at its address; the
  // class allows no copies.
  app.add_option("--profile", profileText_, "Folder of preferences, settings, log and pictures")->type_name("DIR");
  app.add_option("--content", contentText_, "Folder of the game's data, scenes, models and sounds")->type_name("DIR");
  app.add_option("--size", size_, "Window size in pixels, such as 1280x720")->type_name("WxH");
  std::string footer = "\nSettings (settings.json in the profile, or --set KEY=VALUE):\n";
  for (const Settings::Known& known : Settings::Table()) {
    footer += fmt::format("  {:<26}{:<10}{}\n", known.key, known.defaultValue.empty() ? "(empty)" : known.defaultValue,
                          known.meaning);
  }
  app.footer(footer);
  // Without allow_extra_args(false), a list option would also take the words after its value: in
  // `--set a=1 file`, `file` has to stay free for a positional.
  app.add_option("--set", common_.settings, "Overrides one setting of settings.json")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false)
      ->take_all();
}

CommandLine::CommandLine(std::string program, Parser* parser) : program_(std::move(program)), parser_(parser) {}

// Defined here because unique_ptr needs the complete Parser to delete it, and the header only
// declares that type.
CommandLine::~CommandLine() = default;

// `target` is bound by reference and written during Parse, so it must still exist then; the same
// holds for the other Add functions.
void CommandLine::AddFlag(const std::string& names, bool& target, const std::string& help) {
  parser_->app->add_flag(names, target, help);
}

void CommandLine::AddOption(const std::string& names, std::string& target, const std::string& valueName,
                            const std::string& help) {
  parser_->app->add_option(names, target, help)->type_name(valueName);
}

void CommandLine::AddOption(const std::string& names, int64_t& target, const std::string& valueName,
                            const std::string& help) {
  parser_->app->add_option(names, target, help)->type_name(valueName);
}

void CommandLine::AddList(const std::string& names, std::vector<std::string>& target, const std::string& valueName,
                          const std::string& help) {
  parser_->app->add_option(names, target, help)->type_name(valueName)->allow_extra_args(false)->take_all();
}

void CommandLine::AddPositional(const std::string& name, std::string& target, const std::string& help) {
  parser_->app->add_option(name, target, help)->required();
}

CommandLine& CommandLine::AddCommand(const std::string& name, const std::string& about) {
  CLI::App* sub = parser_->app->add_subcommand(name, about);
  // Options that the subcommand does not know go up to its parent, which is how `--profile` can
  // follow the name.
  sub->fallthrough();
  // The private constructor is out of make_unique's reach. Holding children by pointer keeps
  // returned references valid when the vector grows.
  commands_.push_back(std::unique_ptr<CommandLine>(new CommandLine(program_ + " " + name, nullptr)));
  CommandLine& command = *commands_.back();
  command.owned_ = std::make_unique<Parser>();
  command.owned_->app = sub;
  command.parser_ = command.owned_.get();
  return command;
}

// Exactly one is accepted; with none, CLI11 throws and Parse returns status 2.
void CommandLine::RequireCommand() { parser_->app->require_subcommand(1); }

bool CommandLine::chosen() const { return parser_->app->parsed(); }

ParseOutcome CommandLine::Parse(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return Parse(arguments);
}

ParseOutcome CommandLine::Parse(const std::vector<std::string>& arguments) {
  CLI::App& app = *parser_->app;
  ParseOutcome outcome;
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  // CallForVersion derives from Success, and Success from ParseError, so the handlers must run
  // from the narrowest to the widest.
  try {
    app.parse(reversed);
  } catch (const CLI::CallForVersion&) {
    return {false, 0, program_ + " " + HAULYARD_VERSION + "\n", false};
  } catch (const CLI::Success&) {
    // --help, also after a subcommand: the help of the command it was given to.
    const CLI::App* shown = &app;
    for (auto* sub = shown; sub != nullptr;) {
      auto chosen = sub->get_subcommands();
      if (chosen.empty()) break;
      shown = sub = chosen.front();
    }
    return {false, 0, shown->help(), false};
  } catch (const CLI::ParseError& e) {
    return {false, 2, program_ + ": " + e.what() + " (see --help)\n", true};
  }
  // An empty `size_` counts as not given, and the default width and height stay.
  if (!size_.empty() && !ParseSize(size_, common_.width, common_.height)) {
    return {false, 2, program_ + ": --size: expected WIDTHxHEIGHT such as 1280x720, not '" + size_ + "'\n", true};
  }
  common_.profile = profileText_;
  common_.content = contentText_;
  return outcome;
}

}  // namespace engine
