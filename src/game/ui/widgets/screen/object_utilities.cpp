/*
 * Gives buttons and animation events simple actions on the object that carries the component,
 * reached by the operation names registered in each Describe. The four components share no state
 * with each other. ObjectSet also touches the game-wide time scale, and GetColorData gathers its
 * text in a field of its own.
 */
#include "game/ui/widgets/screen/object_utilities.h"

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/core/time/time_manager.h"

namespace game {
namespace {

engine::Registration<ObjectSet> objectSetRegistration("ObjectSet");
engine::Registration<SetParent> setParentRegistration("SetParent");
engine::Registration<GetColorData> colorDataRegistration("GetColorData");
engine::Registration<OnDraged> onDragedRegistration("OnDraged");

// A channel as a whole number from 0 to 255, cut toward zero.
int Channel(float value) { return static_cast<int>(value * 255.0f); }

}  // namespace

void ObjectSet::Describe(engine::Type<ObjectSet>& type) {
  // Destroy is overloaded, so each registration spells out its signature to select the member
  // meant.
  type.Base<engine::Component>()
      .Operation("ToggleActive", &ObjectSet::ToggleActive)
      .Operation<void(float)>("Destroy", &ObjectSet::Destroy)
      .Operation<void()>("Destroy", &ObjectSet::Destroy)
      .Operation("DestroyRecovyTime", &ObjectSet::DestroyRecovyTime);
}

void ObjectSet::ToggleActive() { sceneObject().SetActive(!sceneObject().activeSelf()); }

// Goes through the registered name, not a direct call, so the parameterless operation must keep
// the name "Destroy" in Describe.
void ObjectSet::Destroy(float delaytime) { Invoke("Destroy", delaytime); }

void ObjectSet::Destroy() { world().Destroy(&sceneObject()); }

void ObjectSet::DestroyRecovyTime() {
  TimeManager::SetScale(1);
  world().Destroy(&sceneObject());
}

void SetParent::Describe(engine::Type<SetParent>& type) {
  type.Base<engine::Component>().Operation("Init", &SetParent::Init);
}

void SetParent::Init() { transform().SetParent(nullptr, true); }

void GetColorData::Describe(engine::Type<GetColorData>& type) {
  type.Base<engine::Component>()
      .Field("nowColor", &GetColorData::nowColor)
      .Field("oldColor", &GetColorData::oldColor)
      .Field("colordata", &GetColorData::colordata)
      .Operation("GetColor", &GetColorData::GetColor);
}

void GetColorData::GetColor() {
  const float dr = nowColor.r - oldColor.r, dg = nowColor.g - oldColor.g, db = nowColor.b - oldColor.b,
              da = nowColor.a - oldColor.a;
  // Compares the squared distance over all four channels, which ignores rounding noise. One step
  // of 1/255 gives about 0.000015 and counts as a change. As oldColor starts as all zeros, opaque
  // black is recorded on a first call because its alpha differs.
  if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
  // Alpha is always written as 255, whatever nowColor holds. A colour of (1, 0.5, 0) becomes
  // "255,127,0,255".
  colordata += engine::Format("{0},{1},{2},255\n", Channel(nowColor.r), Channel(nowColor.g), Channel(nowColor.b));
  oldColor = nowColor;
}

void OnDraged::Describe(engine::Type<OnDraged>& type) { type.Base<engine::Component>(); }

void OnDraged::OnDrag(engine::PointerEventData& eventData) {
  engine::LogError("{}", engine::ToText(eventData.dragging));
}

}  // namespace game
