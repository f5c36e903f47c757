// Modal tips of the level, and the named handlers that the level's HUD runs for a tip.
#pragma once

#include <string>

#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"

namespace game {

/// A tip over the game: the game's time stands still from its start until it is dismissed, which it can be only after
/// `readTime` real seconds: by any tap, or with `requireClickButton` by its button alone.
class Tip : public engine::Component {
 public:
  static void Describe(engine::Type<Tip>& type);

  void OnStart() override;
  void OnFrame() override;

  /// Removes the tip and sets the game's time scale to 1.
  void FinishTip();
  /// The tip's button: once it has been read, posts `clickSendMessage` (from the tip) and finishes.
  void OnClickSendMessage();

  bool readOver = false;         ///< It has been on screen for `readTime`.
  float readTime = 1;            ///< Real seconds before it can be dismissed.
  std::string clickSendMessage;  ///< The notification its button posts; empty posts nothing.
  bool requireClickButton = false;

 private:
};

/// A named list of handlers: the level's HUD runs those whose `eventName` is a tip's name.
struct TipEvent {
  static void Describe(engine::Type<TipEvent>& type);

  void Invoke() const { eventAction.Invoke(); }

  std::string eventName;
  engine::EventList eventAction;
};

}  // namespace game
