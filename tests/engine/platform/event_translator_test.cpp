/*
 * Feeds short sequences of hand-made SDL events through an EventTranslator and compares the engine
 * events that come out, written as text. The small builders fill in an otherwise zeroed SDL_Event,
 * a Case pairs a list of them with the expected text, and the parameterised test runs one Case at
 * a time. The translator remembers pauses, pressed fingers and last positions between events, so
 * the order within a sequence is part of what is tested.
 */
#include "engine/platform/internal/event_translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::platform {
namespace {

SDL_Event WindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  return e;
}

// A key is given by its key code alone; the scancode stays zero, so the expected names must come
// from the code.
SDL_Event Key(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL_Event is a union, so the fields filled in must be those that belong to the type: motion for
// a move, button for a press or release. The button argument is ignored for a move. Passing
// SDL_TOUCH_MOUSEID as which marks a click that SDL made up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// Touch positions are fractions of the window measured from the top left, unlike the mouse's,
// which are in points.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Simple(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// One line per engine event, so that a whole sequence compares at once.
std::string Describe(const std::vector<PlatformEvent>& events) {
  std::string out;
  for (const PlatformEvent& e : events) {
    out += PlatformEventName(e.kind);
    switch (e.kind) {
      case PlatformEventKind::KeyDown:
      case PlatformEventKind::KeyUp:
        out += " " + e.key + (e.repeat ? " repeat" : "");
        break;
      case PlatformEventKind::FingerDown:
      case PlatformEventKind::FingerMoved:
      case PlatformEventKind::FingerUp:
        // Positions are cut to whole numbers, toward zero, which keeps the text free of float
        // digits; a difference of less than a pixel can therefore go unnoticed.
        out += " " + std::to_string(e.finger) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
               std::to_string(static_cast<int>(e.position.y));
        if (e.kind == PlatformEventKind::FingerMoved) {
          out +=
              " by " + std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y));
        }
        break;
      case PlatformEventKind::Resized:
        out += " " + std::to_string(e.width) + "x" + std::to_string(e.height);
        break;
      // The remaining kinds are told by their name alone.
      default:
        break;
    }
    out += "\n";
  }
  return out;
}

struct Case {
  const char* name;
  std::vector<SDL_Event> input;
  const char* expected;
};

// GoogleTest finds this by its name and prints a failing case by it, rather than as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EventTranslatorTest : public testing::TestWithParam<Case> {};

TEST_P(EventTranslatorTest, TranslatesSequence) {
  // A new translator for each case, so that no pressed finger or pause carries over from another.
  EventTranslator translator;
  // A high-density window: 200x100 points drawn on 400x200 pixels.
  translator.SetSize(400, 200, 200, 100);
  std::vector<PlatformEvent> out;
  for (const SDL_Event& e : GetParam().input) translator.Translate(e, out);
  EXPECT_EQ(Describe(out), GetParam().expected);
}

// Mouse points are doubled into pixels and y is flipped: 10,10 becomes 20,(100-10)*2 = 20,180, and
// moving to 15,20 gives 30,160, a step of 10,-20. Touch fractions scale by the pixel size:
// 0.25,0.25 becomes 100,(1-0.25)*200 = 100,150. In the last case finger 100 frees number 0, which
// the mouse press then takes while finger 200 keeps 1; the motion of finger 300, which never went
// down, yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, EventTranslatorTest,
    testing::Values(
        Case{"QuitAndTerminate", {Simple(SDL_QUIT), Simple(SDL_APP_TERMINATING)}, "Quit\nQuit\n"},
        Case{"Focus",
             {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
             "FocusLost\nFocusGained\n"},
        // Minimising pauses once, however many ways the system says so, and restoring resumes once.
        Case{"MinimisePausesOnce",
             {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
              Simple(SDL_APP_WILLENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED),
              WindowEvent(SDL_WINDOWEVENT_SHOWN)},
             "Paused\nResumed\n"},
        Case{"ShownWithoutPauseIsNothing", {WindowEvent(SDL_WINDOWEVENT_SHOWN)}, ""},
        Case{"Resize", {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)}, "Resized 400x200\n"},
        Case{"KeysBySdlName",
             {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_SPACE, true), Key(SDL_KEYUP, SDLK_a),
              Key(SDL_KEYDOWN, SDLK_LEFT), Key(SDL_KEYDOWN, SDLK_F5)},
             "KeyDown Escape\nKeyDown Space repeat\nKeyUp A\nKeyDown Left\nKeyDown F5\n"},
        Case{"BackKeyIsEscape", {Key(SDL_KEYDOWN, SDLK_AC_BACK)}, "KeyDown Escape\n"},
        // The mouse is finger 0 while its left button is down; positions are pixels from the bottom left.
        Case{"MouseIsOneFinger",
             {Mouse(SDL_MOUSEMOTION, 10, 10), Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEMOTION, 15, 20),
              Mouse(SDL_MOUSEBUTTONDOWN, 15, 20, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONUP, 15, 20),
              Mouse(SDL_MOUSEMOTION, 30, 30)},
             "FingerDown 0 20,180\nFingerMoved 0 30,160 by 10,-20\nFingerUp 0 30,160\n"},
        // A touch that the system also reports as a mouse click counts once.
        Case{
            "TouchMouseIsSkipped",
            {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
             Touch(SDL_FINGERDOWN, 55, 0.5f, 0.5f),
             Mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), Touch(SDL_FINGERUP, 55, 0.5f, 0.5f)},
            "FingerDown 0 200,100\nFingerUp 0 200,100\n"},
        // Several fingers at once; a lifted finger's number goes to the next one down.
        Case{"MultiTouchNumbers",
             {Touch(SDL_FINGERDOWN, 100, 0.25f, 0.25f), Touch(SDL_FINGERDOWN, 200, 0.75f, 0.75f),
              Touch(SDL_FINGERMOTION, 200, 0.5f, 0.5f), Touch(SDL_FINGERUP, 100, 0.25f, 0.25f),
              Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), Touch(SDL_FINGERUP, 200, 0.5f, 0.5f),
              Touch(SDL_FINGERMOTION, 300, 0.1f, 0.1f)},
             "FingerDown 0 100,150\nFingerDown 1 300,50\nFingerMoved 1 200,100 by -100,50\nFingerUp 0 100,150\n"
             "FingerDown 0 0,200\nFingerUp 1 200,100\n"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::platform
