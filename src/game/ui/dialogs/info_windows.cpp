/*
 * Asks the player one question at a time and returns the answer by sending a named message to the
 * object that asked. AddInfo and AddUnlockInfo both go through Open, which closes the previous
 * dialog, copies the template and records the target; they then store the method names, choose the
 * buttons and let CheckSpecialInfoType match decorations to the message. OnYes, OnNo and a
 * finished video each send their stored name before destroying the dialog. sington refers to the
 * latest dialog, and Current filters out one that is already being destroyed.
 */
#include "game/ui/dialogs/info_windows.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rewards/reward_watch_ad_button.h"
#include "game/ui/widgets/reward/final_position.h"

namespace game {
namespace {

engine::Registration<InfoWindowsCtrl> registration("InfoWindowsCtrl");
engine::Registration<SpecialTypePanel> panelRegistration("SpecialTypePanel");

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The lambda takes unsigned char because std::toupper is undefined for negative values other
  // than EOF, and a plain char can be negative for bytes above 127.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

void Show(const engine::Ref<engine::SceneObject>& button, bool shown) {
  if (engine::SceneObject* object = button.Get()) object->transform().SetLocalScale(engine::Vec3(shown ? 1.0f : 0.0f));
}

// The price tag belongs to a cash purchase: a plain notice or question shows none.
void ShowPrice(const engine::Ref<engine::Text>& price, bool shown) {
  if (engine::Text* label = price.Get()) {
    // The label's parent is scaled, so whatever else hangs under it goes with the number. A label
    // without a parent is left as it is.
    if (engine::Transform* tag = label->sceneObject().transform().parent()) {
      tag->SetLocalScale(engine::Vec3(shown ? 1.0f : 0.0f));
    }
  }
}

void SetActive(engine::SceneObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

engine::Ref<InfoWindowsCtrl> InfoWindowsCtrl::sington;

void SpecialTypePanel::Describe(engine::Type<SpecialTypePanel>& type) {
  type.Field("hideComanageMessageText", &SpecialTypePanel::hideComanageMessageText)
      .Field("keyWords", &SpecialTypePanel::keyWords)
      .Field("items", &SpecialTypePanel::items);
}

bool SpecialTypePanel::CheckMatchKeyWords(std::string_view message) const {
  // std::all_of is true for an empty range, so without this test a panel with no keywords would
  // match every message.
  if (keyWords.empty()) return false;
  const std::string text = Upper(message);
  // The keywords "cash" and "not ENOUGH" both occur in "Not enough cash!" once everything is in
  // upper case; their order does not matter, but one missing word is enough to fail.
  return std::all_of(keyWords.begin(), keyWords.end(),
                     [&](const std::string& word) { return text.find(Upper(word)) != std::string::npos; });
}

void InfoWindowsCtrl::Describe(engine::Type<InfoWindowsCtrl>& type) {
  type.Base<engine::Component>()
      .Field("specialInfoTypes", &InfoWindowsCtrl::specialInfoTypes)
      .Field("info", &InfoWindowsCtrl::info)
      .Field("body", &InfoWindowsCtrl::body)
      .Field("price", &InfoWindowsCtrl::price)
      .Field("messTarget", &InfoWindowsCtrl::messTarget)
      .Field("messFunction", &InfoWindowsCtrl::messFunction)
      .Field("messFunction2", &InfoWindowsCtrl::messFunction2)
      .Field("noFunction", &InfoWindowsCtrl::noFunction)
      .Field("ok", &InfoWindowsCtrl::ok)
      .Field("yes", &InfoWindowsCtrl::yes)
      .Field("no", &InfoWindowsCtrl::no)
      .Field("Buy", &InfoWindowsCtrl::Buy)
      .Field("watchADs", &InfoWindowsCtrl::watchADs)
      .Field("close", &InfoWindowsCtrl::close)
      .Field("watchADsToUnlock", &InfoWindowsCtrl::watchADsToUnlock)
      .Operation("OnYes", &InfoWindowsCtrl::OnYes)
      .Operation("OnNo", &InfoWindowsCtrl::OnNo)
      .Operation("DestroyInfo", &InfoWindowsCtrl::DestroyInfo)
      .Operation("ClearInfo", &InfoWindowsCtrl::ClearInfo);
}

InfoWindowsCtrl* InfoWindowsCtrl::Current() {
  InfoWindowsCtrl* dialog = sington.Get();
  // An object being destroyed may still be reached through the reference, so it counts as closed
  // here and callers never get a dialog that is on its way out.
  return dialog && !dialog->sceneObject().destroying() ? dialog : nullptr;
}

void InfoWindowsCtrl::ClearInfo() {
  if (InfoWindowsCtrl* dialog = Current()) dialog->DestroyInfo();
}

InfoWindowsCtrl* InfoWindowsCtrl::Open(engine::SceneObject* target, std::string_view message) {
  // The old dialog goes first, even if the template then fails to load and no new one appears. Its
  // caller is sent nothing.
  ClearInfo();
  engine::World& world = engine::World::Current();
  engine::SceneObject* prototype = world.LoadTemplate("Dialog");
  if (!prototype) return nullptr;  // the loader has said why
  engine::Transform* window = FinalPosition::GetFWindow();
  // Screens pushed later are placed after the dialog layer among its siblings; a question must sit above them.
  if (window) window->SetAsLastSibling();
  engine::SceneObject* copy = world.Instantiate(*prototype, window);
  InfoWindowsCtrl* dialog = copy->GetComponent<InfoWindowsCtrl>();
  if (!dialog) {
    engine::LogError("templates/Dialog.json: has no InfoWindowsCtrl");
    world.Destroy(copy);
    return nullptr;
  }
  // Recorded only after the controller is found, so a template without one never becomes the
  // current dialog.
  sington = dialog;
  // Scale and anchored position are set again from the template after parenting, so the dialog
  // keeps the layout designed there under whatever window it gets.
  copy->transform().SetLocalScale(prototype->transform().localScale());
  auto* from = dynamic_cast<engine::RectTransform*>(&prototype->transform());
  if (auto* to = dynamic_cast<engine::RectTransform*>(&copy->transform()); from && to) {
    to->SetAnchoredPosition3D(from->anchoredPosition3D());
  }
  if (engine::Text* text = dialog->info.Get()) text->text = std::string(message);
  dialog->messTarget = target;
  return dialog;
}

InfoWindowsCtrl* InfoWindowsCtrl::AddInfo(engine::SceneObject* target, std::string_view info,
                                          std::string_view yesFunction, bool isTip, std::string_view nofunction,
                                          bool canWatchADs, float price, std::string_view yesFunction2) {
  InfoWindowsCtrl* dialog = Open(target, info);
  if (!dialog) return nullptr;
  dialog->messFunction = std::string(yesFunction);
  dialog->messFunction2 = std::string(yesFunction2);
  dialog->noFunction = std::string(nofunction);
  if (engine::Text* label = dialog->price.Get()) label->text = engine::ToText(price);
  // canWatchADs wins over isTip: with both true, Buy and watchADs show and ok stays hidden. With
  // both false, yes and no show.
  Show(dialog->ok, !canWatchADs && isTip);
  Show(dialog->yes, !canWatchADs && !isTip);
  Show(dialog->no, !canWatchADs && !isTip);
  Show(dialog->Buy, canWatchADs);
  Show(dialog->watchADs, canWatchADs);
  ShowPrice(dialog->price, canWatchADs);
  dialog->CheckSpecialInfoType(info);
  return dialog;
}

InfoWindowsCtrl* InfoWindowsCtrl::AddUnlockInfo(engine::SceneObject* target, std::string_view info,
                                                std::string_view yesFunction, std::string_view nofunction,
                                                std::string_view successFunction, const UnLockItemData* unLockItem) {
  (void)unLockItem;  // named for the caller's sake; the dialog does not read it
  InfoWindowsCtrl* dialog = Open(target, info);
  if (!dialog) return nullptr;
  dialog->messFunction = std::string(yesFunction);
  // Goes out from OnWatchSucceeded once the video has finished, whereas messFunction belongs to
  // OnYes.
  dialog->messFunction2 = std::string(successFunction);
  dialog->noFunction = std::string(nofunction);
  Show(dialog->ok, false);
  Show(dialog->yes, false);
  Show(dialog->Buy, false);
  Show(dialog->no, true);
  Show(dialog->watchADs, true);
  ShowPrice(dialog->price, false);
  dialog->CheckSpecialInfoType(info);
  return dialog;
}

void InfoWindowsCtrl::OnStart() {
  RewardWatchAdButton* watch = watchADsToUnlock.Get();
  if (!watch) return;
  engine::Ref<InfoWindowsCtrl> self(this);
  // Both handlers hold a Ref and look the dialog up again when they run, because the dialog may be
  // gone by the time a video ends.
  watch->finishWatchAdAction = [self] {
    if (InfoWindowsCtrl* dialog = self.Get()) dialog->OnWatchSucceeded();
  };
  watch->availableActionButton = [self](engine::Button*) {
    InfoWindowsCtrl* dialog = self.Get();
    if (RewardWatchAdButton* button = dialog ? dialog->watchADsToUnlock.Get() : nullptr) {
      if (SDKManager* sdk = SDKManager::Instance()) sdk->WatchRewardAd(button);
    }
  };
}

void InfoWindowsCtrl::Send(const std::string& function) {
  // With nobody to answer, or no answer named (a tip's OK), nothing is sent; the dialog still closes.
  if (function.empty()) return;
  if (engine::SceneObject* target = messTarget.Get()) target->SendMessage(function, {}, engine::Receiver::Required);
}

void InfoWindowsCtrl::OnYes() {
  // Sent before DestroyInfo, while the dialog still stands. If the receiver opens another dialog,
  // that one survives, since DestroyInfo destroys this dialog's own object and not whatever
  // Current returns.
  Send(messFunction);
  DestroyInfo();
}

void InfoWindowsCtrl::OnNo() {
  if (!noFunction.empty()) Send(noFunction);
  DestroyInfo();
}

void InfoWindowsCtrl::OnWatchSucceeded() {
  Send(messFunction2);
  DestroyInfo();
}

void InfoWindowsCtrl::DestroyInfo() { world().Destroy(&sceneObject()); }

void InfoWindowsCtrl::CheckSpecialInfoType(std::string_view message) {
  std::vector<engine::SceneObject*> show, hide;
  bool hideText = false;
  for (const SpecialTypePanel& panel : specialInfoTypes) {
    const bool match = panel.CheckMatchKeyWords(message);
    // One matching panel with this flag is enough to hide the text, whatever the other panels say.
    if (match && panel.hideComanageMessageText) hideText = true;
    for (const auto& item : panel.items) (match ? show : hide).push_back(item.Get());
  }
  // Set both ways, so the text comes back when a later check finds no panel that hides it.
  if (engine::Text* text = info.Get()) SetActive(&text->sceneObject(), !hideText);
  for (engine::SceneObject* object : show) SetActive(object, true);
  for (engine::SceneObject* object : hide) SetActive(object, false);
}

}  // namespace game
