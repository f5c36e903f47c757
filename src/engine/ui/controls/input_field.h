#pragma once
// A field the player types into: a tap gives it the keys until Return, Escape or a tap elsewhere.

#include <string>

#include "engine/reflect/event_list.h"
#include "engine/ui/controls/button.h"

namespace engine {

class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable, public PointerClickHandler {
 public:
  static void Describe(Type<InputField>& type);

  void OnLateFrame() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& event) override;

  const std::string& text() const { return text_; }
  /// Cut to `characterLimit` and to what `contentType` allows; raises onValueChanged when it changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  /// Ends typing and raises onEndEdit.
  void DeactivateInputField();
  /// Types one character as a key would, when the field has the keys.
  void TypeCharacter(char32_t character);

  Ref<Text> textComponent;   ///< Shows the text (and the caret while typing).
  Ref<Graphic> placeholder;  ///< Shown while the text is empty.
  int characterLimit = 0;    ///< 0: no limit; counts characters, not bytes.
  InputContentType contentType = InputContentType::Standard;
  bool multiLine = false;    ///< Standard text keeps its line breaks; Return still ends typing.
  EventList onValueChanged;  ///< With the text.
  EventList onEndEdit;       ///< With the text.

 private:
  void Set(std::string text, bool notify);
  void Show();
  std::string text_;
  bool focused_ = false;
  double focusedAt_ = 0;
};

}  // namespace engine
