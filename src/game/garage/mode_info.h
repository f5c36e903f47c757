// The game mode being played: the levels of the Mission run or the open Career run. Menus and the level scene ask it
// which of their parts to show; it is kept in the preferences, so a restart plays on in the same mode.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

class ModeInfo : public engine::Component {
 public:
  enum class ModeTypes { Mission = 0, Career = 1 };

  static void Describe(engine::Type<ModeInfo>& type);

  /// The instance on the persistent object "ModeInfo", made on the first call.
  static ModeInfo& GetSington();

  /// Read from the preferences on every call; a stored value other than a mode makes both false.
  bool IsInMissionMode() const;
  bool IsInCareerMode() const;
  /// The mode, read from and written to "NowTypeIndex".
  ModeTypes nowModeType();
  void SetNowModeType(ModeTypes mode);
  /// "CareerIsUnlock" is not 0.
  bool CareerIsUnlock() const;
  void SetCareerIsUnlock(bool unlocked);

  /// The preference holding the mode's number.
  static constexpr std::string_view kModeKey = "NowTypeIndex";
  static constexpr std::string_view NowTypeKey = kModeKey;
  static constexpr std::string_view CareerModeKey = "CareerIsUnlock";

  ModeTypes _nowModeType = ModeTypes::Mission;

 private:
  static inline engine::Ref<ModeInfo> instance;
};

}  // namespace game
