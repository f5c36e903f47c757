/*
 * Opens the program's single window with an OpenGL ES 3.0 context, on a display or offscreen, and
 * passes its events, drawing and pixels to the game. Open picks a video driver, builds a State and
 * wraps it in a Window only once everything has succeeded. The drawable size is cached in State
 * and refreshed on size events, so PollEvents must run for Clear and ReadPixels to follow a
 * resize. The same refresh feeds the event translator, which scales mouse and touch positions.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/internal/event_translator.h"

namespace engine {

struct Window::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string driver;
  std::string renderer;
  bool vsync = false;
  platform::EventTranslator translator;
  int width = 0;
  int height = 0;

  // Runs for half-built states too, hence the null checks. The context goes before its window, and
  // both before the video subsystem they depend on.
  ~State() {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // Needs a live window. Both sizes are read because the translator turns window points into
  // drawable pixels.
  void ReadSize() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window, &width, &height);
    translator.SetSize(width, height, windowWidth, windowHeight);
  }
};

namespace {

// Set at the very end of a successful Open, so a failed try leaves the way clear for another.
bool g_windowOpen = false;

// A variable set to an empty text counts as not set.
bool HasDisplayVariable() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

// The flag clears first; the state is destroyed after this body, and its destructor closes the
// window.
Window::~Window() { g_windowOpen = false; }

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  if (g_windowOpen) {
    if (error) *error = "a window is already open";
    return nullptr;
  }
  // A touch must not also arrive as a mouse click, nor a click as a touch: each is translated once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());

  // One complete try at subsystem, window and context. On failure it returns null with the reason
  // in `why`, and whatever was already made is released, so it can be called again with another
  // driver.
  auto attempt = [&](std::string* why) -> std::unique_ptr<State> {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      *why = SDL_GetError();
      return nullptr;
    }
    // The state is created only after the subsystems start, since its destructor quits them. A
    // failed start returns above with nothing to undo.
    auto state = std::make_unique<State>();
    state->driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL keeps GL attributes between windows and reads them when a window is created, so they are
    // reset and set before SDL_CreateWindow.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (state->window == nullptr) {
      *why = SDL_GetError();
      return nullptr;
    }
    state->context = SDL_GL_CreateContext(state->window);
    // The error text is copied before the return destroys `state`, whose cleanup calls SDL again
    // and could change it.
    if (state->context == nullptr) {
      *why = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
      return nullptr;
    }
    return state;
  };

  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  // A driver named in the environment is binding: if it fails, Open reports the error instead of
  // falling back to offscreen. A request for offscreen overrides it.
  bool driverChosen = chosen != nullptr && *chosen != '\0' && !options.offscreen;
  std::string why;
  std::unique_ptr<State> state;
  if (options.offscreen) {
    // falls through to the offscreen attempt below
  } else if (driverChosen || HasDisplayVariable()) {
    state = attempt(&why);
    // Dropping this state closes its window and stops the video subsystem, so the attempt below
    // can start again with a driver of its own choice.
    if (state && !driverChosen && (state->driver == "offscreen" || state->driver == "dummy")) {
      // The system found no display to talk to and settled for drawing nowhere on its own.
      state.reset();
      why = "no display";
    }
    if (!state && !driverChosen && options.offscreenFallback) {
      LogWarning("the display refused a window ({}); drawing offscreen", why);
    }
  } else if (options.offscreenFallback) {
    LogInfo("no display; drawing offscreen");
  } else {
    why = "no display";
  }
  // Reached with no state either because offscreen was asked for, or because the display is
  // missing or refused and fallback is allowed. With neither, `why` already holds the reason.
  if (!state && !driverChosen && (options.offscreen || options.offscreenFallback)) {
    // Override priority makes the hint win over an SDL_VIDEODRIVER variable. It is reset straight
    // after the attempt, so later starts of the video subsystem do not inherit it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    state = attempt(&why);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (!state) {
    if (error) *error = "cannot open a window: " + why;
    return nullptr;
  }

  if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
    LogInfo("vsync is not available ({}); frames are paced by the clock", SDL_GetError());
  }
  // True only when vsync was asked for and the driver reports it active, so callers can tell
  // whether Swap paces the frames.
  state->vsync = options.vsync && SDL_GL_GetSwapInterval() != 0;
  // glGetString needs a current context, which SDL_GL_CreateContext has set, and may return null.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  state->renderer = renderer ? renderer : "";
  // Until this call the translator works with a 1x1 size, so it must come before the first
  // PollEvents.
  state->ReadSize();
  LogInfo("window {}x{} on {} ({})", state->width, state->height, state->driver, state->renderer);
  g_windowOpen = true;
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

int Window::width() const { return state_->width; }
int Window::height() const { return state_->height; }
bool Window::HasDisplay() const { return state_->driver != "offscreen" && state_->driver != "dummy"; }
const std::string& Window::driver() const { return state_->driver; }
bool Window::vsync() const { return state_->vsync; }
const std::string& Window::renderer() const { return state_->renderer; }

void Window::SetMode(int width, int height, bool fullScreen) {
  // A size below 1 leaves everything as it is, the full-screen state included.
  if (width < 1 || height < 1) return;
  if (fullScreen) {
    // The display's own size; a lower resolution is drawn at its size and scaled up to fill it.
    SDL_SetWindowFullscreen(state_->window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(state_->window, 0);
    // The window's size is in points, which are larger than pixels on a high-density display.
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(state_->window, &pointsWide, &pointsHigh);
    const double perPixel = state_->width > 0 ? static_cast<double>(pointsWide) / state_->width : 1.0;
    // Adding 0.5 rounds to the nearest point: 1281 pixels at 0.5 points per pixel give 640.5, so
    // 641 points. The lower bound keeps a tiny request from becoming 0.
    SDL_SetWindowSize(state_->window, std::max(1, static_cast<int>(width * perPixel + 0.5)),
                      std::max(1, static_cast<int>(height * perPixel + 0.5)));
  }
}

void Window::AllowScreenSaver(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

bool Window::ScreenSaverAllowed() const { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

void Window::PollEvents(std::vector<PlatformEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // The translator copies its stored size into the Resized event, so the new size is read first.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) state_->ReadSize();
    state_->translator.Translate(event, out);
  }
}

void Window::Clear(const Color& color) {
  // The viewport is set on each clear, so drawing follows a resize from the next frame. glClear
  // itself ignores the viewport but obeys the scissor test and write masks.
  glViewport(0, 0, state_->width, state_->height);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Window::Swap() { SDL_GL_SwapWindow(state_->window); }

// Call it after drawing and before Swap, since the back buffer's content is undefined after a
// swap. It waits for the GPU to finish drawing.
PixelImage Window::ReadPixels() const {
  PixelImage image;
  image.width = state_->width;
  image.height = state_->height;
  size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(image.height));
  // Alignment 1 rules out padding between rows, so each takes exactly `row` bytes; an alignment of
  // 8 would pad rows of odd width.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  // GL delivers the bottom row first and the image wants the top row first. With height 3, output
  // row 0 comes from row 2, 1 from 1, and 2 from 0.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(image.height - 1 - y) * row],
                row);
  }
  return image;
}

}  // namespace engine
