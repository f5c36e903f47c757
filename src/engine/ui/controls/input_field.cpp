/*
 * Keeps a line of UTF-8 text, filters what goes into it and shows it with a caret. Typed keys,
 * Backspace and SetText all end in Set, the one place that writes text_, so the content type and
 * the limit hold for each of them. A click gives the field focus, and OnLateFrame then reads the
 * keyboard each frame until something ends the typing. Every end of typing goes through
 * DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/controls/input_field.h"

#include <cctype>

#include "engine/base/text_format.h"
#include "engine/input/keyboard.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {

static Registration<InputField> registration("InputField");
static EnumRegistration<InputContentType> contentTypes("InputContentType",
                                                       {{"Standard", InputContentType::Standard},
                                                        {"IntegerNumber", InputContentType::IntegerNumber},
                                                        {"DecimalNumber", InputContentType::DecimalNumber},
                                                        {"Alphanumeric", InputContentType::Alphanumeric}});

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one for each character: "é"
// is 0xC3 0xA9 and counts as 1.
size_t CountCharacters(const std::string& text) {
  size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Removes bytes from the end up to and including a lead byte, so a character of several bytes goes
// as a whole. Empty text stays empty.
void PopCharacter(std::string& text) {
  while (!text.empty()) {
    bool lead = (static_cast<unsigned char>(text.back()) & 0xC0) != 0x80;
    text.pop_back();
    if (lead) break;
  }
}

// The character a key gives, as the keyboard names keys: letters and digits, Space, and a few signs.
char32_t CharacterOf(const std::string& key, bool shift) {
  if (key == "Space") return U' ';
  // Longer key names give 0, which the caller takes as nothing to type.
  if (key.size() != 1) return 0;
  char c = key[0];
  if (c >= 'A' && c <= 'Z') return static_cast<char32_t>(shift ? c : c - 'A' + 'a');
  if (c >= 'a' && c <= 'z') return static_cast<char32_t>(shift ? c - 'a' + 'A' : c);
  // Digits and signs come out the same with or without shift.
  if (std::isprint(static_cast<unsigned char>(c))) return static_cast<char32_t>(c);
  return 0;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Base<Selectable>()
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType)
      .Field("multiLine", &InputField::multiLine)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Property("text", &InputField::text, &InputField::SetText)
      .Operation("ActivateInputField", &InputField::ActivateInputField)
      .Operation("DeactivateInputField", &InputField::DeactivateInputField);
}

// Rebuilds the text one character at a time. Refused characters are skipped and do not count
// towards the limit: as DecimalNumber, "1a.2.3" becomes "1.23", and with a limit of 3 it becomes
// "1.2".
void InputField::Set(std::string text, bool notify) {
  std::string clean;
  size_t at = 0;
  size_t count = 0;
  while (at < text.size()) {
    size_t next = at + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    std::string one = text.substr(at, next - at);
    at = next;
    // A character of several bytes gives 0 here, so the number and alphanumeric types refuse it
    // while Standard lets it through.
    char c = one.size() == 1 ? one[0] : 0;
    bool allowed = true;
    switch (contentType) {
      case InputContentType::IntegerNumber:
        // The minus is tested against the cleaned text, not the source, so "a-5" gives "-5".
        allowed = (c >= '0' && c <= '9') || (c == '-' && clean.empty());
        break;
      case InputContentType::DecimalNumber:
        allowed =
            (c >= '0' && c <= '9') || (c == '-' && clean.empty()) || (c == '.' && clean.find('.') == std::string::npos);
        break;
      case InputContentType::Alphanumeric:
        allowed = c != 0 && std::isalnum(static_cast<unsigned char>(c));
        break;
      case InputContentType::Standard:
        allowed = c != '\r' && (multiLine || c != '\n');
        break;
    }
    if (!allowed) continue;
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    clean += one;
    ++count;
  }
  // Compared before the move below. The event comes last, so a handler reads the new text, and one
  // that sets the same text again raises nothing more.
  bool changed = clean != text_;
  text_ = std::move(clean);
  Show();
  if (changed && notify) onValueChanged.Invoke(Value(text_));
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Show() {
  if (Text* shown = textComponent.Get()) {
    // The caret blinks twice a second while typing.
    bool caret = focused_ && static_cast<int>((world().time().unscaledTime() - focusedAt_) * 2) % 2 == 0;
    // The caret goes on a copy and never gets into text_.
    std::string value = text_;
    if (caret) value += "|";
    // Typed text is shown as typed, never read as tags.
    shown->supportRichText = false;
    shown->text = value;
  }
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  // Restarts the blink, so the caret shows for the first half second, hides for the next and so
  // on.
  focusedAt_ = world().time().unscaledTime();
  // One field types at a time.
  for (InputField* other : world().FindObjectsOfType<InputField>()) {
    if (other != this && other->focused_) other->DeactivateInputField();
  }
  Show();
}

void InputField::DeactivateInputField() {
  // Raises onEndEdit once for each spell of typing, however many callers end it.
  if (!focused_) return;
  focused_ = false;
  Show();
  onEndEdit.Invoke(Value(text_));
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::TypeCharacter(char32_t character) {
  if (!focused_) return;
  std::string next = text_;
  AppendUtf8(next, character);
  // A full field ignores the key. Characters the content type refuses are dropped later, in Set,
  // without an event.
  if (characterLimit > 0 && CountCharacters(next) > static_cast<size_t>(characterLimit)) return;
  SetText(next);
}

void InputField::OnLateFrame() {
  Selectable::OnLateFrame();
  if (!focused_) return;
  const Keyboard& keys = Keyboard::Of(world());
  // A tap that went down somewhere else ends typing.
  if (const PointerEventData* finger = UiSystem::Of(world()).FingerData(0);
      finger && finger->rawPointerPress && !finger->rawPointerPress->transform().IsChildOf(transform())) {
    DeactivateInputField();
    return;
  }
  // Both keys keep the text typed so far; Escape does not bring back the old one.
  if (keys.GetKeyDown("Return") || keys.GetKeyDown("Escape")) {
    DeactivateInputField();
    return;
  }
  if (keys.GetKeyDown("Backspace")) {
    std::string next = text_;
    PopCharacter(next);
    SetText(next);
  }
  bool shift = keys.GetKey("Left Shift") || keys.GetKey("Right Shift");
  static const char* kTyped[] = {"Space", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                 "N",     "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "0",
                                 "1",     "2", "3", "4", "5", "6", "7", "8", "9", "-", ".", ",", "@", "_"};
  for (const char* key : kTyped) {
    if (keys.GetKeyDown(key)) {
      // TypeCharacter checks the focus itself, so if a handler ends typing in the middle of this
      // loop, the remaining keys are dropped.
      if (char32_t c = CharacterOf(key, shift)) TypeCharacter(c);
    }
  }
  // Needed each frame even without a key, to blink the caret.
  Show();
}

}  // namespace engine
