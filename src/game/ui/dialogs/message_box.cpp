/*
 * Runs one shared message box that callers reach through static methods, with a callback for each
 * answer. ShowTip, ShowYesNoDialog and ShowOptions fetch the box from Instance, which reuses or
 * creates it, and all end in Show, which fills the labels, stores the callbacks and picks the
 * visible buttons. OnButtonClick matches the clicked button to its callback; a click does not
 * close the box by itself, so a callback that wants it closed calls CloseMessageBox.
 * MessageBoxDemo walks this path by answering each choice with a second tip.
 */
#include "game/ui/dialogs/message_box.h"

#include <utility>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<MessageBox> registration("MessageBox");
engine::Registration<MessageBoxDemo> demoRegistration("MessageBoxDemo");

void SetActive(engine::Component* component, bool active) {
  // A missing component, or one already in the wanted state, is left alone.
  if (component && component->sceneObject().activeSelf() != active) component->sceneObject().SetActive(active);
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* found = label.Get()) found->text = std::string(text);
}

// Tells the answer back, and closes the box from inside its own callback.
MessageBox::Callback Answer(std::string told) {
  // The tip appears in the same box, so its callbacks replace those of the click being handled,
  // and the box closes on the OK that follows.
  return [told = std::move(told)] {
    MessageBox::ShowTip(told, "OK", [] {
      if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    });
  };
}

}  // namespace

engine::Ref<MessageBox> MessageBox::_instance;

void MessageBox::Describe(engine::Type<MessageBox>& type) {
  type.Base<engine::Component>()
      .Field("okButton", &MessageBox::okButton)
      .Field("okButtonText", &MessageBox::okButtonText)
      .Field("yesButton", &MessageBox::yesButton)
      .Field("yesButtonText", &MessageBox::yesButtonText)
      .Field("noButton", &MessageBox::noButton)
      .Field("noButtonText", &MessageBox::noButtonText)
      .Field("cancelButton", &MessageBox::cancelButton)
      .Field("messageText", &MessageBox::messageText)
      .Field("rateText", &MessageBox::rateText)
      .Field("messageBoxRoot", &MessageBox::messageBoxRoot)
      .Field("starRoot", &MessageBox::starRoot)
      .Operation("OnButtonClick", &MessageBox::OnButtonClick)
      .Operation("CloseMessageBox", &MessageBox::CloseMessageBox);
}

void MessageBox::OnCreate() {
  // The first box created stays the shared one; a later one does not take its place while the
  // reference holds.
  if (!_instance) _instance = this;
}

MessageBox* MessageBox::Instance() {
  if (MessageBox* box = _instance.Get(); box && !box->sceneObject().destroying()) return box;
  engine::World& world = engine::World::Current();
  // A box already in the world is preferred to a new one from the template. When neither gives a
  // MessageBox the result is null, and the static methods then do nothing.
  _instance = world.FindObjectOfType<MessageBox>();
  if (!_instance) {
    if (engine::SceneObject* made = world.InstantiateTemplate("MessageBox"))
      _instance = made->GetComponent<MessageBox>();
  }
  return _instance.Get();
}

void MessageBox::ShowTip(std::string_view message, std::string_view ok, Callback okCallBackAction) {
  if (MessageBox* box = Instance()) box->Show(message, ok, std::move(okCallBackAction), "", nullptr, nullptr);
}

void MessageBox::ShowYesNoDialog(std::string_view message, std::string_view yes, Callback yesCallBackAction,
                                 std::string_view no, Callback noCallBackAction) {
  if (MessageBox* box = Instance()) {
    box->Show(message, yes, std::move(yesCallBackAction), no, std::move(noCallBackAction), nullptr);
  }
}

void MessageBox::ShowOptions(std::string_view message, std::string_view option1, Callback option1CallBackAction,
                             std::string_view option2, Callback option2CallBackAction, Callback cancelCallBackAction) {
  if (MessageBox* box = Instance()) {
    box->Show(message, option1, std::move(option1CallBackAction), option2, std::move(option2CallBackAction),
              std::move(cancelCallBackAction));
  }
}

void MessageBox::Show(std::string_view message, std::string_view first, Callback firstAction, std::string_view second,
                      Callback secondAction, Callback cancel) {
  SetLabel(messageText, message);
  // Tested before the next line moves the callback away, after which the parameter's state can no
  // longer be relied on.
  SetActive(cancelButton.Get(), cancel != nullptr);
  cancelAction = std::move(cancel);
  // An empty second label selects the one-button form: ShowTip passes "", so ok stands in for yes
  // and no, with first as its label. A yes-no call with an empty no label also ends up here, and
  // its second callback is dropped.
  if (second.empty()) {
    SetActive(noButton.Get(), false);
    SetActive(yesButton.Get(), false);
    // Callbacks of the hidden buttons are cleared, so nothing from an earlier message stays
    // behind.
    yesAction = nullptr;
    noAction = nullptr;
    SetActive(okButton.Get(), true);
    SetLabel(okButtonText, first);
    okAction = std::move(firstAction);
  } else {
    SetActive(noButton.Get(), true);
    SetLabel(noButtonText, second);
    noAction = std::move(secondAction);
    SetActive(yesButton.Get(), true);
    SetLabel(yesButtonText, first);
    yesAction = std::move(firstAction);
    SetActive(okButton.Get(), false);
    okAction = nullptr;
  }
  sceneObject().SetActive(true);
}

void MessageBox::ShowRatepanel(std::string_view ratestring) {
  MessageBox* box = Instance();
  if (!box) return;
  // A ratestring of "our game" gives "Show your love by giving our game 5 stars!", followed by the
  // fixed second sentence.
  SetLabel(box->rateText,
           "Show your love by giving " + std::string(ratestring) + " 5 stars! Or tell us what do you think.");
  if (engine::SceneObject* root = box->messageBoxRoot.Get()) root->SetActive(false);
  if (engine::SceneObject* root = box->starRoot.Get()) root->SetActive(true);
}

void MessageBox::OnButtonClick(engine::Button* evt) {
  // A callback may show the box again and so replace the callbacks: each is copied before it runs.
  const std::pair<engine::Button*, Callback> pairs[] = {{okButton.Get(), okAction},
                                                        {yesButton.Get(), yesAction},
                                                        {noButton.Get(), noAction},
                                                        {cancelButton.Get(), cancelAction}};
  for (const auto& [button, action] : pairs) {
    // Testing evt keeps a null click from matching a button reference that is itself empty. A
    // button without a callback does nothing.
    if (evt && button == evt && action) action();
  }
}

void MessageBox::CloseMessageBox() { world().Destroy(&sceneObject()); }

void MessageBoxDemo::Describe(engine::Type<MessageBoxDemo>& type) {
  type.Base<engine::Component>()
      .Operation("ShowTip", &MessageBoxDemo::ShowTip)
      .Operation("ShowYesNo", &MessageBoxDemo::ShowYesNo)
      .Operation("ShowOptions", &MessageBoxDemo::ShowOptions);
}

void MessageBoxDemo::ShowTip() { MessageBox::ShowTip("this is a tip!", "Get it", Answer("You click Ok")); }

void MessageBoxDemo::ShowYesNo() {
  MessageBox::ShowYesNoDialog("Do you want to have a test!", "Yes", Answer("You click Yes"), "No",
                              Answer("You click No"));
}

void MessageBoxDemo::ShowOptions() {
  // The one demo with a cancel callback, so cancelButton shows beside the two options. Choosing
  // "Die" leaves the box open and tells "You choose Die" with an OK button.
  MessageBox::ShowOptions("Which one would you choose?", "Die", Answer("You choose Die"), "Live",
                          Answer("You choose Live"), Answer("You just give up!"));
}

}  // namespace game
