// The drive's pointer and UI commands: fingers put down at an object's place through the same input path as the
// window's, and what the UI shows.
#include <charconv>
#include <cmath>

#include "dev/drive.h"
#include "dev/scene_access.h"
#include "engine/platform/events.h"
#include "engine/runtime/application.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace dev {
using engine::Json;
using engine::Vec2;

namespace {

[[noreturn]] void Fail(std::string message) { throw CommandError{std::move(message)}; }

// words[0] is the command itself, so `count` means the arguments after it: "tap PATH" has count 1
// and needs two words. `words` must not be empty, since the subtraction is unsigned.
void Expect(const std::vector<std::string>& words, size_t count, const char* usage) {
  if (words.size() - 1 != count) Fail(std::string("usage: ") + usage);
}

engine::UiSystem& Ui(engine::World& world, const std::string& command) {
  engine::UiSystem* ui = engine::UiSystem::Find(world);
  if (!ui) Fail(command + ": this scene has no canvas");
  ui->Layout();
  return *ui;
}

float ParsePixels(const std::string& command, const std::string& word) {
  float value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be the number: "12px" stops at the p and fails, and so does "+5", as
  // from_chars takes no plus sign. It does read "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    Fail(command + ": expected pixels, not '" + word + "'");
  }
  return value;
}

// What the player reads on a control: its first text that is not an icon, else its name.
std::string LabelOf(const engine::SceneObject& object) {
  for (engine::Text* text : object.GetComponentsInChildren<engine::Text>()) {
    if (text->font == "icons") continue;
    std::string plain = text->PlainText();
    if (!plain.empty()) return plain;
  }
  return object.name();
}

}  // namespace

Vec2 Driver::TapPoint(const std::string& command, const std::string& path) {
  engine::World& world = app_.world();
  engine::SceneObject& object = FindUnique(world, command, path);
  engine::UiSystem& ui = Ui(world, command);
  auto point = ui.ScreenPoint(object);
  if (!point) {
    Fail(command + " " + path + ": not visible (inactive, scaled to zero, off the screen, clipped or faded out)");
  }
  engine::SceneObject* hit = ui.Raycast(*point);
  if (!hit) Fail(command + " " + path + ": nothing there takes a tap");
  // The hit may be a part below the object, but a hit on its parent or on anything else counts as
  // covered, because the tap would go there instead.
  if (!hit->transform().IsChildOf(object.transform())) Fail(command + " " + path + ": covered by " + hit->Path());
  return *point;
}

// Posts the event and lets no frame pass. The callers do that after each event, so that down, move
// and up fall in separate frames. `kind` is a PlatformEventKind as an int, as drive.h does not
// include its header.
void Driver::Finger(int kind, int finger, Vec2 at, Vec2 delta) {
  engine::PlatformEvent event;
  event.kind = static_cast<engine::PlatformEventKind>(kind);
  event.finger = finger;
  event.position = at;
  event.delta = delta;
  app_.Post(event);
}

// The lowest number that no held finger has: with 0 and 2 held it gives 1. A tap or drag thus
// cannot move or lift a finger that `press` left down.
int Driver::FreeFinger() const {
  for (int finger = 0;; ++finger) {
    bool used = false;
    for (const HeldFinger& held : held_) used = used || held.finger == finger;
    if (!used) return finger;
  }
}

void Driver::TapAt(Vec2 at) {
  int finger = FreeFinger();
  Finger(static_cast<int>(engine::PlatformEventKind::FingerDown), finger, at, {0, 0});
  Frames(1);
  Finger(static_cast<int>(engine::PlatformEventKind::FingerUp), finger, at, {0, 0});
  Frames(1);
}

Json Driver::Tap(const std::vector<std::string>& words) {
  Expect(words, 1, "tap PATH");
  Vec2 at = TapPoint("tap", words[1]);
  int finger = FreeFinger();
  Finger(static_cast<int>(engine::PlatformEventKind::FingerDown), finger, at, {0, 0});
  Frames(1);
  Finger(static_cast<int>(engine::PlatformEventKind::FingerUp), finger, at, {0, 0});
  Frames(1);
  return true;
}

Json Driver::Press(const std::vector<std::string>& words) {
  Expect(words, 1, "press PATH");
  for (const HeldFinger& held : held_) {
    if (held.path == words[1]) Fail("press " + words[1] + ": already pressed; release it first");
  }
  // TapPoint throws when the object cannot be tapped, so it comes before the push: a refused press
  // leaves no entry in held_ that would block the next try.
  Vec2 at = TapPoint("press", words[1]);
  int finger = FreeFinger();
  held_.push_back({words[1], finger, at});
  Finger(static_cast<int>(engine::PlatformEventKind::FingerDown), finger, at, {0, 0});
  Frames(1);
  return true;
}

Json Driver::Release(const std::vector<std::string>& words) {
  Expect(words, 1, "release PATH");
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (it->path != words[1]) continue;
    // Copied because erase ends the life of the entry that `it` points to. The finger lifts where
    // it went down, without looking the object up again, so release also works when the object has
    // since moved or gone.
    HeldFinger held = *it;
    held_.erase(it);
    Finger(static_cast<int>(engine::PlatformEventKind::FingerUp), held.finger, held.at, {0, 0});
    Frames(1);
    return true;
  }
  Fail("release " + words[1] + ": not pressed; press it first");
}

// A finger put down on the object moves by DX, DY pixels (x right, y up) over a few frames, then lifts.
Json Driver::DragBy(const std::vector<std::string>& words) {
  Expect(words, 3, "drag PATH DX DY");
  Vec2 by(ParsePixels("drag", words[2]), ParsePixels("drag", words[3]));
  Vec2 from = TapPoint("drag", words[1]);
  int finger = FreeFinger();
  constexpr int kSteps = 10;
  Finger(static_cast<int>(engine::PlatformEventKind::FingerDown), finger, from, {0, 0});
  Frames(1);
  Vec2 at = from;
  for (int step = 1; step <= kSteps; ++step) {
    // Each place is worked out from the start, not added to the last one, so rounding does not
    // pile up and step 10 covers the full distance. With DX 50 the finger moves 5 pixels a frame.
    Vec2 next = from + by * (static_cast<float>(step) / kSteps);
    Finger(static_cast<int>(engine::PlatformEventKind::FingerMoved), finger, next, next - at);
    at = next;
    Frames(1);
  }
  Finger(static_cast<int>(engine::PlatformEventKind::FingerUp), finger, at, {0, 0});
  Frames(1);
  return true;
}

Json Driver::Texts() {
  Json texts = Json::MakeArray();
  engine::UiSystem* ui = engine::UiSystem::Find(app_.world());
  // A scene without a canvas shows no texts, so the answer is an empty list here, where the
  // pointer commands fail.
  if (!ui) return texts;
  ui->Layout();
  for (const engine::Text* text : ui->VisibleTexts()) {
    Json entry = Json::MakeObject();
    entry["path"] = text->sceneObject().Path();
    entry["text"] = text->PlainText();
    texts.PushBack(std::move(entry));
  }
  return texts;
}

Json Driver::Buttons() {
  Json buttons = Json::MakeArray();
  engine::UiSystem* ui = engine::UiSystem::Find(app_.world());
  if (!ui) return buttons;
  ui->Layout();
  for (engine::SceneObject* object : ui->Tappables()) {
    Json entry = Json::MakeObject();
    entry["path"] = object->Path();
    entry["label"] = LabelOf(*object);
    buttons.PushBack(std::move(entry));
  }
  return buttons;
}

}  // namespace dev
