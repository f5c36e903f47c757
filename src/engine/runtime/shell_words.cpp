/*
 * Walks the line once, gathering characters into `word` and storing it at each blank. Quoted and
 * plain pieces that touch join into one word, so a'b c'd gives "ab cd".
 */
#include "engine/runtime/shell_words.h"

namespace engine {

std::optional<std::vector<std::string>> SplitShellWords(std::string_view line, std::string* error) {
  std::vector<std::string> words;
  std::string word;
  // Kept apart from `word` being empty, so that '' still yields an empty word.
  bool inWord = false;
  size_t i = 0;
  auto fail = [&](const char* why) -> std::optional<std::vector<std::string>> {
    if (error) *error = why;
    return std::nullopt;
  };
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      ++i;
    } else if (c == '#' && !inWord) {
      break;
    } else if (c == '\\') {
      if (i + 1 >= line.size()) return fail("a backslash ends the line");
      word += line[i + 1];
      inWord = true;
      i += 2;
    } else if (c == '\'') {
      size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) return fail("a ' quote is not closed");
      word.append(line.substr(i + 1, close - i - 1));
      inWord = true;
      i = close + 1;
    } else if (c == '"') {
      inWord = true;
      ++i;
      for (;;) {
        if (i >= line.size()) return fail("a \" quote is not closed");
        char d = line[i];
        if (d == '"') {
          ++i;
          break;
        }
        // Before other characters the backslash stays. One at the very end of the line is added as
        // text, and the next round reports the unclosed quote.
        if (d == '\\' && i + 1 < line.size() &&
            std::string_view("\"\\$`").find(line[i + 1]) != std::string_view::npos) {
          word += line[i + 1];
          i += 2;
        } else {
          word += d;
          ++i;
        }
      }
    } else {
      word += c;
      inWord = true;
      ++i;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace engine
