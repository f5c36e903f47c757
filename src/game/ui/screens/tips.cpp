/*
 * Stops the game's time when a tip starts and lets it run again once the tip is dismissed, by a
 * tap seen in OnFrame or by the button. Both ways wait for `readOver` and end in FinishTip, which
 * itself checks nothing and closes at once.
 */
#include "game/ui/screens/tips.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/core/time/time_manager.h"

namespace game {
namespace {

engine::Registration<Tip> tipRegistration("Tip");
engine::Registration<TipEvent> tipEventRegistration("TipEvent");

}  // namespace

void Tip::Describe(engine::Type<Tip>& type) {
  type.Base<engine::Component>()
      .Field("readOver", &Tip::readOver)
      .Field("readTime", &Tip::readTime)
      .Field("clickSendMessage", &Tip::clickSendMessage)
      .Field("requireClickButton", &Tip::requireClickButton)
      .Operation("FinishTip", &Tip::FinishTip)
      .Operation("OnClickSendMessage", &Tip::OnClickSendMessage);
}

void Tip::OnStart() {
  // The timer must be unscaled: with the scale set to 0 below, a scaled one would never reach
  // `readTime`.
  world()
      .tweens()
      .DelayedCall(
          readTime, [this] { readOver = true; }, this)
      .SetUnscaled();
  TimeManager::SetScale(0);
}

void Tip::OnFrame() {
  if (!readOver || requireClickButton) return;
  const auto& events = engine::Pointer::Of(world()).events();
  const bool tapped = std::any_of(events.begin(), events.end(), [](const engine::FingerEvent& event) {
    return event.kind == engine::FingerEvent::Kind::Down && event.finger == 0;
  });
  if (tapped) FinishTip();
}

void Tip::OnClickSendMessage() {
  if (!readOver || clickSendMessage.empty()) return;
  // Posted first, while the tip that is passed along as sender has not yet been destroyed.
  world().notifications().Post(clickSendMessage, this);
  FinishTip();
}

void Tip::FinishTip() {
  world().Destroy(&sceneObject());
  TimeManager::SetScale(1);
}

void TipEvent::Describe(engine::Type<TipEvent>& type) {
  type.Field("eventName", &TipEvent::eventName)
      .Field("eventAction", &TipEvent::eventAction)
      .Operation("Invoke", &TipEvent::Invoke);
}

}  // namespace game
