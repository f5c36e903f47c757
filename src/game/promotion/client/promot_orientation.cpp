/*
 * Switches the screen between the game's own orientation settings and those a promotion canvas
 * asks for, and keeps that canvas shaped like the screen. One manager per run takes a set of
 * settings; where rotation is wanted, it holds one direction first and releases the screen from
 * OnFrame once the device is turned. A canvas component with setDeviceOrientation applies its
 * settings on enabling and has the captured ones restored on disabling. Separately, its own frame
 * step compares canvas and screen and starts a routine that swaps the reference resolution.
 * Manager and captured settings share one state object, cleared when the world resets.
 */
#include "game/promotion/client/promot_orientation.h"

#include <algorithm>

#include "engine/base/text_format.h"
#include "engine/device/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {

engine::Registration<PromotOrientationManager> managerRegistration("PromotOrientationManager");
engine::Registration<PromotCanvasOrientation> canvasRegistration("PromotCanvasOrientation");
engine::EnumRegistration<ScreenOrientation> orientations("ScreenOrientation",
                                                         {{"Unknown", ScreenOrientation::Unknown},
                                                          {"Portrait", ScreenOrientation::Portrait},
                                                          {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                                          {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                                          {"LandscapeRight", ScreenOrientation::LandscapeRight},
                                                          {"AutoRotation", ScreenOrientation::AutoRotation}});

std::string Flag(bool value) { return value ? "True" : "False"; }

// Class-wide state of a run: the manager, whether it was made, and the game's settings captured once.
struct OrientationState {
  // Empty both before the manager is made and after it is gone; firstInit tells the two cases
  // apart.
  engine::Ref<PromotOrientationManager> instance;
  bool firstInit = true;
  // Counts as captured once its name is filled in; see InitOrientationConfig.
  ScreenOrientationConfig initOrientationConfig;
};

// The reset handler is registered once per world, on the first call that finds a current one. The
// handler also clears the registered pointer, so the next call registers again even if the new
// world has the same address as the old one. Without a current world the state is still returned,
// just with no reset attached.
OrientationState& State() {
  static OrientationState state;
  static engine::World* registered = nullptr;
  if (engine::World* world = engine::World::CurrentOrNull(); world && world != registered) {
    registered = world;
    world->OnReset([] {
      state = OrientationState();
      registered = nullptr;
    });
  }
  return state;
}

// Empty references are skipped. OnFrame reaches this every frame through SetScreenStateItems, so
// an object already in the wanted state is left alone instead of being set again.
void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object && object->activeSelf() != active) object->SetActive(active);
  }
}

}  // namespace

std::string ToText(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait:
      return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
      return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
      return "AutoRotation";
    case ScreenOrientation::Unknown:
      return "Unknown";
  }
  // Reached by a value outside the enumerators, which is possible because orientations here are
  // also cast from plain integers.
  return "Unknown";
}

// Needs a current world, unlike State, which copes without one.
engine::Screen& TheScreen() { return engine::Screen::Of(engine::World::Current()); }

// --- Settings records ---

void ScreenOrientationConfig::Describe(engine::Type<ScreenOrientationConfig>& type) {
  type.Field("name", &ScreenOrientationConfig::name)
      .Field("orientation", &ScreenOrientationConfig::orientation)
      .Field("autorotateToLandscapeRight", &ScreenOrientationConfig::autorotateToLandscapeRight)
      .Field("autorotateToLandscapeLeft", &ScreenOrientationConfig::autorotateToLandscapeLeft)
      .Field("autorotateToPortrait", &ScreenOrientationConfig::autorotateToPortrait)
      .Field("autorotateToPortraitUpsideDown", &ScreenOrientationConfig::autorotateToPortraitUpsideDown);
}

// The name is left empty on purpose of the capture: InitOrientationConfig reads an empty name as
// not captured yet, so a caller that keeps the result has to name it.
ScreenOrientationConfig ScreenOrientationConfig::GetOrientationConfig() {
  const engine::Screen& request = TheScreen();
  ScreenOrientationConfig config;
  config.orientation = PromotOrientationManager::screenOrientation();
  config.autorotateToLandscapeRight = request.autorotateToLandscapeRight;
  config.autorotateToLandscapeLeft = request.autorotateToLandscapeLeft;
  config.autorotateToPortrait = request.autorotateToPortrait;
  config.autorotateToPortraitUpsideDown = request.autorotateToPortraitUpsideDown;
  // The four flags outweigh the orientation just read. In LandscapeLeft with both landscapes
  // allowed, the config reads AutoRotation, so restoring it later gives the player rotation again
  // and not one fixed side.
  if (CheckIsAutoRotation(config)) config.orientation = ScreenOrientation::AutoRotation;
  return config;
}

// The non-empty name marks the capture as done, so later calls return the stored settings even
// after the screen has been changed. The first call must therefore come before the first change;
// Instance sees to that by calling it while making the manager. The reference points into the
// shared state, whose contents are replaced on a world reset.
ScreenOrientationConfig& ScreenOrientationConfig::InitOrientationConfig() {
  ScreenOrientationConfig& init = State().initOrientationConfig;
  if (init.name.empty()) {
    init = GetOrientationConfig();
    init.name = "Init Orientation Config";
  }
  return init;
}

bool ScreenOrientationConfig::CheckIsAutoRotation(const ScreenOrientationConfig& config) {
  // Each flag adds 0 or 1. Both landscapes give 2, which is rotation; a single allowed direction
  // gives 1, which is not.
  int allowed = config.autorotateToLandscapeRight + config.autorotateToLandscapeLeft + config.autorotateToPortrait +
                config.autorotateToPortraitUpsideDown;
  return allowed > 1;
}

ScreenOrientation ScreenOrientationConfig::ClampScreenDirectionType(ScreenOrientation target) {
  switch (target) {
    case ScreenOrientation::PortraitUpsideDown:
      return ScreenOrientation::Portrait;
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight:
      return ScreenOrientation::LandscapeLeft;
    default:
      return PromotOrientationManager::screenDirection();
  }
}

// The name comes first although it is the last argument. The flags print left before right, the
// reverse of the parameter order of SetOrientationConfig: landscape-only rotation named Init
// Orientation Config reads "Init Orientation Config Config AutoRotation:True,True,False,False".
std::string ScreenOrientationConfig::ToString() const {
  return engine::Format("{5} Config {0}:{1},{2},{3},{4}", game::ToText(orientation), Flag(autorotateToLandscapeLeft),
                        Flag(autorotateToLandscapeRight), Flag(autorotateToPortrait),
                        Flag(autorotateToPortraitUpsideDown), name);
}

// --- The manager ---

void PromotOrientationManager::Describe(engine::Type<PromotOrientationManager>& type) {
  type.Base<engine::Component>()
      .Field("useOldDefaultSet", &PromotOrientationManager::useOldDefaultSet)
      .Field("oldInitOrientationConfig", &PromotOrientationManager::oldInitOrientationConfig)
      .Field("target", &PromotOrientationManager::target)
      .Field("preOrientation", &PromotOrientationManager::preOrientation)
      .Field("tempOrientation", &PromotOrientationManager::tempOrientation)
      .Field("needCheckScreenRotation", &PromotOrientationManager::needCheckScreenRotation)
      .Field("hasSetAutoRotation", &PromotOrientationManager::hasSetAutoRotation)
      .Field("allowPortraitUpsideDown", &PromotOrientationManager::allowPortraitUpsideDown)
      .Operation("SetToInitOrientationConfig", &PromotOrientationManager::SetToInitOrientationConfig)
      .Operation("GetTargetConfigInfo", &PromotOrientationManager::GetTargetConfigInfo);
}

// The manager is made on the first call of a run and at no other time. If its object is destroyed,
// firstInit is already false and callers get nullptr until the world resets, so each caller has to
// test the result.
PromotOrientationManager* PromotOrientationManager::Instance() {
  OrientationState& state = State();
  if (!state.instance && state.firstInit) {
    state.firstInit = false;
    engine::World& world = engine::World::Current();
    engine::SceneObject* made = world.CreateObject("PromotOrientationManager");
    PromotOrientationManager* manager = made->AddComponent<PromotOrientationManager>();
    manager->target.name = "TargetOrientation";
    // Taken before the manager can be handed any other settings, because SetOrientationConfig
    // needs this instance. SetToInitOrientationConfig later applies this copy.
    manager->oldInitOrientationConfig = ScreenOrientationConfig::InitOrientationConfig();
    world.KeepAcrossScenes(*made);
    state.instance = manager;
  }
  return state.instance.Get();
}

// Reads the state directly and not through Instance, so a rename does not make a manager that does
// not exist yet.
void PromotOrientationManager::RenameInstance() {
  if (PromotOrientationManager* manager = State().instance.Get()) {
    manager->sceneObject().SetName("PromotOrientationManager");
  }
}

ScreenOrientation PromotOrientationManager::screenOrientation() { return TheScreen().orientation(); }

// Reduces the screen to two values, which lets the canvas code compare directions with a plain
// equality test. Everything that is not a landscape, Unknown included, counts as Portrait.
ScreenOrientation PromotOrientationManager::screenDirection() {
  ScreenOrientation orientation = screenOrientation();
  return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight
             ? ScreenOrientation::LandscapeLeft
             : ScreenOrientation::Portrait;
}

int PromotOrientationManager::deviceOrientation() { return static_cast<int>(TheScreen().deviceOrientation()); }

ScreenOrientation PromotOrientationManager::deviceDirection() {
  int device = deviceOrientation();
  // The cast relies on positions 1 to 4 having the same numbers as the matching ScreenOrientation
  // values. Any other position, such as 0 or 5, says nothing about a direction, so the screen's
  // orientation stands in.
  return device >= 1 && device <= 4 ? static_cast<ScreenOrientation>(device) : screenOrientation();
}

void PromotOrientationManager::SetOrientationConfig(const ScreenOrientationConfig& config) {
  // Four flags of the same type follow one another, with landscape right before landscape left;
  // the compiler would not notice a swap.
  SetOrientationConfig(config.orientation, config.autorotateToLandscapeRight, config.autorotateToLandscapeLeft,
                       config.autorotateToPortrait, config.autorotateToPortraitUpsideDown);
}

// Applies a fixed orientation at once. For AutoRotation it picks one direction to hold, requests
// it as if it were fixed, and leaves OnFrame to switch rotation on when the device turns to
// another allowed direction.
void PromotOrientationManager::SetOrientationConfig(ScreenOrientation orientation, bool landscapeRight,
                                                    bool landscapeLeft, bool portrait, bool upsideDown) {
  // The direct way: the flags and the orientation go straight to the screen. The target and the
  // waiting state stay untouched, and OnFrame returns early in this mode.
  if (useOldDefaultSet) {
    engine::Screen& screen = TheScreen();
    screen.autorotateToLandscapeRight = landscapeRight;
    screen.autorotateToLandscapeLeft = landscapeLeft;
    screen.autorotateToPortrait = portrait;
    screen.autorotateToPortraitUpsideDown = upsideDown;
    screen.RequestOrientation(orientation);
    return;
  }
  target.orientation = orientation;
  target.autorotateToLandscapeRight = landscapeRight;
  target.autorotateToLandscapeLeft = landscapeLeft;
  target.autorotateToPortrait = portrait;
  // Once a request for upside down has been seen to fail, allowPortraitUpsideDown is false and the
  // direction is dropped from every later target, so it can no longer be chosen below.
  target.autorotateToPortraitUpsideDown = upsideDown && allowPortraitUpsideDown;
  // Read before any request is made, because a request may change the answer; this value is kept
  // as preOrientation.
  ScreenOrientation a = screenOrientation();
  auto b = static_cast<ScreenOrientation>(deviceOrientation());
  // A fixed orientation leaves nothing to wait for. Clearing needCheckScreenRotation also cancels
  // a wait left over from an earlier rotating target.
  if (target.orientation != ScreenOrientation::AutoRotation) {
    needCheckScreenRotation = false;
    hasSetAutoRotation = false;
    preOrientation = a;
    SetScreenOrientationAndCheckUpsideDown(target.orientation, allowPortraitUpsideDown);
    return;
  }
  // Gives upside down only where it is the sole portrait allowed; in all other cases Portrait.
  auto portraitChoice = [&] {
    if (target.autorotateToPortrait) return ScreenOrientation::Portrait;
    if (target.autorotateToPortraitUpsideDown) return ScreenOrientation::PortraitUpsideDown;
    return ScreenOrientation::Portrait;
  };
  ScreenOrientation c;
  // The candidates are tried from the least disturbing on: the screen as it stands, then the
  // device's position, then the orientation before the last change, then a fallback based on the
  // current one. Example: the screen and device are in LandscapeLeft, just the two portraits are
  // allowed and nothing was set before. The first three fail, and the fallback takes Portrait
  // through portraitChoice.
  if (CheckIsAvailableOrientation(a, target)) {
    c = a;
  } else if ((b == ScreenOrientation::Portrait && target.autorotateToPortrait) ||
             (b == ScreenOrientation::PortraitUpsideDown && target.autorotateToPortraitUpsideDown) ||
             (b == ScreenOrientation::LandscapeLeft && target.autorotateToLandscapeLeft) ||
             (b == ScreenOrientation::LandscapeRight && target.autorotateToLandscapeRight)) {
    // The device value was cast without a range check, but it gets here only after matching one of
    // the four directions, so a device lying flat falls through to the next candidate.
    c = b;
  } else if (preOrientation != ScreenOrientation::AutoRotation && CheckIsAvailableOrientation(preOrientation, target)) {
    c = preOrientation;
  } else {
    // Prefers a half turn, which keeps the shape of the screen, and otherwise goes to the other
    // shape. From LandscapeRight with just LandscapeLeft allowed the result is LandscapeLeft; with
    // just Portrait allowed it is Portrait.
    switch (a) {
      case ScreenOrientation::Portrait:
        c = target.autorotateToPortraitUpsideDown && !target.autorotateToPortrait
                ? ScreenOrientation::PortraitUpsideDown
                : ScreenOrientation::LandscapeRight;
        break;
      case ScreenOrientation::PortraitUpsideDown:
        c = target.autorotateToPortrait && !target.autorotateToPortraitUpsideDown ? ScreenOrientation::Portrait
                                                                                  : ScreenOrientation::LandscapeRight;
        break;
      case ScreenOrientation::LandscapeLeft:
        c = target.autorotateToLandscapeRight && !target.autorotateToLandscapeLeft ? ScreenOrientation::LandscapeRight
                                                                                   : portraitChoice();
        break;
      case ScreenOrientation::LandscapeRight:
        c = target.autorotateToLandscapeLeft && !target.autorotateToLandscapeRight ? ScreenOrientation::LandscapeLeft
                                                                                   : portraitChoice();
        break;
      default:
        PromotDebug::LogError(engine::Format(
            "this shouldn't happen. didn't find target orientation. keep oldOrientation {0} as tempOrientation",
            game::ToText(preOrientation)));
        c = preOrientation;
    }
  }
  // Arms OnFrame. tempOrientation records the held direction, so that a device already in that
  // position does not end the hold.
  needCheckScreenRotation = true;
  hasSetAutoRotation = false;
  preOrientation = a;
  tempOrientation = c;
  SetScreenOrientationAndCheckUpsideDown(c, allowPortraitUpsideDown);
}

// A config with a fixed orientation is compared with that orientation and its flags are ignored;
// with AutoRotation the flags alone decide. Values that are not one of the four directions are
// never available.
bool PromotOrientationManager::CheckIsAvailableOrientation(ScreenOrientation o, const ScreenOrientationConfig& config) {
  if (config.orientation != ScreenOrientation::AutoRotation) {
    ScreenOrientation f = config.orientation;
    switch (o) {
      case ScreenOrientation::LandscapeRight:
        return f == ScreenOrientation::LandscapeRight;
      case ScreenOrientation::Portrait:
        return f == ScreenOrientation::Portrait;
      case ScreenOrientation::PortraitUpsideDown:
        return f == ScreenOrientation::PortraitUpsideDown;
      case ScreenOrientation::LandscapeLeft:
        return f == ScreenOrientation::LandscapeLeft || f == ScreenOrientation::LandscapeRight;
      default:
        return false;
    }
  }
  switch (o) {
    case ScreenOrientation::LandscapeRight:
      return config.autorotateToLandscapeRight;
    case ScreenOrientation::Portrait:
      return config.autorotateToPortrait;
    case ScreenOrientation::PortraitUpsideDown:
      return config.autorotateToPortraitUpsideDown;
    case ScreenOrientation::LandscapeLeft:
      return config.autorotateToLandscapeLeft || config.autorotateToLandscapeRight;
    default:
      return false;
  }
}

// The second parameter is a reference to the manager's allowPortraitUpsideDown, so clearing it
// here lasts beyond the call and affects later targets. Only a screen that reads Portrait after
// the request clears it; a landscape reading proves nothing about upside down and leaves it set.
void PromotOrientationManager::SetScreenOrientationAndCheckUpsideDown(ScreenOrientation orientation, bool& allow) {
  TheScreen().RequestOrientation(orientation);
  if (orientation == ScreenOrientation::PortraitUpsideDown && allow &&
      screenOrientation() == ScreenOrientation::Portrait) {
    allow = false;  // the screen does not turn upside down: never ask again this run
  }
}

// On false the output is left unwritten, so the caller must test the result before reading it.
bool PromotOrientationManager::GetTargetScreenDirection(int device, ScreenOrientation& direction) {
  if (device < 1 || device > 4) return false;
  direction = static_cast<ScreenOrientation>(device);
  return true;
}

std::string PromotOrientationManager::GetTargetConfigInfo() const {
  return oldInitOrientationConfig.ToString() + "\n" + target.ToString() +
         engine::Format("\npre:{0}, temp:{1}, needCheck:{2}, hasSetAuto:({3})", game::ToText(preOrientation),
                        game::ToText(tempOrientation), Flag(needCheckScreenRotation), Flag(hasSetAutoRotation));
}

// Ends the hold begun by SetOrientationConfig. It waits until the device is in an allowed
// direction other than the held one, then hands control to the screen's own rotation, once per
// target. Held in Portrait with Portrait and LandscapeLeft allowed, it does nothing until the
// device turns to LandscapeLeft. A device that is already in another allowed direction ends the
// hold on the next frame.
void PromotOrientationManager::OnFrame() {
  if (useOldDefaultSet || !needCheckScreenRotation) return;
  ScreenOrientation d;
  // The order of the tests matters: d has no value until GetTargetScreenDirection has returned
  // true.
  if (!GetTargetScreenDirection(deviceOrientation(), d) || d == tempOrientation ||
      !CheckIsAvailableOrientation(d, target)) {
    return;
  }
  // The screen is first sent to the new direction, then given the allowed flags, and only then the
  // target's AutoRotation, so that rotation starts with the target's flags and not with those of
  // the previous settings.
  SetScreenOrientationAndCheckUpsideDown(d, allowPortraitUpsideDown);
  engine::Screen& screen = TheScreen();
  screen.autorotateToLandscapeRight = target.autorotateToLandscapeRight;
  screen.autorotateToLandscapeLeft = target.autorotateToLandscapeLeft;
  screen.autorotateToPortrait = target.autorotateToPortrait;
  screen.autorotateToPortraitUpsideDown = target.autorotateToPortraitUpsideDown;
  screen.RequestOrientation(target.orientation);
  // Stops this step from repeating every frame; the next rotating target arms it again.
  needCheckScreenRotation = false;
  hasSetAutoRotation = true;
}

// --- The canvas ---

void PromotCanvasOrientation::Describe(engine::Type<PromotCanvasOrientation>& type) {
  // SetScreenStateItems is overloaded, so its entry spells out the signature to select the version
  // without an argument.
  type.Base<engine::Component>()
      .Field("showDebugLog", &PromotCanvasOrientation::showDebugLog)
      .Field("_canvasOrientationChangeEvent", &PromotCanvasOrientation::_canvasOrientationChangeEvent)
      .Field("portraitStateItems", &PromotCanvasOrientation::portraitStateItems)
      .Field("landscapeStateItems", &PromotCanvasOrientation::landscapeStateItems)
      .Field("detectCanvasOrientation", &PromotCanvasOrientation::detectCanvasOrientation)
      .Field("detectCanvasOrientationDelay", &PromotCanvasOrientation::detectCanvasOrientationDelay)
      .Field("setDeviceOrientation", &PromotCanvasOrientation::setDeviceOrientation)
      .Field("targetScreenOrientation", &PromotCanvasOrientation::targetScreenOrientation)
      .Operation("CheckCanvasOrientation", &PromotCanvasOrientation::CheckCanvasOrientation)
      .Operation<void()>("SetScreenStateItems", &PromotCanvasOrientation::SetScreenStateItems);
}

// Searches the parents once and remembers a failed search too, which matters because OnFrame asks
// every frame. A component later moved under a different canvas keeps its first result.
engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
  if (!_rootCanvasScaler && !searched_) {
    searched_ = true;
    _rootCanvasScaler = sceneObject().GetComponentInParent<engine::CanvasScaler>();
  }
  return _rootCanvasScaler.Get();
}

// Judges by the reference resolution, not by the real screen. Equal sides count as landscape: 1000
// by 1000 gives LandscapeLeft. With no scaler the screen's direction is returned, so the two then
// agree.
ScreenOrientation PromotCanvasOrientation::canvasDirection() {
  engine::CanvasScaler* scaler = rootCanvasScaler();
  if (!scaler) return PromotOrientationManager::screenDirection();
  return scaler->referenceResolution.x < scaler->referenceResolution.y ? ScreenOrientation::Portrait
                                                                       : ScreenOrientation::LandscapeLeft;
}

void PromotCanvasOrientation::OnEnable() {
  CheckCanvasOrientation();
  inChangeCanvasOrientation = false;
  // Restarts the countdown on each enabling; OnFrame does not compare canvas and screen until it
  // has run out.
  detectCanvasOrientationLeft = detectCanvasOrientationDelay;
  if (showDebugLog) {
    PromotDebug::Log(engine::Format("PromotCanvasOrientation enabled: follow {0}, delay {1}",
                                    Flag(detectCanvasOrientation), detectCanvasOrientationLeft));
  }
  // Comes after the canvas check, so the canvas is first matched to the screen as it was before
  // this component's own request.
  ChangeDeviceToTargetScreenOrientation();
}

void PromotCanvasOrientation::OnDisable() { ChangeDeviceBackToScreenOrientation(); }

void PromotCanvasOrientation::OnFrame() {
  // Once the delay is over the comparison runs every frame, except while a change is under way;
  // otherwise a second routine could start before the first has finished.
  if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0) {
    CheckCanvasOrientation();
  } else if (showDebugLog) {
    PromotDebug::Log(engine::Format(" target : {0}, Canvas : {1}, Device : {2}, Delay Left{3}, inchangeing {4}",
                                    game::ToText(PromotOrientationManager::screenDirection()),
                                    rootCanvasScaler() ? game::ToText(canvasDirection()) : " null Canvas",
                                    game::ToText(PromotOrientationManager::deviceDirection()),
                                    detectCanvasOrientationLeft, Flag(inChangeCanvasOrientation)));
  }
  // Unscaled time keeps the countdown going while the game's time is slowed or stopped. The test
  // ends the subtraction after the value drops below zero: 0.01 less a frame of 0.02 gives -0.01
  // and stays there.
  if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= world().time().unscaledDeltaTime();
  // Left out during a change, since the routine sets the items itself.
  if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty())) {
    SetScreenStateItems();
  }
}

// Both sides are already reduced to Portrait or LandscapeLeft, so turning from one landscape to
// the other changes nothing here. Without a scaler there is no resolution to swap.
void PromotCanvasOrientation::CheckCanvasOrientation() {
  if (!rootCanvasScaler()) return;
  ScreenOrientation screen = PromotOrientationManager::screenDirection();
  if (screen != canvasDirection()) {
    SetCanvasToOrientation(screen);
  } else if (showDebugLog) {
    PromotDebug::Log(engine::Format("PromotCanvasOrientation.CheckCanvasOrientation target : {0}, Canvas : {1}",
                                    game::ToText(screen), game::ToText(canvasDirection())));
  }
}

void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation target) {
  if (showDebugLog) {
    PromotDebug::Log("PromotCanvasOrientation.SetCanvasToOrientation. target : " + game::ToText(target));
  }
  // Does not wait for the change to finish; inChangeCanvasOrientation shows when it is over.
  StartRoutine(SetCanvasOrientation(target));
}

// Runs over several steps: resolution and items first, the event after the end of the frame, and
// the release of the flag after one more, so OnFrame stays out until the handlers have been
// called.
engine::Routine PromotCanvasOrientation::SetCanvasOrientation(ScreenOrientation target) {
  if (showDebugLog)
    PromotDebug::Log("PromotCanvasOrientation.SetCanvasOrientation. target:(" + game::ToText(target) + ")");
  inChangeCanvasOrientation = true;
  // Leaves just Portrait or LandscapeLeft, the two values that SetScreenStateItems can match.
  target = ScreenOrientationConfig::ClampScreenDirectionType(target);
  if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
    // Sorting the sides, not swapping them, makes the step repeatable: 1920 by 1080 becomes 1080
    // by 1920 for Portrait, and a second Portrait request leaves it so.
    float small = std::min(scaler->referenceResolution.x, scaler->referenceResolution.y);
    float large = std::max(scaler->referenceResolution.x, scaler->referenceResolution.y);
    scaler->referenceResolution =
        target == ScreenOrientation::Portrait ? engine::Vec2{small, large} : engine::Vec2{large, small};
  }
  SetScreenStateItems(target);
  co_await engine::EndOfFrame();
  TriggerOrientationChangeEvent();
  co_await engine::EndOfFrame();
  inChangeCanvasOrientation = false;
  if (showDebugLog) PromotDebug::Log("PromotCanvasOrientation. End SetCanvasOrientation : " + game::ToText(target));
}

void PromotCanvasOrientation::SetScreenStateItems() {
  SetScreenStateItems(rootCanvasScaler() ? canvasDirection() : PromotOrientationManager::screenDirection());
}

// Expects Portrait or LandscapeLeft. PortraitUpsideDown or LandscapeRight would match neither test
// and switch both lists off. An object placed in both lists ends in the landscape state, which is
// applied last.
void PromotCanvasOrientation::SetScreenStateItems(ScreenOrientation state) {
  SetActive(portraitStateItems, state == ScreenOrientation::Portrait);
  SetActive(landscapeStateItems, state == ScreenOrientation::LandscapeLeft);
}

// With the manager gone the request is dropped and the screen keeps its settings.
void PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation() {
  if (!setDeviceOrientation) return;
  if (PromotOrientationManager* manager = PromotOrientationManager::Instance()) {
    manager->SetOrientationConfig(targetScreenOrientation);
  }
}

// Goes back to the game's captured settings, not to those in force before enabling.
// setDeviceOrientation has to keep its value while the component is enabled: switched off in
// between, the target settings would stay on the screen.
void PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation() {
  if (!setDeviceOrientation) return;
  if (PromotOrientationManager* manager = PromotOrientationManager::Instance()) manager->SetToInitOrientationConfig();
}

}  // namespace game
