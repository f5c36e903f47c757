// A reusable message box: one button (OK), two (yes and no, or two options) and an optional cancel button, or a
// rating panel. It answers through callbacks and stays open until its caller closes it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MessageBox : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static void Describe(engine::Type<MessageBox>& type);

  void OnCreate() override;

  /// The box in use: the known one, else one in the scene, else a new one from the template "MessageBox".
  static MessageBox* Instance();
  static void ShowTip(std::string_view message, std::string_view ok = "OK", Callback okCallBackAction = nullptr);
  static void ShowYesNoDialog(std::string_view message, std::string_view yes, Callback yesCallBackAction,
                              std::string_view no, Callback noCallBackAction);
  static void ShowOptions(std::string_view message, std::string_view option1, Callback option1CallBackAction,
                          std::string_view option2, Callback option2CallBackAction, Callback cancelCallBackAction);
  /// Switches the box to its rating panel.
  static void ShowRatepanel(std::string_view ratestring);

  /// The handler each of the four buttons calls with itself: runs that button's callback.
  void OnButtonClick(engine::Button* evt);
  /// Destroys the box; the next use finds or makes another.
  void CloseMessageBox();

  engine::Ref<engine::Button> okButton, yesButton, noButton, cancelButton;
  engine::Ref<engine::Text> okButtonText, yesButtonText, noButtonText;
  engine::Ref<engine::Text> messageText, rateText;
  engine::Ref<engine::SceneObject> messageBoxRoot, starRoot;
  Callback okAction, yesAction, noAction, cancelAction;

  static engine::Ref<MessageBox> _instance;

 private:
  void Show(std::string_view message, std::string_view first, Callback firstAction, std::string_view second,
            Callback secondAction, Callback cancel);
};

/// A sample of the three kinds of question; each answer is told back in a tip.
class MessageBoxDemo : public engine::Component {
 public:
  static void Describe(engine::Type<MessageBoxDemo>& type);

  void ShowTip();
  void ShowYesNo();
  void ShowOptions();
};

}  // namespace game
