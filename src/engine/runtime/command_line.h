#pragma once
// The command line of both programs: the options they share, and the means for each program to add its own options
// and subcommands without knowing the parser behind it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The options that both programs take.
struct CommonOptions {
  std::filesystem::path profile;      ///< --profile DIR; empty means the default profile of the program.
  std::filesystem::path content;      ///< --content DIR; empty means the one beside the program or in the source tree.
  int width = 1280;                   ///< --size WxH, in pixels.
  int height = 720;                   ///< --size WxH, in pixels.
  std::vector<std::string> settings;  ///< --set KEY=VALUE, in the order given; later ones win.
};

/// What parsing decided: go on, or end at once with `status` after showing `text` (help, version or the one message
/// about a bad option; `toStandardError` says where it belongs).
struct ParseOutcome {
  bool proceed = true;
  int status = 0;
  std::string text;
  bool toStandardError = false;
};

class CommandLine {
 public:
  /// `program` is the name in messages and in --version; `about` is the first line of --help.
  CommandLine(std::string program, std::string about);
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  /// Filled by Parse; only the top command line has these.
  const CommonOptions& common() const { return common_; }
  const std::string& program() const { return program_; }

  /// `names` is one or more of "-x" and "--long", comma-separated, as shown in --help.
  void AddFlag(const std::string& names, bool& target, const std::string& help);
  void AddOption(const std::string& names, std::string& target, const std::string& valueName, const std::string& help);
  void AddOption(const std::string& names, int64_t& target, const std::string& valueName, const std::string& help);
  /// An option that may be given many times; each value is appended.
  void AddList(const std::string& names, std::vector<std::string>& target, const std::string& valueName,
               const std::string& help);
  /// A required word after the options.
  void AddPositional(const std::string& name, std::string& target, const std::string& help);
  /// A subcommand with options of its own. The common options may stand before or after its name.
  CommandLine& AddCommand(const std::string& name, const std::string& about);
  /// Requires one of the subcommands to be given.
  void RequireCommand();
  /// Whether this subcommand was given.
  bool chosen() const;

  ParseOutcome Parse(int argc, const char* const* argv);
  /// The same, for the arguments after the program's name.
  ParseOutcome Parse(const std::vector<std::string>& arguments);

 private:
  struct Parser;
  CommandLine(std::string program, Parser* parser);

  std::string program_;
  CommonOptions common_;
  std::string size_;
  std::string profileText_;
  std::string contentText_;
  std::unique_ptr<Parser> owned_;
  Parser* parser_ = nullptr;
  std::vector<std::unique_ptr<CommandLine>> commands_;
};

/// Reads "1280x720"; false for anything else, including sizes below 1 or above 16384.
bool ParseSize(const std::string& text, int& width, int& height);

/// The program's version, as --version shows it.
const char* ProgramVersion();

}  // namespace engine
