/*
 * Counts completed levels in the preferences and decides from them when the rating question is
 * due. A result screen enters through CompleteLevel, which stores the id, lets CheckLevelTrigger
 * compare the counts, and then either opens a message box or runs the stored continuation at once.
 * The buttons of the message box and of the star panel all end in OnRatemeDialogClose, which
 * releases that continuation. The preferences are the shared state: the in-memory lists are
 * reloaded from them, so a change has to be written there before CheckLevelTrigger runs.
 */
#include "game/services/rateme/rateme_level_handler.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/core/version.h"
#include "game/services/analytics_event.h"
#include "game/services/sdk_manager.h"
#include "game/ui/dialogs/message_box.h"

namespace game {
namespace {

// Namespace-scope objects, so the three types are registered under these names during static
// initialization, before the code below can run.
engine::Registration<RatemeLevelHandler> handlerRegistration("RatemeLevelHandler");
engine::Registration<StarHandler> starHandlerRegistration("StarHandler");
engine::Registration<StarButton> starButtonRegistration("StarButton");

// Returns a reference, so a current world must exist when this is called.
engine::Preferences& Prefs() { return engine::World::Current().preferences(); }

// The key can come from the app's own data, so ask for it at each use. Without a manager the
// default key stands in, the same one that StarClicked writes in that case.
std::string RatemeKey() {
  SDKManager* sdk = SDKManager::Instance();
  return sdk ? sdk->ratemePrefsKey() : std::string(SDKManager::kDefaultRatemePrefsKey);
}

bool RatemeDisabled() { return Prefs().GetInt(RatemeKey(), 0) == 1; }

float GameClock() { return engine::World::Current().time().time(); }

}  // namespace

// Fields and operations are published by name, so renaming one here breaks whatever refers to it
// by that string. CompleteLevel has two overloads; the explicit signature picks the one without a
// callback.
void RatemeLevelHandler::Describe(engine::Type<RatemeLevelHandler>& type) {
  type.Base<engine::Component>()
      .Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval)
      .Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay)
      .Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit)
      .Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay)
      .Field("preLevelIds", &RatemeLevelHandler::preLevelIds)
      .Field("nowLevelIds", &RatemeLevelHandler::nowLevelIds)
      .Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel)
      .Field("onlyShowDiaglogAfterGameCompleteMenu", &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu)
      .Field("canShowDialgoNow", &RatemeLevelHandler::canShowDialgoNow)
      .Field("sceneChangeFlagWhileDelay", &RatemeLevelHandler::sceneChangeFlagWhileDelay)
      .Operation("Instance", &RatemeLevelHandler::Instance)
      .Operation("GetInstance", &RatemeLevelHandler::GetInstance)
      .Operation("UnSafeInstance", &RatemeLevelHandler::UnSafeInstance)
      .Operation<void(std::string_view)>("CompleteLevel", &RatemeLevelHandler::CompleteLevel)
      .Operation("CompleteLevelWithoutDialog", &RatemeLevelHandler::CompleteLevelWithoutDialog)
      .Operation("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog)
      .Operation("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose)
      .Operation("CheckLevelTrigger", &RatemeLevelHandler::CheckLevelTrigger)
      .Operation("UpdatePreLevel", &RatemeLevelHandler::UpdatePreLevel)
      .Operation("AddShowRateMe", &RatemeLevelHandler::AddShowRateMe)
      .Operation("OnShowRateMe", &RatemeLevelHandler::OnShowRateMe)
      .Operation("DeleteRatemePrefs", &RatemeLevelHandler::DeleteRatemePrefs)
      .Operation("PlayedLevelCount", &RatemeLevelHandler::PlayedLevelCount);
}

// A handler that is already being destroyed counts as gone, which lets a successor take its place.
RatemeLevelHandler* RatemeLevelHandler::UnSafeInstance() {
  RatemeLevelHandler* live = instance.Get();
  return live && !live->destroying() ? live : nullptr;
}

// The new handler is read back from `instance`, which its OnCreate sets. A template that lacks
// this component therefore gives nullptr, although an object was made.
RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
  if (RatemeLevelHandler* live = UnSafeInstance()) return live;
  engine::World& world = engine::World::Current();
  engine::SceneObject* made = world.InstantiateTemplate("RatemeLevelHandler");
  if (!made) return nullptr;
  made->SetName("RatemeLevelHandler");
  return UnSafeInstance();
}

void RatemeLevelHandler::OnCreate() {
  // A second handler removes its whole object and returns before it has registered a listener or
  // touched the preferences.
  if (UnSafeInstance() && UnSafeInstance() != this) {
    world().Destroy(&sceneObject());
    return;
  }
  instance = this;
  // The static reference outlives a world, so it is cleared on reset.
  world().OnReset([] { instance = {}; });
  engine::SceneObject* root = &sceneObject();
  while (root->transform().parent()) root = &root->transform().parent()->sceneObject();
  // The topmost parent is the object that is kept, so everything else under that root stays across
  // scene loads too.
  world().KeepAcrossScenes(*root);
  sceneListener_ =
      world().OnSceneLoaded([self = engine::Ref<RatemeLevelHandler>(this)](engine::Scene&, engine::LoadMode) {
        if (RatemeLevelHandler* handler = self.Get()) handler->OnSceneLoaded();
      });
  // Both resets must come before CheckLevelTrigger, which reads the values they write. Copying the
  // current list over the previous one makes the difference 0, so only levels completed from now
  // on count.
  if (countLevelOnlyCurrentPlay) UpdatePreLevel();
  if (countLimitOnlyCurrentPlay) {
    Prefs().SetInt(nowShowRatemeCountPrefsKey, 0);
    engine::LogInfo("Rest Reteme Count Limit : {}", Prefs().GetInt(nowShowRatemeCountPrefsKey, 0));
  }
  CheckLevelTrigger();
}

void RatemeLevelHandler::OnDestroy() {
  if (sceneListener_) world().RemoveSceneLoaded(sceneListener_);
  // A rejected duplicate also passes through here and must not clear the reference to the live
  // handler.
  if (instance.Get() == this) instance = {};
}

// Reloads both lists and recomputes canShowDialgoNow. With the default interval 3 and limit 2, 4
// ids at the last prompt and 7 now give 7 >= 4 + 3, so the question is due if fewer than 2 prompts
// were counted and the player has not ended it. With 6 ids it is not due.
void RatemeLevelHandler::CheckLevelTrigger() {
  String2List(nowLevelIds, Prefs().GetString(nowLevelPrefsKey));
  String2List(preLevelIds, Prefs().GetString(preLevelPrefsKey));
  const int shown = Prefs().GetInt(nowShowRatemeCountPrefsKey, 0);
  engine::LogInfo("now Ids ({} ) --> Old ids ( {} ) + current Limit : {} --> Limit In :{}", List2String(nowLevelIds),
                  List2String(preLevelIds), shown, showRatemeCountLimit);
  const bool disabled = RatemeDisabled();
  engine::LogInfo("Is Diable : {}", disabled ? "True" : "False");
  canShowDialgoNow =
      static_cast<int>(nowLevelIds.size()) >= static_cast<int>(preLevelIds.size()) + showRatemeLevelInterval &&
      shown < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(std::string_view levelId) {
  // Cleared even for a repeated level, because a scene load from before this completion must not
  // suppress the question.
  sceneChangeFlagWhileDelay = false;
  // A replayed level adds nothing: the list, the preferences and canShowDialgoNow stay as they
  // were.
  if (std::ranges::find(nowLevelIds, levelId) != nowLevelIds.end()) {
    engine::LogInfo(" Already have target ID : {}", levelId);
    return;
  }
  // Ids are joined with commas in the preferences, so an id must not contain one; it would come
  // back as two levels.
  nowLevelIds.emplace_back(levelId);
  Prefs().SetString(nowLevelPrefsKey, List2String(nowLevelIds));
  CheckLevelTrigger();
}

void RatemeLevelHandler::CompleteLevel(std::string_view levelId, Callback callBack) {
  CompleteLevelWithoutDialog(levelId);
  // One continuation is held at a time; a new one replaces one that has not run yet.
  onCloseCallBack = std::move(callBack);
  // In the other mode the continuation runs now and the question waits in canShowDialgoNow until
  // OnSceneLoaded picks it up.
  if (onlyShowDiaglogAfterGameCompleteMenu) {
    ShowRatemeDialogWithCheck(nullptr);
  } else {
    OnRatemeDialogClose();
  }
}

void RatemeLevelHandler::CompleteLevel(std::string_view levelId) {
  // The id is copied into a string because the view may no longer be valid when the continuation
  // runs.
  CompleteLevel(levelId, [id = std::string(levelId)] { engine::LogInfo("rate-me continuation after level {}", id); });
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck(Callback callBack) {
  (void)callBack;
  engine::LogInfo("ShowRateMeDialogWithCheck : {} canShowDialgoNow : {} --> {}",
                  sceneChangeFlagWhileDelay ? "True" : "False", canShowDialgoNow ? "True" : "False", GameClock());
  if (!sceneChangeFlagWhileDelay && canShowDialgoNow) {
    ShowRatemeDialog();
  } else {
    OnRatemeDialogClose();
  }
}

void RatemeLevelHandler::OnShowRateMe() {
  // The current list becomes the previous one, so the next prompt needs a full interval of new
  // levels again.
  Prefs().SetString(preLevelPrefsKey, Prefs().GetString(nowLevelPrefsKey));
  AddShowRateMe();
  CheckLevelTrigger();
}

void RatemeLevelHandler::AddShowRateMe() {
  Prefs().SetInt(nowShowRatemeCountPrefsKey, Prefs().GetInt(nowShowRatemeCountPrefsKey, 0) + 1);
}

void RatemeLevelHandler::ShowRatemeDialog() {
  // Counted when the question appears, not when it is answered, so every answer uses up one
  // prompt. It also recomputes canShowDialgoNow, which turns false with a positive interval
  // because both lists are now equally long.
  OnShowRateMe();
  const engine::Ref<RatemeLevelHandler> self(this);
  // Builds the action of a closing button: continuation first, then the store page if `rate` is
  // set, then the box. The Ref lets the box close even when the handler is gone by then.
  auto closeAfter = [self](bool rate) {
    return [self, rate] {
      RatemeLevelHandler* handler = self.Get();
      if (handler) handler->OnRatemeDialogClose();
      if (rate) {
        if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowGameRatePage();
      }
      if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    };
  };
  if (hasTwoLevel) {
    // "Yes" leads on to the star panel and leaves the continuation stored; a button of that panel
    // runs it later through RunContinuation.
    MessageBox::ShowYesNoDialog(
        std::string("Are you enjoying ") + kProductName + " ?", "Yes", [] { MessageBox::ShowRatepanel(kProductName); },
        "No", closeAfter(false));
  } else {
    MessageBox::ShowYesNoDialog("Would you like to rate us?", "Yes", closeAfter(true), "No", closeAfter(false));
  }
}

void RatemeLevelHandler::OnRatemeDialogClose() {
  engine::LogInfo("OnRatemeDialogClose : {}", GameClock());
  if (!onCloseCallBack) return;
  // Moved out and cleared before the call, so the continuation may itself complete a level and
  // store a new one, and a second close finds nothing to run.
  Callback callback = std::move(onCloseCallBack);
  onCloseCallBack = nullptr;
  callback();
}

void RatemeLevelHandler::OnSceneLoaded() {
  sceneChangeFlagWhileDelay = true;
  if (!onlyShowDiaglogAfterGameCompleteMenu && canShowDialgoNow) {
    // Cleared before asking, so that one due question is not asked at two scene loads.
    canShowDialgoNow = false;
    ShowRatemeDialog();
  }
}

// Changes the preferences only; preLevelIds follows at the next CheckLevelTrigger.
void RatemeLevelHandler::UpdatePreLevel() { Prefs().SetString(preLevelPrefsKey, Prefs().GetString(nowLevelPrefsKey)); }

void RatemeLevelHandler::DeleteRatemePrefs() {
  Prefs().DeleteKey(nowLevelPrefsKey);
  Prefs().DeleteKey(preLevelPrefsKey);
  Prefs().DeleteKey(nowShowRatemeCountPrefsKey);
}

int RatemeLevelHandler::PlayedLevelCount() {
  return static_cast<int>(String2Array(Prefs().GetString(nowLevelPrefsKey)).size());
}

std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
  std::string text;
  // The comma goes before each entry but the first: two ids give "a,b", an empty list gives "".
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) text += ",";
    text += list[i];
  }
  return text;
}

void RatemeLevelHandler::String2List(std::vector<std::string>& list, std::string_view text) {
  list = String2Array(text);
}

// Splits at commas. "a,b" gives two parts. Empty text first gives one empty part, which is then
// removed, so a fresh player has 0 levels and not 1.
std::vector<std::string> RatemeLevelHandler::String2Array(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (!parts.empty() && parts.front().empty()) parts.erase(parts.begin());
  return parts;
}

// --- Star panel ---

void StarHandler::Describe(engine::Type<StarHandler>& type) {
  type.Base<engine::Component>()
      .Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
      .Field("StarRoot", &StarHandler::StarRoot)
      .Field("SelectedSprite", &StarHandler::SelectedSprite)
      .Field("UnselectedSprite", &StarHandler::UnselectedSprite)
      .Operation("HoverStar", &StarHandler::HoverStar)
      .Operation("HoverExitStar", &StarHandler::HoverExitStar)
      .Operation("StarClicked", &StarHandler::StarClicked)
      .Operation("NeverClicked", &StarHandler::NeverClicked)
      .Operation("MaybeClicked", &StarHandler::MaybeClicked)
      .Operation("LogButtonClickEvent", &StarHandler::LogButtonClickEvent);
}

// Logged each time the panel is enabled, so one panel shown twice counts twice.
void StarHandler::OnEnable() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void StarHandler::OnStart() {
  engine::SceneObject* root = StarRoot.Get();
  if (!root) return;
  int index = 0;
  for (engine::Transform* child : root->transform().children()) {
    if (StarButton* star = child->sceneObject().GetComponent<StarButton>()) {
      star->Handler = this;
      star->ID = index;
    }
    // Children without a StarButton are counted too, so that ID equals the child's position, which
    // SetStars uses as its index.
    ++index;
  }
}

// Changes children 0 up to and including `id`: 2 changes the first three, a negative id none, and
// an id past the end stops at the last child.
void StarHandler::SetStars(int id, const engine::SpritePath& sprite) {
  engine::SceneObject* root = StarRoot.Get();
  if (!root) return;
  const auto& children = root->transform().children();
  for (int i = 0; i <= id && i < static_cast<int>(children.size()); ++i) {
    if (engine::Image* image = children[i]->sceneObject().GetComponent<engine::Image>()) image->sprite = sprite;
  }
}

void StarHandler::HoverStar(int id) { SetStars(id, SelectedSprite); }

// Puts back the same range that HoverStar lit for this id.
void StarHandler::HoverExitStar(int id) { SetStars(id, UnselectedSprite); }

void StarHandler::LogButtonClickEvent(std::string_view buttonType) {
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + std::string(buttonType) + " tap times {0}");
}

void StarHandler::CloseBox() {
  if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
}

namespace {
// GetInstance may make a handler here; a new one holds no continuation, so the call then only
// logs.
void RunContinuation() {
  if (RatemeLevelHandler* handler = RatemeLevelHandler::GetInstance()) handler->OnRatemeDialogClose();
}
}  // namespace

// Each star leads to the same rate page; its ID matters for hovering only.
void StarHandler::StarClicked() {
  LogButtonClickEvent("ok");
  if (SDKManager* sdk = SDKManager::Instance()) {
    sdk->ShowGameRatePage();
  } else {
    // Without a manager no page opens, but the prompt is still switched off under the key that
    // RatemeKey falls back to.
    Prefs().SetInt(SDKManager::kDefaultRatemePrefsKey, 1);
  }
  RunContinuation();
  CloseBox();
}

void StarHandler::NeverClicked() {
  LogButtonClickEvent("never");
  // The value 1 is what RatemeDisabled looks for, so later CheckLevelTrigger calls keep the
  // question away.
  Prefs().SetInt(RatemeKey(), 1);
  RunContinuation();
  CloseBox();
}

// Stores nothing, so the question returns after another interval. With the default 3, a prompt at
// 3 levels is followed by one at 6, while the prompt count is below its limit.
void StarHandler::MaybeClicked() {
  LogButtonClickEvent("maybelater");
  RunContinuation();
  CloseBox();
}

void StarButton::Describe(engine::Type<StarButton>& type) {
  type.Base<engine::Component>().Field("ID", &StarButton::ID).Field("Handler", &StarButton::Handler);
}

void StarButton::OnPointerEnter(engine::PointerEventData& event) {
  (void)event;
  if (StarHandler* handler = Handler.Get()) handler->HoverStar(ID);
}

void StarButton::OnPointerExit(engine::PointerEventData& event) {
  (void)event;
  if (StarHandler* handler = Handler.Get()) handler->HoverExitStar(ID);
}

void StarButton::OnPointerClick(engine::PointerEventData& event) {
  (void)event;
  if (StarHandler* handler = Handler.Get()) handler->StarClicked();
}

}  // namespace game
