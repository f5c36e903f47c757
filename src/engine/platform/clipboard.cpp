/*
 * Stores text in the system clipboard when the calling thread has a current GL window, and in a
 * program-wide string otherwise.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine {
namespace {

std::string& Kept() {
  static std::string text;
  return text;
}

bool HasSystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentWindow() != nullptr; }

}  // namespace

bool SetClipboardText(std::string_view text) {
  // The copy is made first on every path; it also gives SDL the terminated string that a
  // string_view may lack.
  Kept() = std::string(text);
  if (!HasSystemClipboard()) {
    LogInfo("clipboard (kept in the program): {}", text);
    return true;
  }
  if (SDL_SetClipboardText(Kept().c_str()) != 0) {
    LogWarning("the system refused the clipboard text: {}", SDL_GetError());
    return false;
  }
  return true;
}

std::string ClipboardText() {
  if (!HasSystemClipboard()) return Kept();
  // SDL returns an allocated copy that the caller must release with SDL_free, which accepts null.
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace engine
